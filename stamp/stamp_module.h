// SPDX-License-Identifier: GPL-3.0-or-later
// How the launcher meets the rest of the program. `orvadel` itself is small
// and loads no Qt: when it is run bare (a stamp from a hotkey) on an X
// display, it first starts the clipboard server, which connects to the
// display while QtCore loads. The rest of the program, with QtCore, is the
// module orvadel-stamp.so beside it, which the launcher then opens.
#pragma once

#include "host/selection_server_process.h"

namespace orvadel {

// The module's file name; it lies beside the launcher.
inline constexpr char kStampModuleName[] = "orvadel-stamp.so";

// The one function it exports, under this name: the whole program after the
// launcher, given the arguments and the server the launcher started (not
// Started() when there is none). Returns the exit status.
//
// The launcher and the module are built together, but a package upgrade
// running beside a stamp, or a copy of one of the two, can pair files of two
// builds. The name carries the version of this interface, so that such a pair
// fails to load with a clear message instead of misreading the other's
// struct. Change the number with the function's type or PreparedServer.
#define ORVADEL_STAMP_INTERFACE "2"
inline constexpr char kStampMainSymbol[] = "orvadel_stamp_main_" ORVADEL_STAMP_INTERFACE;
extern "C" {
using StampMainFunction = int (*)(int argc, char** argv, const PreparedServer* prepared);
}
// A tripwire for the rule above: PreparedServer's layout as of this version.
static_assert(sizeof(PreparedServer) == 32 && sizeof(Child) == 8,
              "PreparedServer changed: change ORVADEL_STAMP_INTERFACE with it");

}  // namespace orvadel
