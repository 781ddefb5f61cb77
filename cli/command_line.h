// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line asks for.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace orvadel {

enum class Command { Stamp, Preferences, Unrecognised };

inline const QString kApplicationTitle = QStringLiteral("Orvadel");

// `argumentText` is the arguments joined by single spaces. Surrounding spaces
// do not count; "/s" must match exactly, letter case included.
Command ParseCommandLine(const QByteArray& argumentText);

// The reply to an argument that is not "/s", quoting it byte for byte as it
// was given.
QByteArray UnrecognisedArgumentMessage(const QByteArray& argumentText);

// The same for a terminal, where --help is at hand: the nearest known option
// when one is close (`nearest`), and the way to the list of them.
QByteArray UnrecognisedOnTerminal(const QByteArray& argumentText, const std::optional<QString>& nearest);

}  // namespace orvadel
