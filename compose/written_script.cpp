// SPDX-License-Identifier: GPL-3.0-or-later
#include "compose/written_script.h"

#include <algorithm>

#include "calendar/script_digits.h"

namespace orvadel {
namespace {

// Fits text to the script a stamp is written in: digits are changed one for one, and a
// right-to-left part is wrapped when a neighbour has left-to-right letters. The direction helpers
// count strong letters only, so digits alone never call for isolates.
constexpr QChar kFirstStrongIsolate(0x2068);
constexpr QChar kPopDirectionalIsolate(0x2069);

bool HasRightToLeft(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const QChar::Direction direction = c.direction();
        return direction == QChar::DirR || direction == QChar::DirAL;
    });
}

bool HasLeftToRight(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.direction() == QChar::DirL; });
}

}  // namespace

QString InDigits(QString text, Script digits) {
    // Every zero of script_digits.h lies in the Basic Multilingual Plane, as
    // do the decimal digits of every locale Qt writes dates in.
    const auto zero = static_cast<char16_t>(DigitsOf(digits).zero);
    // The ten digits of a script follow its zero in order, so with a zero at U+06F0 the digit 7
    // becomes U+06F7, whatever script it came from.
    for (QChar& c : text)
        if (c.category() == QChar::Number_DecimalDigit) c = QChar(static_cast<char16_t>(zero + c.digitValue()));
    return text;
}

QString LanguageOfNames(Script names) {
    switch (names) {
        case Script::Persian: return QStringLiteral("fa_IR");
        case Script::Arabic: return QStringLiteral("ar");
        case Script::Latin: break;
    }
    return {};
}

QString IsolatedBeside(const QString& part, std::initializer_list<QStringView> neighbours) {
    // An empty neighbour holds no letters and so calls for no isolates.
    if (!HasRightToLeft(part) || std::none_of(neighbours.begin(), neighbours.end(), HasLeftToRight)) return part;
    return kFirstStrongIsolate + part + kPopDirectionalIsolate;
}

}  // namespace orvadel
