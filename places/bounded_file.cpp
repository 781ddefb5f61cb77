// SPDX-License-Identifier: GPL-3.0-or-later
#include "places/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace orvadel::places {

// Opens the path first and judges the open descriptor afterwards, so the file that passes the
// checks is the very one read, whatever the path names by then.
std::optional<std::string> ReadBoundedFile(const std::string& path, std::size_t most) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> bytes;
    struct stat facts {};
    // The sign is tested before the cast, which would turn a negative size into a huge one.
    if (fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size >= 0 &&
        static_cast<unsigned long long>(facts.st_size) <= most) {
        std::string read(static_cast<std::size_t>(facts.st_size), '\0');
        std::size_t done = 0;
        bool failed = false;
        while (done < read.size()) {
            const ssize_t n = ::read(fd, read.data() + done, read.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                failed = true;  // cut while read, or an error
                break;
            }
            done += static_cast<std::size_t>(n);
        }
        // A file that grew while it was read is not the one measured.
        char more;
        // Only a read of 0, the end of the file, fills the result; the failures after open leave
        // it empty and still reach close.
        if (!failed && ::read(fd, &more, 1) == 0) bytes = std::move(read);
    }
    close(fd);
    return bytes;
}

}  // namespace orvadel::places
