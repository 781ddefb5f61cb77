// SPDX-License-Identifier: GPL-3.0-or-later
// How the stamp and the selection server meet. The stamp starts the server
// with the text readable on one descriptor and a pipe on another, and reads
// the server's progress on that pipe.
#pragma once

namespace orvadel::selection_server {

// The executable's file name; it lies beside the program.
inline constexpr char kProgramName[] = "orvadel-selection-server";
// Options, each given at most once, in any order. With the first the server
// owns PRIMARY as well as CLIPBOARD; with the second it rings the bell once
// the text is placed (its connection to the display is open anyway).
inline constexpr char kPrimaryOption[] = "--primary";
inline constexpr char kBellOption[] = "--bell";

// Given alone instead, the server is started ahead of the text: it connects
// to the display at once (while the stamp is still loading), then waits for
// one byte on kGoFd, made of the flags below. Only then does it read the
// text and take the selections. End of file on kGoFd instead of the byte
// means there is nothing to place: it leaves without taking anything.
inline constexpr char kPreparedOption[] = "--prepared";
inline constexpr int kGoFd = 5;
inline constexpr unsigned char kGoPrimary = 1;
inline constexpr unsigned char kGoBell = 2;

// The text, UTF-8, read from its start to its end (the stamp passes a memfd).
inline constexpr int kTextFd = 3;
// The server writes kConnected once the display has answered, then one of
// the outcomes below (or an outcome alone when it got no further), and closes
// it. A pipe closed before an outcome means the server failed before it could
// say so.
inline constexpr int kReportFd = 4;

inline constexpr char kConnected = 'C';

inline constexpr char kOwned = 'K';
// Another client took the selection in the same instant: the text was placed
// and at once replaced, which the caller counts as placed.
inline constexpr char kReplaced = 'R';
inline constexpr char kNoDisplay = 'D';
inline constexpr char kFailed = 'F';

}  // namespace orvadel::selection_server
