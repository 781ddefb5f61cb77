// SPDX-License-Identifier: GPL-3.0-or-later
// A data file read whole, as hostile input: a regular file reached without
// following a final symbolic link, opened without blocking (a FIFO neither
// hangs nor is read), and no larger than its reader allows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace orvadel::places {

// The bytes of the file at `path`, or nothing when it is missing, is not a
// regular file, is larger than `most` bytes, or cannot be read.
std::optional<std::string> ReadBoundedFile(const std::string& path, std::size_t most);

}  // namespace orvadel::places
