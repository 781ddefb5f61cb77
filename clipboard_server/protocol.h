// SPDX-License-Identifier: GPL-3.0-or-later
// How the stamp and the selection server meet. The stamp starts the server,
// with no arguments, before it has the text: the server connects to the
// display at once (while the stamp is still loading), says so on its report
// pipe, and waits for one byte on its go socket. Meanwhile the stamp writes
// the text to an anonymous file; then it sends the go byte, made of the flags
// below, or closes the socket when there is nothing to place. Only then does
// the server read the text and take the selections, and report the outcome.
#pragma once

namespace orvadel::selection_server {

// The executable's file name; it lies beside the program.
inline constexpr char kProgramName[] = "orvadel-selection-server";

// The text, UTF-8, read from its start to its end once the go byte has come.
inline constexpr int kTextFd = 3;
// The server writes kConnected once the display has answered, then one of
// the outcomes below (or an outcome alone when it got no further), and closes
// it. A pipe closed before an outcome means the server failed before it could
// say so.
inline constexpr int kReportFd = 4;
// The go socket: one byte of flags, or end of file for "leave, place nothing".
// A socket rather than a pipe, so that the stamp can send to a server that
// has already given up without being killed by SIGPIPE.
inline constexpr int kGoFd = 5;
inline constexpr unsigned char kGoPrimary = 1;  // own PRIMARY as well as CLIPBOARD
inline constexpr unsigned char kGoBell = 2;     // ring the bell once the text is placed
inline constexpr unsigned char kGoKnownFlags = kGoPrimary | kGoBell;

inline constexpr char kConnected = 'C';

inline constexpr char kOwned = 'K';
// Another client took the selection in the same instant: the text was placed
// and at once replaced, which the caller counts as placed.
inline constexpr char kReplaced = 'R';
// The connection was refused: no X server listens there, or it does not let
// this user in (XAUTHORITY).
inline constexpr char kRefused = 'D';
// DISPLAY does not name a display, or names a screen the server lacks.
inline constexpr char kBadDisplayName = 'N';
// The X server gave no timestamp for taking the selection in time.
inline constexpr char kNoServerTime = 'T';
inline constexpr char kFailed = 'F';

}  // namespace orvadel::selection_server
