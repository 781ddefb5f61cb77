#pragma once

namespace orvadel {

// The whole program: stamps today's date, opens the preferences with "/s",
// or rejects any other argument. Returns the exit status: 0; 1 when the
// clipboard or the display could not be used; 2 for an unrecognised argument.
int Main(int argc, char** argv);

}  // namespace orvadel
