// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/stdout_output.h"
#include "system/translation.h"

#include <sys/ioctl.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace orvadel {

namespace {

QString CannotWrite(int error) {
    return Translate("Messages", "cannot write to standard output: %1")
        .arg(error ? QString::fromLocal8Bit(std::strerror(error)) : Translate("Messages", "write failed"));
}

}  // namespace

std::optional<QString> StdoutOutput::Write(const QByteArray& bytes) {
    errno = 0;
    const std::size_t size = static_cast<std::size_t>(bytes.size());
    if (std::fwrite(bytes.constData(), 1, size, stdout) == size && std::fflush(stdout) == 0) return std::nullopt;
    return CannotWrite(errno);
}

std::optional<QString> StdoutOutput::Finish() {
    errno = 0;
    if (std::fflush(stdout) != 0) return CannotWrite(errno);
    // Some file systems (NFS among them) report a write that failed only when
    // a descriptor of the file is closed: a copy is, the stream stays open.
    const int copy = dup(fileno(stdout));
    if (copy < 0) return std::nullopt;  // no descriptor to spare: nothing more to learn
    if (close(copy) != 0 && errno != EINTR) return CannotWrite(errno);
    return std::nullopt;
}

bool StdoutOutput::IsTerminal() const { return isatty(fileno(stdout)) == 1; }

std::optional<int> StdoutOutput::TerminalColumns() const {
    if (!IsTerminal()) return std::nullopt;
    winsize size{};
    if (ioctl(fileno(stdout), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) return size.ws_col;
    const char* columns = std::getenv("COLUMNS");
    if (!columns) return std::nullopt;
    int value = 0;
    const char* end = columns + std::strlen(columns);
    const auto [last, error] = std::from_chars(columns, end, value);
    if (error != std::errc() || last != end || value < 1 || value > 10000) return std::nullopt;
    return value;
}

}  // namespace orvadel
