// SPDX-License-Identifier: GPL-3.0-or-later
// orvadel-stamp.so: the program behind the launcher.
#include <type_traits>

#include "stamp/main_routine.h"
#include "stamp/stamp_module.h"

// Exported under kStampMainSymbol, the interface's versioned name.
extern "C" __attribute__((visibility("default"))) int orvadel_stamp_main(int argc, char** argv,
                                                                         const orvadel::PreparedServer* prepared)
    __asm__("orvadel_stamp_main_" ORVADEL_STAMP_INTERFACE);

int orvadel_stamp_main(int argc, char** argv, const orvadel::PreparedServer* prepared) {
    static_assert(std::is_same_v<decltype(&orvadel_stamp_main), orvadel::StampMainFunction>);
    return orvadel::Main(argc, argv, *prepared);
}
