// SPDX-License-Identifier: GPL-3.0-or-later
// The script a stamp is written in, beyond the Badí' date's own tokens: the
// Gregorian part of a dual date in the same digits and language, and the
// date kept whole in its own direction beside text that reads the other way.
#pragma once

#include <QString>
#include <QStringView>
#include <initializer_list>

#include "calendar/date_script.h"

namespace orvadel {

// Every decimal digit of `text`, of whatever script, in the digits of
// `digits`; nothing else is touched.
QString InDigits(QString text, Script digits);

// The language whose long date goes with names in `names` ("fa_IR", "ar"),
// or an empty text for the Latin names, which keep the user's own.
QString LanguageOfNames(Script names);

// `part` between a first strong isolate (U+2068) and a pop directional
// isolate (U+2069) when it holds right-to-left letters and one of its
// `neighbours` left-to-right ones; otherwise `part` as it is. Pasted into an
// English sentence, "۱۳ عظمت ۱۸۴" then keeps its day, month and year in their
// order, where without the isolates its first number would join the English.
QString IsolatedBeside(const QString& part, std::initializer_list<QStringView> neighbours);

}  // namespace orvadel
