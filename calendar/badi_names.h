// SPDX-License-Identifier: GPL-3.0-or-later
// What the Badí' calendar calls its months and weekdays, and what the names
// mean, in each script a date is written in.
//
// The Persian and Arabic names and the months' meanings are spelled as the
// listings' translations spell them (the contexts "Badí' months", "Badí'
// month meanings" and "Badí' weekdays"), so that a stamp and a listing never
// disagree; calendar_names_test holds the two together. A weekday that bears a
// month's name (Jalál, Jamál, Kamál) has that month's meaning.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calendar/date_script.h"

namespace orvadel {

// A month's or a weekday's name and its meaning, in one script.
struct DayName {
    std::string_view name;     // the Arabic word, transliterated for Latin
    std::string_view meaning;  // in English, Persian or Arabic
};

struct NameTable {
    std::array<DayName, 21> months;   // by month number; row 0 unused, 19 the intercalary days
    std::array<DayName, 7> weekdays;  // by std::chrono::weekday::c_encoding() (Sunday = 0)
};

// The week begins on Saturday, which is why Saturday is Jalál, "Glory".
inline constexpr NameTable LatinNames{
    {{
        {"", ""},
        {"Bahá", "Splendor"},                   //  1
        {"Jalál", "Glory"},                     //  2
        {"Jamál", "Beauty"},                    //  3
        {"'Azamat", "Grandeur"},                //  4
        {"Núr", "Light"},                       //  5
        {"Rahmat", "Mercy"},                    //  6
        {"Kalimát", "Words"},                   //  7
        {"Kamál", "Perfection"},                //  8
        {"Asmá'", "Names"},                     //  9
        {"'Izzat", "Might"},                    // 10
        {"Mashíyyat", "Will"},                  // 11
        {"'Ilm", "Knowledge"},                  // 12
        {"Qudrat", "Power"},                    // 13
        {"Qawl", "Speech"},                     // 14
        {"Masá'il", "Questions"},               // 15
        {"Sharaf", "Honor"},                    // 16
        {"Sultán", "Sovereignty"},              // 17
        {"Mulk", "Dominion"},                   // 18
        {"Ayyám-I-Há", "Intercalary"},          // 19
        {"'Alá", "Loftiness"},                  // 20
    }},
    {{
        {"Jamál", "Beauty"},                    // Sunday
        {"Kamál", "Perfection"},                // Monday
        {"Fidál", "Grace"},                     // Tuesday
        {"'Idál", "Justice"},                   // Wednesday
        {"Istijlál", "Majesty"},                // Thursday
        {"Istiqlál", "Independence"},           // Friday
        {"Jalál", "Glory"},                     // Saturday
    }},
};

// Persian spelling: kāf U+06A9 and yā U+06CC, with the shadda where Persian
// writes it (عزّت, مشیّت) and a zero-width non-joiner inside a word that is
// written apart (نام‌ها, ایّام‌ها).
inline constexpr NameTable PersianNames{
    {{
        {"", ""},
        {"بهاء", "درخشش"},                      //  1 Bahá
        {"جلال", "شکوه"},                       //  2 Jalál
        {"جمال", "زیبایی"},                     //  3 Jamál
        {"عظمت", "بزرگی"},                      //  4 'Azamat
        {"نور", "روشنایی"},                     //  5 Núr
        {"رحمت", "مهربانی"},                    //  6 Rahmat
        {"کلمات", "سخنان"},                     //  7 Kalimát
        {"کمال", "رسایی"},                      //  8 Kamál
        {"اسماء", "نام‌ها"},                    //  9 Asmá'
        {"عزّت", "ارجمندی"},                    // 10 'Izzat
        {"مشیّت", "خواست"},                     // 11 Mashíyyat
        {"علم", "دانش"},                        // 12 'Ilm
        {"قدرت", "توانایی"},                    // 13 Qudrat
        {"قول", "گفتار"},                       // 14 Qawl
        {"مسائل", "پرسش‌ها"},                   // 15 Masá'il
        {"شرف", "سرافرازی"},                    // 16 Sharaf
        {"سلطان", "فرمانروایی"},                // 17 Sultán
        {"ملک", "پادشاهی"},                     // 18 Mulk
        {"ایّام‌ها", "روزهای افزوده"},          // 19 Ayyám-i-Há
        {"علاء", "والایی"},                     // 20 'Alá
    }},
    {{
        {"جمال", "زیبایی"},                     // Sunday
        {"کمال", "رسایی"},                      // Monday
        {"فضال", "بخشش"},                       // Tuesday
        {"عدال", "دادگری"},                     // Wednesday
        {"استجلال", "شکوهمندی"},                // Thursday
        {"استقلال", "بی‌نیازی"},                // Friday
        {"جلال", "شکوه"},                       // Saturday
    }},
};

// Arabic spelling: kāf U+0643, yā U+064A, tā' marbūṭa (عظمة); the meanings
// with the article, as the listings give them.
inline constexpr NameTable ArabicNames{
    {{
        {"", ""},
        {"بهاء", "الضياء"},                     //  1 Bahá
        {"جلال", "المجد"},                      //  2 Jalál
        {"جمال", "الحسن"},                      //  3 Jamál
        {"عظمة", "الكبرياء"},                   //  4 'Azamat
        {"نور", "الضوء"},                       //  5 Núr
        {"رحمة", "الرأفة"},                     //  6 Rahmat
        {"كلمات", "الأقوال"},                   //  7 Kalimát
        {"كمال", "التمام"},                     //  8 Kamál
        {"أسماء", "التسميات"},                  //  9 Asmá'
        {"عزة", "المنعة"},                      // 10 'Izzat
        {"مشيئة", "الإرادة"},                   // 11 Mashíyyat
        {"علم", "المعرفة"},                     // 12 'Ilm
        {"قدرة", "الاقتدار"},                   // 13 Qudrat
        {"قول", "الكلام"},                      // 14 Qawl
        {"مسائل", "الأسئلة"},                   // 15 Masá'il
        {"شرف", "الكرامة"},                     // 16 Sharaf
        {"سلطان", "السيادة"},                   // 17 Sultán
        {"ملك", "الحكم"},                       // 18 Mulk
        {"أيام الهاء", "الأيام الزائدة"},       // 19 Ayyám-i-Há
        {"علاء", "السمو"},                      // 20 'Alá
    }},
    {{
        {"جمال", "الحسن"},                      // Sunday
        {"كمال", "التمام"},                     // Monday
        {"فضال", "النعمة"},                     // Tuesday
        {"عدال", "الإنصاف"},                    // Wednesday
        {"استجلال", "الهيبة"},                  // Thursday
        {"استقلال", "الاستغناء"},               // Friday
        {"جلال", "المجد"},                      // Saturday
    }},
};

// Chosen once per rendering; every table lives for the whole program.
constexpr const NameTable& NamesIn(Script script) {
    switch (script) {
        case Script::Persian: return PersianNames;
        case Script::Arabic: return ArabicNames;
        case Script::Latin: break;
    }
    return LatinNames;
}

// The Latin names as the observances and the listings read them: `arabic` the
// transliterated name, `english` its meaning.
struct CalendarName {
    std::string_view english;
    std::string_view arabic;
};

template <std::size_t N>
constexpr std::array<CalendarName, N> AsCalendarNames(const std::array<DayName, N>& names) {
    std::array<CalendarName, N> shaped{};
    for (std::size_t i = 0; i < N; ++i) shaped[i] = {names[i].meaning, names[i].name};
    return shaped;
}

inline constexpr std::array<CalendarName, 21> MonthNames = AsCalendarNames(LatinNames.months);
inline constexpr std::array<CalendarName, 7> WeekdayNames = AsCalendarNames(LatinNames.weekdays);

static_assert(MonthNames[4].arabic == "'Azamat" && MonthNames[4].english == "Grandeur");
static_assert(WeekdayNames[6].arabic == "Jalál" && WeekdayNames[6].english == "Glory");
static_assert(NamesIn(Script::Persian).months[4].name == "عظمت");
static_assert(NamesIn(Script::Arabic).months[4].name == "عظمة");

}  // namespace orvadel
