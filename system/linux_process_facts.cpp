// SPDX-License-Identifier: GPL-3.0-or-later
#include "system/linux_process_facts.h"

#include <system_error>

namespace orvadel {

// Uses the error_code form of read_symlink, so a link that cannot be read gives an empty path, not
// an exception.
std::filesystem::path LinuxProcessFacts::ProgramDirectory() const {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : executable.parent_path();
}

}  // namespace orvadel
