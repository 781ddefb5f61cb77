<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>Clipboard</name>
    <message>
        <source>wl-copy did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wl-copy could not set the Wayland clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no X display, and wl-copy (from wl-clipboard) is not installed to set the Wayland clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard server did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard server stopped reporting before it said whether it took the clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X display %1 gave the clipboard server no timestamp in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard could not be taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clipboard server said something not understood (byte %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not find the clipboard server: the program&apos;s folder is unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X display %1 did not answer within %2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the X display %1 refused the connection: no X server is there, or it does not let this user in (XAUTHORITY)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not name an X display and screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot check the X display %1: no pipe</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: orvadel [OPTION]...
       orvadel /s
Put today&apos;s Badí&apos; date on the clipboard, formatted as set in the preferences,
and confirm with a chime or the bell. &quot;/s&quot; opens the preferences window.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern tokens (every other character is copied as it stands):
  d     day of the month          dd    the same, two digits
  ddda  weekday, Arabic name      ddde  weekday, English name
  dddd  weekday, Arabic (English)
  m     month number              mm    the same, two digits
  mmma  month, Arabic name        mmme  month, English name
  mmmm  month, Arabic (English)
  y     year of the Bahá&apos;í Era
An empty pattern means &quot;d mmmm, y BE&quot;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendars (the Calendar setting, or --calendar for one run):
  fixed    Naw-Rúz on 21 March every year, as kept in the West until 2015
           (the default)
  equinox  from 172 BE (2015) Naw-Rúz on the day of the March equinox at
           Tehran, as the Bahá&apos;í world keeps it; the same as fixed before 2015.
           The days of Naw-Rúz after 2064 are
           computed by this program and are provisional until an official
           list is published; the equinox calendar reaches to 20 March 2352.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holy Days and Feasts (--holy-days, --feasts, --ics, --month):
  YEAR is a Badí&apos; year (183 BE began in March 2026); --calendar applies. The
  fixed calendar keeps the Holy Days on the civil dates kept in the West; the
  equinox calendar on their Badí&apos; dates, and the Twin Holy Birthdays by the
  new moon. Its Twin Holy Birthdays after 2064 (221 BE) are computed by this
  program and are provisional until an official list is published. Every day
  begins at sunset on the evening before its date. --ics writes every Holy Day,
  Feast, Ayyám-i-Há and the Fast of years FIRST to LAST as all-day events, for
  a calendar application to import; importing again updates them. --month
  shows a month (19 Ayyám-i-Há, 20 &apos;Alá) as a grid from Saturday: each day&apos;s
  Badí&apos; day and civil month-day, * after the Feast, + after a Holy Day.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the day begins (the &quot;Day Starts At Sunset&quot; setting, or --sunset):
  A Badí&apos; day runs from sunset to sunset. By default the date is the civil
  day&apos;s; with the setting on, after sunset it is the next day&apos;s Badí&apos; date
  (the Gregorian part of a dual date stays the civil date of the moment).
  The sunset is the one at &quot;Latitude&quot; and &quot;Longitude&quot; when both are
  set, else at the principal city of the system time zone in tzdata&apos;s
  zone1970.tab or zone.tab. Where the sun does not set or does not rise,
  or no place is known, the day begins at 18:00 local time. --date means
  the daytime of its date; --at asks about any moment.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files:
  $XDG_CONFIG_HOME/Orvadel/Orvadel.conf  the preferences
                                         (~/.config/Orvadel/Orvadel.conf)
  feedback.wav beside the program        the chime
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  no display, the clipboard could not be set, or the output could not
     be written
  2  an unrecognised argument or option, or a bad option value
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Examples:
  orvadel --print                       today&apos;s text, for a status bar or prompt
  orvadel --print --date 2000-03-21     the text of another day
  orvadel --print --pattern &apos;ddde d mmme y&apos;
  orvadel --to-gregorian 157-1-1        prints 2000-03-21
  orvadel --to-gregorian 183-19-1       the first of Ayyám-i-Há (month 19;
                                        &apos;Alá is 20)
  orvadel --print --calendar equinox --date 2028-03-20
  orvadel --print --sunset --at &apos;2026-12-11 20:00&apos;
  orvadel --holy-days --calendar equinox  this year&apos;s Holy Days
  orvadel --feasts 184                  the Feasts of 184 BE (2027-28)
  orvadel --ics 183:185 &gt; bahai.ics     three years for a calendar application
  orvadel --month 183-14                Qawl 183 BE, its Feast marked *
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>more than one preferences window may open: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>held by another process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this process is out of file descriptors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system is out of file descriptors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the preferences window that holds %1 does not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the program&apos;s own folder is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound module cannot be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound module&apos;s entry point is null</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ended without showing the message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot hand the text to wl-copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot run wl-copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not hand the text to the clipboard server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>orvadel-preferences is started by orvadel; use &quot;orvadel /s&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command-line option &quot;%1&quot; not recognised. Use &quot;/s&quot; to set preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is past the last day of the equinox calendar (%2); the date is given in the fixed calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open the preferences: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the sound module cannot be used, so the bell rang instead: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the clock&apos;s date lies outside the years 1 to 9999 that the calendar covers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date is on the clipboard, but not on the primary selection: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the date was not placed on the clipboard: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not make the pipes to the clipboard server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not make an anonymous file for the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>could not start the clipboard server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>show this help and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write the text to stdout: no clipboard, no sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use this civil date instead of today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use this local time instead of now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use this pattern for this run (nothing is stored)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>also place the text on the primary selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fixed or equinox, for this run (see below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Badí&apos; day begins at sunset, for this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Badí&apos; day is the civil day, for this run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print the civil date of a Badí&apos; date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open the preferences window, as &quot;/s&quot; does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Holy Days (default: this year)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Feasts, Ayyám-i-Há and the Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all of them for those years as iCalendar on stdout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show a Badí&apos; month as a grid (default: this one)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a Badí&apos; year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; lies outside the Badí&apos; years of the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: there is no Badí&apos; year 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; is not a Badí&apos; month of the form YEAR-MONTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a range of Badí&apos; years FIRST:LAST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ends before it begins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--date: %1 lies outside the years %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD: write the year with four digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--date: %1 is not a day of the calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--at: %1 is not a local time of the form &apos;YYYY-MM-DD HH:MM&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--at: %1 is not a time of day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to-gregorian: %1 is not a Badí&apos; date of the form YEAR-MONTH-DAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no day %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies outside the civil years %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no year 0 (1 BE began in 1844; -1 is the year before it)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies past the last day of the equinox calendar (%2 BE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 cannot be used with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: one Badí&apos; year, not a range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--date and --at cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--sunset and --no-sunset cannot be used together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--calendar: &quot;%1&quot; is neither fixed nor equinox</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than 4 MiB, far more than settings take</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no home folder is known (HOME is not set and the password database names none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder stands where the file should be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds a serialized Qt value (@Variant), which Orvadel never writes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading it would wait for more: it is not an ordinary file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program holds the settings: their lock file %1 was still taken after 2 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is a symbolic link to %1, whose folder %2 does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 does not exist and could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system that holds %1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file could not be written (is the disk full?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>some lines are not valid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither %4; using %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>True, False nor a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read the settings in %1: %2; using the defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read all of the settings in %1: %2; using the values that could be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fixed nor Equinox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither True, False nor a number; using False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is %4; using the time zone&apos;s place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number of degrees from -90 to 90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a number of degrees from -180 to 180</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; has no place in tzdata&apos;s zone tables, so the Badí&apos; day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no known place</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Set Date Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch example above to see how choices affect default text to be sent to clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preceding text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Bahá&apos;í date format from list:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Following text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Voice beep only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use a Dual Date Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Naw-Rúz by the equinox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin each Badí&apos; year from 172 BE (2015) on the day of the March equinox at Tehran, as the Bahá&apos;í calendar now does, instead of always on 21 March.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gregorian First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bahá&apos;í First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gregorian Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day begins at sunset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The time zone %1 has no known place, so the day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: sunset today %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no sunset today, the day begins at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d Arabic_Month Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d English_Month Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d/m/Year (e.g., 7/6/155 BE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dd/mm/Year (e.g., 07/06/155 BE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>d Arabic(English)_Month Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic_Day, m Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English_Day, m Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic(English)_Day Arabic(English)_Month Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic_Day d, Arabic_Month Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English_Day d, English_Month Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arabic_Day, m Arabic_Month Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English_Day, m English_Month Year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
