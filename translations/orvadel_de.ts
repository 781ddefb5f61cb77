<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Autostart</name>
    <message>
        <source>no home folder is known, so there is no autostart folder to write to</source>
        <translation>kein Home-Ordner bekannt, daher gibt es keinen Autostart-Ordner, in den geschrieben werden kann</translation>
    </message>
</context>
<context>
    <name>Badí&apos; month meanings</name>
    <message>
        <source>Splendor</source>
        <translation>Glanz</translation>
    </message>
    <message>
        <source>Glory</source>
        <translation>Herrlichkeit</translation>
    </message>
    <message>
        <source>Beauty</source>
        <translation>Schönheit</translation>
    </message>
    <message>
        <source>Grandeur</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Mercy</source>
        <translation>Barmherzigkeit</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Worte</translation>
    </message>
    <message>
        <source>Perfection</source>
        <translation>Vollkommenheit</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Might</source>
        <translation>Macht</translation>
    </message>
    <message>
        <source>Will</source>
        <translation>Wille</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Kraft</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Ehre</translation>
    </message>
    <message>
        <source>Sovereignty</source>
        <translation>Souveränität</translation>
    </message>
    <message>
        <source>Dominion</source>
        <translation>Herrschaft</translation>
    </message>
    <message>
        <source>Intercalary</source>
        <translation>Schalttage</translation>
    </message>
    <message>
        <source>Loftiness</source>
        <translation>Erhabenheit</translation>
    </message>
</context>
<context>
    <name>Badí&apos; months</name>
    <message>
        <source>Bahá</source>
        <translation>Bahá</translation>
    </message>
    <message>
        <source>Jalál</source>
        <translation>Jalál</translation>
    </message>
    <message>
        <source>Jamál</source>
        <translation>Jamál</translation>
    </message>
    <message>
        <source>&apos;Azamat</source>
        <translation>&apos;Azamat</translation>
    </message>
    <message>
        <source>Núr</source>
        <translation>Núr</translation>
    </message>
    <message>
        <source>Rahmat</source>
        <translation>Rahmat</translation>
    </message>
    <message>
        <source>Kalimát</source>
        <translation>Kalimát</translation>
    </message>
    <message>
        <source>Kamál</source>
        <translation>Kamál</translation>
    </message>
    <message>
        <source>Asmá&apos;</source>
        <translation>Asmá&apos;</translation>
    </message>
    <message>
        <source>&apos;Izzat</source>
        <translation>&apos;Izzat</translation>
    </message>
    <message>
        <source>Mashíyyat</source>
        <translation>Mashíyyat</translation>
    </message>
    <message>
        <source>&apos;Ilm</source>
        <translation>&apos;Ilm</translation>
    </message>
    <message>
        <source>Qudrat</source>
        <translation>Qudrat</translation>
    </message>
    <message>
        <source>Qawl</source>
        <translation>Qawl</translation>
    </message>
    <message>
        <source>Masá&apos;il</source>
        <translation>Masá&apos;il</translation>
    </message>
    <message>
        <source>Sharaf</source>
        <translation>Sharaf</translation>
    </message>
    <message>
        <source>Sultán</source>
        <translation>Sultán</translation>
    </message>
    <message>
        <source>Mulk</source>
        <translation>Mulk</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>Ayyám-i-Há</translation>
    </message>
    <message>
        <source>&apos;Alá</source>
        <translation>&apos;Alá</translation>
    </message>
</context>
<context>
    <name>Badí&apos; weekdays</name>
    <message>
        <source>Jamál</source>
        <translation>Jamál</translation>
    </message>
    <message>
        <source>Kamál</source>
        <translation>Kamál</translation>
    </message>
    <message>
        <source>Fidál</source>
        <translation>Fidál</translation>
    </message>
    <message>
        <source>&apos;Idál</source>
        <translation>&apos;Idál</translation>
    </message>
    <message>
        <source>Istijlál</source>
        <translation>Istijlál</translation>
    </message>
    <message>
        <source>Istiqlál</source>
        <translation>Istiqlál</translation>
    </message>
    <message>
        <source>Jalál</source>
        <translation>Jalál</translation>
    </message>
</context>
<context>
    <name>Calendar file</name>
    <message>
        <source>Bahá&apos;í Holy Days and Feasts</source>
        <translation>Bahá&apos;í-Feiertage und Feste</translation>
    </message>
    <message>
        <source>(%1 calendar).</source>
        <translation>(Kalender: %1).</translation>
    </message>
    <message>
        <source>%1 BE</source>
        <translation>%1 BE</translation>
    </message>
    <message>
        <source>%1 BE to %2 BE</source>
        <translation>%1 BE bis %2 BE</translation>
    </message>
    <message>
        <source>Begins at sunset on the evening before.</source>
        <translation>Beginnt mit dem Sonnenuntergang am Vorabend.</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>Jeder Tag beginnt mit dem Sonnenuntergang am Vorabend.</translation>
    </message>
    <message>
        <source>Work suspended.</source>
        <translation>Arbeitsruhe.</translation>
    </message>
    <message>
        <source>Work not suspended.</source>
        <translation>Keine Arbeitsruhe.</translation>
    </message>
    <message>
        <source>Commemorated %1.</source>
        <translation>Gedacht wird %1.</translation>
    </message>
    <message>
        <source>Computed by Orvadel; provisional until officially published.</source>
        <translation>Von Orvadel berechnet; vorläufig bis zur amtlichen Veröffentlichung.</translation>
    </message>
    <message>
        <source>Commemoration of the %1</source>
        <translation>Gedenken: %1</translation>
    </message>
    <message>
        <source>Day %1 of the Fast</source>
        <translation>Tag %1 des Fastens</translation>
    </message>
    <message>
        <source>Fasting from sunrise to sunset.</source>
        <translation>Fasten von Sonnenaufgang bis Sonnenuntergang.</translation>
    </message>
    <message>
        <source>Begins at 18:00 on the evening before, the Sun not setting there.</source>
        <translation>Beginnt um 18:00 Uhr am Vorabend, da die Sonne dort nicht untergeht.</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before, or at 18:00 where the Sun does not set.</source>
        <translation>Jeder Tag beginnt mit dem Sonnenuntergang am Vorabend, oder um 18:00 Uhr, wo die Sonne nicht untergeht.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>wl-copy did not answer in time</source>
        <translation>wl-copy hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>wl-copy could not set the Wayland clipboard</source>
        <translation>wl-copy konnte die Wayland-Zwischenablage nicht setzen</translation>
    </message>
    <message>
        <source>no X display, and wl-copy (from wl-clipboard) is not installed to set the Wayland clipboard</source>
        <translation>keine X-Anzeige, und wl-copy (aus wl-clipboard) ist nicht installiert, um die Wayland-Zwischenablage zu setzen</translation>
    </message>
    <message>
        <source>the clipboard server did not answer in time</source>
        <translation>der Zwischenablage-Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the clipboard server stopped reporting before it said whether it took the clipboard</source>
        <translation>der Zwischenablage-Server verstummte, bevor er meldete, ob er die Zwischenablage übernommen hat</translation>
    </message>
    <message>
        <source>the X display %1 gave the clipboard server no timestamp in time</source>
        <translation>die X-Anzeige %1 gab dem Zwischenablage-Server nicht rechtzeitig einen Zeitstempel</translation>
    </message>
    <message>
        <source>the clipboard could not be taken</source>
        <translation>die Zwischenablage konnte nicht übernommen werden</translation>
    </message>
    <message>
        <source>the clipboard server said something not understood (byte %1)</source>
        <translation>der Zwischenablage-Server meldete etwas Unverständliches (Byte %1)</translation>
    </message>
    <message>
        <source>could not find the clipboard server: the program&apos;s folder is unknown</source>
        <translation>Zwischenablage-Server nicht gefunden: der Ordner des Programms ist unbekannt</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>keine Anzeige: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt</translation>
    </message>
    <message>
        <source>the X display %1 did not answer within %2 seconds</source>
        <translation>die X-Anzeige %1 hat nicht innerhalb von %2 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>the X display %1 refused the connection: no X server is there, or it does not let this user in (XAUTHORITY)</source>
        <translation>die X-Anzeige %1 hat die Verbindung abgelehnt: dort läuft kein X-Server, oder er lässt diesen Benutzer nicht zu (XAUTHORITY)</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not name an X display and screen</source>
        <translation>DISPLAY=%1 benennt keine X-Anzeige mit Bildschirm</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>keine X-Anzeige: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <source>cannot check the X display %1: no pipe</source>
        <translation>kann die X-Anzeige %1 nicht prüfen: keine Pipe</translation>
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
        <translation>Aufruf: orvadel [OPTION]...
        orvadel /s
Legt das heutige Badí&apos;-Datum in die Zwischenablage, so formatiert, wie in den
Einstellungen festgelegt, und bestätigt mit einem Klang oder der Glocke.
&quot;/s&quot; öffnet das Einstellungsfenster.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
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
        <translation>Musterzeichen (jedes andere Zeichen wird unverändert übernommen):
  d     Tag des Monats            dd    dasselbe, zweistellig
  ddda  Wochentag, arabisch       ddde  Wochentag, englisch
  dddd  Wochentag, arabisch (englisch)
  m     Monatsnummer              mm    dasselbe, zweistellig
  mmma  Monat, arabisch           mmme  Monat, englisch
  mmmm  Monat, arabisch (englisch)
  y     Jahr der Bahá&apos;í-Ära
Ein leeres Muster bedeutet &quot;d mmmm, y BE&quot;.
</translation>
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
        <translation>Heilige Tage und Feste (--holy-days, --feasts, --ics, --month):
  YEAR ist ein Badí&apos;-Jahr (183 BE begann im März 2026); --calendar gilt. Der
  feste Kalender hält die Heiligen Tage an den im Westen begangenen
  bürgerlichen Daten; der Äquinoktium-Kalender an ihren Badí&apos;-Daten und die
  Zwillingsgeburtstage nach dem Neumond. Seine Zwillingsgeburtstage nach 2064
  (221 BE) berechnet dieses Programm; sie sind vorläufig, bis eine amtliche
  Liste erscheint. Jeder Tag beginnt bei Sonnenuntergang am Vorabend seines
  Datums. --ics schreibt alle Heiligen Tage, Feste, Ayyám-i-Há und das Fasten
  der Jahre FIRST bis LAST als ganztägige Termine zum Import in ein
  Kalenderprogramm; ein erneuter Import aktualisiert sie. --month zeigt einen
  Monat (19 Ayyám-i-Há, 20 &apos;Alá) als Raster ab Samstag: für jeden Tag den
  Badí&apos;-Tag und Monat-Tag des bürgerlichen Datums, * nach dem Fest, + nach
  einem Heiligen Tag.
</translation>
    </message>
    <message>
        <source>Files:
  $XDG_CONFIG_HOME/Orvadel/Orvadel.conf  the preferences
                                         (~/.config/Orvadel/Orvadel.conf)
  feedback.wav beside the program        the chime
</source>
        <translation>Dateien:
  $XDG_CONFIG_HOME/Orvadel/Orvadel.conf  die Einstellungen
                                         (~/.config/Orvadel/Orvadel.conf)
  feedback.wav neben dem Programm        der Klang
</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  no display, the clipboard could not be set, or the output could not
     be written
  2  an unrecognised argument or option, or a bad option value
</source>
        <translation>Rückgabewert:
  0  erledigt
  1  keine Anzeige, die Zwischenablage konnte nicht gesetzt oder die Ausgabe
     nicht geschrieben werden
  2  ein unbekanntes Argument oder eine unbekannte Option, oder ein
     ungültiger Optionswert
</translation>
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
        <translation>Beispiele:
  orvadel --print                       der heutige Text, für Statusleiste
                                        oder Eingabeaufforderung
  orvadel --print --date 2000-03-21     der Text eines anderen Tages
  orvadel --print --pattern &apos;ddde d mmme y&apos;
  orvadel --to-gregorian 157-1-1        gibt 2000-03-21 aus
  orvadel --to-gregorian 183-19-1       der erste Tag von Ayyám-i-Há (Monat
                                        19; &apos;Alá ist 20)
  orvadel --print --calendar equinox --date 2028-03-20
  orvadel --print --sunset --at &apos;2026-12-11 20:00&apos;
  orvadel --holy-days --calendar equinox  die Heiligen Tage dieses Jahres
  orvadel --feasts 184                  die Feste von 184 BE (2027-28)
  orvadel --ics 183:185 &gt; bahai.ics     drei Jahre für ein Kalenderprogramm
  orvadel --month 183-14                Qawl 183 BE, sein Fest mit * markiert
</translation>
    </message>
    <message>
        <source>Hours at the place (--fast, --today; --holy-days and --feasts too):
  The place is the sunset&apos;s (see below), its hours on the local clock.
  --holy-days and --feasts add when each day begins, the sunset on the
  evening before, and the hour of each commemoration; the hours kept by
  standard time read an hour later under summer time. --fast lists the
  nineteen days of the Fast with sunrise, sunset and the fast&apos;s length;
  where the Sun does not rise or set, 06:00 to 18:00 by the clock, marked *.
  --today tells today&apos;s date, what the day is and the next Holy Day or
  Feast; --at, --sunset, --no-sunset and --calendar apply. For example:
  orvadel --fast 183                    the Fast of 183 BE (March 2027)
  orvadel --today --sunset              today at a glance
</source>
        <translation>Stunden am Ort (--fast, --today; auch --holy-days und --feasts):
  Der Ort ist der des Sonnenuntergangs (siehe unten), seine Stunden auf der
  Ortsuhr. --holy-days und --feasts zeigen, wann jeder Tag beginnt (der
  Sonnenuntergang am Vorabend), und die Stunde jedes Gedenkens; nach
  Normalzeit gehaltene Stunden zeigt die Uhr im Sommer eine Stunde später.
  --fast listet die neunzehn Fastentage mit Sonnenaufgang, -untergang und
  Dauer; wo die Sonne nicht auf- oder untergeht, 06:00 bis 18:00 nach der
  Uhr, mit * markiert. --today nennt das heutige Datum, was der Tag ist und
  den nächsten Heiligen Tag oder das nächste Fest; --at, --sunset,
  --no-sunset und --calendar gelten. Zum Beispiel:
  orvadel --fast 183                    das Fasten von 183 BE (März 2027)
  orvadel --today --sunset              heute auf einen Blick
</translation>
    </message>
    <message>
        <source>When the day begins (the &quot;Day Starts At Sunset&quot; setting, or --sunset):
  A Badí&apos; day runs from sunset to sunset. By default the date is the civil
  day&apos;s; with the setting on, after sunset it is the next day&apos;s Badí&apos; date
  (the Gregorian part of a dual date stays the civil date of the moment).
  The sunset is the one at --place, else at the stored place (on its own
  clock), else at the principal city of the system time zone in tzdata&apos;s
  zone1970.tab or zone.tab. Where the sun does not set or does not rise,
  or no place is known, the day begins at 18:00 local time. --date means
  the daytime of its date; --at asks about any moment.
</source>
        <translation>Wann der Tag beginnt (die Einstellung &quot;Day Starts At Sunset&quot; oder --sunset):
  Ein Badí&apos;-Tag reicht von Sonnenuntergang zu Sonnenuntergang. Standardmäßig
  gilt das Datum des bürgerlichen Tages; mit der Einstellung gilt nach
  Sonnenuntergang das Badí&apos;-Datum des nächsten Tages (der gregorianische Teil
  eines Doppeldatums bleibt das bürgerliche Datum des Augenblicks).
  Maßgeblich ist der Sonnenuntergang bei --place, sonst am gespeicherten Ort
  (nach dessen eigener Uhr), sonst in der Hauptstadt der Systemzeitzone laut
  zone1970.tab oder zone.tab von tzdata. Wo die Sonne nicht untergeht oder
  nicht aufgeht oder kein Ort bekannt ist, beginnt der Tag um 18:00 Uhr
  Ortszeit. --date meint die Tagesstunden seines Datums; --at fragt nach
  einem beliebigen Augenblick.
</translation>
    </message>
    <message>
        <source>Places (--places, --place, --set-place):
  NAME is a city&apos;s name, in any letter case, accents aside; &quot;NAME, REGION&quot;
  or &quot;NAME, COUNTRY&quot; keeps the cities of that region or country. The
  cities called exactly so come first, the larger first; when none is, a
  line on stderr names the city taken. --place reckons one run at the
  first: its sunset, its clocks, its date; nothing is stored. A town the
  data lack is LAT,LON or LAT,LON,ZONE in decimal degrees with a dot
  (1.29,103.85,Asia/Singapore); without ZONE, the system&apos;s clock.
  --set-place stores the place (Place, Latitude, Longitude, Time Zone) for
  every run, and --set-place &apos;&apos; clears it. A stored place keeps its own
  clock. Without one the hours are the time zone&apos;s city&apos;s, as stderr says.
  A place that cannot be honoured ends the run with status 2.
</source>
        <translation>Orte (--places, --place, --set-place):
  NAME ist der Name einer Stadt, in beliebiger Schreibung, Akzente egal;
  &quot;NAME, REGION&quot; oder &quot;NAME, LAND&quot; behält die Städte dieser Region oder
  dieses Landes. Städte genau dieses Namens kommen zuerst, die größere zuerst;
  heißt keine so, nennt eine Zeile auf stderr die genommene Stadt. --place
  rechnet einen Lauf bei der ersten: ihr Sonnenuntergang, ihre Uhren, ihr
  Datum; nichts wird gespeichert. Eine Ortschaft, die in den Daten fehlt, ist
  LAT,LON oder LAT,LON,ZONE in Dezimalgrad mit Punkt
  (1.29,103.85,Asia/Singapore); ohne ZONE gilt die Uhr des Systems.
  --set-place speichert den Ort (Place, Latitude, Longitude, Time Zone) für
  jeden Lauf, und --set-place &apos;&apos; löscht ihn. Ein gespeicherter Ort behält
  seine eigene Uhr. Ohne ihn gelten die Zeiten der Stadt der Zeitzone, wie
  stderr meldet. Ein Ort, der sich nicht verwenden lässt, beendet den Lauf
  mit Status 2.
</translation>
    </message>
    <message>
        <source>Calendars (the Calendar setting, or --calendar for one run):
  equinox  the default: Naw-Rúz and the Holy Days as the Bahá&apos;í world has kept
           them since 2015, each year from 172 BE beginning on the day of the
           March equinox at Tehran.
  fixed    Naw-Rúz on 21 March every year, as kept in the West before 2015;
           the two agree on every day before 21 March 2015.
  Days of Naw-Rúz after 2064 are computed by this program and are provisional
  until an official list is published; the equinox calendar reaches to
  20 March 2352, the fixed one to the end of 9999.
</source>
        <translation>Kalender (die Einstellung &quot;Calendar&quot; oder --calendar für einen Lauf):
  equinox  die Vorgabe: Naw-Rúz und die Heiligen Tage, wie die Bahá&apos;í-Welt sie
           seit 2015 begeht; ab 172 BE beginnt jedes Jahr am Tag der
           März-Tagundnachtgleiche in Teheran.
  fixed    Naw-Rúz jedes Jahr am 21. März, wie im Westen vor 2015 begangen;
           beide stimmen an jedem Tag vor dem 21. März 2015 überein.
  Die Tage von Naw-Rúz nach 2064 berechnet dieses Programm; sie sind
  vorläufig, bis eine amtliche Liste erscheint. Der Äquinoktium-Kalender
  reicht bis zum 20. März 2352, der feste bis zum Ende von 9999.
</translation>
    </message>
    <message>
        <source>Scripts (the Names and Digits settings, or --names and --digits for one run):
  latin    the transliterated names with English meanings, digits 0-9
           (the default)
  persian  the names in Persian spelling with Persian meanings, digits ۰-۹
  arabic   the names in Arabic spelling with Arabic meanings, digits ٠-٩
  The Gregorian part of a dual date takes the same digits, and its long
  form the names&apos; language. The pattern&apos;s own text, the prefix and the
  suffix are never changed.
</source>
        <translation>Schriften (Einstellungen &quot;Names&quot; und &quot;Digits&quot;, --names und --digits je Lauf):
  latin    die transliterierten Namen mit englischen Bedeutungen, Ziffern 0-9
           (die Vorgabe)
  persian  die Namen in persischer Schreibung mit persischen Bedeutungen,
           Ziffern ۰-۹
  arabic   die Namen in arabischer Schreibung mit arabischen Bedeutungen,
           Ziffern ٠-٩
  Der gregorianische Teil eines Doppeldatums erhält dieselben Ziffern, seine
  lange Form die Sprache der Namen. Der eigene Text des Musters, der Text
  davor und der Text danach werden nie verändert.
</translation>
    </message>
    <message>
        <source>The calendar file (--ics):
  Without years, this Badí&apos; year and the next. --timed gives each day from
  the sunset before it to its own sunset at the place (stored, --place, or
  the zone&apos;s city), each hour of commemoration as an event of an hour, and
  each day of the Fast from sunrise to sunset; with no place known it
  refuses. --remind 30m, 2h, 1d or 1d2h adds an alarm that long before
  every event (at most 30 days); an all-day event&apos;s counts back from the
  sunset of its eve at the place (18:00 where there is none). --only
  holy-days,feasts,ayyam-i-ha,fast (any of them) chooses what the file holds.
</source>
        <translation>Die Kalenderdatei (--ics):
  Ohne Jahre dieses Badí&apos;-Jahr und das nächste. --timed gibt jeden Tag vom
  Sonnenuntergang davor bis zu seinem eigenen am Ort (gespeichert, --place
  oder die Stadt der Zeitzone), jede Gedenkstunde als einstündiges Ereignis
  und jeden Fastentag von Sonnenaufgang bis -untergang; ist kein Ort bekannt,
  lehnt es ab. --remind 30m, 2h, 1d oder 1d2h fügt jedem Ereignis so lange
  vorher eine Erinnerung hinzu (höchstens 30 Tage); bei einem ganztägigen
  Ereignis zählt sie vom Sonnenuntergang seines Vorabends am Ort zurück
  (18:00 Uhr, wo es keinen gibt). --only holy-days,feasts,ayyam-i-ha,fast
  (beliebige davon) wählt, was die Datei enthält.
</translation>
    </message>
</context>
<context>
    <name>Indicator</name>
    <message>
        <source>cannot watch the clock (%1); a suspend or a change of the clock shows only at the next change of the day</source>
        <translation>kann die Uhr nicht beobachten (%1); ein Ruhezustand oder eine Umstellung der Uhr zeigt sich erst beim nächsten Tageswechsel</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Datum kopieren</translation>
    </message>
    <message>
        <source>This month…</source>
        <translation>Dieser Monat…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Mit dem Desktop starten</translation>
    </message>
    <message>
        <source>Start with the desktop: %1</source>
        <translation>Mit dem Desktop starten: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; commemorated %2</source>
        <translation>%1; Gedenken %2</translation>
    </message>
    <message>
        <source>the indicator is already running in this session</source>
        <translation>die Anzeige läuft in dieser Sitzung bereits</translation>
    </message>
    <message>
        <source>no panel shows indicators here: there is neither a system tray nor a StatusNotifierItem host</source>
        <translation>hier zeigt kein Panel Anzeigen: es gibt weder einen Systemabschnitt noch einen StatusNotifierItem-Host</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>The Fast</source>
        <translation>Das Fasten</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Badí&apos; date</source>
        <translation>Badí&apos;-Datum</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>Aufgang</translation>
    </message>
    <message>
        <source>sunset</source>
        <translation>Untergang</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>Fasten</translation>
    </message>
    <message>
        <source>* the Sun does not rise or set that day: the hours by the clock</source>
        <translation>* die Sonne geht an diesem Tag nicht auf oder nicht unter: die Zeiten nach der Uhr</translation>
    </message>
    <message>
        <source>* no place is known: the hours by the clock</source>
        <translation>* kein Ort bekannt: die Zeiten nach der Uhr</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>at %1; hours on the clock of %2</source>
        <translation>in %1; Zeiten nach der Uhr von %2</translation>
    </message>
    <message>
        <source>equinox</source>
        <translation>Tagundnachtgleiche</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fest</translation>
    </message>
    <message>
        <source> (provisional)</source>
        <translation> (vorläufig)</translation>
    </message>
    <message>
        <source>%1 (%2) %3 BE, %4 calendar</source>
        <translation>%1 (%2) %3 BE, Kalender: %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>Jeder Tag beginnt mit dem Sonnenuntergang am Vorabend.</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>gegen %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>um %1</translation>
    </message>
    <message>
        <source> (%1 h %2 min after sunset)</source>
        <translation> (%1 h %2 min nach Sonnenuntergang)</translation>
    </message>
    <message>
        <source> (%1 standard time)</source>
        <translation> (%1 Normalzeit)</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>vorläufig</translation>
    </message>
    <message>
        <source>until %1 (%2 days)</source>
        <translation>bis %1 (%2 Tage)</translation>
    </message>
    <message>
        <source>work suspended</source>
        <translation>Arbeitsruhe</translation>
    </message>
    <message>
        <source>commemorated %1</source>
        <translation>Gedenken %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>begins %1 %2</source>
        <translation>beginnt %1 %2</translation>
    </message>
    <message>
        <source> (no sunset)</source>
        <translation> (kein Sonnenuntergang)</translation>
    </message>
    <message>
        <source> (days marked provisional are computed by this program)</source>
        <translation> (als vorläufig markierte Tage berechnet dieses Programm)</translation>
    </message>
    <message>
        <source>Hours %1</source>
        <translation>Zeiten %1</translation>
    </message>
    <message>
        <source>%1 of %2 BE, %3 calendar</source>
        <translation>%1 des Jahres %2 BE, Kalender: %3</translation>
    </message>
    <message>
        <source> (computed by this program, provisional until officially published)</source>
        <translation> (von diesem Programm berechnet, vorläufig bis zur amtlichen Veröffentlichung)</translation>
    </message>
    <message>
        <source>Holy Days</source>
        <translation>Heilige Tage</translation>
    </message>
    <message>
        <source>Feasts</source>
        <translation>Feste</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation type="vanished">morgen</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>in %1 Tagen</translation>
    </message>
    <message>
        <source>Today: %1, a Holy Day%2</source>
        <translation>Heute: %1, ein heiliger Tag%2</translation>
    </message>
    <message>
        <source> (work suspended)</source>
        <translation> (Arbeitsruhe)</translation>
    </message>
    <message>
        <source>Today: the %1</source>
        <translation>Heute: %1</translation>
    </message>
    <message>
        <source>Today: day %1 of %2</source>
        <translation>Heute: Tag %1 von %2</translation>
    </message>
    <message>
        <source>Today: day %1 of the Fast, sunrise %2, sunset %3%4</source>
        <translation>Heute: Tag %1 des Fastens, Sonnenaufgang %2, Sonnenuntergang %3%4</translation>
    </message>
    <message>
        <source> (by the clock)</source>
        <translation> (nach der Uhr)</translation>
    </message>
    <message>
        <source>%1, %2 BE, %3 calendar; %4 %5</source>
        <translation>%1, %2 BE, Kalender: %3; %4 %5</translation>
    </message>
    <message>
        <source>, after sunset</source>
        <translation>, nach Sonnenuntergang</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3 (%4), %5</source>
        <translation>Nächster: %1, %2 %3 (%4), %5</translation>
    </message>
    <message>
        <source> (no place known)</source>
        <translation> (kein Ort bekannt)</translation>
    </message>
    <message>
        <source> (sunrise)</source>
        <translation> (Sonnenaufgang)</translation>
    </message>
    <message>
        <source> (no sunrise)</source>
        <translation> (kein Sonnenaufgang)</translation>
    </message>
    <message>
        <source> (%1 h %2 min after 18:00, the Sun not setting)</source>
        <translation> (%1 h %2 min nach 18:00, da die Sonne nicht untergeht)</translation>
    </message>
    <message>
        <source> (%1 h %2 min after 18:00, no place being known)</source>
        <translation> (%1 h %2 min nach 18:00, da kein Ort bekannt ist)</translation>
    </message>
    <message>
        <source>begins tonight at %1</source>
        <translation>beginnt heute Abend um %1</translation>
    </message>
    <message>
        <source>begins tonight at %1, the Sun not setting</source>
        <translation>beginnt heute Abend um %1, da die Sonne nicht untergeht</translation>
    </message>
    <message>
        <source>begins tonight at %1, no place being known</source>
        <translation>beginnt heute Abend um %1, da kein Ort bekannt ist</translation>
    </message>
    <message>
        <source>Commemorated %1</source>
        <translation>Gedenken %1</translation>
    </message>
    <message>
        <source>, before sunset</source>
        <translation>, vor Sonnenuntergang</translation>
    </message>
    <message>
        <source>, after 18:00, the Sun not setting</source>
        <translation>, nach 18:00, da die Sonne nicht untergeht</translation>
    </message>
    <message>
        <source>, after 18:00, no place being known</source>
        <translation>, nach 18:00, da kein Ort bekannt ist</translation>
    </message>
    <message>
        <source>began at %1</source>
        <translation>begann um %1</translation>
    </message>
    <message>
        <source>began at %1, the Sun not setting</source>
        <translation>begann um %1, da die Sonne nicht untergeht</translation>
    </message>
    <message>
        <source>began at %1, no place being known</source>
        <translation>begann um %1, da kein Ort bekannt ist</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>more than one preferences window may open: </source>
        <translation>es kann sich mehr als ein Einstellungsfenster öffnen: </translation>
    </message>
    <message>
        <source>held by another process</source>
        <translation>von einem anderen Prozess gehalten</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>this process is out of file descriptors</source>
        <translation>diesem Prozess gehen die Dateideskriptoren aus</translation>
    </message>
    <message>
        <source>the system is out of file descriptors</source>
        <translation>dem System gehen die Dateideskriptoren aus</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>kann nicht an %1 lauschen: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>kann %1 nicht sperren: %2</translation>
    </message>
    <message>
        <source>the preferences window that holds %1 does not answer</source>
        <translation>das Einstellungsfenster, das %1 hält, antwortet nicht</translation>
    </message>
    <message>
        <source>the program&apos;s own folder is not known</source>
        <translation>der Ordner des Programms ist nicht bekannt</translation>
    </message>
    <message>
        <source>the sound module cannot be opened</source>
        <translation>das Klangmodul kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the sound module&apos;s entry point is null</source>
        <translation>der Einsprungpunkt des Klangmoduls ist null</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation>kann %1 nicht ausführen: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>kann nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>cannot hand the text to wl-copy</source>
        <translation>kann den Text nicht an wl-copy übergeben</translation>
    </message>
    <message>
        <source>cannot run wl-copy</source>
        <translation>kann wl-copy nicht ausführen</translation>
    </message>
    <message>
        <source>could not hand the text to the clipboard server</source>
        <translation>konnte den Text nicht an den Zwischenablage-Server übergeben</translation>
    </message>
    <message>
        <source>orvadel-preferences is started by orvadel; use &quot;orvadel /s&quot;</source>
        <translation>orvadel-preferences wird von orvadel gestartet; verwenden Sie &quot;orvadel /s&quot;</translation>
    </message>
    <message>
        <source>Command-line option &quot;%1&quot; not recognised. Use &quot;/s&quot; to set preferences</source>
        <translation>Befehlszeilenoption &quot;%1&quot; nicht erkannt. Mit &quot;/s&quot; öffnen Sie die Einstellungen</translation>
    </message>
    <message>
        <source>%1 is past the last day of the equinox calendar (%2); the date is given in the fixed calendar</source>
        <translation>%1 liegt nach dem letzten Tag des Äquinoktium-Kalenders (%2); das Datum folgt dem festen Kalender</translation>
    </message>
    <message>
        <source>cannot open the preferences: </source>
        <translation>kann die Einstellungen nicht öffnen: </translation>
    </message>
    <message>
        <source>the sound module cannot be used, so the bell rang instead: </source>
        <translation>das Klangmodul ist nicht nutzbar, daher ertönte stattdessen die Glocke: </translation>
    </message>
    <message>
        <source>the clock&apos;s date lies outside the years 1 to 9999 that the calendar covers</source>
        <translation>das Datum der Uhr liegt außerhalb der Jahre 1 bis 9999, die der Kalender umfasst</translation>
    </message>
    <message>
        <source>the date is on the clipboard, but not on the primary selection: </source>
        <translation>das Datum ist in der Zwischenablage, aber nicht in der primären Auswahl: </translation>
    </message>
    <message>
        <source>the date was not placed on the clipboard: </source>
        <translation>das Datum wurde nicht in die Zwischenablage gelegt: </translation>
    </message>
    <message>
        <source>could not make the pipes to the clipboard server</source>
        <translation>konnte die Pipes zum Zwischenablage-Server nicht anlegen</translation>
    </message>
    <message>
        <source>could not make an anonymous file for the text</source>
        <translation>konnte keine anonyme Datei für den Text anlegen</translation>
    </message>
    <message>
        <source>could not start the clipboard server</source>
        <translation>konnte den Zwischenablage-Server nicht starten</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>unrecognised option &quot;%1&quot;; did you mean %2? See &quot;orvadel --help&quot;</source>
        <translation>unbekannte Option &quot;%1&quot;; war %2 gemeint? Siehe &quot;orvadel --help&quot;</translation>
    </message>
    <message>
        <source>unrecognised argument &quot;%1&quot;; see &quot;orvadel --help&quot;, or &quot;orvadel /s&quot; for the preferences</source>
        <translation>unbekanntes Argument &quot;%1&quot;; siehe &quot;orvadel --help&quot;, oder &quot;orvadel /s&quot; für die Einstellungen</translation>
    </message>
    <message>
        <source>%1: %2 BE lies past the last year of the %3 calendar (%4 BE)</source>
        <translation>%1: %2 BE liegt nach dem letzten Jahr des Kalenders %3 (%4 BE)</translation>
    </message>
    <message>
        <source>the Badí&apos; date of %1 lies outside the calendar</source>
        <translation>das Badí&apos;-Datum von %1 liegt außerhalb des Kalenders</translation>
    </message>
    <message>
        <source>--at: the day of %1 lies outside the years 1 to 9999 that the calendar covers</source>
        <translation>--at: der Tag von %1 liegt außerhalb der Jahre 1 bis 9999, die der Kalender umfasst</translation>
    </message>
    <message>
        <source>the place module cannot be opened: %1</source>
        <translation>das Ortsmodul kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>the place module&apos;s city data cannot be read</source>
        <translation>die Städtedaten des Ortsmoduls können nicht gelesen werden</translation>
    </message>
    <message>
        <source>--timed: no place is known; give --place NAME or choose a place in the preferences</source>
        <translation>--timed: kein Ort bekannt; --place NAME angeben oder in den Einstellungen einen Ort wählen</translation>
    </message>
    <message>
        <source>the stored place is cleared: the hours are now those of the time zone&apos;s city</source>
        <translation>der gespeicherte Ort ist gelöscht: die Zeiten sind nun die der Stadt der Zeitzone</translation>
    </message>
    <message>
        <source>stored the place %1 (%2 %3, %4)</source>
        <translation>Ort %1 gespeichert (%2 %3, %4)</translation>
    </message>
    <message>
        <source>; no timed calendar file is written: store the place again with &quot;orvadel --set-place NAME&quot;, or give --place</source>
        <translation>; es wird keine Kalenderdatei mit Uhrzeiten geschrieben: speichern Sie den Ort erneut mit &quot;orvadel --set-place NAME&quot; oder geben Sie --place an</translation>
    </message>
    <message>
        <source>; using the time zone&apos;s place</source>
        <translation>; verwende den Ort der Zeitzone</translation>
    </message>
    <message>
        <source>it holds no local time types</source>
        <translation>sie enthält keine lokalen Zeittypen</translation>
    </message>
    <message>
        <source>it holds no time zone abbreviations</source>
        <translation>sie enthält keine Zeitzonen-Abkürzungen</translation>
    </message>
    <message>
        <source>its counts disagree</source>
        <translation>ihre Anzahlen widersprechen sich</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>sie ist abgeschnitten</translation>
    </message>
    <message>
        <source>a change of the clocks names a local time type it does not hold</source>
        <translation>eine Zeitumstellung nennt einen lokalen Zeittyp, den sie nicht enthält</translation>
    </message>
    <message>
        <source>a local time type names an abbreviation it does not hold</source>
        <translation>ein lokaler Zeittyp nennt eine Abkürzung, die sie nicht enthält</translation>
    </message>
    <message>
        <source>it is not a TZif file</source>
        <translation>sie ist keine TZif-Datei</translation>
    </message>
    <message>
        <source>its second header is not a TZif header</source>
        <translation>ihr zweiter Kopf ist kein TZif-Kopf</translation>
    </message>
    <message>
        <source>it is not a regular file that can be read, of at most 256 KiB</source>
        <translation>sie ist keine lesbare reguläre Datei von höchstens 256 KiB</translation>
    </message>
    <message>
        <source>the time zone file %1 is damaged (%2); the dates and hours are reckoned in UTC</source>
        <translation>die Zeitzonendatei %1 ist beschädigt (%2); Daten und Uhrzeiten werden in UTC gerechnet</translation>
    </message>
    <message>
        <source>cannot open the month view: </source>
        <translation>kann die Monatsansicht nicht öffnen: </translation>
    </message>
    <message>
        <source>cannot start the indicator: </source>
        <translation>kann die Anzeige nicht starten: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>nicht genug Arbeitsspeicher</translation>
    </message>
    <message>
        <source>the calendar file module cannot be opened: %1</source>
        <translation>das Kalenderdatei-Modul kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>the calendar file cannot be printed: %1</source>
        <translation>die Kalenderdatei kann nicht ausgegeben werden: %1</translation>
    </message>
    <message>
        <source>orvadel-indicator takes no arguments; use &quot;orvadel --indicator&quot;</source>
        <translation>orvadel-indicator nimmt keine Argumente; verwenden Sie &quot;orvadel --indicator&quot;</translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source> (provisional)</source>
        <translation> (vorläufig)</translation>
    </message>
    <message>
        <source>%1, a Holy Day (work suspended)%2</source>
        <translation>%1, ein heiliger Tag (Arbeitsruhe)%2</translation>
    </message>
    <message>
        <source>%1, a Holy Day%2</source>
        <translation>%1, ein heiliger Tag%2</translation>
    </message>
    <message>
        <source>Commemorated %1</source>
        <translation>Gedenken %1</translation>
    </message>
    <message>
        <source>Day %1 of %2%3</source>
        <translation>Tag %1 von %2%3</translation>
    </message>
    <message>
        <source>Day %1 of the Fast%2</source>
        <translation>Tag %1 des Fastens%2</translation>
    </message>
    <message>
        <source>Fasting from sunrise %1 to sunset %2%3</source>
        <translation>Fasten von Sonnenaufgang %1 bis Sonnenuntergang %2%3</translation>
    </message>
    <message>
        <source> (by the clock)</source>
        <translation> (nach der Uhr)</translation>
    </message>
    <message>
        <source>%1 (%2) %3 BE</source>
        <translation>%1 (%2) %3 BE</translation>
    </message>
    <message>
        <source>%1 to %2, %3 calendar</source>
        <translation>%1 bis %2, Kalender: %3</translation>
    </message>
    <message>
        <source>%1, %2 BE</source>
        <translation>%1, %2 BE</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The day %1</source>
        <translation>Der Tag %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Badí&apos; Month</source>
        <translation>Badí&apos;-Monat</translation>
    </message>
    <message>
        <source>Previous year (Ctrl+Page Up)</source>
        <translation>Voriges Jahr (Strg+Bild aufwärts)</translation>
    </message>
    <message>
        <source>Previous month (Page Up)</source>
        <translation>Voriger Monat (Bild aufwärts)</translation>
    </message>
    <message>
        <source>Next month (Page Down)</source>
        <translation>Nächster Monat (Bild abwärts)</translation>
    </message>
    <message>
        <source>Next year (Ctrl+Page Down)</source>
        <translation>Nächstes Jahr (Strg+Bild abwärts)</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>Back to today (Ctrl+Home)</source>
        <translation>Zurück zu heute (Strg+Pos1)</translation>
    </message>
    <message>
        <source>Holy Day</source>
        <translation>Heiliger Tag</translation>
    </message>
    <message>
        <source>Feast</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>Ayyám-i-Há</translation>
    </message>
    <message>
        <source>the Fast</source>
        <translation>das Fasten</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>vorläufig</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>Jeder Tag beginnt mit dem Sonnenuntergang am Vorabend.</translation>
    </message>
    <message>
        <source>Hours %1</source>
        <translation>Zeiten %1</translation>
    </message>
    <message>
        <source>Enter or a double click puts the day&apos;s date on the clipboard.</source>
        <translation>Die Eingabetaste oder ein Doppelklick legt das Datum des Tages in die Zwischenablage.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>The date could not be stamped: %1</source>
        <translation>Das Datum konnte nicht in die Zwischenablage gelegt werden: %1</translation>
    </message>
    <message>
        <source>--month-view: &quot;%1&quot; is not a Badí&apos; month of the form YEAR-MONTH (a year from 1, a month from 1 to 20)</source>
        <translation>--month-view: &quot;%1&quot; ist kein Badí&apos;-Monat der Form JAHR-MONAT (ein Jahr ab 1, ein Monat von 1 bis 20)</translation>
    </message>
    <message>
        <source>the clock&apos;s date lies outside the calendar: no day is today</source>
        <translation>das Datum der Uhr liegt außerhalb des Kalenders: kein Tag ist heute</translation>
    </message>
    <message>
        <source>cannot run %1</source>
        <translation>kann %1 nicht ausführen</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source> (by the clock: the Sun does not rise or set there that day)</source>
        <translation> (nach der Uhr: die Sonne geht dort an diesem Tag nicht auf oder nicht unter)</translation>
    </message>
    <message>
        <source> (by the clock: no place is known)</source>
        <translation> (nach der Uhr: kein Ort bekannt)</translation>
    </message>
    <message>
        <source>%1 begins at %2</source>
        <translation>%1 beginnt um %2</translation>
    </message>
    <message>
        <source>The Fast, day %1 of %2</source>
        <translation>Das Fasten, Tag %1 von %2</translation>
    </message>
    <message>
        <source>Sunrise at %1: the day&apos;s fast begins%2</source>
        <translation>Sonnenaufgang um %1: das Fasten des Tages beginnt%2</translation>
    </message>
    <message>
        <source>Sunset at %1: the day&apos;s fast ends%2</source>
        <translation>Sonnenuntergang um %1: das Fasten des Tages endet%2</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>in %1 min</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>in %1 h</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>in %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 begins at %2, %3</source>
        <translation>%1 beginnt um %2, %3</translation>
    </message>
    <message>
        <source>%1 begins tomorrow at %2</source>
        <translation>%1 beginnt morgen um %2</translation>
    </message>
    <message>
        <source>%1 begins on %2 at %3</source>
        <translation>%1 beginnt am %2 um %3</translation>
    </message>
    <message>
        <source>the record of notices given, %1, is refused (%2); it is taken as empty</source>
        <translation>die Aufzeichnung der gegebenen Hinweise, %1, wird abgewiesen (%2); sie gilt als leer</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>sie ist größer als %1 KiB</translation>
    </message>
    <message>
        <source>it cannot be read without waiting</source>
        <translation>sie kann nicht ohne Warten gelesen werden</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot; or does not end a line</source>
        <translation>sie beginnt nicht mit &quot;%1&quot; oder endet nicht mit einem Zeilenende</translation>
    </message>
    <message>
        <source>line %1 is not an entry</source>
        <translation>Zeile %1 ist kein Eintrag</translation>
    </message>
    <message>
        <source>cannot write the record of notices given, %1: %2</source>
        <translation>kann die Aufzeichnung der gegebenen Hinweise, %1, nicht schreiben: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>kann den Ordner %1 nicht anlegen</translation>
    </message>
</context>
<context>
    <name>NoticesDialog</name>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>15 minutes before, and as it begins</source>
        <translation>15 Minuten vorher und bei Beginn</translation>
    </message>
    <message>
        <source>1 hour before, and as it begins</source>
        <translation>1 Stunde vorher und bei Beginn</translation>
    </message>
    <message>
        <source>1 day before, and as it begins</source>
        <translation>1 Tag vorher und bei Beginn</translation>
    </message>
    <message>
        <source>As it begins</source>
        <translation>Bei Beginn</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Tell me when a &amp;Holy Day or a Feast begins:</source>
        <translation>Benachrichtigen, wenn ein &amp;Heiliger Tag oder ein Fest beginnt:</translation>
    </message>
    <message>
        <source>During the &amp;Fast, at each sunrise and sunset too</source>
        <translation>Während des &amp;Fastens auch bei jedem Sonnenauf- und -untergang</translation>
    </message>
    <message>
        <source>Start the indicator &amp;with the desktop</source>
        <translation>Anzeige mit dem &amp;Desktop starten</translation>
    </message>
    <message>
        <source>The indicator shows today&apos;s date in the panel and gives the notices while it runs.</source>
        <translation>Die Anzeige zeigt das heutige Datum im Panel und gibt die Hinweise, solange sie läuft.</translation>
    </message>
</context>
<context>
    <name>Observances</name>
    <message>
        <source>Naw-Rúz</source>
        <translation>Naw-Rúz</translation>
    </message>
    <message>
        <source>Naw-Rúz and the Feast of Bahá</source>
        <translation>Naw-Rúz und Fest von Bahá</translation>
    </message>
    <message>
        <source>First Day of Ridván</source>
        <translation>Erster Ridván-Tag</translation>
    </message>
    <message>
        <source>Ninth Day of Ridván</source>
        <translation>Neunter Ridván-Tag</translation>
    </message>
    <message>
        <source>Twelfth Day of Ridván</source>
        <translation>Zwölfter Ridván-Tag</translation>
    </message>
    <message>
        <source>Declaration of the Báb</source>
        <translation>Erklärung des Báb</translation>
    </message>
    <message>
        <source>Ascension of Bahá&apos;u&apos;lláh</source>
        <translation>Hinscheiden Bahá&apos;u&apos;lláhs</translation>
    </message>
    <message>
        <source>Martyrdom of the Báb</source>
        <translation>Märtyrertod des Báb</translation>
    </message>
    <message>
        <source>Birth of the Báb</source>
        <translation>Geburt des Báb</translation>
    </message>
    <message>
        <source>Birth of Bahá&apos;u&apos;lláh</source>
        <translation>Geburt Bahá&apos;u&apos;lláhs</translation>
    </message>
    <message>
        <source>Day of the Covenant</source>
        <translation>Tag des Bundes</translation>
    </message>
    <message>
        <source>Ascension of &apos;Abdu&apos;l-Bahá</source>
        <translation>Hinscheiden &apos;Abdu&apos;l-Bahás</translation>
    </message>
    <message>
        <source>Feast of Bahá</source>
        <translation>Fest von Bahá</translation>
    </message>
    <message>
        <source>Feast of Jalál</source>
        <translation>Fest von Jalál</translation>
    </message>
    <message>
        <source>Feast of Jamál</source>
        <translation>Fest von Jamál</translation>
    </message>
    <message>
        <source>Feast of &apos;Azamat</source>
        <translation>Fest von &apos;Azamat</translation>
    </message>
    <message>
        <source>Feast of Núr</source>
        <translation>Fest von Núr</translation>
    </message>
    <message>
        <source>Feast of Rahmat</source>
        <translation>Fest von Rahmat</translation>
    </message>
    <message>
        <source>Feast of Kalimát</source>
        <translation>Fest von Kalimát</translation>
    </message>
    <message>
        <source>Feast of Kamál</source>
        <translation>Fest von Kamál</translation>
    </message>
    <message>
        <source>Feast of Asmá&apos;</source>
        <translation>Fest von Asmá&apos;</translation>
    </message>
    <message>
        <source>Feast of &apos;Izzat</source>
        <translation>Fest von &apos;Izzat</translation>
    </message>
    <message>
        <source>Feast of Mashíyyat</source>
        <translation>Fest von Mashíyyat</translation>
    </message>
    <message>
        <source>Feast of &apos;Ilm</source>
        <translation>Fest von &apos;Ilm</translation>
    </message>
    <message>
        <source>Feast of Qudrat</source>
        <translation>Fest von Qudrat</translation>
    </message>
    <message>
        <source>Feast of Qawl</source>
        <translation>Fest von Qawl</translation>
    </message>
    <message>
        <source>Feast of Masá&apos;il</source>
        <translation>Fest von Masá&apos;il</translation>
    </message>
    <message>
        <source>Feast of Sharaf</source>
        <translation>Fest von Sharaf</translation>
    </message>
    <message>
        <source>Feast of Sultán</source>
        <translation>Fest von Sultán</translation>
    </message>
    <message>
        <source>Feast of Mulk</source>
        <translation>Fest von Mulk</translation>
    </message>
    <message>
        <source>Feast of &apos;Alá</source>
        <translation>Fest von &apos;Alá</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>Ayyám-i-Há</translation>
    </message>
    <message>
        <source>The Fast</source>
        <translation>Das Fasten</translation>
    </message>
    <message>
        <source>about two hours after sunset on the evening before</source>
        <translation>etwa zwei Stunden nach Sonnenuntergang am Vorabend</translation>
    </message>
    <message>
        <source>at 3 a.m., local standard time</source>
        <translation>um 3 Uhr morgens, örtliche Normalzeit</translation>
    </message>
    <message>
        <source>about noon, local standard time</source>
        <translation>gegen Mittag, örtliche Normalzeit</translation>
    </message>
    <message>
        <source>at 1 a.m., local standard time</source>
        <translation>um 1 Uhr morgens, örtliche Normalzeit</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>show this help and exit</source>
        <translation>diese Hilfe zeigen und beenden</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>Name und Version zeigen und beenden</translation>
    </message>
    <message>
        <source>write the text to stdout: no clipboard, no sound</source>
        <translation>Text auf stdout: keine Zwischenablage, kein Klang</translation>
    </message>
    <message>
        <source>use this civil date instead of today</source>
        <translation>dieses bürgerliche Datum statt heute verwenden</translation>
    </message>
    <message>
        <source>use this local time instead of now</source>
        <translation>diese Ortszeit statt jetzt verwenden</translation>
    </message>
    <message>
        <source>use this pattern for this run (nothing is stored)</source>
        <translation>dieses Muster für diesen Lauf (ohne Speichern)</translation>
    </message>
    <message>
        <source>also place the text on the primary selection</source>
        <translation>den Text auch in die primäre Auswahl legen</translation>
    </message>
    <message>
        <source>fixed or equinox, for this run (see below)</source>
        <translation>fixed oder equinox, für diesen Lauf (siehe unten)</translation>
    </message>
    <message>
        <source>the Badí&apos; day begins at sunset, for this run</source>
        <translation>Badí&apos;-Tag ab Sonnenuntergang, für diesen Lauf</translation>
    </message>
    <message>
        <source>the Badí&apos; day is the civil day, for this run</source>
        <translation>Badí&apos;-Tag = bürgerlicher Tag, für diesen Lauf</translation>
    </message>
    <message>
        <source>print the civil date of a Badí&apos; date</source>
        <translation>das bürgerliche Datum eines Badí&apos;-Datums ausgeben</translation>
    </message>
    <message>
        <source>open the preferences window, as &quot;/s&quot; does</source>
        <translation>das Einstellungsfenster öffnen, wie &quot;/s&quot;</translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Holy Days (default: this year)</source>
        <translation>Heilige Tage eines Badí&apos;-Jahres (Standard: dieses)</translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Feasts, Ayyám-i-Há and the Fast</source>
        <translation>Feste, Ayyám-i-Há und Fasten eines Badí&apos;-Jahres</translation>
    </message>
    <message>
        <source>all of them for those years as iCalendar on stdout</source>
        <translation>all dies für diese Jahre als iCalendar auf stdout</translation>
    </message>
    <message>
        <source>show a Badí&apos; month as a grid (default: this one)</source>
        <translation>einen Badí&apos;-Monat als Raster (Standard: diesen)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a Badí&apos; year</source>
        <translation>%1: &quot;%2&quot; ist kein Badí&apos;-Jahr</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; lies outside the Badí&apos; years of the calendar</source>
        <translation>%1: &quot;%2&quot; liegt außerhalb der Badí&apos;-Jahre des Kalenders</translation>
    </message>
    <message>
        <source>%1: there is no Badí&apos; year 0</source>
        <translation>%1: es gibt kein Badí&apos;-Jahr 0</translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; is not a Badí&apos; month of the form YEAR-MONTH</source>
        <translation>--month: &quot;%1&quot; ist kein Badí&apos;-Monat der Form JAHR-MONAT</translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation>--month: &quot;%1&quot; hat keinen Monat %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a range of Badí&apos; years FIRST:LAST</source>
        <translation>%1: &quot;%2&quot; ist kein Bereich von Badí&apos;-Jahren ERSTES:LETZTES</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ends before it begins</source>
        <translation>%1: &quot;%2&quot; endet, bevor er beginnt</translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD</source>
        <translation>--date: %1 ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>--date: %1 lies outside the years %2 to %3</source>
        <translation>--date: %1 liegt außerhalb der Jahre %2 bis %3</translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD: write the year with four digits</source>
        <translation>--date: %1 ist kein Datum der Form JJJJ-MM-TT: schreiben Sie das Jahr vierstellig</translation>
    </message>
    <message>
        <source>--date: %1 is not a day of the calendar</source>
        <translation>--date: %1 ist kein Tag des Kalenders</translation>
    </message>
    <message>
        <source>--at: %1 is not a local time of the form &apos;YYYY-MM-DD HH:MM&apos;</source>
        <translation>--at: %1 ist keine Ortszeit der Form &apos;JJJJ-MM-TT HH:MM&apos;</translation>
    </message>
    <message>
        <source>--at: %1 is not a time of day</source>
        <translation>--at: %1 ist keine Uhrzeit</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 is not a Badí&apos; date of the form YEAR-MONTH-DAY</source>
        <translation>--to-gregorian: %1 ist kein Badí&apos;-Datum der Form JAHR-MONAT-TAG</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation>--to-gregorian: %1 hat keinen Monat %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no day %2</source>
        <translation>--to-gregorian: %1 hat keinen Tag %2</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies outside the civil years %2 to %3</source>
        <translation>--to-gregorian: %1 liegt außerhalb der bürgerlichen Jahre %2 bis %3</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no year 0 (1 BE began in 1844; -1 is the year before it)</source>
        <translation>--to-gregorian: %1 hat kein Jahr 0 (1 BE begann 1844; -1 ist das Jahr davor)</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies past the last day of the equinox calendar (%2 BE)</source>
        <translation>--to-gregorian: %1 liegt nach dem letzten Tag des Äquinoktium-Kalenders (%2 BE)</translation>
    </message>
    <message>
        <source>%1 cannot be used together</source>
        <translation>%1 können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>--%1 cannot be used with %2</source>
        <translation>--%1 kann nicht mit %2 verwendet werden</translation>
    </message>
    <message>
        <source>%1: one Badí&apos; year, not a range</source>
        <translation>%1: ein Badí&apos;-Jahr, kein Bereich</translation>
    </message>
    <message>
        <source>--date and --at cannot be used together</source>
        <translation>--date und --at können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>--sunset and --no-sunset cannot be used together</source>
        <translation>--sunset und --no-sunset können nicht zusammen verwendet werden</translation>
    </message>
    <message>
        <source>--calendar: &quot;%1&quot; is neither fixed nor equinox</source>
        <translation>--calendar: &quot;%1&quot; ist weder fixed noch equinox</translation>
    </message>
    <message>
        <source>%1: %2 BE lies before 1 BE, the first year of the Badí&apos; era (1844)</source>
        <translation>%1: %2 BE liegt vor 1 BE, dem ersten Jahr der Badí&apos;-Ära (1844)</translation>
    </message>
    <message>
        <source>list up to ten cities called NAME, with their zones</source>
        <translation>bis zu zehn Städte namens NAME mit Zeitzone zeigen</translation>
    </message>
    <message>
        <source>list the Fast&apos;s days with sunrise and sunset here</source>
        <translation>die Fastentage mit Sonnenauf- und -untergang hier</translation>
    </message>
    <message>
        <source>what today is and the next Holy Day or Feast</source>
        <translation>was heute ist; nächster Heiliger Tag oder Fest</translation>
    </message>
    <message>
        <source>with --ics: sunset to sunset here, with the hours</source>
        <translation>mit --ics: Sonnenuntergang bis -untergang, Uhrzeiten</translation>
    </message>
    <message>
        <source>with --ics: an alarm that long before (30m, 1d2h)</source>
        <translation>mit --ics: Erinnerung so lange vorher (30m, 1d2h)</translation>
    </message>
    <message>
        <source>--remind: &quot;%1&quot; is not a duration such as 30m, 2h, 1d or 1d2h</source>
        <translation>--remind: &quot;%1&quot; ist keine Dauer wie 30m, 2h, 1d oder 1d2h</translation>
    </message>
    <message>
        <source>--remind: &quot;%1&quot; is not between 1 minute and 30 days</source>
        <translation>--remind: &quot;%1&quot; liegt nicht zwischen 1 Minute und 30 Tagen</translation>
    </message>
    <message>
        <source>--%1 goes with --ics only</source>
        <translation>--%1 geht nur mit --ics</translation>
    </message>
    <message>
        <source>reckon this run at a city or at coordinates</source>
        <translation>diesen Lauf für eine Stadt oder Koordinaten rechnen</translation>
    </message>
    <message>
        <source>store the place for every run (&apos;&apos; clears it)</source>
        <translation>den Ort für jeden Lauf speichern (&apos;&apos; löscht ihn)</translation>
    </message>
    <message>
        <source>latin, persian or arabic names, for this run</source>
        <translation>Namen latin, persian oder arabic, für diesen Lauf</translation>
    </message>
    <message>
        <source>latin, persian or arabic digits, for this run</source>
        <translation>Ziffern latin, persian oder arabic, für diesen Lauf</translation>
    </message>
    <message>
        <source>with --ics: only holy-days,feasts,ayyam-i-ha,fast</source>
        <translation>mit --ics: nur holy-days,feasts,ayyam-i-ha,fast</translation>
    </message>
    <message>
        <source>--only: &quot;%1&quot; is not holy-days, feasts, ayyam-i-ha nor fast</source>
        <translation>--only: &quot;%1&quot; ist weder holy-days, feasts, ayyam-i-ha noch fast</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is neither latin, persian nor arabic</source>
        <translation>--%1: &quot;%2&quot; ist weder latin, persian noch arabic</translation>
    </message>
    <message>
        <source>show a Badí&apos; month in a window, to stamp its days</source>
        <translation>einen Badí&apos;-Monat im Fenster, um Tage zu kopieren</translation>
    </message>
    <message>
        <source>show today in the panel, to stamp and open the month</source>
        <translation>heutiges Datum im Panel: kopieren, Monat öffnen</translation>
    </message>
</context>
<context>
    <name>PlaceChooser</name>
    <message>
        <source>Choose the place</source>
        <translation>Ort wählen</translation>
    </message>
    <message>
        <source>&amp;City (&quot;Name&quot;, or &quot;Name, Country&quot;):</source>
        <translation>&amp;Stadt (&quot;Name&quot; oder &quot;Name, Land&quot;):</translation>
    </message>
    <message>
        <source>C&amp;hoose</source>
        <translation>&amp;Wählen</translation>
    </message>
    <message>
        <source>No city can be looked up: the place module is missing.</source>
        <translation>Keine Stadt kann gesucht werden: das Ortsmodul fehlt.</translation>
    </message>
    <message>
        <source>Type at least two letters of a city&apos;s name.</source>
        <translation>Geben Sie mindestens zwei Buchstaben eines Stadtnamens ein.</translation>
    </message>
    <message>
        <source>No city of that name.</source>
        <translation>Keine Stadt dieses Namens.</translation>
    </message>
    <message>
        <source>Cities that match: %1</source>
        <translation>Passende Städte: %1</translation>
    </message>
    <message>
        <source>A town that is not listed: its latitude and longitude in degrees, north and east positive, and its time zone if not this computer&apos;s, as &quot;1.29,103.85&quot; or &quot;1.29,103.85,Asia/Singapore&quot;.</source>
        <translation>Eine Ortschaft, die nicht aufgeführt ist: ihre Breite und Länge in Grad, Nord und Ost positiv, und ihre Zeitzone, wenn es nicht die dieses Computers ist, etwa &quot;1.29,103.85&quot; oder &quot;1.29,103.85,Asia/Singapore&quot;.</translation>
    </message>
    <message>
        <source>Latitude and longitude in degrees with a dot, as &quot;1.29,103.85&quot;, optionally followed by &quot;,&quot; and a time zone.</source>
        <translation>Breite und Länge in Grad mit Punkt, etwa &quot;1.29,103.85&quot;, wahlweise gefolgt von &quot;,&quot; und einer Zeitzone.</translation>
    </message>
    <message>
        <source>This system does not know the time zone %1.</source>
        <translation>Dieses System kennt die Zeitzone %1 nicht.</translation>
    </message>
    <message>
        <source>Latitude %1, longitude %2 (%3)</source>
        <translation>Breite %1, Länge %2 (%3)</translation>
    </message>
    <message>
        <source>The place at these coordinates, on the clock of %1.</source>
        <translation>Der Ort an diesen Koordinaten, nach der Uhr von %1.</translation>
    </message>
    <message>
        <source>The place at these coordinates, on this computer&apos;s clock, %1.</source>
        <translation>Der Ort an diesen Koordinaten, nach der Uhr dieses Computers, %1.</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>a place&apos;s name of %1 characters is longer than any city&apos;s (%2 at most)</source>
        <translation>ein Ortsname mit %1 Zeichen ist länger als der jeder Stadt (höchstens %2)</translation>
    </message>
    <message>
        <source>the place&apos;s name is empty</source>
        <translation>der Name des Ortes ist leer</translation>
    </message>
    <message>
        <source>%1 keeps the time zone &quot;%2&quot;, which this system does not know</source>
        <translation>%1 hat die Zeitzone &quot;%2&quot;, die dieses System nicht kennt</translation>
    </message>
    <message>
        <source>%1, the city of the time zone %2, %3</source>
        <translation>%1, die Stadt der Zeitzone %2, %3</translation>
    </message>
    <message>
        <source>no city is called exactly &quot;%1&quot;; using %2 (%3)</source>
        <translation>keine Stadt heißt genau &quot;%1&quot;; verwende %2 (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a place by numbers; %2</source>
        <translation>&quot;%1&quot; ist kein Ort in Zahlen; %2</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not one this system knows; give the place&apos;s zone as the third part, LAT,LON,ZONE</source>
        <translation>die Zeitzone &quot;%1&quot; kennt dieses System nicht; geben Sie die Zone des Ortes als dritten Teil an, LAT,LON,ZONE</translation>
    </message>
    <message>
        <source>no city can be looked up by name without the place data; %1</source>
        <translation>ohne die Ortsdaten kann keine Stadt nach ihrem Namen gesucht werden; %1</translation>
    </message>
    <message>
        <source>a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees (&quot;51.5074,-0.1278,Europe/London&quot;)</source>
        <translation>eine Ortschaft, die in den Daten fehlt, kann als LAT,LON oder LAT,LON,ZONE in Dezimalgrad angegeben werden (&quot;51.5074,-0.1278,Europe/London&quot;)</translation>
    </message>
    <message>
        <source>the place&apos;s name is not valid UTF-8 text</source>
        <translation>der Name des Ortes ist kein gültiger UTF-8-Text</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>der Name des Ortes enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>no city called &quot;%1&quot; is known; did you mean %2? Or: %3</source>
        <translation>keine Stadt namens &quot;%1&quot; ist bekannt; war %2 gemeint? Oder: %3</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>no city called &quot;%1&quot; is known (&quot;orvadel --places NAME&quot; lists the cities of a name); %2</source>
        <translation>keine Stadt namens &quot;%1&quot; ist bekannt (&quot;orvadel --places NAME&quot; zeigt die Städte eines Namens); %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than 4 MiB, far more than settings take</source>
        <translation>sie ist größer als 4 MiB, weit mehr als Einstellungen brauchen</translation>
    </message>
    <message>
        <source>no home folder is known (HOME is not set and the password database names none)</source>
        <translation>kein Home-Ordner bekannt (HOME ist nicht gesetzt und die Passwortdatenbank nennt keinen)</translation>
    </message>
    <message>
        <source>a folder stands where the file should be</source>
        <translation>wo die Datei sein sollte, steht ein Ordner</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>sie ist ein FIFO, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>sie ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>sie ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>it holds a serialized Qt value (@Variant), which Orvadel never writes</source>
        <translation>sie enthält einen serialisierten Qt-Wert (@Variant), den Orvadel nie schreibt</translation>
    </message>
    <message>
        <source>reading it would wait for more: it is not an ordinary file</source>
        <translation>Lesen würde auf mehr warten: sie ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>another program holds the settings: their lock file %1 was still taken after 2 seconds</source>
        <translation>ein anderes Programm hält die Einstellungen: ihre Sperrdatei %1 war nach 2 Sekunden noch belegt</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>the file is a symbolic link to %1, whose folder %2 does not exist</source>
        <translation>die Datei ist ein symbolischer Link auf %1, dessen Ordner %2 nicht existiert</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and could not be made</source>
        <translation>der Ordner %1 existiert nicht und konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the file system that holds %1 is read-only</source>
        <translation>das Dateisystem mit %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>der Ordner %1 ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file could not be written (is the disk full?)</source>
        <translation>die Datei konnte nicht geschrieben werden (ist der Datenträger voll?)</translation>
    </message>
    <message>
        <source>some lines are not valid</source>
        <translation>einige Zeilen sind ungültig</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither %4; using %5</source>
        <translation>Einstellung &quot;%1&quot; in %2 ist &quot;%3&quot;, das ist weder %4; verwende %5</translation>
    </message>
    <message>
        <source>True, False nor a number</source>
        <translation>True, False noch eine Zahl</translation>
    </message>
    <message>
        <source>cannot read the settings in %1: %2; using the defaults</source>
        <translation>kann die Einstellungen in %1 nicht lesen: %2; verwende die Standardwerte</translation>
    </message>
    <message>
        <source>cannot read all of the settings in %1: %2; using the values that could be read</source>
        <translation>kann nicht alle Einstellungen in %1 lesen: %2; verwende die lesbaren Werte</translation>
    </message>
    <message>
        <source>Fixed nor Equinox</source>
        <translation>Fixed noch Equinox</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither True, False nor a number; using False</source>
        <translation>Einstellung &quot;%1&quot; in %2 ist &quot;%3&quot;, das ist weder True, False noch eine Zahl; verwende False</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is %4; using the time zone&apos;s place</source>
        <translation>Einstellung &quot;%1&quot; in %2 ist &quot;%3&quot;, das ist %4; verwende den Ort der Zeitzone</translation>
    </message>
    <message>
        <source>not a number of degrees from -90 to 90</source>
        <translation>keine Gradzahl von -90 bis 90</translation>
    </message>
    <message>
        <source>not a number of degrees from -180 to 180</source>
        <translation>keine Gradzahl von -180 bis 180</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; has no place in tzdata&apos;s zone tables, so the Badí&apos; day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset</source>
        <translation>die Zeitzone &quot;%1&quot; hat keinen Ort in den Zonentabellen von tzdata, daher beginnt der Badí&apos;-Tag um 18:00 Uhr; tragen Sie &quot;%2&quot; und &quot;%3&quot; in %4 ein, damit er bei Sonnenuntergang beginnt</translation>
    </message>
    <message>
        <source>no known place</source>
        <translation>kein bekannter Ort</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is %4</source>
        <translation>Einstellung &quot;%1&quot; in %2 ist &quot;%3&quot;, das ist %4</translation>
    </message>
    <message>
        <source>not a time zone this system knows</source>
        <translation>keine Zeitzone, die dieses System kennt</translation>
    </message>
    <message>
        <source>empty, and no zone near the place is known</source>
        <translation>leer, und es ist keine Zeitzone nahe dem Ort bekannt</translation>
    </message>
    <message>
        <source>no place is chosen, so the hours are those of %1, the city of the time zone %2; choose yours with &quot;orvadel --set-place NAME&quot; or in the preferences (orvadel /s)</source>
        <translation>kein Ort ist gewählt, daher gelten die Zeiten von %1, der Stadt der Zeitzone %2; wählen Sie Ihren mit &quot;orvadel --set-place NAME&quot; oder in den Einstellungen (orvadel /s)</translation>
    </message>
    <message>
        <source>Latin, Persian nor Arabic</source>
        <translation>Latin, Persian noch Arabic</translation>
    </message>
    <message>
        <source>Off, At Start, 15 Minutes, 1 Hour nor 1 Day</source>
        <translation>Off, At Start, 15 Minutes, 1 Hour noch 1 Day</translation>
    </message>
</context>
<context>
    <name>Weekdays</name>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Set Date Preferences</source>
        <translation>Datumseinstellungen</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Watch example above to see how choices affect default text to be sent to clipboard.</source>
        <translation>Das Beispiel oben zeigt, wie Ihre Wahl den Text für die Zwischenablage ändert.</translation>
    </message>
    <message>
        <source>Preceding text:</source>
        <translation>Text davor:</translation>
    </message>
    <message>
        <source>Select Bahá&apos;í date format from list:</source>
        <translation>Bahá&apos;í-Datumsformat wählen:</translation>
    </message>
    <message>
        <source>Following text:</source>
        <translation>Text danach:</translation>
    </message>
    <message>
        <source>No Voice beep only</source>
        <translation>Nur Piepton</translation>
    </message>
    <message>
        <source>Use a Dual Date Format</source>
        <translation>Doppeldatum verwenden</translation>
    </message>
    <message>
        <source>Date Order</source>
        <translation>Zuerst</translation>
    </message>
    <message>
        <source>Gregorian First</source>
        <translation>Gregorianisch</translation>
    </message>
    <message>
        <source>Bahá&apos;í First</source>
        <translation>Bahá&apos;í</translation>
    </message>
    <message>
        <source>Gregorian Format</source>
        <translation>Gregorianisches Format</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>Kurzes Datum</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>Langes Datum</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Stan&amp;dard</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Speichern, Ende</translation>
    </message>
    <message>
        <source>Day begins at sunset</source>
        <translation>Tag beginnt abends</translation>
    </message>
    <message>
        <source>The time zone %1 has no known place, so the day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset.</source>
        <translation>Für die Zeitzone %1 ist kein Ort bekannt, daher beginnt der Tag um 18:00 Uhr; tragen Sie &quot;%2&quot; und &quot;%3&quot; in %4 ein, damit er bei Sonnenuntergang beginnt.</translation>
    </message>
    <message>
        <source>%1: sunset today %2</source>
        <translation>%1: Sonnenuntergang heute %2</translation>
    </message>
    <message>
        <source>%1: no sunset today, the day begins at %2</source>
        <translation>%1: heute kein Sonnenuntergang, der Tag beginnt um %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1: %2.</source>
        <translation>Die Einstellungen konnten nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>d Arabic_Month Year</source>
        <translation>d Monat_arabisch Jahr</translation>
    </message>
    <message>
        <source>d English_Month Year</source>
        <translation>d Monat_englisch Jahr</translation>
    </message>
    <message>
        <source>d/m/Year (e.g., 7/6/155 BE)</source>
        <translation>d/m/Jahr (z. B. 7/6/155 BE)</translation>
    </message>
    <message>
        <source>dd/mm/Year (e.g., 07/06/155 BE)</source>
        <translation>dd/mm/Jahr (z. B. 07/06/155 BE)</translation>
    </message>
    <message>
        <source>d Arabic(English)_Month Year</source>
        <translation>d Monat_arabisch(englisch) Jahr</translation>
    </message>
    <message>
        <source>Arabic_Day, m Year</source>
        <translation>Tag_arabisch, m Jahr</translation>
    </message>
    <message>
        <source>English_Day, m Year</source>
        <translation>Tag_englisch, m Jahr</translation>
    </message>
    <message>
        <source>Arabic(English)_Day Arabic(English)_Month Year</source>
        <translation>Tag_arab.(engl.) Monat_arab.(engl.) Jahr</translation>
    </message>
    <message>
        <source>Arabic_Day d, Arabic_Month Year</source>
        <translation>Tag_arabisch d, Monat_arabisch Jahr</translation>
    </message>
    <message>
        <source>English_Day d, English_Month Year</source>
        <translation>Tag_englisch d, Monat_englisch Jahr</translation>
    </message>
    <message>
        <source>Arabic_Day, m Arabic_Month Year</source>
        <translation>Tag_arabisch, m Monat_arabisch Jahr</translation>
    </message>
    <message>
        <source>English_Day, m English_Month Year</source>
        <translation>Tag_englisch, m Monat_englisch Jahr</translation>
    </message>
    <message>
        <source>Choose the place…</source>
        <translation>Ort wählen…</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Wählen…</translation>
    </message>
    <message>
        <source>To choose the place, press &quot;Choose…&quot; below, or right-click here.</source>
        <translation>Um den Ort zu wählen, unten &quot;Wählen…&quot; drücken oder hier rechts klicken.</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Ort: %1</translation>
    </message>
    <message>
        <source>Place: %1 (%2)</source>
        <translation>Ort: %1 (%2)</translation>
    </message>
    <message>
        <source>Place: the city of the time zone %1</source>
        <translation>Ort: die Stadt der Zeitzone %1</translation>
    </message>
    <message>
        <source>Place: none known in the time zone %1, the day begins at 18:00</source>
        <translation>Ort: in der Zeitzone %1 ist keiner bekannt, der Tag beginnt um 18:00 Uhr</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Lateinisch</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Namen:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Ziffern:</translation>
    </message>
    <message>
        <source>Holy Days as kept since 2015</source>
        <translation>Heilige Tage wie seit 2015</translation>
    </message>
    <message>
        <source>Naw-Rúz and the Holy Days as the Bahá&apos;í world has kept them since 2015: from 172 BE each year begins on the day of the March equinox at Tehran. Untick for the calendar kept in the West before then, Naw-Rúz always on 21 March.</source>
        <translation>Naw-Rúz und die Heiligen Tage, wie die Bahá&apos;í-Welt sie seit 2015 begeht: ab 172 BE beginnt jedes Jahr am Tag der März-Tagundnachtgleiche in Teheran. Abwählen für den Kalender, der zuvor im Westen galt, mit Naw-Rúz immer am 21. März.</translation>
    </message>
    <message>
        <source>&amp;Notices…</source>
        <translation>&amp;Hinweise…</translation>
    </message>
    <message>
        <source>When the indicator tells of a Holy Day or a Feast, and whether it starts with the desktop.</source>
        <translation>Wann die Anzeige auf einen Heiligen Tag oder ein Fest hinweist, und ob sie mit dem Desktop startet.</translation>
    </message>
</context>
</TS>
