// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/module_place_finder.h"

#include <dlfcn.h>

#include "interfaces/places_module.h"
#include "system/translation.h"

namespace orvadel {
namespace {

void Collect(void* context, const char* name, const char* region, const char* country, const char* zone,
             double latitude, double longitude, unsigned long population) noexcept {
    try {
        static_cast<QList<FoundPlace>*>(context)->append(FoundPlace{
            QString::fromUtf8(name), QString::fromUtf8(region), QString::fromUtf8(country),
            QString::fromUtf8(zone), latitude, longitude, static_cast<qint64>(population), PlaceMatch::Prefix,
            QString::fromUtf8(name)});
    } catch (...) {
        // Out of memory: the city is left out rather than unwinding through C.
    }
}

}  // namespace

std::variant<QList<FoundPlace>, QString> ModulePlaceFinder::Find(const QString& name) {
    const std::filesystem::path directory = process_.ProgramDirectory();
    if (directory.empty()) return Translate("Messages", "the program's own folder is not known");
    // Opened once per process and never closed: the dialog looks up a name
    // at every keystroke.
    void* module = dlopen((directory / kPlacesModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* error = dlerror();
        return Translate("Messages", "the place module cannot be opened: %1")
            .arg(error ? QString::fromLocal8Bit(error) : QString::fromLatin1(kPlacesModuleName));
    }
    dlerror();
    const auto find = reinterpret_cast<FindPlacesFunction>(dlsym(module, kFindPlacesSymbol));
    if (!find) return Translate("Messages", "the place module cannot be opened: %1").arg(QString::fromLatin1(kFindPlacesSymbol));
    QList<FoundPlace> found;
    if (find(name.toUtf8().constData(), &Collect, &found) < 0)
        return Translate("Messages", "the place module's city data cannot be read");
    return found;
}

}  // namespace orvadel
