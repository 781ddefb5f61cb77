// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/stderr_line.h"

#include <cstdio>

namespace orvadel {

// Joins prefix, text and newline in one buffer first, so that the whole line goes to stderr in a
// single fwrite.
void WriteStderrLine(const QByteArray& text) {
    const QByteArray line = "orvadel: " + text + '\n';
    std::fwrite(line.data(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

}  // namespace orvadel
