// SPDX-License-Identifier: GPL-3.0-or-later
#include "listings/stored_place.h"

#include "compose/run_place.h"
#include "compose/sunset_start.h"
#include "system/translation.h"
#include "system/zone_clock.h"

namespace orvadel {

// Reads the settings into a place, then picks the clock that place is reckoned on and hands the
// same clock to the listing, so that its zone name and both offsets agree. Each damaged entry
// becomes a warning that ends with the fallback used, and a missing place leaves a listing with no
// position.
StoredPlace ReadStoredPlace(SettingsStore& store, const Clock& clock, const std::filesystem::path& tzdata) {
    StoredPlace read;
    const SettingsPlace stored = PlaceOfSettings(store, clock, tzdata);
    for (const QString& line : stored.damaged)
        read.warnings << line + Translate("Messages", "; using the time zone's place");
    read.place = stored.place;
    read.clock = std::shared_ptr<const Clock>(std::shared_ptr<const Clock>{}, &clock);
    if (stored.place && stored.place->source != PlaceSource::ZoneCity && stored.place->zone != clock.ZoneId())
        read.clock = std::make_shared<ZoneClock>(clock, stored.place->zone, stored.place->where);
    // The two offset functions hold their own share of the clock, so a copy of the listing stays
    // usable after this struct is gone.
    const std::shared_ptr<const Clock> own = read.clock;
    const UtcOffsetAt offset = [own](Instant moment) { return own->UtcOffsetAt(moment); };
    const StandardOffsetAt standard = [own](Instant moment) { return own->StandardOffsetAt(moment); };
    read.listing = stored.place
                       ? ListingPlace{stored.place->where, DescribePlace(*stored.place), own->ZoneId(), offset, standard}
                       : ListingPlace{std::nullopt, DescribeDayPlace({}), own->ZoneId(), offset, standard};
    return read;
}

}  // namespace orvadel
