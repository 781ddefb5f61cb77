// SPDX-License-Identifier: GPL-3.0-or-later
// The stored place as the programs that read it from the settings reckon at
// it (the month view, the notices, the indicator): the place, else the time
// zone's city, on the place's own clock.
#pragma once

#include <QStringList>
#include <filesystem>
#include <memory>
#include <optional>

#include "interfaces/clock.h"
#include "interfaces/settings_store.h"
#include "listings/listing_place.h"
#include "places/place.h"

namespace orvadel {

struct StoredPlace {
    // The stored place, or the time zone's city; nullopt when neither is known.
    std::optional<Place> place;
    // The place's own clock: a zone clock where the place keeps another zone
    // than the clock it was read with, otherwise that clock itself (shared
    // without being owned, so that the caller's must outlive this one).
    std::shared_ptr<const Clock> clock;
    // The place as a listing takes it, its hours on `clock`; with no place
    // known, the clock alone.
    ListingPlace listing;
    // A damaged stored place, one line each, ending with what is done instead.
    QStringList warnings;
};

// `clock` must outlive what is returned.
StoredPlace ReadStoredPlace(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata);

}  // namespace orvadel
