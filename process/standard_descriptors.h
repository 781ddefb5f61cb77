// SPDX-License-Identifier: GPL-3.0-or-later
// Standard descriptors that are really there.
#pragma once

namespace orvadel {

// Opens /dev/null on whichever of descriptors 0, 1 and 2 the caller left
// closed (a hotkey daemon may start us so). Otherwise the next pipe or file
// would land on them, and a write "to stderr" or a child's stdio set-up would
// hit it. A stdout filled so refuses writes, as the closed one did: the
// caller who closed it learns that the output went nowhere. Call first thing,
// before anything opens a descriptor.
void EnsureStandardDescriptors();

}  // namespace orvadel
