// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/module_place_finder.h"

#include <dlfcn.h>

#include "interfaces/places_module.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// Any number other than the two named here, even one this program does not know, counts as a
// prefix match, so a place is not dropped for its kind of match.
PlaceMatch MatchOf(int match) {
    switch (match) {
    case ORVADEL_PLACE_EXACT: return PlaceMatch::Exact;
    case ORVADEL_PLACE_NEAR: return PlaceMatch::Near;
    default: return PlaceMatch::Prefix;
    }
}

// Runs inside the module's call in Find, with that method's list as context. fromUtf8 copies each
// text, so the place's pointers need to last only for this call; a null one becomes a null
// QString.
void Collect(void* context, const OrvadelFoundPlace* place) noexcept {
    try {
        const auto text = [](const char* utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); };
        static_cast<QList<FoundPlace>*>(context)->append(FoundPlace{
            text(place->name), text(place->region), text(place->country), text(place->zone), place->latitude,
            place->longitude, static_cast<qint64>(place->population), MatchOf(place->match),
            text(place->matched)});
    } catch (...) {
        // Out of memory: the city is left out rather than unwinding through C.
    }
}

}  // namespace

std::variant<QList<FoundPlace>, QString> ModulePlaceFinder::Find(const QString& name) {
    const std::filesystem::path directory = process_.ProgramDirectory();
    // Joined to an empty folder, the module's name would have no slash, and dlopen would search
    // the system's library paths for it.
    if (directory.empty()) return Translate("Messages", "the program's own folder is not known");
    // Opened once per process and never closed: the dialog looks up a name
    // at every keystroke.
    void* module = dlopen((directory / kPlacesModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* error = dlerror();
        return Translate("Messages", "the place module cannot be opened: %1")
            .arg(error ? QString::fromLocal8Bit(error) : QString::fromLatin1(kPlacesModuleName));
    }
    const auto find = reinterpret_cast<FindPlacesFunction>(dlsym(module, kFindPlacesSymbol));
    if (!find) return Translate("Messages", "the place module cannot be opened: %1").arg(QString::fromLatin1(kFindPlacesSymbol));
    QList<FoundPlace> found;
    // The UTF-8 temporary lives until this call returns. A negative result discards whatever
    // Collect has already gathered; otherwise an empty list means no match, not a problem.
    if (find(name.toUtf8().constData(), &Collect, &found) < 0)
        return Translate("Messages", "the place module's city data cannot be read");
    return found;
}

}  // namespace orvadel
