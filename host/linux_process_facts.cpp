/*
 * Joins the command-line arguments into one text and finds the running program's folder through
 * /proc/self/exe, or an empty path when that link can't be read.
 */
#include "host/linux_process_facts.h"

#include <system_error>

namespace orvadel {

QByteArray ArgumentText(int argc, char** argv) {
    QByteArray text;
    // Starts past argv[0]: {"p", "a", "b"} gives "a b".
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    return text;
}

std::filesystem::path LinuxProcessFacts::ProgramDirectory() const {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : executable.parent_path();
}

}  // namespace orvadel
