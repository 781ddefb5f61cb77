// SPDX-License-Identifier: GPL-3.0-or-later
// A shared object that loads as a sound module would, but exports something
// else than the module's entry point: what an old or foreign file in the
// module's place looks like to the program.
extern "C" __attribute__((visibility("default"))) int orvadel_something_else() { return 0; }
