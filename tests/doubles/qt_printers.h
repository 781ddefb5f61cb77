// SPDX-License-Identifier: GPL-3.0-or-later
// Lets GoogleTest show Qt strings as text instead of their bytes.
#pragma once

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
