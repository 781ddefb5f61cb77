// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as one table: arguments in, what the user sees out. Each
// row runs the real reading and dispatch against the recording host.
#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>
#include <cctype>
#include <vector>

#include "cli/main_routine.h"
#include "cli/options.h"
#include "desktop/module_calendar_file_printer.h"
#include "tests/doubles/fake_entry.h"
#include "tests/doubles/fake_host.h"
#include "tests/doubles/fake_place_finder.h"

namespace orvadel {
namespace {

using testing::FakeHost;
using testing::RecordingFailureReport;
using testing::RecordingOutput;
using testing::FakePlaceFinder;
using testing::RecordingPreferences;

// Checks the program's command line from end to end: arguments and a described surrounding state
// go in, and each effect the user could notice is compared with what was expected. A Row holds
// both halves, and kRows is the table of them. GoogleTest makes one test of each row, and that
// test loads the row's starting state into new fakes, makes a single call to RunCommandLine and
// then reads the recordings back. An expectation that a row leaves out keeps its default, which
// stands for nothing having happened, so silence in a row is checked too. One further test stands
// apart from the table and measures the width of the help text.
struct Row {
    // Serves as the label in failure messages and, through RowName, as the last part of the test's
    // name. It must not be null, since it is read up to its terminating zero. Two rows whose names
    // differ just in spaces or punctuation would end up with the same test name, so the letters
    // and digits have to tell them apart.
    const char* name;
    // The words after the program's name, one element each, so {"x y"} and {"x", "y"} are
    // different inputs even where the same message is expected. They are bytes and not text
    // because a shell can pass bytes that are not UTF-8. The row with "Lon\xff\xfe" "don" splits
    // its literal because the d after \xfe is itself a hexadecimal digit and would be read as part
    // of the escape.
    QList<QByteArray> arguments = {};
    // Keys and values are spelled as the settings file has them, such as "Calendar" with
    // "Equinox", and values are text even for flags and numbers. That is what lets a row store
    // something damaged, such as "loud" for "Voice", and state how the run copes. Left out, the
    // run starts with an empty store, so such rows also pin down the defaults: the equinox
    // calendar, Latin names and digits.
    QMap<QString, QString> stored = {};   // the settings store before the run
    // The exit status. In the rows, 2 goes with a command line or place that is refused, and 1
    // with a run that was understood but failed, for instance on a full disk or without a display.
    // There is no default member initializer, yet leaving it out of a designated initialiser still
    // gives 0, so a forgotten status would quietly mean success. Write it in each new row.
    int status;
    // Compared byte for byte, closing newline included, but just when outputHas is empty. A row
    // that sets neither field therefore demands that nothing at all reached standard output, which
    // is how the refused command lines prove that they print no half result. Setting both fields
    // would leave this one unchecked.
    QByteArray output = {};               // standard output, exactly
    // Each piece is looked for by itself, so neither the order of the pieces nor what stands
    // between them is checked. Where the order of lines matters, put them in one piece with their
    // line ends, as the rows for feasts do. Calendar file pieces need \r\n, since they are matched
    // against the raw line ends.
    QStringList outputHas = {};           // or, for long texts, pieces it must hold
    // Compared as a whole list, so the count, the order and the full wording matter. With a
    // damaged latitude, "--fast 183" must give two lines: first the one about the setting, then
    // the one saying that the zone UTC has no place and the day begins at 18:00. An empty list
    // requires a run without any warning.
    QStringList warnings = {};            // lines on stderr
    // Caption and text are joined by a bar into one string, as in "Orvadel|Command-line option
    // ...". In the rows a box appears for an argument that is not recognised while stderr is not a
    // terminal. With stderrTerminal set, the same "--hoy-days" gives a line in warnings instead
    // and no box, so rows for this behaviour come in pairs.
    QStringList boxes = {};               // messages shown, caption|text
    // Holds the texts that actually arrived. When the clipboard fails this stays empty while
    // selections still shows the attempt, and the two together tell a stamp that failed from one
    // that was not tried. The text has no closing newline, unlike the same date under --print.
    QStringList placed = {};              // texts placed on the clipboard
    // One entry for each attempt to place a text, whether or not it succeeded. A plain stamp asks
    // for Selections::Clipboard, and --primary asks once for Selections::ClipboardAndPrimary
    // instead of making two requests. A run refused before stamping, such as "--place Xanadu",
    // must leave this empty.
    std::vector<Selections> selections = {};
    // Counts attempts, not successes: "/s" without a display expects 1 here together with status 1
    // and a warning. Both "/s" and "--preferences" lead to the same count, and " /s " with spaces
    // around it does so as well.
    int preferencesOpened = 0;
    // A month is recorded in the form the view receives, after reading, and not as typed:
    // "--month-view=0184-019" must arrive as "184-19", without the leading zeros. As with the
    // preferences, a view that could not open is still listed, so the row without a display
    // expects one empty string.
    QStringList monthViews = {};     // the month of each month view opened, "" for this one
    // An attempt that fails counts as well, so the row in which the indicator cannot start expects
    // 1 along with status 1. Rows that refuse "--indicator" for a value or a second option expect
    // 0, which shows that the refusal came before anything was started.
    int indicators = 0;              // indicators started
    // Says whether there was any sound, not which kind. The rows that place a text set it.
    // Printing, listings and failed stamps leave it false, so a run that sounds without having
    // stamped fails its row.
    bool sounded = false;            // a sound or a beep after the stamp
    // When set, writing to standard output fails with this reason. The rows expect exactly the
    // same text as the warning, so the reason has to be a complete sentence for the user: nothing
    // is put in front of it, unlike the reasons for the clipboard and the windows.
    std::optional<QString> outputFailure = {};
    // One reason shared by the preferences, the month view and the indicator, since the same
    // recorder receives all three. The run puts its own words in front: "no display" becomes
    // "cannot open the preferences: no display" or "cannot open the month view: no display", and
    // "no such program" becomes "cannot start the indicator: no such program".
    std::optional<QString> preferencesFailure = {};
    // When set, placing the text fails with this reason, and the expected warning is "the date was
    // not placed on the clipboard: " followed by it. The status is then 1. Whether the failure is
    // also shown on the desktop depends on stderrTerminal.
    std::optional<QString> clipboardFailure = {};
    // Decides where a problem is told. On a terminal the line on stderr is enough, so neither a
    // box nor a desktop report may appear. Without one, an unrecognised argument gets a box and a
    // failed stamp is reported on the desktop as well. The default is false, as for a run started
    // from a key or a menu.
    bool stderrTerminal = false;  // stderr is read on a terminal
    // Expected just for a stamp that fails while stderr is not a terminal, and then with the same
    // text as the line in warnings. A failed "--print" is not reported here, nor is a listing
    // stopped by the clock, and a stamp that warns but still works must leave this empty.
    QStringList reported = {};    // reasons shown on the desktop
    // When set, today's cell in a month grid is wrapped in \x1b[7m and \x1b[0m, as in "\x1b[7m 3
    // 12-14\x1b[0m". Off a terminal those escapes must not appear: the row for this month, run on
    // 13 December, expects that day as a plain " 2 12-13". The asterisk on " 1 12-12*" belongs to
    // the Feast listed below the grid and not to today.
    bool outputTerminal = false;  // stdout is a terminal, where a month grid marks today
    // Separates the commands that need today from those that do not. "--holy-days" without a year
    // and a plain stamp fail with status 1, while "--holy-days 183" and a grid for "183-1" still
    // work. "--ics=183" fails although its year is given. A moment from --at that falls outside
    // the range has a message of its own, which names --at and not the clock.
    bool clockOutside = false;    // the clock lies outside the years 1 to 9999
    // The reason that the place data cannot be read, which then ends a run with --place or
    // --places by a name with status 2, even if a usable place is stored. A place given by
    // numbers, such as "51.5,-0.13", has to work all the same, because it needs no lookup.
    std::optional<QString> placesProblem = {};  // set: the place data cannot be read
    // Hands the run a null pointer in place of the calendar file printer. "--ics" then has to end
    // with status 1 and a warning that names the module, with nothing written to standard output.
    bool withoutCalendarFileModule = false;  // no module to print a calendar file
    // Shows what the finder receives once the argument has been taken apart: the part before the
    // first comma, in lower case and without accents. "London, Canada" asks for "london" and "SAN
    // JOSÉ" for "san jose", and the region or country narrows the answer afterwards. Names that
    // are empty, longer than 200 characters, not UTF-8 or holding control characters are refused
    // earlier, so those rows expect no question at all.
    QStringList placesAsked = {};                // names the finder was asked about
    // Used for the hours when the place has no zone of its own. London's coordinates keep a system
    // clock of UTC or Europe/Lisbon, being 0.13 degrees, or about half a minute of sun time, from
    // Greenwich. Coordinates near Sydney lie about ten hours from UTC, so there the nearest city's
    // zone, Australia/Sydney, is expected instead.
    QString zone = QStringLiteral("UTC");        // the system's time zone
    // Empty means that the zone has no city, as with UTC here, and the day then begins at 18:00.
    // With that start, Naw-Rúz 183 begins on 20 March 2026 at 18:00, and a reminder of "1d2h", or
    // 26 hours, is due on 19 March at 16:00. Rows that set a place expect the run to say that the
    // hours are those of the zone's city.
    std::optional<astro::Place> zonePlace = {};  // its principal city
    // The complete store and not just what changed, so keys that have nothing to do with the place
    // must be listed as well: the row for Mumbai repeats "Voice" to prove that it is left alone.
    // Clearing the place keeps its four keys with empty values. Without commits this field is not
    // looked at, and filling it would check nothing.
    QMap<QString, QString> storedAfter = {};     // with `commits`: the store after the run
    // Counts attempts, so a commit that fails is still 1. The default of 0 is checked for the
    // other rows too, and any command that began to write settings on its own would fail there. A
    // name that finds no city must also leave it at 0, with the place stored earlier untouched.
    int commits = 0;                             // only --set-place writes the store
    // The reason appears after the option's name, as in "--set-place: the disk is full", with
    // status 1. The row that uses it starts from an empty store and leaves storedAfter empty, so
    // it also requires that the failed commit left no values behind.
    std::optional<QString> storeFailure = {};    // set: commits fail so
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Row. Without it a failing test would show the row as a dump of its bytes, because Row has no
// stream operator. The name is enough to find the row in the table.
void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }

// Today for every row, unless a row asks for another day.
const CivilDate kToday = CivilDate::FromYmd(2026, 12, 13);

// Prints the Badí' date first and the civil date second, between a prefix and a suffix. On 13
// December 2026 that gives "Today: 2 Masá'il 183 BE, short 2026-12-13." and with
// "--date=2000-03-21" it gives "Today: 1 Bahá 157 BE, short 2000-3-21.", where the month has no
// leading zero. The space after "Today:" is part of the stored prefix, and the words between the
// dates are not set here.
const QMap<QString, QString> kDualBahaiFirst = {{"Prefix", "Today: "}, {"Suffix", "."},
                                                {"Dual Dates", "True"}, {"Gregorian First", "False"}};

// What every line for a name that finds no city ends with.
#define kNoCityTail                                                                                              \
    "(\"orvadel --places NAME\" lists the cities of a name); a town the data lack can be given as LAT,LON or " \
    "LAT,LON,ZONE in decimal degrees (\"51.5074,-0.1278,Europe/London\")"

// A place for the sunset (London; the fake clock keeps UT), with and without the setting on.
const QMap<QString, QString> kLondon = {{"Latitude", "51.5"}, {"Longitude", "-0.13"}};
// Places stored with their zones, far from the fake clock's UT.
const QMap<QString, QString> kMumbai = {{"Place", "Mumbai, Maharashtra, India"}, {"Latitude", "19.0728"},
                                        {"Longitude", "72.8826"}, {"Time Zone", "Asia/Kolkata"}};
// West is negative, and the zone is stored with the place, so the hours must be on Honolulu's
// clock although the system's is UTC. On 2 March 2027 the row expects sunrise at 06:51 and sunset
// at 18:36, which is a day of 11 h 45 min. Had the system's zone been used, those times would be
// about ten hours off.
const QMap<QString, QString> kHonolulu = {{"Place", "Honolulu, Hawaii, United States"}, {"Latitude", "21.3069"},
                                          {"Longitude", "-157.8583"}, {"Time Zone", "Pacific/Honolulu"}};
// A latitude as a comma-decimal desktop would write it.
const QMap<QString, QString> kDamaged = {{"Latitude", "52,52"}, {"Longitude", "13.40"}};
// The line for commands that carry on with the time zone's place. It quotes the stored value so
// that the user can find it, and it is compared in full, so a change of wording in the program has
// to be made here too. "--ics --timed" does not carry on, and its row spells out a different
// ending. A stamp that does not use the sunset must not show the line at all.
const QString kDamagedLine = "setting \"Latitude\" in /home/user/.config/Orvadel/Orvadel.conf is \"52,52\", which is "
                             "not a number of degrees from -90 to 90; using the time zone's place";
// Makes the day begin at sunset by a stored setting, where kLondon needs --sunset on the command
// line. The rows use both to show that the two agree: on 20 March 2027 at 19:00 the sun has set in
// London, so the year is already 184, while at 17:00 it is still 183. With "--no-sunset" the
// setting is overruled for that run.
const QMap<QString, QString> kLondonAtSunset = {
    {"Latitude", "51.5"}, {"Longitude", "-0.13"}, {"Day Starts At Sunset", "True"}};

// Designated initialisers must follow the order in which Row declares its fields, or the table
// does not compile. The settings maps above are copied in when the table is initialised, so they
// have to be defined before it. Unless --date, --at or a given year says otherwise, results follow
// from 13 December 2026, which is 2 Masá'il 183 because that month began on the 12th. Rows with
// two faults in one command line fix the order of the checks: exactly one message is expected, and
// moving a check in the program changes which one.
const Row kRows[] = {
    // --- the original form, unchanged ---------------------------------------------
    {.name = "no arguments stamp today", .arguments = {}, .status = 0,
     .placed = {"2 Masá'il 183 BE"}, .selections = {Selections::Clipboard}, .sounded = true},
    {.name = "an empty argument stamps", .arguments = {""}, .status = 0,
     .placed = {"2 Masá'il 183 BE"}, .selections = {Selections::Clipboard}, .sounded = true},
    {.name = "slash s opens the preferences", .arguments = {"/s"}, .status = 0, .preferencesOpened = 1},
    {.name = "slash s with spaces opens the preferences", .arguments = {" /s "}, .status = 0,
     .preferencesOpened = 1},
    {.name = "slash s without a display", .arguments = {"/s"}, .status = 1,
     .warnings = {"cannot open the preferences: no display"}, .preferencesOpened = 1,
     .preferencesFailure = "no display"},
    {.name = "x y as one argument gets the message", .arguments = {"x y"}, .status = 2,
     .boxes = {"Orvadel|Command-line option \"x y\" not recognised. Use \"/s\" to set preferences"}},
    {.name = "x and y as two arguments get the same message", .arguments = {"x", "y"}, .status = 2,
     .boxes = {"Orvadel|Command-line option \"x y\" not recognised. Use \"/s\" to set preferences"}},
    {.name = "capital S is not recognised", .arguments = {"/S"}, .status = 2,
     .boxes = {"Orvadel|Command-line option \"/S\" not recognised. Use \"/s\" to set preferences"}},
    {.name = "a dash later in the text makes options", .arguments = {"/s", "-p"}, .status = 2,
     .boxes = {"Orvadel|Command-line option \"/s\" not recognised. Use \"/s\" to set preferences"}},

    // --- help and version -----------------------------------------------------------
    {.name = "help", .arguments = {"--help"}, .status = 0,
     .outputHas = {"Usage: orvadel", "-h, --help", "-V, --version", "-p, --print", "-d, --date YYYY-MM-DD", "--month-view [Y-M]",
                   "--pattern PATTERN", "--primary", "--calendar NAME", "--to-gregorian Y-M-D", "--preferences",
                   "      --names SCRIPT        latin, persian or arabic names, for this run\n",
                   "      --digits SCRIPT       latin, persian or arabic digits, for this run\n",
                   "computed by this program and are provisional",
                   "mmma  month, Arabic name", "ddde  weekday, English name", "Orvadel/Orvadel.conf",
                   "feedback.wav", "Exit status:", "  2  an unrecognised argument",
                   "      --place NAME|LAT,LON[,ZONE]\n                            reckon this run at a city or at coordinates\n",
                   "      --set-place NAME|LAT,LON[,ZONE]\n                            store the place for every run ('' clears it)\n"}},
    {.name = "h is help", .arguments = {"-h"}, .status = 0, .outputHas = {"Usage: orvadel", "Exit status:"}},
    {.name = "help wins over print", .arguments = {"--print", "--help"}, .status = 0,
     .outputHas = {"Usage: orvadel"}},
    {.name = "version", .arguments = {"--version"}, .status = 0,
     .output = "orvadel " ORVADEL_EXPECTED_VERSION "\n"},
    {.name = "V is version", .arguments = {"-V"}, .status = 0, .output = "orvadel " ORVADEL_EXPECTED_VERSION "\n"},

    // --- print ------------------------------------------------------------------------
    {.name = "print today", .arguments = {"--print"}, .status = 0, .output = "2 Masá'il 183 BE\n"},
    {.name = "print with stored prefix suffix and dual dates", .arguments = {"-p"}, .stored = kDualBahaiFirst,
     .status = 0, .output = "Today: 2 Masá'il 183 BE, short 2026-12-13.\n"},
    {.name = "print a damaged stored flag warns and prints", .arguments = {"-p"}, .stored = {{"Voice", "loud"}},
     .status = 0, .output = "2 Masá'il 183 BE\n",
     .warnings = {"setting \"Voice\" in /home/user/.config/Orvadel/Orvadel.conf is \"loud\", which is neither "
                  "True, False nor a number; using True"}},
    {.name = "print to a full disk", .arguments = {"--print"}, .status = 1,
     .warnings = {"cannot write to standard output: No space left on device"},
     .outputFailure = "cannot write to standard output: No space left on device"},

    // --- date -------------------------------------------------------------------------
    {.name = "print another day", .arguments = {"--print", "--date", "2000-03-21"}, .status = 0,
     .output = "1 Bahá 157 BE\n"},
    {.name = "print another day with equals and short forms", .arguments = {"-pd", "2000-03-21"}, .status = 0,
     .output = "1 Bahá 157 BE\n"},
    {.name = "date with the stored dual settings", .arguments = {"-p", "--date=2000-03-21"},
     .stored = kDualBahaiFirst, .status = 0, .output = "Today: 1 Bahá 157 BE, short 2000-3-21.\n"},
    {.name = "stamp another day", .arguments = {"-d", "2000-03-21"}, .status = 0, .placed = {"1 Bahá 157 BE"},
     .selections = {Selections::Clipboard}, .sounded = true},
    {.name = "date 30 February", .arguments = {"--date=2026-02-30"}, .status = 2,
     .warnings = {"--date: \"2026-02-30\" is not a day of the calendar"}},
    {.name = "date in year 10000", .arguments = {"--date=10000-01-01"}, .status = 2,
     .warnings = {"--date: \"10000-01-01\" lies outside the years 1 to 9999"}},
    {.name = "date in year 0", .arguments = {"-p", "-d", "0000-12-31"}, .status = 2,
     .warnings = {"--date: \"0000-12-31\" lies outside the years 1 to 9999"}},
    {.name = "date in another form", .arguments = {"-p", "-d", "21.03.2000"}, .status = 2,
     .warnings = {"--date: \"21.03.2000\" is not a date of the form YYYY-MM-DD"}},
    {.name = "date with a two-digit year", .arguments = {"-p", "-d", "26-3-21"}, .status = 2,
     .warnings = {"--date: \"26-3-21\" is not a date of the form YYYY-MM-DD: write the year with four digits"}},
    {.name = "date in the year 26 written in full", .arguments = {"-p", "-d", "0026-03-21"}, .status = 0,
     .output = "1 Bahá -1818 BE\n"},
    {.name = "date without its value", .arguments = {"--date"}, .status = 2,
     .warnings = {"Missing value after '--date'."}},

    // --- pattern ------------------------------------------------------------------------
    {.name = "empty pattern gives the fallback", .arguments = {"-p", "-d", "2000-03-21", "--pattern", ""},
     .status = 0, .output = "1 Bahá (Splendor), 157 BE\n"},
    {.name = "pattern for this run", .arguments = {"-p", "-d", "2000-03-21", "--pattern=ddde d mmme y"},
     .stored = {{"BE Date Format", "d/m/y"}}, .status = 0, .output = "Grace 1 Splendor 157\n"},
    {.name = "pattern on the stamp", .arguments = {"--pattern", "y"}, .status = 0, .placed = {"183"},
     .selections = {Selections::Clipboard}, .sounded = true},

    // --- primary ---------------------------------------------------------------------------
    {.name = "primary stamps both selections", .arguments = {"--primary"}, .status = 0,
     .placed = {"2 Masá'il 183 BE"}, .selections = {Selections::ClipboardAndPrimary}, .sounded = true},
    {.name = "primary with print", .arguments = {"--print", "--primary"}, .status = 2,
     .warnings = {"--primary cannot be used with --print"}},

    // --- names and digits ---------------------------------------------------------------------
    {.name = "persian names and digits", .arguments = {"-p", "-d", "2027-05-29", "--pattern", "d mmma y",
                                                       "--names", "persian", "--digits", "persian"},
     .status = 0, .output = "۱۳ عظمت ۱۸۴\n"},
    {.name = "arabic names and digits", .arguments = {"-p", "-d", "2027-05-29", "--pattern", "d mmma y",
                                                      "--names=arabic", "--digits=arabic"},
     .status = 0, .output = "١٣ عظمة ١٨٤\n"},
    {.name = "latin for one run over stored persian", .arguments = {"-p", "-d", "2027-05-29", "--names", "Latin",
                                                                    "--digits", " LATIN "},
     .stored = {{"Names", "Persian"}, {"Digits", "Persian"}}, .status = 0, .output = "13 'Azamat 184 BE\n"},
    {.name = "stored persian names beside a stored english prefix", .arguments = {"-p", "-d", "2027-05-29"},
     .stored = {{"Names", "Persian"}, {"Digits", "Persian"}, {"Prefix", "Today: "}}, .status = 0,
     .output = "Today: \u2068۱۳ عظمت ۱۸۴ BE\u2069\n"},
    {.name = "stamp in persian digits only", .arguments = {"-d", "2027-05-29", "--digits", "persian"}, .status = 0,
     .placed = {"۱۳ 'Azamat ۱۸۴ BE"}, .selections = {Selections::Clipboard}, .sounded = true},
    {.name = "stored names in an unknown script", .arguments = {"-p", "-d", "2027-05-29"},
     .stored = {{"Names", "Klingon"}}, .status = 0, .output = "13 'Azamat 184 BE\n",
     .warnings = {"setting \"Names\" in /home/user/.config/Orvadel/Orvadel.conf is \"Klingon\", which is neither "
                  "Latin, Persian nor Arabic; using Latin"}},
    {.name = "names of an unknown script", .arguments = {"-p", "--names", "klingon"}, .status = 2,
     .warnings = {"--names: \"klingon\" is neither latin, persian nor arabic"}},
    {.name = "digits as a digit", .arguments = {"-p", "--digits=7"}, .status = 2,
     .warnings = {"--digits: \"7\" is neither latin, persian nor arabic"}},
    {.name = "names with a listing", .arguments = {"--holy-days", "--names", "persian"}, .status = 2,
     .warnings = {"--names cannot be used with --holy-days"}},
    {.name = "digits with the conversion", .arguments = {"--to-gregorian", "157-1-1", "--digits", "arabic"},
     .status = 2, .warnings = {"--digits cannot be used with --to-gregorian"}},

    // --- calendar ---------------------------------------------------------------------------
    {.name = "equinox calendar on a day the two differ", .arguments = {"-p", "-d", "2028-03-20", "--calendar", "equinox"},
     .status = 0, .output = "1 Bahá 185 BE\n"},
    {.name = "fixed calendar for one run over a stored equinox", .arguments = {"-p", "-d", "2028-03-20", "--calendar=fixed"},
     .stored = {{"Calendar", "Equinox"}}, .status = 0, .output = "19 'Alá 184 BE\n"},
    {.name = "stamp in the equinox calendar", .arguments = {"--calendar", "equinox", "-d", "2024-03-20"}, .status = 0,
     .placed = {"1 Bahá 181 BE"}, .selections = {Selections::Clipboard}, .sounded = true},
    {.name = "calendar name in capitals, as the setting takes it", .arguments = {"-p", "-d", "2028-03-20", "--calendar", "Equinox"},
     .status = 0, .output = "1 Bahá 185 BE\n"},
    {.name = "calendar of another name", .arguments = {"-p", "--calendar", "lunar"}, .status = 2,
     .warnings = {"--calendar: \"lunar\" is neither fixed nor equinox"}},
    {.name = "calendar with the preferences", .arguments = {"--preferences", "--calendar", "fixed"}, .status = 2,
     .warnings = {"--calendar cannot be used with --preferences"}},
    {.name = "Naw Ruz 185 by the equinox", .arguments = {"--to-gregorian", "185-1-1", "--calendar", "equinox"},
     .status = 0, .output = "2028-03-20\n"},
    {.name = "Naw Ruz 185 fixed", .arguments = {"--to-gregorian", "185-1-1", "--calendar", "fixed"}, .status = 0,
     .output = "2028-03-21\n"},
    {.name = "Naw Ruz 185 in the default calendar", .arguments = {"--to-gregorian", "185-1-1"}, .status = 0,
     .output = "2028-03-20\n"},
    {.name = "Naw Ruz 185 in a stored fixed calendar", .arguments = {"--to-gregorian", "185-1-1"},
     .stored = {{"Calendar", "Fixed"}}, .status = 0, .output = "2028-03-21\n"},
    {.name = "to gregorian past the end of the default calendar", .arguments = {"--to-gregorian", "509-1-1"},
     .status = 2, .warnings = {"--to-gregorian: \"509-1-1\" lies past the last day of the equinox calendar (508 BE)"}},
    {.name = "past the end of the equinox calendar", .arguments = {"--to-gregorian", "509-1-1", "--calendar", "equinox"},
     .status = 2, .warnings = {"--to-gregorian: \"509-1-1\" lies past the last day of the equinox calendar (508 BE)"}},

    // --- to-gregorian --------------------------------------------------------------------
    {.name = "Naw Ruz 157", .arguments = {"--to-gregorian", "157-1-1"}, .status = 0, .output = "2000-03-21\n"},
    {.name = "fifth Ayyam i Ha of a leap February", .arguments = {"--to-gregorian", "156-19-5"}, .status = 0,
     .output = "2000-03-01\n"},
    {.name = "fifth Ayyam i Ha of a common February runs on", .arguments = {"--to-gregorian=155-19-5"},
     .status = 0, .output = "1999-03-02\n"},
    {.name = "day 20 of Mulk runs on", .arguments = {"--to-gregorian", "157-18-20"}, .status = 0,
     .output = "2001-02-26\n"},
    {.name = "Ala 19", .arguments = {"--to-gregorian", "157-20-19"}, .status = 0, .output = "2001-03-20\n"},
    {.name = "before the era", .arguments = {"--to-gregorian=-1-1-1"}, .status = 0, .output = "1843-03-21\n"},
    {.name = "year 0", .arguments = {"--to-gregorian", "0-1-1"}, .status = 2,
     .warnings = {"--to-gregorian: \"0-1-1\" has no year 0 (1 BE began in 1844; -1 is the year before it)"}},
    {.name = "past the year 9999", .arguments = {"--to-gregorian", "8200-1-1"}, .status = 2,
     .warnings = {"--to-gregorian: \"8200-1-1\" lies outside the civil years 1 to 9999"}},
    {.name = "year beyond sixteen bits", .arguments = {"--to-gregorian", "99999-1-1"}, .status = 2,
     .warnings = {"--to-gregorian: \"99999-1-1\" lies outside the civil years 1 to 9999"}},
    {.name = "month 21", .arguments = {"--to-gregorian", "157-21-1"}, .status = 2,
     .warnings = {"--to-gregorian: \"157-21-1\" has no month 21 (1-18, 19 Ayyám-i-Há, 20 'Alá)"}},
    {.name = "day 0", .arguments = {"--to-gregorian", "157-1-0"}, .status = 2,
     .warnings = {"--to-gregorian: \"157-1-0\" has no day 0"}},
    {.name = "to gregorian in another form", .arguments = {"--to-gregorian", "1 Baha 157"}, .status = 2,
     .warnings = {"--to-gregorian: \"1 Baha 157\" is not a Badí' date of the form YEAR-MONTH-DAY"}},
    {.name = "to gregorian with a date", .arguments = {"--to-gregorian", "157-1-1", "-d", "2000-01-01"},
     .status = 2, .warnings = {"--date cannot be used with --to-gregorian"}},

    // --- holy days and feasts ------------------------------------------------------------
    {.name = "holy days of this year on a fresh home, as kept since 2015", .arguments = {"--holy-days"}, .status = 0,
     .output = "Holy Days of 183 BE, equinox calendar\n"
               "2026-03-21  Sat  1 Bahá 183      Naw-Rúz and the Feast of Bahá  work suspended\n"
               "2026-04-21  Tue  13 Jalál 183    First Day of Ridván            work suspended\n"
               "2026-04-29  Wed  2 Jamál 183     Ninth Day of Ridván            work suspended\n"
               "2026-05-02  Sat  5 Jamál 183     Twelfth Day of Ridván          work suspended\n"
               "2026-05-24  Sun  8 'Azamat 183   Declaration of the Báb         work suspended; commemorated about "
               "two hours after sunset on the evening before\n"
               "2026-05-29  Fri  13 'Azamat 183  Ascension of Bahá'u'lláh       work suspended; commemorated at 3 a.m., "
               "local standard time\n"
               "2026-07-10  Fri  17 Rahmat 183   Martyrdom of the Báb           work suspended; commemorated about noon, "
               "local standard time\n"
               "2026-11-10  Tue  7 Qudrat 183    Birth of the Báb               work suspended\n"
               "2026-11-11  Wed  8 Qudrat 183    Birth of Bahá'u'lláh           work suspended\n"
               "2026-11-26  Thu  4 Qawl 183      Day of the Covenant\n"
               "2026-11-28  Sat  6 Qawl 183      Ascension of 'Abdu'l-Bahá      commemorated at 1 a.m., local standard time\n"},
    {.name = "holy days of this year in a stored fixed calendar", .arguments = {"--holy-days"},
     .stored = {{"Calendar", "Fixed"}}, .status = 0,
     .output = "Holy Days of 183 BE, fixed calendar\n"
               "2026-03-21  Sat  1 Bahá 183      Naw-Rúz and the Feast of Bahá  work suspended\n"
               "2026-04-21  Tue  13 Jalál 183    First Day of Ridván            work suspended\n"
               "2026-04-29  Wed  2 Jamál 183     Ninth Day of Ridván            work suspended\n"
               "2026-05-02  Sat  5 Jamál 183     Twelfth Day of Ridván          work suspended\n"
               "2026-05-23  Sat  7 'Azamat 183   Declaration of the Báb         work suspended; commemorated about "
               "two hours after sunset on the evening before\n"
               "2026-05-29  Fri  13 'Azamat 183  Ascension of Bahá'u'lláh       work suspended; commemorated at 3 a.m., "
               "local standard time\n"
               "2026-07-09  Thu  16 Rahmat 183   Martyrdom of the Báb           work suspended; commemorated about noon, "
               "local standard time\n"
               "2026-10-20  Tue  5 'Ilm 183      Birth of the Báb               work suspended\n"
               "2026-11-12  Thu  9 Qudrat 183    Birth of Bahá'u'lláh           work suspended\n"
               "2026-11-26  Thu  4 Qawl 183      Day of the Covenant\n"
               "2026-11-28  Sat  6 Qawl 183      Ascension of 'Abdu'l-Bahá      commemorated at 1 a.m., local standard time\n"},
    {.name = "holy days of 172 by the equinox", .arguments = {"--holy-days", "172", "--calendar", "equinox"},
     .status = 0,
     .outputHas = {"Holy Days of 172 BE, equinox calendar\n", "2015-05-24  Sun  8 'Azamat 172   Declaration of the Báb",
                   "2015-11-13  Fri  10 Qudrat 172   Birth of the Báb",
                   "2015-11-14  Sat  11 Qudrat 172   Birth of Bahá'u'lláh"}},
    {.name = "holy days in the stored equinox calendar", .arguments = {"--holy-days=184"},
     .stored = {{"Calendar", "Equinox"}}, .status = 0,
     .outputHas = {"Holy Days of 184 BE, equinox calendar\n", "2027-10-30  Sat  15 'Ilm 184     Birth of the Báb"}},
    {.name = "holy days computed after the published list", .arguments = {"--holy-days", "300", "--calendar=equinox"},
     .status = 0,
     .outputHas = {"Holy Days of 300 BE, equinox calendar (computed by this program, provisional until officially "
                   "published)\n"}},
    {.name = "feasts of this year", .arguments = {"--feasts"}, .status = 0,
     .outputHas = {"Feasts of 183 BE, equinox calendar\n"
                   "2026-03-21  Sat  1 Bahá 183        Naw-Rúz and the Feast of Bahá  work suspended\n"
                   "2026-04-09  Thu  1 Jalál 183       Feast of Jalál\n",
                   "2027-02-07  Sun  1 Mulk 183        Feast of Mulk\n"
                   "2027-02-26  Fri  1 Ayyám-i-Há 183  Ayyám-i-Há                     until 2027-03-01 (4 days)\n"
                   "2027-03-02  Tue  1 'Alá 183        Feast of 'Alá\n"
                   "2027-03-02  Tue  1 'Alá 183        The Fast                       until 2027-03-20 (19 days)\n"}},
    {.name = "feasts with five days of Ayyam i Ha", .arguments = {"--feasts", "156"}, .status = 0,
     .outputHas = {"2000-02-26  Sat  1 Ayyám-i-Há 156  Ayyám-i-Há                     until 2000-03-01 (5 days)\n"}},
    {.name = "feasts of 221 by the equinox mark the days after the published list",
     .arguments = {"--feasts", "221", "--calendar", "equinox"}, .status = 0,
     .outputHas = {"Feasts of 221 BE, equinox calendar (days marked provisional are computed by this program)\n",
                   "2065-02-06  Fri  1 Mulk 221        Feast of Mulk\n"
                   "2065-02-25  Wed  1 Ayyám-i-Há 221  Ayyám-i-Há                     provisional; until 2065-02-28 "
                   "(4 days)\n2065-03-01  Sun  1 'Alá 221        Feast of 'Alá                  provisional\n"}},
    {.name = "ics of 221 by the equinox marks the Feast of Ala as the feasts list does",
     .arguments = {"--ics=221", "--calendar", "equinox"}, .status = 0,
     // libical folds after a space, so the unfolded text reads on with none lost.
     .outputHas = {"SUMMARY:Feast of 'Alá\r\nDESCRIPTION:1 'Alá 221 BE (equinox calendar). Begins at sunset on the \r\n"
                   " evening before. Computed by Orvadel\\; provisional until officially \r\n published.\r\n"}},
    {.name = "holy days of a year that is not a number", .arguments = {"--holy-days", "x"}, .status = 2,
     .warnings = {"--holy-days: \"x\" is not a Badí' year"}},
    {.name = "feasts of year 0", .arguments = {"--feasts=0"}, .status = 2,
     .warnings = {"--feasts: there is no Badí' year 0"}},
    {.name = "holy days past the equinox calendar", .arguments = {"--holy-days", "509", "--calendar", "equinox"},
     .status = 2, .warnings = {"--holy-days: 509 BE lies past the last year of the equinox calendar (508 BE)"}},
    {.name = "feasts past the year 9999", .arguments = {"--feasts", "8156", "--calendar", "fixed"}, .status = 2,
     .warnings = {"--feasts: 8156 BE lies past the last year of the fixed calendar (8155 BE)"}},
    {.name = "feasts past the default calendar", .arguments = {"--feasts", "8156"}, .status = 2,
     .warnings = {"--feasts: 8156 BE lies past the last year of the equinox calendar (508 BE)"}},
    {.name = "holy days before the era as the next argument", .arguments = {"--holy-days", "-1"}, .status = 2,
     .warnings = {"--holy-days: -1 BE lies before 1 BE, the first year of the Badí' era (1844)"}},
    {.name = "holy days before the era with equals", .arguments = {"--holy-days=-5"}, .status = 2,
     .warnings = {"--holy-days: -5 BE lies before 1 BE, the first year of the Badí' era (1844)"}},
    {.name = "month before the era as the next argument", .arguments = {"--month", "-1-5"}, .status = 2,
     .warnings = {"--month: -1 BE lies before 1 BE, the first year of the Badí' era (1844)"}},
    {.name = "ics range before the era as the next argument", .arguments = {"--ics", "-5:-1"}, .status = 2,
     .warnings = {"--ics: -5 BE lies before 1 BE, the first year of the Badí' era (1844)"}},
    {.name = "a negative value after a listing is its value, not an option", .arguments = {"--feasts", "-1x"},
     .status = 2, .warnings = {"--feasts: \"-1x\" is not a Badí' year"}},
    {.name = "an option after a listing is still an option", .arguments = {"--holy-days", "-p"}, .status = 2,
     .warnings = {"--print and --holy-days cannot be used together"}},

    // --- "today" of the listings is the stamp's ------------------------------------------
    {.name = "holy days at a moment of the next year", .arguments = {"--holy-days", "--at", "2027-03-21 12:00", "--calendar", "fixed"},
     .status = 0, .outputHas = {"Holy Days of 184 BE, fixed calendar\n"}},
    {.name = "holy days after sunset on the eve of Naw Ruz", .arguments = {"--holy-days", "--sunset", "--at",
     "2027-03-20 19:00", "--calendar", "fixed"}, .stored = kLondon, .status = 0, .outputHas = {"Holy Days of 184 BE, fixed calendar\n"}},
    {.name = "holy days after sunset on the eve of Naw Ruz by the stored setting",
     .arguments = {"--feasts", "--at", "2027-03-20 19:00", "--calendar", "fixed"}, .stored = kLondonAtSunset, .status = 0,
     .outputHas = {"Feasts of 184 BE, fixed calendar\n"}},
    {.name = "ics without a calendar file module", .arguments = {"--ics=183"}, .status = 1,
     .warnings = {"--ics: the calendar file module cannot be opened: orvadel-calendar-file.so"},
     .withoutCalendarFileModule = true},
    {.name = "no sunset for one run over the stored setting",
     .arguments = {"--ics", "--no-sunset", "--at", "2027-03-20 19:00"}, .stored = kLondonAtSunset, .status = 0,
     .outputHas = {"UID:183-naw-ruz@orvadel.org\r\n"}},
    {.name = "before sunset on the eve of Naw Ruz the year is the old one",
     .arguments = {"--holy-days", "--sunset", "--at", "2027-03-20 17:00", "--calendar", "fixed"}, .stored = kLondon, .status = 0,
     .outputHas = {"Holy Days of 183 BE, fixed calendar\n"}},
    {.name = "month after sunset marks the day begun", .arguments = {"--month", "--at", "2026-12-13 19:00"},
     .stored = kLondonAtSunset, .status = 0, .outputHas = {"Masá'il (Questions) 183 BE", "\x1b[7m 3 12-14\x1b[0m"},
     .outputTerminal = true},
    {.name = "month of a given year marks the day begun at sunset", .arguments = {"--month=183-15", "--sunset",
     "--at", "2026-12-13 19:00"}, .stored = kLondon, .status = 0, .outputHas = {"\x1b[7m 3 12-14\x1b[0m"},
     .outputTerminal = true},

    // --- a clock outside the calendar, and a moment at its edge ----------------------------
    {.name = "month of a given year on a terminal with the clock outside the calendar",
     .arguments = {"--month=183-1", "--calendar", "fixed"}, .status = 0,
     .outputHas = {"Bahá (Splendor) 183 BE, fixed calendar\n", " 1 03-21+ "}, .outputTerminal = true,
     .clockOutside = true},
    {.name = "ics of a given year with the clock outside the calendar blames the clock", .arguments = {"--ics=183"},
     .status = 1, .warnings = {"the clock's date lies outside the years 1 to 9999 that the calendar covers"},
     .clockOutside = true},
    {.name = "holy days of this year with the clock outside the calendar", .arguments = {"--holy-days"},
     .status = 1, .warnings = {"the clock's date lies outside the years 1 to 9999 that the calendar covers"},
     .clockOutside = true},
    {.name = "holy days of a given year need no clock", .arguments = {"--holy-days", "183"}, .status = 0,
     .outputHas = {"Holy Days of 183 BE"}, .clockOutside = true},
    {.name = "a moment after the last sunset of 9999 blames the moment, not the clock",
     .arguments = {"-p", "--at", "9999-12-31 23:59", "--sunset"}, .stored = kLondon, .status = 1,
     .warnings = {"--at: the day of \"9999-12-31 23:59\" lies outside the years 1 to 9999 that the calendar covers"}},
    {.name = "a moment after the last sunset of 9999 in a listing",
     .arguments = {"--feasts", "--at", "9999-12-31 23:59", "--sunset"}, .stored = kLondon, .status = 1,
     .warnings = {"--at: the day of \"9999-12-31 23:59\" lies outside the years 1 to 9999 that the calendar covers"}},
    {.name = "a stamp with the clock outside the calendar is reported", .arguments = {}, .status = 1,
     .warnings = {"the clock's date lies outside the years 1 to 9999 that the calendar covers"},
     .reported = {"the clock's date lies outside the years 1 to 9999 that the calendar covers"},
     .clockOutside = true},
    {.name = "holy days with a date", .arguments = {"--holy-days", "-d", "2000-01-01"}, .status = 2,
     .warnings = {"--date cannot be used with --holy-days"}},
    {.name = "holy days and print together", .arguments = {"--print", "--holy-days"}, .status = 2,
     .warnings = {"--print and --holy-days cannot be used together"}},
    {.name = "help names the holy days and feasts", .arguments = {"--help"}, .status = 0,
     .outputHas = {"      --holy-days [YEAR]    list a Badí' year's Holy Days (default: this year)\n",
                   "      --feasts [YEAR]       list a Badí' year's Feasts, Ayyám-i-Há and the Fast\n",
                   "      --ics [FIRST[:LAST]]  all of them for those years as iCalendar on stdout\n",
                   "      --month [Y-M]         show a Badí' month as a grid (default: this one)\n",
                   "      --fast [YEAR]         list the Fast's days with sunrise and sunset here\n",
                   "      --today               what today is and the next Holy Day or Feast\n",
                   "      --timed               with --ics: sunset to sunset here, with the hours\n",
                   "      --remind DURATION     with --ics: an alarm that long before (30m, 1d2h)\n",
                   "Twin Holy Birthdays after 2064 (221 BE) are computed by this\n"}},

    {.name = "ics of this year", .arguments = {"--ics"}, .status = 0,
     .outputHas = {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Orvadel//Orvadel " ORVADEL_EXPECTED_VERSION "//EN\r\n",
                   "UID:183-naw-ruz@orvadel.org\r\nDTSTAMP:20261213T120000Z\r\nDTSTART;VALUE=DATE:20260321\r\n",
                   "END:VCALENDAR\r\n"}},
    {.name = "ics of three years by the equinox", .arguments = {"--ics", "183:185", "--calendar", "equinox"},
     .status = 0,
     .outputHas = {"UID:185-birth-of-the-bab@orvadel.org\r\nDTSTAMP:20261213T120000Z\r\n"
                   "DTSTART;VALUE=DATE:20281019\r\n",
                   "SUMMARY:Birth of the Báb\r\nDESCRIPTION:5 'Ilm 185 BE (equinox calendar)."}},
    {.name = "ics range that ends before it begins", .arguments = {"--ics=185:183"}, .status = 2,
     .warnings = {"--ics: \"185:183\" ends before it begins"}},
    {.name = "ics past the equinox calendar", .arguments = {"--ics", "508:509", "--calendar", "equinox"},
     .status = 2, .warnings = {"--ics: 509 BE lies past the last year of the equinox calendar (508 BE)"}},
    {.name = "holy days of a range", .arguments = {"--holy-days", "183:184"}, .status = 2,
     .warnings = {"--holy-days: one Badí' year, not a range"}},
    {.name = "fast of a range", .arguments = {"--fast", "183:184"}, .status = 2,
     .warnings = {"--fast: one Badí' year, not a range"}},
    {.name = "fast with a date", .arguments = {"--fast", "-d", "2027-03-02"}, .status = 2,
     .warnings = {"--date cannot be used with --fast"}},
    {.name = "fast past the equinox calendar", .arguments = {"--fast", "509", "--calendar", "equinox"},
     .status = 2, .warnings = {"--fast: 509 BE lies past the last year of the equinox calendar (508 BE)"}},
    {.name = "today with a pattern", .arguments = {"--today", "--pattern", "y"}, .status = 2,
     .warnings = {"--pattern cannot be used with --today"}},
    {.name = "today takes no year", .arguments = {"--today", "183"}, .status = 2,
     .boxes = {"Orvadel|Command-line option \"183\" not recognised. Use \"/s\" to set preferences"}},
    {.name = "today and the fast together", .arguments = {"--today", "--fast"}, .status = 2,
     .warnings = {"--fast and --today cannot be used together"}},
    {.name = "fast at a stored place", .arguments = {"--fast", "183", "--calendar", "fixed"}, .stored = kLondon, .status = 0,
     .outputHas = {"The Fast of 183 BE, fixed calendar, at 51.50° N 0.13° W; hours on the clock of UTC\n",
                   "2027-03-02  Tue  1 'Alá 183   06:44    17:42   10 h 58 min\n"}},
    {.name = "today at a given moment", .arguments = {"--today", "--at", "2026-06-05 12:00", "--calendar", "fixed"}, .status = 0,
     .output = "Istiqlál, 1 Núr 183 BE, fixed calendar; Fri 2026-06-05\nToday: the Feast of Núr\n"
               "Next: Feast of Rahmat, Wed 2026-06-24 (1 Rahmat 183), in 19 days\n"},
    {.name = "ics with a pattern", .arguments = {"--ics", "--pattern", "y"}, .status = 2,
     .warnings = {"--pattern cannot be used with --ics"}},
    {.name = "ics of this year looks ahead to the next", .arguments = {"--ics"}, .status = 0,
     .outputHas = {"UID:183-naw-ruz@orvadel.org\r\n", "UID:184-the-fast@orvadel.org\r\n"}},
    {.name = "ics timed at a stored place on a clock without a zone gives UTC", .arguments = {"--ics=183", "--timed"},
     .stored = kLondon, .status = 0,
     .outputHas = {"UID:183-the-fast-day-1@orvadel.org\r\nDTSTAMP:20261213T120000Z\r\n"
                   "DTSTART:20270302T064400Z\r\nDTEND:20270302T174200Z\r\n"}},
    {.name = "ics timed with no place known", .arguments = {"--ics", "--timed"}, .status = 2,
     .warnings = {"--timed: no place is known; give --place NAME or choose a place in the preferences"}},
    // Naw-Rúz 183 begins on 20 March 2026: at 18:00 by a clock with no place, at sunset at London.
    {.name = "ics reminder a day and two hours before the day begins at 18:00, no place known",
     .arguments = {"--ics=183", "--remind", "1d2h"}, .status = 0,
     .outputHas = {"BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;VALUE=DATE-TIME:20260319T160000Z\r\n"
                   "DESCRIPTION:Naw-Rúz and the Feast of Bahá\r\nEND:VALARM\r\n"},
     .warnings = {"the time zone \"UTC\" has no place in tzdata's zone tables, so the Badí' day begins at 18:00; set "
                  "\"Latitude\" and \"Longitude\" in /home/user/.config/Orvadel/Orvadel.conf to begin it at sunset"}},
    {.name = "ics reminder an hour before the day begins at a stored place's sunset",
     .arguments = {"--ics=183", "--remind", "1h"}, .stored = kLondon, .status = 0,
     .outputHas = {"UID:183-naw-ruz@orvadel.org\r\n", "TRIGGER;VALUE=DATE-TIME:20260320T171400Z\r\n"
                   "DESCRIPTION:Naw-Rúz and the Feast of Bahá\r\nEND:VALARM\r\n"}},
    // The first event after the calendar's header is Ayyám-i-Há, and so is the last.
    {.name = "ics of Ayyam i Ha only", .arguments = {"--ics=183", "--only", "ayyam-i-ha"}, .status = 0,
     .outputHas = {"X-WR-CALNAME:Bahá'í Holy Days and Feasts\r\nBEGIN:VEVENT\r\nUID:183-ayyam-i-ha@orvadel.org\r\n",
                   "CATEGORIES:Ayyám-i-Há\r\nTRANSP:TRANSPARENT\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"}},
    {.name = "ics of holy days and the fast", .arguments = {"--ics=183", "--only=holy-days,fast", "--remind", "1h"},
     .stored = kLondon, .status = 0,
     .outputHas = {"UID:183-naw-ruz@orvadel.org\r\n", "UID:183-the-fast@orvadel.org\r\n"}},
    {.name = "ics of a kind of day that is none", .arguments = {"--ics", "--only", "holy-days,fests"}, .status = 2,
     .warnings = {"--only: \"fests\" is not holy-days, feasts, ayyam-i-ha nor fast"}},
    {.name = "ics of no kind of day", .arguments = {"--ics", "--only="}, .status = 2,
     .warnings = {"--only: \"\" is not holy-days, feasts, ayyam-i-ha nor fast"}},
    {.name = "only without ics", .arguments = {"--holy-days", "--only", "fast"}, .status = 2,
     .warnings = {"--only goes with --ics only"}},
    {.name = "remind of nothing", .arguments = {"--ics", "--remind", "0m"}, .status = 2,
     .warnings = {"--remind: \"0m\" is not between 1 minute and 30 days"}},
    {.name = "remind negative", .arguments = {"--ics", "--remind=-1h"}, .status = 2,
     .warnings = {"--remind: \"-1h\" is not a duration such as 30m, 2h, 1d or 1d2h"}},
    {.name = "remind without a unit", .arguments = {"--ics", "--remind", "30"}, .status = 2,
     .warnings = {"--remind: \"30\" is not a duration such as 30m, 2h, 1d or 1d2h"}},
    {.name = "remind in an unknown unit", .arguments = {"--ics", "--remind", "2w"}, .status = 2,
     .warnings = {"--remind: \"2w\" is not a duration such as 30m, 2h, 1d or 1d2h"}},
    {.name = "remind past thirty days", .arguments = {"--ics", "--remind", "30d1m"}, .status = 2,
     .warnings = {"--remind: \"30d1m\" is not between 1 minute and 30 days"}},
    {.name = "remind without ics", .arguments = {"--holy-days", "--remind", "1h"}, .status = 2,
     .warnings = {"--remind goes with --ics only"}},
    {.name = "timed with a stamp", .arguments = {"--timed"}, .status = 2,
     .warnings = {"--timed goes with --ics only"}},

    {.name = "month of today", .arguments = {"--month", "--calendar", "fixed"}, .status = 0,
     .output = "Masá'il (Questions) 183 BE, fixed calendar\n"
               "2026-12-12 to 2026-12-30\n"
               "Sat       Sun       Mon       Tue       Wed       Thu       Fri\n"
               " 1 12-12*  2 12-13   3 12-14   4 12-15   5 12-16   6 12-17   7 12-18\n"
               " 8 12-19   9 12-20  10 12-21  11 12-22  12 12-23  13 12-24  14 12-25\n"
               "15 12-26  16 12-27  17 12-28  18 12-29  19 12-30\n"
               "\n"
               " 1 2026-12-12  Feast of Masá'il\n"
               "Each day begins at sunset on the evening before.\n"},
    {.name = "month with the Twin Birthdays by the equinox", .arguments = {"--month=183-13", "--calendar", "equinox"},
     .status = 0,
     .outputHas = {"Qudrat (Power) 183 BE, equinox calendar\n",
                   " 7 2026-11-10  Birth of the Báb\n 8 2026-11-11  Birth of Bahá'u'lláh\n"}},
    {.name = "month without its month", .arguments = {"--month", "183"}, .status = 2,
     .warnings = {"--month: \"183\" is not a Badí' month of the form YEAR-MONTH"}},
    {.name = "month 21 of a year", .arguments = {"--month", "183-21"}, .status = 2,
     .warnings = {"--month: \"183-21\" has no month 21 (1-18, 19 Ayyám-i-Há, 20 'Alá)"}},
    {.name = "month past the equinox calendar", .arguments = {"--month", "509-1", "--calendar", "equinox"},
     .status = 2, .warnings = {"--month: 509 BE lies past the last year of the equinox calendar (508 BE)"}},

    // --- preferences, unknown options, stray arguments -------------------------------------
    {.name = "preferences option", .arguments = {"--preferences"}, .status = 0, .preferencesOpened = 1},
    {.name = "month view of this month", .arguments = {"--month-view"}, .status = 0, .monthViews = {""}},
    {.name = "month view of a month", .arguments = {"--month-view", "183-14"}, .status = 0,
     .monthViews = {"183-14"}},
    {.name = "month view of Ayyam-i-Ha with equals", .arguments = {"--month-view=0184-019"}, .status = 0,
     .monthViews = {"184-19"}},
    {.name = "month view of a month that is none", .arguments = {"--month-view", "183-21"}, .status = 2,
     .warnings = {"--month-view: \"183-21\" has no month 21 (1-18, 19 Ayyám-i-Há, 20 'Alá)"}},
    {.name = "month view of something else", .arguments = {"--month-view", "May"}, .status = 2,
     .warnings = {"--month-view: \"May\" is not a Badí' month of the form YEAR-MONTH"}},
    {.name = "month view takes no pattern", .arguments = {"--month-view", "--pattern", "y"}, .status = 2,
     .warnings = {"--pattern cannot be used with --month-view"}},
    {.name = "month view and a listing", .arguments = {"--month-view", "--holy-days"}, .status = 2,
     .warnings = {"--month-view and --holy-days cannot be used together"}},
    {.name = "the indicator", .arguments = {"--indicator"}, .status = 0, .indicators = 1},
    {.name = "the indicator takes no value", .arguments = {"--indicator=x"}, .status = 2,
     .warnings = {"Unexpected value after '--indicator'."}},
    {.name = "the indicator takes no place", .arguments = {"--indicator", "--place", "Haifa"}, .status = 2,
     .warnings = {"--place cannot be used with --indicator"}},
    {.name = "the indicator and the month view", .arguments = {"--month-view", "--indicator"}, .status = 2,
     .warnings = {"--month-view and --indicator cannot be used together"}},
    {.name = "the indicator that cannot start", .arguments = {"--indicator"}, .status = 1,
     .warnings = {"cannot start the indicator: no such program"}, .indicators = 1,
     .preferencesFailure = "no such program"},
    {.name = "month view without a display", .arguments = {"--month-view"}, .status = 1,
     .warnings = {"cannot open the month view: no display"}, .monthViews = {""}, .preferencesFailure = "no display"},
    {.name = "print and preferences together", .arguments = {"--print", "--preferences"}, .status = 2,
     .warnings = {"--print and --preferences cannot be used together"}},
    // With several faults in one command line, the one told is always the same.
    {.name = "two actions named in their fixed order, not as typed", .arguments = {"--places", "Tehran", "--preferences"},
     .status = 2, .warnings = {"--preferences and --places cannot be used together"}},
    {.name = "preferences named before to-gregorian", .arguments = {"--to-gregorian", "157-1-1", "--preferences"},
     .status = 2, .warnings = {"--preferences and --to-gregorian cannot be used together"}},
    {.name = "a listing refuses a stamp modifier before reading its year",
     .arguments = {"--holy-days", "x", "--date", "2000-03-21"}, .status = 2,
     .warnings = {"--date cannot be used with --holy-days"}},
    {.name = "a listing reads its year before refusing a file modifier", .arguments = {"--holy-days", "x", "--timed"},
     .status = 2, .warnings = {"--holy-days: \"x\" is not a Badí' year"}},
    {.name = "month view reads its month before refusing a modifier",
     .arguments = {"--month-view", "x", "--date", "2000-03-21"}, .status = 2,
     .warnings = {"--month-view: \"x\" is not a Badí' month of the form YEAR-MONTH"}},
    {.name = "the pattern refused before the moment",
     .arguments = {"--preferences", "--at", "2026-12-11 20:00", "--pattern", "y"}, .status = 2,
     .warnings = {"--pattern cannot be used with --preferences"}},
    {.name = "a reminder read before the moment", .arguments = {"--ics", "--at", "bad", "--remind", "x"}, .status = 2,
     .warnings = {"--remind: \"x\" is not a duration such as 30m, 2h, 1d or 1d2h"}},
    {.name = "sunset and no-sunset before the calendar",
     .arguments = {"--print", "--sunset", "--no-sunset", "--calendar", "nope"}, .status = 2,
     .warnings = {"--sunset and --no-sunset cannot be used together"}},
    {.name = "a date and a moment that does not read", .arguments = {"--print", "--date", "2000-03-21", "--at", "bad"},
     .status = 2, .warnings = {"--date and --at cannot be used together"}},
    {.name = "a date that does not read and a moment",
     .arguments = {"--print", "--date", "bad", "--at", "2026-12-11 20:00"}, .status = 2,
     .warnings = {"--date: \"bad\" is not a date of the form YYYY-MM-DD"}},
    {.name = "an unknown option", .arguments = {"--bogus"}, .status = 2,
     .boxes = {"Orvadel|Command-line option \"--bogus\" not recognised. Use \"/s\" to set preferences"}},
    {.name = "an unknown option with a value", .arguments = {"-p", "--bogus=1"}, .status = 2,
     .boxes = {"Orvadel|Command-line option \"--bogus=1\" not recognised. Use \"/s\" to set preferences"}},
    {.name = "an unknown short option in a cluster", .arguments = {"-px"}, .status = 2,
     .boxes = {"Orvadel|Command-line option \"-px\" not recognised. Use \"/s\" to set preferences"}},
    {.name = "a stray argument after options", .arguments = {"--print", "today"}, .status = 2,
     .boxes = {"Orvadel|Command-line option \"today\" not recognised. Use \"/s\" to set preferences"}},
    {.name = "a mistyped option without a terminal gets the box", .arguments = {"--hoy-days"}, .status = 2,
     .boxes = {"Orvadel|Command-line option \"--hoy-days\" not recognised. Use \"/s\" to set preferences"}},
    {.name = "a mistyped option on a terminal names the nearest and no box", .arguments = {"--hoy-days"},
     .status = 2,
     .warnings = {"unrecognised option \"--hoy-days\"; did you mean --holy-days? See \"orvadel --help\""},
     .stderrTerminal = true},
    {.name = "a mistyped option with a value on a terminal", .arguments = {"-p", "--calender=equinox"},
     .status = 2,
     .warnings = {"unrecognised option \"--calender=equinox\"; did you mean --calendar? See \"orvadel --help\""},
     .stderrTerminal = true},
    {.name = "an unknown option far from any on a terminal", .arguments = {"--bogus"}, .status = 2,
     .warnings = {"unrecognised argument \"--bogus\"; see \"orvadel --help\", or \"orvadel /s\" for the preferences"},
     .stderrTerminal = true},
    {.name = "x y on a terminal", .arguments = {"x", "y"}, .status = 2,
     .warnings = {"unrecognised argument \"x y\"; see \"orvadel --help\", or \"orvadel /s\" for the preferences"},
     .stderrTerminal = true},

    // --- cities by name: the best first, narrowed by region or country --------------
    {.name = "places lists the exact names first and then by population", .arguments = {"--places", "London"},
     .status = 0,
     .output = "London, England, United Kingdom  51.5085 -0.1257  Europe/London\n"
               "London, Ontario, Canada  42.9834 -81.2330  America/Toronto\n"
               "East London, Province of Eastern Cape, South Africa  -33.0153 27.9116  Africa/Johannesburg\n"
               "Londonderry, Northern Ireland, United Kingdom  54.9981 -7.3093  Europe/London\n",
     .placesAsked = {"london"}},
    {.name = "places narrowed by a country", .arguments = {"--places", "London, Canada"}, .status = 0,
     .output = "London, Ontario, Canada  42.9834 -81.2330  America/Toronto\n", .placesAsked = {"london"}},
    {.name = "places narrowed by a region and a country", .arguments = {"--places", "springfield,illinois, united"},
     .status = 0, .output = "Springfield, Illinois, United States of America  39.8017 -89.6437  America/Chicago\n",
     .placesAsked = {"springfield"}},
    {.name = "places of one name go by population", .arguments = {"--places", "Springfield"}, .status = 0,
     .output = "Springfield, Missouri, United States of America  37.2153 -93.2982  America/Chicago\n"
               "Springfield, Massachusetts, United States of America  42.1015 -72.5898  America/New_York\n"
               "Springfield, Illinois, United States of America  39.8017 -89.6437  America/Chicago\n",
     .placesAsked = {"springfield"}},
    {.name = "places without accents or letter case", .arguments = {"--places", "SAN JOSÉ"}, .status = 0,
     .output = "San Jose, California, United States of America  37.3394 -121.8950  America/Los_Angeles\n"
               "San José, Costa Rica  9.9333 -84.0833  America/Costa_Rica\n",
     .placesAsked = {"san jose"}},
    {.name = "places of no city", .arguments = {"--places", "Xanadu"}, .status = 2,
     .warnings = {"--places: no city called \"Xanadu\" is known " kNoCityTail},
     .placesAsked = {"xanadu"}},
    {.name = "places narrowed to nothing", .arguments = {"--places", "London, France"}, .status = 2,
     .warnings = {"--places: no city called \"London, France\" is known " kNoCityTail},
     .placesAsked = {"london"}},
    {.name = "places of an empty name", .arguments = {"--places", " , Canada"}, .status = 2,
     .warnings = {"--places: the place's name is empty"}},
    {.name = "places of an overlong name", .arguments = {"--places", QByteArray(100000, 'a')}, .status = 2,
     .warnings = {"--places: a place's name of 100000 characters is longer than any city's (200 at most)"}},
    {.name = "places without place data", .arguments = {"--places", "London"}, .status = 2,
     .warnings = {"--places: the place module's city data cannot be read"},
     .placesProblem = "the place module's city data cannot be read", .placesAsked = {"london"}},
    {.name = "places with another option", .arguments = {"--places", "London", "--sunset"}, .status = 2,
     .warnings = {"--sunset cannot be used with --places"}},
    {.name = "places and print are two actions", .arguments = {"--places", "London", "-p"}, .status = 2,
     .warnings = {"--print and --places cannot be used together"}},

    // --- a run reckoned at a city ------------------------------------------------------
    {.name = "place stamps", .arguments = {"--place", "London"}, .status = 0,
     .placed = {"2 Masá'il 183 BE"}, .selections = {Selections::Clipboard}, .sounded = true,
     .placesAsked = {"london"}},
    {.name = "place of no city stops the run", .arguments = {"--place", "Xanadu", "-p"}, .status = 2,
     .warnings = {"--place: no city called \"Xanadu\" is known " kNoCityTail},
     .placesAsked = {"xanadu"}},
    {.name = "place of no city stamps nothing", .arguments = {"--place", "Xanadu"}, .status = 2,
     .warnings = {"--place: no city called \"Xanadu\" is known " kNoCityTail},
     .placesAsked = {"xanadu"}},
    {.name = "place of an empty name", .arguments = {"--place", "", "-p"}, .status = 2,
     .warnings = {"--place: the place's name is empty"}},
    {.name = "place of an overlong name", .arguments = {"--place", QByteArray(100000, 'a'), "-p"}, .status = 2,
     .warnings = {"--place: a place's name of 100000 characters is longer than any city's (200 at most)"}},
    {.name = "place whose zone this system lacks", .arguments = {"--place", "Nowhere Bay", "-p"}, .status = 2,
     .warnings = {"--place: Nowhere Bay, Nowhere, Atlantis keeps the time zone \"Atlantic/Nowhere_Bay\", which this system "
                  "does not know"},
     .placesAsked = {"nowhere bay"}},
    {.name = "place without place data ends the run", .arguments = {"--place", "London", "-p"},
     .stored = kLondon, .status = 2, .warnings = {"--place: the place module's city data cannot be read"},
     .placesProblem = "the place module's city data cannot be read", .placesAsked = {"london"}},
    // Zones kept by tzdata as links are used as the zones they lead to.
    {.name = "place whose zone is a link", .arguments = {"--fast", "183", "--place", "Kyiv"}, .status = 0,
     .outputHas = {"at Kyiv, Kyiv City, Ukraine, 50.45° N 30.52° E; hours on the clock of Europe/Kyiv\n"},
     .placesAsked = {"kyiv"}},
    {.name = "place whose zone was merged into another", .arguments = {"--holy-days", "183", "--place", "Thunder Bay"},
     .status = 0, .outputHas = {"at Thunder Bay, Ontario, Canada, 48.40° N 89.32° W; hours on the clock of America/Toronto"},
     .placesAsked = {"thunder bay"}},
    {.name = "place called exactly so beats a longer name", .arguments = {"--fast", "183", "--place", "Akko"},
     .status = 0, .outputHas = {"at Akko, North District, Israel, 32.93° N 35.08° E; hours on the clock of Asia/Jerusalem"},
     .placesAsked = {"akko"}},
    {.name = "place by a name's beginning says which city", .arguments = {"--fast", "183", "--place", "Akk"},
     .status = 0, .outputHas = {"at Akko, North District, Israel, "},
     .warnings = {"--place: no city is called exactly \"Akk\"; using Akko, North District, Israel (Asia/Jerusalem)"},
     .placesAsked = {"akk"}},
    {.name = "place misspelt gets the nearest names", .arguments = {"--place", "Lndon", "-p"}, .status = 2,
     .warnings = {"--place: no city called \"Lndon\" is known; did you mean London? Or: a town the data lack can be "
                  "given as LAT,LON or LAT,LON,ZONE in decimal degrees (\"51.5074,-0.1278,Europe/London\")"},
     .placesAsked = {"lndon"}},
    {.name = "places misspelt get the nearest names", .arguments = {"--places", "Mumbay"}, .status = 2,
     .warnings = {"--places: no city called \"Mumbay\" is known; did you mean Mumbai? Or: a town the data lack can "
                  "be given as LAT,LON or LAT,LON,ZONE in decimal degrees (\"51.5074,-0.1278,Europe/London\")"},
     .placesAsked = {"mumbay"}},
    {.name = "place of 201 characters", .arguments = {"--place", QByteArray(201, 'a'), "-p"}, .status = 2,
     .warnings = {"--place: a place's name of 201 characters is longer than any city's (200 at most)"}},
    {.name = "place that is not UTF-8", .arguments = {"--place", "Lon\xff\xfe" "don", "-p"}, .status = 2,
     .warnings = {"--place: the place's name is not valid UTF-8 text"}},
    {.name = "place with an escape sequence", .arguments = {"--place", "Lon\x1b[2Jdon", "-p"}, .status = 2,
     .warnings = {"--place: the place's name holds control characters"}},
    {.name = "place with a direction override is not echoed raw", .arguments = {"--place", "Xan\u202Eadu", "-p"},
     .status = 2, .warnings = {"--place: no city called \"Xan\uFFFDadu\" is known " kNoCityTail},
     .placesAsked = {"xan\u202Eadu"}},

    // --- a place by its numbers ------------------------------------------------------------
    {.name = "place by numbers with its zone", .arguments = {"--fast", "183", "--place", "1.29,103.85,Asia/Singapore", "--calendar", "fixed"},
     .status = 0,
     .outputHas = {"The Fast of 183 BE, fixed calendar, at 1.29° N 103.85° E; hours on the clock of Asia/Singapore\n"}},
    {.name = "place by numbers on the system's zone", .arguments = {"--fast", "183", "--place", " 51.5 , -0.13 "},
     .status = 0,
     .outputHas = {"at 51.50° N 0.13° W; hours on the clock of UTC\n",
                   "2027-03-02  Tue  1 'Alá 183   06:44    17:42   10 h 58 min\n"}},
    {.name = "place by numbers needs no place data", .arguments = {"--place", "51.5,-0.13", "-p"}, .status = 0,
     .output = "2 Masá'il 183 BE\n", .placesProblem = "the place module's city data cannot be read"},
    {.name = "place by numbers with a zone link", .arguments = {"--fast", "183", "--place", "50.45,30.52,Europe/Kiev"},
     .status = 0, .outputHas = {"hours on the clock of Europe/Kyiv\n"}},
    {.name = "place by numbers off the globe", .arguments = {"--place", "91,0", "-p"}, .status = 2,
     .warnings = {"--place: \"91,0\" is not a place by numbers; a town the data lack can be given as LAT,LON or "
                  "LAT,LON,ZONE in decimal degrees (\"51.5074,-0.1278,Europe/London\")"}},
    {.name = "place by numbers with a decimal comma", .arguments = {"--place", "52,52;13,4", "-p"}, .status = 2,
     .warnings = {"--place: \"52,52;13,4\" is not a place by numbers; a town the data lack can be given as LAT,LON "
                  "or LAT,LON,ZONE in decimal degrees (\"51.5074,-0.1278,Europe/London\")"}},
    {.name = "place by numbers with an exponent", .arguments = {"--place", "1e1,2", "-p"}, .status = 2,
     .warnings = {"--place: \"1e1,2\" is not a place by numbers; a town the data lack can be given as LAT,LON or "
                  "LAT,LON,ZONE in decimal degrees (\"51.5074,-0.1278,Europe/London\")"}},
    {.name = "place by numbers in a zone this system lacks", .arguments = {"--place", "10,-30,Atlantic/Nowhere", "-p"},
     .status = 2,
     .warnings = {"--place: the time zone \"Atlantic/Nowhere\" is not one this system knows; give the place's zone "
                  "as the third part, LAT,LON,ZONE"}},
    {.name = "place by numbers keeps a clock of a POSIX rule", .arguments = {"--fast", "183", "--place", "10,-30"},
     .status = 0, .outputHas = {"at 10.00° N 30.00° W; hours on the clock of GMT+2\n"}, .zone = "GMT+2"},
    {.name = "ics timed at a place that cannot be looked up", .arguments = {"--ics", "--timed", "--place", "London"},
     .stored = kLondon, .status = 2, .warnings = {"--place: the place module's city data cannot be read"},
     .placesProblem = "the place module's city data cannot be read", .placesAsked = {"london"}},

    // --- the stored place, on its own clock --------------------------------------------------
    {.name = "ics timed at a stored place on its own clock", .arguments = {"--ics=183", "--timed"},
     .stored = kMumbai, .status = 0,
     .outputHas = {"TZID:Asia/Kolkata\r\n",
                   "DTSTART;TZID=Asia/Kolkata:20260529T030000\r\nDTEND;TZID=Asia/Kolkata:20260529T040000\r\n"
                   "SUMMARY:Commemoration of the Ascension of Bahá'u'lláh\r\n"}},
    {.name = "fast at a stored place on its own clock", .arguments = {"--fast", "183"}, .stored = kHonolulu,
     .status = 0,
     .outputHas = {"at Honolulu, Hawaii, United States, 21.31° N 157.86° W; hours on the clock of Pacific/Honolulu\n",
                   "2027-03-02  Tue  1 'Alá 183   06:51    18:36   11 h 45 min\n"}},
    {.name = "a place stored without its zone takes the nearest city's", .arguments = {"--fast", "183"},
     .stored = {{"Latitude", "-33.8667"}, {"Longitude", "151.2167"}}, .status = 0,
     .outputHas = {"at 33.87° S 151.22° E; hours on the clock of Australia/Sydney\n"}},
    {.name = "a place stored without its zone keeps a clock near its sun time", .arguments = {"--fast", "183"},
     .stored = kLondon, .status = 0, .outputHas = {"at 51.50° N 0.13° W; hours on the clock of Europe/Lisbon\n"},
     .zone = "Europe/Lisbon"},
    {.name = "a hostile stored name is shown harmless", .arguments = {"--fast", "183", "--calendar", "fixed"},
     .stored = {{"Latitude", "51.5"}, {"Longitude", "-0.13"}, {"Time Zone", "Europe/London"},
                {"Place", QString::fromUtf8("Evil\n\x1b[31mRed\u202E\u2028Town\r")}},
     .status = 0,
     .outputHas = {QString::fromUtf8("The Fast of 183 BE, fixed calendar, at Evil\uFFFD\uFFFD[31mRed\uFFFD\uFFFDTown, "
                                     "51.50° N 0.13° W; hours on the clock of Europe/London\n")}},

    // --- without a place: the zone's city, named --------------------------------------------
    {.name = "fast at the zone's city says whose it is", .arguments = {"--fast", "183"}, .status = 0,
     .outputHas = {"at Kolkata, the city of the time zone Asia/Kolkata, 22.53° N 88.37° E; hours on the clock of "
                   "Asia/Kolkata\n"},
     .warnings = {"no place is chosen, so the hours are those of Kolkata, the city of the time zone Asia/Kolkata; "
                  "choose yours with \"orvadel --set-place NAME\" or in the preferences (orvadel /s)"},
     .zone = "Asia/Kolkata", .zonePlace = astro::Place{22.5333, 88.3667}},

    // --- damaged stored values: named in every command that uses them ------------------------
    {.name = "damaged latitude in the holy days", .arguments = {"--holy-days", "183", "--calendar", "fixed"}, .stored = kDamaged,
     .status = 0, .outputHas = {"Holy Days of 183 BE, fixed calendar\n"}, .warnings = {kDamagedLine}},
    {.name = "damaged latitude in the fast", .arguments = {"--fast", "183"}, .stored = kDamaged, .status = 0,
     .outputHas = {"* no place is known: the hours by the clock"},
     .warnings = {kDamagedLine, "the time zone \"UTC\" has no place in tzdata's zone tables, so the Badí' day begins "
                                "at 18:00; set \"Latitude\" and \"Longitude\" in "
                                "/home/user/.config/Orvadel/Orvadel.conf to begin it at sunset"}},
    {.name = "damaged latitude in today", .arguments = {"--today"}, .stored = kDamaged, .status = 0,
     .outputHas = {"183 BE"}, .warnings = {kDamagedLine}},
    {.name = "damaged latitude at the stamp's sunset", .arguments = {"-p", "--sunset"}, .stored = kDamaged,
     .status = 0, .output = "2 Masá'il 183 BE\n",
     .warnings = {kDamagedLine, "the time zone \"UTC\" has no place in tzdata's zone tables, so the Badí' day begins "
                                "at 18:00; set \"Latitude\" and \"Longitude\" in "
                                "/home/user/.config/Orvadel/Orvadel.conf to begin it at sunset"}},
    {.name = "damaged latitude unused by a stamp without the sunset", .arguments = {"-p"}, .stored = kDamaged,
     .status = 0, .output = "2 Masá'il 183 BE\n"},
    {.name = "damaged latitude refuses a timed calendar file", .arguments = {"--ics", "--timed"}, .stored = kDamaged,
     .status = 2,
     .warnings = {"setting \"Latitude\" in /home/user/.config/Orvadel/Orvadel.conf is \"52,52\", which is not a "
                  "number of degrees from -90 to 90; no timed calendar file is written: store the place again with "
                  "\"orvadel --set-place NAME\", or give --place"}},
    {.name = "damaged time zone in the fast", .arguments = {"--fast", "183"},
     .stored = {{"Latitude", "51.5"}, {"Longitude", "-0.13"}, {"Time Zone", "Mars/Olympus_Mons"}}, .status = 0,
     .outputHas = {"at Kolkata, the city of the time zone Asia/Kolkata"},
     .warnings = {"setting \"Time Zone\" in /home/user/.config/Orvadel/Orvadel.conf is \"Mars/Olympus_Mons\", which "
                  "is not a time zone this system knows; using the time zone's place"},
     .zone = "Asia/Kolkata", .zonePlace = astro::Place{22.5333, 88.3667}},
    {.name = "damaged value with an escape is quoted harmless", .arguments = {"--holy-days", "183"},
     .stored = {{"Latitude", "\x1b]0;owned\x07"}, {"Longitude", "0"}}, .status = 0,
     .outputHas = {"Holy Days of 183 BE"},
     .warnings = {QString::fromUtf8("setting \"Latitude\" in /home/user/.config/Orvadel/Orvadel.conf is "
                                    "\"\uFFFD]0;owned\uFFFD\", which is not a number of degrees from -90 to 90; "
                                    "using the time zone's place")}},

    // --- storing the place ------------------------------------------------------------------
    {.name = "set place by name stores its four keys and nothing else", .arguments = {"--set-place", "Mumbai"},
     .stored = {{"Voice", "False"}}, .status = 0,
     .output = "stored the place Mumbai, Maharashtra, India, 19.07° N 72.88° E (19.0728 72.8826, Asia/Kolkata)\n",
     .placesAsked = {"mumbai"},
     .storedAfter = {{"Voice", "False"}, {"Place", "Mumbai, Maharashtra, India"}, {"Latitude", "19.0728"},
                     {"Longitude", "72.8826"}, {"Time Zone", "Asia/Kolkata"}},
     .commits = 1},
    {.name = "set place by numbers", .arguments = {"--set-place", "1.29,103.85,Asia/Singapore"}, .status = 0,
     .output = "stored the place 1.29° N 103.85° E (1.29 103.85, Asia/Singapore)\n",
     .storedAfter = {{"Place", ""}, {"Latitude", "1.29"}, {"Longitude", "103.85"}, {"Time Zone", "Asia/Singapore"}},
     .commits = 1},
    {.name = "set place by a link stores the zone it leads to", .arguments = {"--set-place", "Kyiv"}, .status = 0,
     .outputHas = {"(50.4547 30.5238, Europe/Kyiv)\n"}, .placesAsked = {"kyiv"},
     .storedAfter = {{"Place", "Kyiv, Kyiv City, Ukraine"}, {"Latitude", "50.4547"}, {"Longitude", "30.5238"},
                     {"Time Zone", "Europe/Kyiv"}},
     .commits = 1},
    {.name = "set place empty clears it", .arguments = {"--set-place", ""}, .stored = kMumbai, .status = 0,
     .output = "the stored place is cleared: the hours are now those of the time zone's city\n",
     .storedAfter = {{"Place", ""}, {"Latitude", ""}, {"Longitude", ""}, {"Time Zone", ""}}, .commits = 1},
    {.name = "set place of no city stores nothing", .arguments = {"--set-place", "Xanadu"}, .stored = kMumbai,
     .status = 2, .warnings = {"--set-place: no city called \"Xanadu\" is known " kNoCityTail},
     .placesAsked = {"xanadu"}},
    {.name = "set place that cannot be written", .arguments = {"--set-place", "51.5,-0.13"}, .status = 1,
     .warnings = {"--set-place: the disk is full"}, .commits = 1, .storeFailure = "the disk is full"},
    {.name = "set place with another option", .arguments = {"--set-place", "Mumbai", "--sunset"}, .status = 2,
     .warnings = {"--sunset cannot be used with --set-place"}},
    {.name = "set place and place together", .arguments = {"--set-place", "Mumbai", "--place", "London"},
     .status = 2, .warnings = {"--place cannot be used with --set-place"}},
    {.name = "place with a conversion", .arguments = {"--place", "London", "--to-gregorian", "183-1-1"}, .status = 2,
     .warnings = {"--place cannot be used with --to-gregorian"}},

    // --- a failed stamp: its line on stderr, and on the desktop unless on a terminal ---------
    {.name = "a failed stamp without a terminal is reported on the desktop", .arguments = {}, .status = 1,
     .warnings = {"the date was not placed on the clipboard: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
     .selections = {Selections::Clipboard},
     .clipboardFailure = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set",
     .reported = {"the date was not placed on the clipboard: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"}},
    {.name = "a failed stamp on a terminal is told there alone", .arguments = {}, .status = 1,
     .warnings = {"the date was not placed on the clipboard: no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
     .selections = {Selections::Clipboard},
     .clipboardFailure = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set", .stderrTerminal = true},
    {.name = "a failed stamp of options without a terminal is reported", .arguments = {"--primary", "-d", "2000-03-21"},
     .status = 1, .warnings = {"the date was not placed on the clipboard: wl-copy did not answer in time"},
     .selections = {Selections::ClipboardAndPrimary}, .clipboardFailure = "wl-copy did not answer in time",
     .reported = {"the date was not placed on the clipboard: wl-copy did not answer in time"}},
    {.name = "a failed print without a terminal is not reported", .arguments = {"--print"}, .status = 1,
     .warnings = {"cannot write to standard output: No space left on device"},
     .outputFailure = "cannot write to standard output: No space left on device"},
    {.name = "a stamp that warns but works reports nothing", .arguments = {}, .stored = {{"Voice", "loud"}},
     .status = 0, .warnings = {"setting \"Voice\" in /home/user/.config/Orvadel/Orvadel.conf is \"loud\", which is "
                               "neither True, False nor a number; using True"},
     .placed = {"2 Masá'il 183 BE"}, .selections = {Selections::Clipboard}, .sounded = true},
};

// Holds no state of its own and exists to carry the Row as the test's parameter. What a run could
// change is created inside the test body, so rows can run in any order or alone.
class CommandLineTable : public ::testing::TestWithParam<Row> {};

// Works in three steps: the fakes take the row's starting state, RunCommandLine runs once, and the
// recordings are compared. The state has to be complete before the call, since the run may read
// any part of it. The comparisons use EXPECT and not ASSERT, so a broken row shows at once
// everything that differs, for example a wrong status together with the warning that explains it.
TEST_P(CommandLineTable, DoesWhatTheArgumentsAsk) {
    // A reference is enough, because GoogleTest keeps the parameter alive for as long as the test
    // runs. The row is read both before the call, for the state, and after it, for the
    // expectations.
    const Row& row = GetParam();
    // Fixes the clock so that the expected texts do not change from day to day. The calendar file
    // rows show the moment as DTSTAMP:20261213T120000Z, which is noon and therefore before sunset,
    // so a run that begins its day at sunset still finds 2 Masá'il. Rows that need the evening
    // pass --at.
    FakeHost fake(kToday);
    // Replaces the whole store, so a row without settings starts as on a fresh home. The values
    // are compared again after the run when the row expects a commit, and for that they must have
    // been set here and not by the run.
    fake.store.values = row.stored;
    fake.clock.outsideTheCalendar = row.clockOutside;
    // The zone's name and its city are set separately, here and in zonePlace below, because a zone
    // can be known without having a city. UTC is such a case, and the run must then warn and begin
    // the day at 18:00 where a listing or a stamp depends on the sunset.
    fake.clock.zone = row.zone;
    // Affects the commit alone. Reading the settings still works, as the run needs them before it
    // comes to storing anything.
    fake.store.failure = row.storeFailure;
    // Copied even when empty, and empty is itself a case: it tells the run that no city belongs to
    // the zone. The row for Kolkata gives 22.5333 and 88.3667, which must come out rounded to two
    // places as 22.53° N 88.37° E.
    fake.clock.zonePlace = row.zonePlace;
    // Collects what the run writes to standard output, so that the test runner's own output stays
    // apart. This recorder and the ones below are named variables because the checks read them
    // after the call has returned.
    RecordingOutput output;
    output.failure = row.outputFailure;
    // Belongs to standard output alone and is independent of the flag for stderr set further down.
    // The two can differ in real use, for instance when a listing is piped into a file while
    // messages still appear on the terminal.
    output.terminal = row.outputTerminal;
    // Receives requests for the preferences, the month view and the indicator, and counts each
    // kind separately. No window is opened, so the table can run on a machine without a display.
    RecordingPreferences preferences;
    // A single failure covers the three kinds of request, so a row can make just one of them fail
    // at a time, namely the one its arguments ask for. The requests are recorded even so.
    preferences.failure = row.preferencesFailure;
    // Makes the stamp fail at its last step, after the date has been worked out. The text must
    // then be missing from the recorded texts, while the request for the selection is still there.
    fake.clipboard.failure = row.clipboardFailure;
    // Stands for the message shown on the desktop when a stamp fails with nobody watching a
    // terminal. It is kept apart from fake.messages because one failure may have to appear in
    // both: a line on stderr and a report on the desktop.
    RecordingFailureReport failures;
    // Set on the failure recorder although it also governs how unrecognised arguments are told.
    // With it, "x y" is answered by a line on stderr that points to the help, and without it by a
    // box that points to "/s".
    failures.terminal = row.stderrTerminal;

    // Answers questions about city names and records them, so the rows can state exactly which
    // city is found. Because it is handed over by pointer below, it has to outlive the call.
    FakePlaceFinder places;
    // With a problem set, the finder still records the name it was asked for, and the rows expect
    // both the question and the warning. That shows that the run really tried the lookup and did
    // not give up earlier.
    places.problem = row.placesProblem;

    // The calendar file is printed by this build's module.
    testing::FixedProcessFacts moduleFolder;
    // The directory comes from the build as a macro, so the test loads the module that was built
    // along with it and not one installed on the system. It is set before the printer is
    // constructed from these facts, which makes it right whether the printer reads the directory
    // at once or later.
    moduleFolder.directory = ORVADEL_CALENDAR_FILE_MODULE_DIR;
    // A real printer and not a recorder, so the --ics rows check the actual text, with its \r\n
    // line ends, folded lines and time zones. For that reason the module has to be built before
    // these rows can pass. It is declared after the facts it was given and is therefore destroyed
    // before them.
    ModuleCalendarFilePrinter calendarFiles(moduleFolder);

    // The arguments go in without a program name, so the first element is already what the user
    // typed. The EntryHost is filled by position, so the order of its members matters here. A null
    // pointer for the calendar file printer is how a row says that the module is missing, while
    // the printer itself is built in either case.
    const int status = RunCommandLine(row.arguments, fake.host,
                                      EntryHost{output, preferences, failures, &places,
                                                row.withoutCalendarFileModule ? nullptr : &calendarFiles});

    // Checked first, but a mismatch does not end the test. A wrong status alone says little, and
    // the warnings compared below usually show which refusal or failure took place.
    EXPECT_EQ(status, row.status);
    // The choice depends on the pieces alone. A row that expects just a warning, such as
    // "--date=2026-02-30", has no pieces and no output and so takes the first branch, where the
    // empty expected text proves that nothing was printed before the refusal.
    if (row.outputHas.isEmpty()) {
        // Compares bytes, not decoded text, so a wrong encoding, a missing newline or a stray
        // carriage return shows up. Accented letters and Persian digits in the table are therefore
        // expected in UTF-8, just as the source literals hold them.
        EXPECT_EQ(output.written, row.output);
    } else {
        // The output is decoded from UTF-8 to match the pieces, which are text. Each missing piece
        // gives a failure of its own that quotes it, so a long help text with two lost lines names
        // both.
        for (const QString& piece : row.outputHas)
            EXPECT_TRUE(QString::fromUtf8(output.written).contains(piece)) << "no " << piece.toStdString();
    }
    // An unexpected extra warning fails the row just as a missing one does. That is how the row
    // with a damaged latitude and a plain "-p" proves that a setting the run does not use is not
    // complained about.
    EXPECT_EQ(fake.messages.warnings, row.warnings);
    // Together with the check of the warnings, this shows that a problem is told in one way: rows
    // that expect a box list no warning, and the ones on a terminal list a warning and no box.
    EXPECT_EQ(fake.messages.shown, row.boxes);
    // The whole list is compared, so placing the same text twice would fail. A run that prints or
    // lists must leave the clipboard alone, which the default empty list checks.
    EXPECT_EQ(fake.clipboard.placed, row.placed);
    // Catches what the texts alone cannot: a stamp without --primary that also replaced the
    // primary selection would place the right text and still fail here.
    EXPECT_EQ(fake.clipboard.asked, row.selections);
    // Also guards the refusals. "--print --preferences" and "--preferences --calendar fixed"
    // expect 0, so the conflict has to be found before anything is opened.
    EXPECT_EQ(preferences.opens, row.preferencesOpened);
    // Distinguishes a view of this month, recorded as an empty string, from no view at all, which
    // is an empty list. "--month-view 183-21" must give the empty list, as the month is refused
    // before the view is opened.
    EXPECT_EQ(preferences.monthViews, row.monthViews);
    // With the two checks above, this makes sure that an action option leads to its own request
    // and to no other, since the counts of the remaining kinds are compared with zero.
    EXPECT_EQ(preferences.indicators, row.indicators);
    // For a stamp without a terminal that fails, the list holds one reason, equal to the warning.
    // For the same failure with stderrTerminal set it has to be empty, because the user has
    // already read the line.
    EXPECT_EQ(failures.shown, row.reported);
    // There are three ways to be heard: a played sound, a beep, and a bell rung through the
    // clipboard. They are folded into one value because the table is about whether the user hears
    // something, and a row should not break when one way is exchanged for another.
    const bool sounded = !fake.sound.played.empty() || fake.beeper.beeps > 0 || fake.clipboard.bells > 0;
    // Compared in both directions. A stamp that worked must be heard, even when the "Voice"
    // setting is damaged and the run falls back to True, and a stamp that failed must stay silent
    // so that it is not taken for a success.
    EXPECT_EQ(sounded, row.sounded);
    // Runs for each row and not just for those that store something, so a listing or a stamp that
    // wrote the settings as a side effect would fail. A command that asks the store to save twice
    // fails as well, because the count has to match exactly.
    EXPECT_EQ(fake.store.commits, row.commits) << "only --set-place writes the store";
    // The condition is needed because rows without a commit leave storedAfter empty even when they
    // start with settings. "--set-place Xanadu" starts from the four keys of kMumbai, for example,
    // and comparing those with an empty map would fail although nothing is wrong.
    if (row.commits > 0) {
        // The maps are compared whole and the order of keys does not matter. Coordinates are
        // compared as text: "1.29" has to be stored as "1.29", without added digits, and a city's
        // latitude as "19.0728".
        EXPECT_EQ(fake.store.values, row.storedAfter);
    }
    // Proves as much by an empty list as by a full one. A place by numbers must not trouble the
    // finder, and "91,0", which is off the globe, must be refused as numbers and not looked up as
    // a city. A second lookup of the same name would fail here too.
    EXPECT_EQ(places.asked, row.placesAsked);
}

// GoogleTest accepts just ASCII letters, digits and underscores in these names, and they must be
// unique within the suite. Other characters are therefore replaced one for one: "h is help"
// becomes h_is_help. No number is added to keep names apart, so two rows that map to the same text
// are rejected when the tests are registered.
std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    // Goes byte by byte to the terminating zero, so in the C locale a letter outside ASCII turns
    // into one underscore for each of its bytes. The cast below is required: std::isalnum is
    // undefined for negative values, which a plain char above 127 can have.
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineTable, ::testing::ValuesIn(kRows), RowName);

// A terminal of 80 columns shows the help without wrapping; the letters
// with accents are one column each.
TEST(HelpText, EveryLineFitsEightyColumns) {
    // Decodes before measuring, since a letter such as í takes two bytes in UTF-8 but counts as
    // one in a QString. That holds for letters stored as a single code point; an accent written as
    // a separate combining mark would count as another column. A newline at the very end leaves
    // one empty last piece, which passes.
    const QStringList lines = QString::fromUtf8(HelpText()).split(QLatin1Char('\n'));
    // Exactly 80 is allowed and 81 fails. The loop does not stop at the first long line, so one
    // run names each line that has to be shortened.
    for (const QString& line : lines) EXPECT_LE(line.size(), 80) << line.toStdString();
}

}  // namespace
}  // namespace orvadel
