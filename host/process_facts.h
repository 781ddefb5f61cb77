// Facts about the running program.
#pragma once

#include <QByteArray>
#include <filesystem>

namespace orvadel {

class ProcessFacts {
public:
    virtual ~ProcessFacts() = default;
    // The folder that holds the program's executable, symbolic links resolved.
    virtual std::filesystem::path ProgramDirectory() const = 0;
};

// The arguments after the program's name, joined by single spaces, as raw bytes.
QByteArray ArgumentText(int argc, char** argv);

}  // namespace orvadel
