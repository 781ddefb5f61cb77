// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/indicator_program.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "process/child_process.h"
#include "system/translation.h"

namespace orvadel {

// Builds the path of the indicator beside the program and runs it in place of this process.
// Success does not come back here, so reaching the return means failure, explained through errno.
std::optional<QString> ExecIndicator(const ProcessFacts& process) {
    const std::string path = (process.ProgramDirectory() / kIndicatorProgramName).string();
    const char* argv[] = {kIndicatorProgramName, nullptr};
    ExecInstead(path.c_str(), argv);
    return Translate("Messages", "cannot run %1: %2")
        .arg(QString::fromLocal8Bit(path.c_str()), QString::fromLocal8Bit(std::strerror(errno)));
}

}  // namespace orvadel
