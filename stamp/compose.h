// The full text of a stamp: prefix, Badí' date, optional Gregorian date, suffix.
#pragma once

#include <QString>

#include "calendar/civil_date.h"
#include "host/clock.h"
#include "stamp/settings.h"

namespace orvadel {

// The Badí' date alone, for a pattern held as Qt text.
QString FormatBadiText(CivilDate date, const QString& pattern);

// The locale's date forms come from `clock`; `today` is passed on its own so
// that the dialog and the stamp compose the same day they were given.
QString ComposeDateText(const Settings& settings, CivilDate today, const Clock& clock);

}  // namespace orvadel
