// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/module_calendar_file_printer.h"

#include <dlfcn.h>

#include "system/translation.h"

namespace orvadel {
namespace {

// Prints the parts of a calendar file through a module that is loaded with dlopen at the first
// need. Opening and Event each call Load, then pass what the module printed to Appended, which
// adds it to the caller's text and gives the memory back. Problems come back as a translated line,
// and nullopt means success.
QString CannotOpen(const QString& why) {
    return Translate("Messages", "the calendar file module cannot be opened: %1").arg(why);
}

// The module's text, appended and released.
std::optional<QString> Appended(const OrvadelCalendarFileFunctions& functions, char* printed, const char* problem,
                                std::string& text) {
    if (!printed)
        return Translate("Messages", "the calendar file cannot be printed: %1")
            .arg(QString::fromUtf8(problem ? problem : "libical gave no reason"));
    // Appending can throw when memory runs out, so the module's buffer is released on that path
    // too before the exception goes on.
    try {
        text += printed;
    } catch (...) {
        functions.release(printed);
        throw;
    }
    functions.release(printed);
    return std::nullopt;
}

}  // namespace

std::optional<QString> ModuleCalendarFilePrinter::Load() {
    if (functions_) return std::nullopt;
    const std::filesystem::path directory = process_.ProgramDirectory();
    if (directory.empty()) return Translate("Messages", "the program's own folder is not known");
    // Never closed: the text it printed is released through it to the end.
    void* module = dlopen((directory / kCalendarFileModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* error = dlerror();
        return CannotOpen(error ? QString::fromLocal8Bit(error) : QString::fromLatin1(kCalendarFileModuleName));
    }
    // A missing symbol and a null one are refused alike, by its name.
    const auto table = reinterpret_cast<CalendarFileFunctionsFunction>(dlsym(module, kCalendarFileFunctionsSymbol));
    const OrvadelCalendarFileFunctions* functions = table ? table() : nullptr;
    if (!functions || !functions->opening || !functions->event || !functions->closing || !functions->release)
        return CannotOpen(QString::fromLatin1(kCalendarFileFunctionsSymbol));
    // Kept only after every check has passed, so a failed load leaves the pointer unset and the
    // next call tries again.
    functions_ = functions;
    return std::nullopt;
}

std::optional<QString> ModuleCalendarFilePrinter::Opening(const OrvadelCalendarOpening& opening, bool& zoned,
                                                          std::string& text) {
    if (auto problem = Load()) return problem;
    int known = 0;
    const char* problem = nullptr;
    char* printed = functions_->opening(&opening, &known, &problem);
    // Set before the result is checked, so the caller's flag is overwritten even when printing
    // failed.
    zoned = known != 0;
    return Appended(*functions_, printed, problem, text);
}

std::optional<QString> ModuleCalendarFilePrinter::Event(const OrvadelCalendarEvent& event, std::string& text) {
    if (auto problem = Load()) return problem;
    const char* problem = nullptr;
    char* printed = functions_->event(&event, &problem);
    return Appended(*functions_, printed, problem, text);
}

void ModuleCalendarFilePrinter::Closing(std::string& text) {
    // The closing text stays the module's own and is not released. Where no load has succeeded
    // nothing is added, and nothing is reported.
    if (functions_) text += functions_->closing;
}

}  // namespace orvadel
