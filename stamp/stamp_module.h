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
// launcher, given the arguments and the server the launcher started (its
// pid is -1 when there is none). Returns the exit status.
inline constexpr char kStampMainSymbol[] = "orvadel_stamp_main";
extern "C" {
using StampMainFunction = int (*)(int argc, char** argv, const PreparedServer* prepared);
}

}  // namespace orvadel
