// SPDX-License-Identifier: GPL-3.0-or-later
// How the stamp and the selection server meet. The stamp starts the server
// with the text readable on one descriptor and a pipe on another, and waits
// for one byte on that pipe.
#pragma once

namespace orvadel::selection_server {

// The executable's file name; it lies beside the program.
inline constexpr char kProgramName[] = "orvadel-selection-server";
// Given as the only argument, the server owns PRIMARY as well as CLIPBOARD.
inline constexpr char kPrimaryOption[] = "--primary";

// The text, UTF-8, read from its start to its end (the stamp passes a memfd).
inline constexpr int kTextFd = 3;
// The server writes one of the bytes below, then closes it. A pipe closed
// without a byte means the server failed before it could say so.
inline constexpr int kReportFd = 4;

inline constexpr char kOwned = 'K';
// Another client took the selection in the same instant: the text was placed
// and at once replaced, which the caller counts as placed.
inline constexpr char kReplaced = 'R';
inline constexpr char kNoDisplay = 'D';
inline constexpr char kFailed = 'F';

}  // namespace orvadel::selection_server
