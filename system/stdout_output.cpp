// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/stdout_output.h"
#include "system/translation.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace orvadel {

// Sends bytes through the C stream stdout and tells whether it is a terminal. A write counts as
// done only after the flush, since buffered bytes may fail there.
std::optional<QString> StdoutOutput::Write(const QByteArray& bytes) {
    errno = 0;
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0) return std::nullopt;
    // Kept before the calls below can change errno; zero selects the general text.
    const int error = errno;
    return Translate("Messages", "cannot write to standard output: %1")
        .arg(error ? QString::fromLocal8Bit(std::strerror(error)) : Translate("Messages", "write failed"));
}

bool StdoutOutput::IsTerminal() const { return isatty(fileno(stdout)) == 1; }

}  // namespace orvadel
