<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Autostart</name>
    <message>
        <source>no home folder is known, so there is no autostart folder to write to</source>
        <translation>aucun dossier personnel n&apos;est connu, il n&apos;y a donc pas de dossier de démarrage automatique où écrire</translation>
    </message>
</context>
<context>
    <name>Badí&apos; month meanings</name>
    <message>
        <source>Splendor</source>
        <translation>Splendeur</translation>
    </message>
    <message>
        <source>Glory</source>
        <translation>Gloire</translation>
    </message>
    <message>
        <source>Beauty</source>
        <translation>Beauté</translation>
    </message>
    <message>
        <source>Grandeur</source>
        <translation>Grandeur</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lumière</translation>
    </message>
    <message>
        <source>Mercy</source>
        <translation>Miséricorde</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Paroles</translation>
    </message>
    <message>
        <source>Perfection</source>
        <translation>Perfection</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Might</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>Will</source>
        <translation>Volonté</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Connaissance</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Pouvoir</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Discours</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Honneur</translation>
    </message>
    <message>
        <source>Sovereignty</source>
        <translation>Souveraineté</translation>
    </message>
    <message>
        <source>Dominion</source>
        <translation>Domination</translation>
    </message>
    <message>
        <source>Intercalary</source>
        <translation>Intercalaires</translation>
    </message>
    <message>
        <source>Loftiness</source>
        <translation>Élévation</translation>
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
        <translation>Jours saints et fêtes bahá&apos;ís</translation>
    </message>
    <message>
        <source>(%1 calendar).</source>
        <translation>(calendrier %1).</translation>
    </message>
    <message>
        <source>%1 BE</source>
        <translation>%1 EB</translation>
    </message>
    <message>
        <source>%1 BE to %2 BE</source>
        <translation>du %1 EB au %2 EB</translation>
    </message>
    <message>
        <source>Begins at sunset on the evening before.</source>
        <translation>Commence au coucher du soleil la veille.</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>Chaque jour commence au coucher du soleil la veille.</translation>
    </message>
    <message>
        <source>Work suspended.</source>
        <translation>Travail suspendu.</translation>
    </message>
    <message>
        <source>Work not suspended.</source>
        <translation>Travail non suspendu.</translation>
    </message>
    <message>
        <source>Commemorated %1.</source>
        <translation>Commémoré %1.</translation>
    </message>
    <message>
        <source>Computed by Orvadel; provisional until officially published.</source>
        <translation>Calculé par Orvadel ; provisoire jusqu&apos;à sa publication officielle.</translation>
    </message>
    <message>
        <source>Commemoration of the %1</source>
        <translation>Commémoration : %1</translation>
    </message>
    <message>
        <source>Day %1 of the Fast</source>
        <translation>Jour %1 du Jeûne</translation>
    </message>
    <message>
        <source>Fasting from sunrise to sunset.</source>
        <translation>Jeûne du lever au coucher du soleil.</translation>
    </message>
    <message>
        <source>Begins at 18:00 on the evening before, the Sun not setting there.</source>
        <translation>Commence à 18:00 la veille, le Soleil ne s&apos;y couchant pas.</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before, or at 18:00 where the Sun does not set.</source>
        <translation>Chaque jour commence au coucher du soleil la veille, ou à 18:00 là où le Soleil ne se couche pas.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>wl-copy did not answer in time</source>
        <translation>wl-copy n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>wl-copy could not set the Wayland clipboard</source>
        <translation>wl-copy n&apos;a pas pu remplir le presse-papiers Wayland</translation>
    </message>
    <message>
        <source>no X display, and wl-copy (from wl-clipboard) is not installed to set the Wayland clipboard</source>
        <translation>pas d&apos;affichage X, et wl-copy (de wl-clipboard) n&apos;est pas installé pour remplir le presse-papiers Wayland</translation>
    </message>
    <message>
        <source>the clipboard server did not answer in time</source>
        <translation>le serveur de presse-papiers n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the clipboard server stopped reporting before it said whether it took the clipboard</source>
        <translation>le serveur de presse-papiers s&apos;est tu avant de dire s&apos;il avait pris le presse-papiers</translation>
    </message>
    <message>
        <source>the X display %1 gave the clipboard server no timestamp in time</source>
        <translation>l&apos;affichage X %1 n&apos;a pas donné d&apos;horodatage à temps au serveur de presse-papiers</translation>
    </message>
    <message>
        <source>the clipboard could not be taken</source>
        <translation>le presse-papiers n&apos;a pas pu être pris</translation>
    </message>
    <message>
        <source>the clipboard server said something not understood (byte %1)</source>
        <translation>le serveur de presse-papiers a répondu de façon incompréhensible (octet %1)</translation>
    </message>
    <message>
        <source>could not find the clipboard server: the program&apos;s folder is unknown</source>
        <translation>serveur de presse-papiers introuvable&#xa0;: le dossier du programme est inconnu</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>pas d&apos;affichage&#xa0;: ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini</translation>
    </message>
    <message>
        <source>the X display %1 did not answer within %2 seconds</source>
        <translation>l&apos;affichage X %1 n&apos;a pas répondu en %2 secondes</translation>
    </message>
    <message>
        <source>the X display %1 refused the connection: no X server is there, or it does not let this user in (XAUTHORITY)</source>
        <translation>l&apos;affichage X %1 a refusé la connexion&#xa0;: aucun serveur X n&apos;y est, ou il n&apos;admet pas cet utilisateur (XAUTHORITY)</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not name an X display and screen</source>
        <translation>DISPLAY=%1 ne désigne pas un affichage X et un écran</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>pas d&apos;affichage X&#xa0;: DISPLAY n&apos;est pas défini</translation>
    </message>
    <message>
        <source>cannot check the X display %1: no pipe</source>
        <translation>impossible de vérifier l&apos;affichage X %1&#xa0;: pas de tube</translation>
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
        <translation>Usage&#xa0;: orvadel [OPTION]...
        orvadel /s
Place la date badí&apos; du jour dans le presse-papiers, mise en forme selon les
préférences, et confirme par un carillon ou la sonnerie. &quot;/s&quot; ouvre la fenêtre
des préférences.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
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
        <translation>Éléments de modèle (tout autre caractère est recopié tel quel)&#xa0;:
  d     jour du mois              dd    idem, sur deux chiffres
  ddda  jour de semaine, arabe    ddde  jour de semaine, anglais
  dddd  jour de semaine, arabe (anglais)
  m     numéro du mois            mm    idem, sur deux chiffres
  mmma  mois, nom arabe           mmme  mois, nom anglais
  mmmm  mois, arabe (anglais)
  y     année de l&apos;ère bahá&apos;íe
Un modèle vide vaut &quot;d mmmm, y BE&quot;.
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
        <translation>Jours saints et fêtes (--holy-days, --feasts, --ics, --month)&#xa0;:
  YEAR est une année badí&apos; (183 BE a commencé en mars 2026)&#xa0;; --calendar
  s&apos;applique. Le calendrier fixe place les jours saints aux dates civiles
  observées en Occident&#xa0;; le calendrier de l&apos;équinoxe à leurs dates badí&apos;,
  et les anniversaires jumeaux selon la nouvelle lune. Ses anniversaires
  jumeaux après 2064 (221 BE) sont calculés par ce programme et provisoires
  jusqu&apos;à la publication d&apos;une liste officielle. Chaque jour commence au
  coucher du soleil la veille de sa date. --ics écrit tous les jours saints,
  fêtes, Ayyám-i-Há et le jeûne des années FIRST à LAST comme événements d&apos;une
  journée, à importer dans un agenda&#xa0;; une nouvelle importation les met à
  jour. --month affiche un mois (19 Ayyám-i-Há, 20 &apos;Alá) en grille à partir du
  samedi&#xa0;: pour chaque jour, le jour badí&apos; et le mois-jour civil, * après
  la fête, + après un jour saint.
</translation>
    </message>
    <message>
        <source>Files:
  $XDG_CONFIG_HOME/Orvadel/Orvadel.conf  the preferences
                                         (~/.config/Orvadel/Orvadel.conf)
  feedback.wav beside the program        the chime
</source>
        <translation>Fichiers&#xa0;:
  $XDG_CONFIG_HOME/Orvadel/Orvadel.conf  les préférences
                                         (~/.config/Orvadel/Orvadel.conf)
  feedback.wav à côté du programme       le carillon
</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  no display, the clipboard could not be set, or the output could not
     be written
  2  an unrecognised argument or option, or a bad option value
</source>
        <translation>Code de sortie&#xa0;:
  0  terminé
  1  pas d&apos;affichage, le presse-papiers n&apos;a pas pu être rempli, ou la sortie
     n&apos;a pas pu être écrite
  2  un argument ou une option non reconnus, ou une valeur d&apos;option incorrecte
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
        <translation>Exemples&#xa0;:
  orvadel --print                       le texte du jour, pour une barre d&apos;état
                                        ou une invite
  orvadel --print --date 2000-03-21     le texte d&apos;un autre jour
  orvadel --print --pattern &apos;ddde d mmme y&apos;
  orvadel --to-gregorian 157-1-1        affiche 2000-03-21
  orvadel --to-gregorian 183-19-1       le premier jour d&apos;Ayyám-i-Há (mois 19&#xa0;;
                                        &apos;Alá est le 20)
  orvadel --print --calendar equinox --date 2028-03-20
  orvadel --print --sunset --at &apos;2026-12-11 20:00&apos;
  orvadel --holy-days --calendar equinox  les jours saints de cette année
  orvadel --feasts 184                  les fêtes de 184 BE (2027-28)
  orvadel --ics 183:185 &gt; bahai.ics     trois années pour un agenda
  orvadel --month 183-14                Qawl 183 BE, sa fête marquée *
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
        <translation>Heures du lieu (--fast, --today ; aussi --holy-days et --feasts) :
  Le lieu est celui du coucher du soleil (voir plus bas), ses heures à
  l&apos;horloge locale. --holy-days et --feasts ajoutent quand chaque jour
  commence (le coucher du soleil la veille) et l&apos;heure de chaque
  commémoration ; les heures tenues en heure normale se lisent une heure plus
  tard à l&apos;heure d&apos;été. --fast donne les dix-neuf jours du jeûne avec lever,
  coucher du soleil et durée du jeûne ; là où le soleil ne se lève ou ne se
  couche pas, de 06:00 à 18:00 à l&apos;horloge, marqué *. --today donne la date
  du jour, ce qu&apos;est ce jour et le prochain jour saint ou la prochaine fête ;
  --at, --sunset, --no-sunset et --calendar s&apos;appliquent. Par exemple :
  orvadel --fast 183                    le jeûne de 183 BE (mars 2027)
  orvadel --today --sunset              aujourd&apos;hui en bref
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
        <translation>Début du jour (le réglage &quot;Day Starts At Sunset&quot;, ou --sunset)&#xa0;:
  Un jour badí&apos; va d&apos;un coucher du soleil au suivant. Par défaut, la date est
  celle du jour civil&#xa0;; avec le réglage, après le coucher du soleil c&apos;est la
  date badí&apos; du lendemain (la partie grégorienne d&apos;une date double reste la
  date civile du moment). Le coucher du soleil est celui de --place, sinon
  celui du lieu enregistré (à sa propre horloge), sinon celui de la ville
  principale du fuseau horaire du système selon zone1970.tab ou zone.tab de
  tzdata. Là où le soleil ne se couche pas ou ne se lève pas, ou si aucun
  lieu n&apos;est connu, le jour commence à 18:00, heure locale. --date désigne la
  journée de sa date&#xa0;; --at interroge sur un moment quelconque.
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
        <translation>Lieux (--places, --place, --set-place) :
  NAME est le nom d&apos;une ville, sans égard à la casse ni aux accents ;
  « NAME, RÉGION » ou « NAME, PAYS » garde les villes de cette région ou de
  ce pays. Les villes de ce nom exact viennent d&apos;abord, la plus peuplée en
  tête ; s&apos;il n&apos;y en a aucune, une ligne sur stderr nomme la ville retenue.
  --place calcule une exécution à la première : son coucher du soleil, son
  heure, sa date ; rien n&apos;est enregistré. Une localité absente des données
  s&apos;écrit LAT,LON ou LAT,LON,ZONE en degrés décimaux avec un point
  (1.29,103.85,Asia/Singapore) ; sans ZONE, l&apos;horloge du système.
  --set-place enregistre le lieu (Place, Latitude, Longitude, Time Zone) pour
  toutes les exécutions, et --set-place &apos;&apos; l&apos;efface. Un lieu enregistré
  garde sa propre horloge. Sans lui, les heures sont celles de la ville du
  fuseau horaire, comme le dit stderr. Un lieu inutilisable termine
  l&apos;exécution avec le code 2.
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
        <translation>Calendriers (le réglage &quot;Calendar&quot;, ou --calendar pour une fois)&#xa0;:
  equinox  par défaut&#xa0;: Naw-Rúz et les jours saints tels que le monde bahá&apos;í
           les observe depuis 2015&#xa0;; à partir de 172 BE, chaque année
           commence le jour de l&apos;équinoxe de mars à Téhéran.
  fixed    Naw-Rúz le 21 mars chaque année, comme en Occident avant 2015&#xa0;;
           les deux concordent pour tous les jours avant le 21 mars 2015.
  Les jours de Naw-Rúz après 2064 sont calculés par ce programme et
  provisoires jusqu&apos;à la publication d&apos;une liste officielle&#xa0;; le calendrier
  de l&apos;équinoxe va jusqu&apos;au 20 mars 2352, le fixe jusqu&apos;à la fin de 9999.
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
        <translation>Écritures (réglages &quot;Names&quot; et &quot;Digits&quot;, ou --names et --digits pour une fois)&#xa0;:
  latin    les noms translittérés et leur sens en anglais, chiffres 0-9
           (par défaut)
  persian  les noms en graphie persane et leur sens en persan, chiffres ۰-۹
  arabic   les noms en graphie arabe et leur sens en arabe, chiffres ٠-٩
  La partie grégorienne d&apos;une date double prend les mêmes chiffres, et sa
  forme longue la langue des noms. Le texte propre du modèle, le texte avant
  et le texte après ne sont jamais modifiés.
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
        <translation>Le fichier de calendrier (--ics)&#xa0;:
  Sans années, cette année badí&apos; et la suivante. --timed donne chaque jour du
  coucher du soleil de la veille à son propre coucher au lieu (enregistré,
  --place ou la ville du fuseau), chaque heure de commémoration comme un
  événement d&apos;une heure et chaque jour du jeûne du lever au coucher&#xa0;;
  sans lieu connu, il refuse. --remind 30m, 2h, 1d ou 1d2h ajoute une alarme
  autant de temps avant chaque événement (30 jours au plus)&#xa0;; celle d&apos;un
  événement d&apos;une journée part du coucher du soleil de sa veille au lieu
  (18:00 là où il n&apos;y en a pas). --only holy-days,feasts,ayyam-i-ha,fast
  (n&apos;importe lesquels) choisit ce que contient le fichier.
</translation>
    </message>
</context>
<context>
    <name>Indicator</name>
    <message>
        <source>cannot watch the clock (%1); a suspend or a change of the clock shows only at the next change of the day</source>
        <translation>impossible de surveiller l&apos;horloge (%1)&#xa0;; une mise en veille ou un changement de l&apos;horloge n&apos;apparaît qu&apos;au prochain changement de jour</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Copier la date</translation>
    </message>
    <message>
        <source>This month…</source>
        <translation>Ce mois-ci…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Démarrer avec le bureau</translation>
    </message>
    <message>
        <source>Start with the desktop: %1</source>
        <translation>Démarrer avec le bureau&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; commemorated %2</source>
        <translation>%1&#xa0;; commémoré %2</translation>
    </message>
    <message>
        <source>the indicator is already running in this session</source>
        <translation>l&apos;indicateur fonctionne déjà dans cette session</translation>
    </message>
    <message>
        <source>no panel shows indicators here: there is neither a system tray nor a StatusNotifierItem host</source>
        <translation>aucun tableau de bord n&apos;affiche d&apos;indicateurs ici&#xa0;: il n&apos;y a ni zone de notification ni hôte StatusNotifierItem</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>The Fast</source>
        <translation>Le Jeûne</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>Badí&apos; date</source>
        <translation>date badí&apos;</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>lever</translation>
    </message>
    <message>
        <source>sunset</source>
        <translation>coucher</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>jeûne</translation>
    </message>
    <message>
        <source>* the Sun does not rise or set that day: the hours by the clock</source>
        <translation>* le Soleil ne se lève pas ou ne se couche pas ce jour-là : les heures selon l&apos;horloge</translation>
    </message>
    <message>
        <source>* no place is known: the hours by the clock</source>
        <translation>* aucun lieu n&apos;est connu : les heures selon l&apos;horloge</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>at %1; hours on the clock of %2</source>
        <translation>à %1 ; heures à l&apos;horloge de %2</translation>
    </message>
    <message>
        <source>equinox</source>
        <translation>équinoxial</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fixe</translation>
    </message>
    <message>
        <source> (provisional)</source>
        <translation> (provisoire)</translation>
    </message>
    <message>
        <source>%1 (%2) %3 BE, %4 calendar</source>
        <translation>%1 (%2) %3 EB, calendrier %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>Chaque jour commence au coucher du soleil la veille.</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>vers %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source> (%1 h %2 min after sunset)</source>
        <translation> (%1 h %2 min après le coucher du soleil)</translation>
    </message>
    <message>
        <source> (%1 standard time)</source>
        <translation> (%1 heure normale)</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>provisoire</translation>
    </message>
    <message>
        <source>until %1 (%2 days)</source>
        <translation>jusqu&apos;au %1 (%2 jours)</translation>
    </message>
    <message>
        <source>work suspended</source>
        <translation>travail suspendu</translation>
    </message>
    <message>
        <source>commemorated %1</source>
        <translation>commémoré %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>begins %1 %2</source>
        <translation>commence %1 %2</translation>
    </message>
    <message>
        <source> (no sunset)</source>
        <translation> (pas de coucher du soleil)</translation>
    </message>
    <message>
        <source> (days marked provisional are computed by this program)</source>
        <translation> (les jours marqués provisoire sont calculés par ce programme)</translation>
    </message>
    <message>
        <source>Hours %1</source>
        <translation>Heures %1</translation>
    </message>
    <message>
        <source>%1 of %2 BE, %3 calendar</source>
        <translation>%1 de l&apos;an %2 EB, calendrier %3</translation>
    </message>
    <message>
        <source> (computed by this program, provisional until officially published)</source>
        <translation> (calculé par ce programme, provisoire jusqu&apos;à publication officielle)</translation>
    </message>
    <message>
        <source>Holy Days</source>
        <translation>Jours saints</translation>
    </message>
    <message>
        <source>Feasts</source>
        <translation>Fêtes</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation type="vanished">demain</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>dans %1 jours</translation>
    </message>
    <message>
        <source>Today: %1, a Holy Day%2</source>
        <translation>Aujourd&apos;hui : %1, jour saint%2</translation>
    </message>
    <message>
        <source> (work suspended)</source>
        <translation> (travail suspendu)</translation>
    </message>
    <message>
        <source>Today: the %1</source>
        <translation>Aujourd&apos;hui : %1</translation>
    </message>
    <message>
        <source>Today: day %1 of %2</source>
        <translation>Aujourd&apos;hui : jour %1 de %2</translation>
    </message>
    <message>
        <source>Today: day %1 of the Fast, sunrise %2, sunset %3%4</source>
        <translation>Aujourd&apos;hui : jour %1 du Jeûne, lever %2, coucher %3%4</translation>
    </message>
    <message>
        <source> (by the clock)</source>
        <translation> (selon l&apos;horloge)</translation>
    </message>
    <message>
        <source>%1, %2 BE, %3 calendar; %4 %5</source>
        <translation>%1, %2 EB, calendrier %3 ; %4 %5</translation>
    </message>
    <message>
        <source>, after sunset</source>
        <translation>, après le coucher du soleil</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3 (%4), %5</source>
        <translation>Prochain : %1, %2 %3 (%4), %5</translation>
    </message>
    <message>
        <source> (no place known)</source>
        <translation> (aucun lieu connu)</translation>
    </message>
    <message>
        <source> (sunrise)</source>
        <translation> (lever du soleil)</translation>
    </message>
    <message>
        <source> (no sunrise)</source>
        <translation> (pas de lever du soleil)</translation>
    </message>
    <message>
        <source> (%1 h %2 min after 18:00, the Sun not setting)</source>
        <translation> (%1 h %2 min après 18:00, le Soleil ne se couchant pas)</translation>
    </message>
    <message>
        <source> (%1 h %2 min after 18:00, no place being known)</source>
        <translation> (%1 h %2 min après 18:00, aucun lieu n&apos;étant connu)</translation>
    </message>
    <message>
        <source>begins tonight at %1</source>
        <translation>commence ce soir à %1</translation>
    </message>
    <message>
        <source>begins tonight at %1, the Sun not setting</source>
        <translation>commence ce soir à %1, le Soleil ne se couchant pas</translation>
    </message>
    <message>
        <source>begins tonight at %1, no place being known</source>
        <translation>commence ce soir à %1, aucun lieu n&apos;étant connu</translation>
    </message>
    <message>
        <source>Commemorated %1</source>
        <translation>Commémoré %1</translation>
    </message>
    <message>
        <source>, before sunset</source>
        <translation>, avant le coucher du soleil</translation>
    </message>
    <message>
        <source>, after 18:00, the Sun not setting</source>
        <translation>, après 18:00, le Soleil ne se couchant pas</translation>
    </message>
    <message>
        <source>, after 18:00, no place being known</source>
        <translation>, après 18:00, aucun lieu n&apos;étant connu</translation>
    </message>
    <message>
        <source>began at %1</source>
        <translation>a commencé à %1</translation>
    </message>
    <message>
        <source>began at %1, the Sun not setting</source>
        <translation>a commencé à %1, le Soleil ne se couchant pas</translation>
    </message>
    <message>
        <source>began at %1, no place being known</source>
        <translation>a commencé à %1, aucun lieu n&apos;étant connu</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>more than one preferences window may open: </source>
        <translation>plusieurs fenêtres de préférences peuvent s&apos;ouvrir&#xa0;: </translation>
    </message>
    <message>
        <source>held by another process</source>
        <translation>détenu par un autre processus</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>this process is out of file descriptors</source>
        <translation>ce processus n&apos;a plus de descripteurs de fichier</translation>
    </message>
    <message>
        <source>the system is out of file descriptors</source>
        <translation>le système n&apos;a plus de descripteurs de fichier</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>impossible d&apos;écouter sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>impossible de verrouiller %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the preferences window that holds %1 does not answer</source>
        <translation>la fenêtre de préférences qui détient %1 ne répond pas</translation>
    </message>
    <message>
        <source>the program&apos;s own folder is not known</source>
        <translation>le dossier du programme est inconnu</translation>
    </message>
    <message>
        <source>the sound module cannot be opened</source>
        <translation>le module de son ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>the sound module&apos;s entry point is null</source>
        <translation>le point d&apos;entrée du module de son est nul</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation>impossible d&apos;exécuter %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot hand the text to wl-copy</source>
        <translation>impossible de transmettre le texte à wl-copy</translation>
    </message>
    <message>
        <source>cannot run wl-copy</source>
        <translation>impossible d&apos;exécuter wl-copy</translation>
    </message>
    <message>
        <source>could not hand the text to the clipboard server</source>
        <translation>impossible de transmettre le texte au serveur de presse-papiers</translation>
    </message>
    <message>
        <source>orvadel-preferences is started by orvadel; use &quot;orvadel /s&quot;</source>
        <translation>orvadel-preferences est lancé par orvadel&#xa0;; utilisez &quot;orvadel /s&quot;</translation>
    </message>
    <message>
        <source>Command-line option &quot;%1&quot; not recognised. Use &quot;/s&quot; to set preferences</source>
        <translation>Option de ligne de commande &quot;%1&quot; non reconnue. Utilisez &quot;/s&quot; pour régler les préférences</translation>
    </message>
    <message>
        <source>%1 is past the last day of the equinox calendar (%2); the date is given in the fixed calendar</source>
        <translation>%1 est au-delà du dernier jour du calendrier de l&apos;équinoxe (%2)&#xa0;; la date est donnée dans le calendrier fixe</translation>
    </message>
    <message>
        <source>cannot open the preferences: </source>
        <translation>impossible d&apos;ouvrir les préférences&#xa0;: </translation>
    </message>
    <message>
        <source>the sound module cannot be used, so the bell rang instead: </source>
        <translation>le module de son est inutilisable, la sonnerie a donc retenti à la place&#xa0;: </translation>
    </message>
    <message>
        <source>the clock&apos;s date lies outside the years 1 to 9999 that the calendar covers</source>
        <translation>la date de l&apos;horloge est hors des années 1 à 9999 couvertes par le calendrier</translation>
    </message>
    <message>
        <source>the date is on the clipboard, but not on the primary selection: </source>
        <translation>la date est dans le presse-papiers, mais pas dans la sélection primaire&#xa0;: </translation>
    </message>
    <message>
        <source>the date was not placed on the clipboard: </source>
        <translation>la date n&apos;a pas été placée dans le presse-papiers&#xa0;: </translation>
    </message>
    <message>
        <source>could not make the pipes to the clipboard server</source>
        <translation>impossible de créer les tubes vers le serveur de presse-papiers</translation>
    </message>
    <message>
        <source>could not make an anonymous file for the text</source>
        <translation>impossible de créer un fichier anonyme pour le texte</translation>
    </message>
    <message>
        <source>could not start the clipboard server</source>
        <translation>impossible de lancer le serveur de presse-papiers</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>échec de l&apos;écriture</translation>
    </message>
    <message>
        <source>unrecognised option &quot;%1&quot;; did you mean %2? See &quot;orvadel --help&quot;</source>
        <translation>option « %1 » non reconnue ; vouliez-vous dire %2 ? Voir « orvadel --help »</translation>
    </message>
    <message>
        <source>unrecognised argument &quot;%1&quot;; see &quot;orvadel --help&quot;, or &quot;orvadel /s&quot; for the preferences</source>
        <translation>argument « %1 » non reconnu ; voir « orvadel --help », ou « orvadel /s » pour les préférences</translation>
    </message>
    <message>
        <source>%1: %2 BE lies past the last year of the %3 calendar (%4 BE)</source>
        <translation>%1 : %2 BE dépasse la dernière année du calendrier %3 (%4 BE)</translation>
    </message>
    <message>
        <source>the Badí&apos; date of %1 lies outside the calendar</source>
        <translation>la date Badí&apos; de %1 est hors du calendrier</translation>
    </message>
    <message>
        <source>--at: the day of %1 lies outside the years 1 to 9999 that the calendar covers</source>
        <translation>--at : le jour de %1 est hors des années 1 à 9999 que couvre le calendrier</translation>
    </message>
    <message>
        <source>the place module cannot be opened: %1</source>
        <translation>le module des lieux ne peut pas être ouvert : %1</translation>
    </message>
    <message>
        <source>the place module&apos;s city data cannot be read</source>
        <translation>les données des villes du module des lieux sont illisibles</translation>
    </message>
    <message>
        <source>--timed: no place is known; give --place NAME or choose a place in the preferences</source>
        <translation>--timed&#xa0;: aucun lieu connu&#xa0;; donnez --place NOM ou choisissez un lieu dans les préférences</translation>
    </message>
    <message>
        <source>the stored place is cleared: the hours are now those of the time zone&apos;s city</source>
        <translation>le lieu enregistré est effacé&#xa0;: les heures sont désormais celles de la ville du fuseau horaire</translation>
    </message>
    <message>
        <source>stored the place %1 (%2 %3, %4)</source>
        <translation>lieu %1 enregistré (%2 %3, %4)</translation>
    </message>
    <message>
        <source>; no timed calendar file is written: store the place again with &quot;orvadel --set-place NAME&quot;, or give --place</source>
        <translation>&#xa0;; aucun fichier de calendrier avec les heures n&apos;est écrit&#xa0;: enregistrez de nouveau le lieu avec «&#xa0;orvadel --set-place NAME&#xa0;», ou indiquez --place</translation>
    </message>
    <message>
        <source>; using the time zone&apos;s place</source>
        <translation>&#xa0;; le lieu du fuseau horaire est utilisé</translation>
    </message>
    <message>
        <source>it holds no local time types</source>
        <translation>il ne contient aucun type d&apos;heure locale</translation>
    </message>
    <message>
        <source>it holds no time zone abbreviations</source>
        <translation>il ne contient aucune abréviation de fuseau horaire</translation>
    </message>
    <message>
        <source>its counts disagree</source>
        <translation>ses décomptes ne concordent pas</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>il est tronqué</translation>
    </message>
    <message>
        <source>a change of the clocks names a local time type it does not hold</source>
        <translation>un changement d&apos;heure désigne un type d&apos;heure locale qu&apos;il ne contient pas</translation>
    </message>
    <message>
        <source>a local time type names an abbreviation it does not hold</source>
        <translation>un type d&apos;heure locale désigne une abréviation qu&apos;il ne contient pas</translation>
    </message>
    <message>
        <source>it is not a TZif file</source>
        <translation>ce n&apos;est pas un fichier TZif</translation>
    </message>
    <message>
        <source>its second header is not a TZif header</source>
        <translation>son second en-tête n&apos;est pas un en-tête TZif</translation>
    </message>
    <message>
        <source>it is not a regular file that can be read, of at most 256 KiB</source>
        <translation>ce n&apos;est pas un fichier ordinaire lisible d&apos;au plus 256 Kio</translation>
    </message>
    <message>
        <source>the time zone file %1 is damaged (%2); the dates and hours are reckoned in UTC</source>
        <translation>le fichier de fuseau horaire %1 est endommagé (%2)&#xa0;; les dates et les heures sont calculées en UTC</translation>
    </message>
    <message>
        <source>cannot open the month view: </source>
        <translation>impossible d&apos;ouvrir la vue du mois&#xa0;: </translation>
    </message>
    <message>
        <source>cannot start the indicator: </source>
        <translation>impossible de lancer l&apos;indicateur&#xa0;: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
    <message>
        <source>the calendar file module cannot be opened: %1</source>
        <translation>le module du fichier de calendrier ne peut pas être ouvert&#xa0;: %1</translation>
    </message>
    <message>
        <source>the calendar file cannot be printed: %1</source>
        <translation>le fichier de calendrier ne peut pas être écrit&#xa0;: %1</translation>
    </message>
    <message>
        <source>orvadel-indicator takes no arguments; use &quot;orvadel --indicator&quot;</source>
        <translation>orvadel-indicator ne prend pas d&apos;arguments&#xa0;; utilisez &quot;orvadel --indicator&quot;</translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source> (provisional)</source>
        <translation> (provisoire)</translation>
    </message>
    <message>
        <source>%1, a Holy Day (work suspended)%2</source>
        <translation>%1, jour saint (travail suspendu)%2</translation>
    </message>
    <message>
        <source>%1, a Holy Day%2</source>
        <translation>%1, jour saint%2</translation>
    </message>
    <message>
        <source>Commemorated %1</source>
        <translation>Commémoré %1</translation>
    </message>
    <message>
        <source>Day %1 of %2%3</source>
        <translation>Jour %1 de %2%3</translation>
    </message>
    <message>
        <source>Day %1 of the Fast%2</source>
        <translation>Jour %1 du Jeûne%2</translation>
    </message>
    <message>
        <source>Fasting from sunrise %1 to sunset %2%3</source>
        <translation>Jeûne du lever du soleil, %1, au coucher du soleil, %2%3</translation>
    </message>
    <message>
        <source> (by the clock)</source>
        <translation> (selon l&apos;horloge)</translation>
    </message>
    <message>
        <source>%1 (%2) %3 BE</source>
        <translation>%1 (%2) %3 EB</translation>
    </message>
    <message>
        <source>%1 to %2, %3 calendar</source>
        <translation>%1 au %2, calendrier %3</translation>
    </message>
    <message>
        <source>%1, %2 BE</source>
        <translation>%1, %2 EB</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The day %1</source>
        <translation>Le jour %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>Badí&apos; Month</source>
        <translation>Mois badí&apos;</translation>
    </message>
    <message>
        <source>Previous year (Ctrl+Page Up)</source>
        <translation>Année précédente (Ctrl+Page préc)</translation>
    </message>
    <message>
        <source>Previous month (Page Up)</source>
        <translation>Mois précédent (Page préc)</translation>
    </message>
    <message>
        <source>Next month (Page Down)</source>
        <translation>Mois suivant (Page suiv)</translation>
    </message>
    <message>
        <source>Next year (Ctrl+Page Down)</source>
        <translation>Année suivante (Ctrl+Page suiv)</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Back to today (Ctrl+Home)</source>
        <translation>Revenir à aujourd&apos;hui (Ctrl+Début)</translation>
    </message>
    <message>
        <source>Holy Day</source>
        <translation>Jour saint</translation>
    </message>
    <message>
        <source>Feast</source>
        <translation>Fête</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>Ayyám-i-Há</translation>
    </message>
    <message>
        <source>the Fast</source>
        <translation>le Jeûne</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>provisoire</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>Chaque jour commence au coucher du soleil la veille.</translation>
    </message>
    <message>
        <source>Hours %1</source>
        <translation>Heures %1</translation>
    </message>
    <message>
        <source>Enter or a double click puts the day&apos;s date on the clipboard.</source>
        <translation>Entrée ou un double clic place la date du jour choisi dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>The date could not be stamped: %1</source>
        <translation>La date n&apos;a pas pu être placée dans le presse-papiers&#xa0;: %1</translation>
    </message>
    <message>
        <source>--month-view: &quot;%1&quot; is not a Badí&apos; month of the form YEAR-MONTH (a year from 1, a month from 1 to 20)</source>
        <translation>--month-view&#xa0;: &quot;%1&quot; n&apos;est pas un mois badí&apos; de la forme ANNÉE-MOIS (une année à partir de 1, un mois de 1 à 20)</translation>
    </message>
    <message>
        <source>the clock&apos;s date lies outside the calendar: no day is today</source>
        <translation>la date de l&apos;horloge est hors du calendrier&#xa0;: aucun jour n&apos;est aujourd&apos;hui</translation>
    </message>
    <message>
        <source>cannot run %1</source>
        <translation>impossible d&apos;exécuter %1</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source> (by the clock: the Sun does not rise or set there that day)</source>
        <translation> (selon l&apos;horloge&#xa0;: le Soleil ne s&apos;y lève pas ou ne s&apos;y couche pas ce jour-là)</translation>
    </message>
    <message>
        <source> (by the clock: no place is known)</source>
        <translation> (selon l&apos;horloge&#xa0;: aucun lieu n&apos;est connu)</translation>
    </message>
    <message>
        <source>%1 begins at %2</source>
        <translation>%1 commence à %2</translation>
    </message>
    <message>
        <source>The Fast, day %1 of %2</source>
        <translation>Le Jeûne, jour %1 sur %2</translation>
    </message>
    <message>
        <source>Sunrise at %1: the day&apos;s fast begins%2</source>
        <translation>Lever du soleil à %1&#xa0;: le jeûne du jour commence%2</translation>
    </message>
    <message>
        <source>Sunset at %1: the day&apos;s fast ends%2</source>
        <translation>Coucher du soleil à %1&#xa0;: le jeûne du jour prend fin%2</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>dans %1 min</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>dans %1 h</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>dans %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 begins at %2, %3</source>
        <translation>%1 commence à %2, %3</translation>
    </message>
    <message>
        <source>%1 begins tomorrow at %2</source>
        <translation>%1 commence demain à %2</translation>
    </message>
    <message>
        <source>%1 begins on %2 at %3</source>
        <translation>%1 commence le %2 à %3</translation>
    </message>
    <message>
        <source>the record of notices given, %1, is refused (%2); it is taken as empty</source>
        <translation>le registre des rappels donnés, %1, est refusé (%2)&#xa0;; il est considéré comme vide</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>il dépasse %1 Kio</translation>
    </message>
    <message>
        <source>it cannot be read without waiting</source>
        <translation>il ne peut pas être lu sans attendre</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot; or does not end a line</source>
        <translation>il ne commence pas par «&#xa0;%1&#xa0;» ou ne se termine pas par une fin de ligne</translation>
    </message>
    <message>
        <source>line %1 is not an entry</source>
        <translation>la ligne %1 n&apos;est pas une entrée</translation>
    </message>
    <message>
        <source>cannot write the record of notices given, %1: %2</source>
        <translation>impossible d&apos;écrire le registre des rappels donnés, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>NoticesDialog</name>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>15 minutes before, and as it begins</source>
        <translation>15 minutes avant, et au début</translation>
    </message>
    <message>
        <source>1 hour before, and as it begins</source>
        <translation>1 heure avant, et au début</translation>
    </message>
    <message>
        <source>1 day before, and as it begins</source>
        <translation>1 jour avant, et au début</translation>
    </message>
    <message>
        <source>As it begins</source>
        <translation>Au début</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Tell me when a &amp;Holy Day or a Feast begins:</source>
        <translation>Me prévenir quand un jour &amp;saint ou une fête commence&#xa0;:</translation>
    </message>
    <message>
        <source>During the &amp;Fast, at each sunrise and sunset too</source>
        <translation>Pendant le &amp;Jeûne, aussi à chaque lever et coucher du soleil</translation>
    </message>
    <message>
        <source>Start the indicator &amp;with the desktop</source>
        <translation>Démarrer l&apos;&amp;indicateur avec le bureau</translation>
    </message>
    <message>
        <source>The indicator shows today&apos;s date in the panel and gives the notices while it runs.</source>
        <translation>L&apos;indicateur affiche la date du jour dans le tableau de bord et donne les rappels tant qu&apos;il fonctionne.</translation>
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
        <translation>Naw-Rúz et fête de Bahá</translation>
    </message>
    <message>
        <source>First Day of Ridván</source>
        <translation>Premier jour de Ridván</translation>
    </message>
    <message>
        <source>Ninth Day of Ridván</source>
        <translation>Neuvième jour de Ridván</translation>
    </message>
    <message>
        <source>Twelfth Day of Ridván</source>
        <translation>Douzième jour de Ridván</translation>
    </message>
    <message>
        <source>Declaration of the Báb</source>
        <translation>Déclaration du Báb</translation>
    </message>
    <message>
        <source>Ascension of Bahá&apos;u&apos;lláh</source>
        <translation>Ascension de Bahá&apos;u&apos;lláh</translation>
    </message>
    <message>
        <source>Martyrdom of the Báb</source>
        <translation>Martyre du Báb</translation>
    </message>
    <message>
        <source>Birth of the Báb</source>
        <translation>Naissance du Báb</translation>
    </message>
    <message>
        <source>Birth of Bahá&apos;u&apos;lláh</source>
        <translation>Naissance de Bahá&apos;u&apos;lláh</translation>
    </message>
    <message>
        <source>Day of the Covenant</source>
        <translation>Jour de l&apos;Alliance</translation>
    </message>
    <message>
        <source>Ascension of &apos;Abdu&apos;l-Bahá</source>
        <translation>Ascension de &apos;Abdu&apos;l-Bahá</translation>
    </message>
    <message>
        <source>Feast of Bahá</source>
        <translation>Fête de Bahá</translation>
    </message>
    <message>
        <source>Feast of Jalál</source>
        <translation>Fête de Jalál</translation>
    </message>
    <message>
        <source>Feast of Jamál</source>
        <translation>Fête de Jamál</translation>
    </message>
    <message>
        <source>Feast of &apos;Azamat</source>
        <translation>Fête de &apos;Azamat</translation>
    </message>
    <message>
        <source>Feast of Núr</source>
        <translation>Fête de Núr</translation>
    </message>
    <message>
        <source>Feast of Rahmat</source>
        <translation>Fête de Rahmat</translation>
    </message>
    <message>
        <source>Feast of Kalimát</source>
        <translation>Fête de Kalimát</translation>
    </message>
    <message>
        <source>Feast of Kamál</source>
        <translation>Fête de Kamál</translation>
    </message>
    <message>
        <source>Feast of Asmá&apos;</source>
        <translation>Fête de Asmá&apos;</translation>
    </message>
    <message>
        <source>Feast of &apos;Izzat</source>
        <translation>Fête de &apos;Izzat</translation>
    </message>
    <message>
        <source>Feast of Mashíyyat</source>
        <translation>Fête de Mashíyyat</translation>
    </message>
    <message>
        <source>Feast of &apos;Ilm</source>
        <translation>Fête de &apos;Ilm</translation>
    </message>
    <message>
        <source>Feast of Qudrat</source>
        <translation>Fête de Qudrat</translation>
    </message>
    <message>
        <source>Feast of Qawl</source>
        <translation>Fête de Qawl</translation>
    </message>
    <message>
        <source>Feast of Masá&apos;il</source>
        <translation>Fête de Masá&apos;il</translation>
    </message>
    <message>
        <source>Feast of Sharaf</source>
        <translation>Fête de Sharaf</translation>
    </message>
    <message>
        <source>Feast of Sultán</source>
        <translation>Fête de Sultán</translation>
    </message>
    <message>
        <source>Feast of Mulk</source>
        <translation>Fête de Mulk</translation>
    </message>
    <message>
        <source>Feast of &apos;Alá</source>
        <translation>Fête de &apos;Alá</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>Ayyám-i-Há</translation>
    </message>
    <message>
        <source>The Fast</source>
        <translation>Le Jeûne</translation>
    </message>
    <message>
        <source>about two hours after sunset on the evening before</source>
        <translation>environ deux heures après le coucher du soleil la veille</translation>
    </message>
    <message>
        <source>at 3 a.m., local standard time</source>
        <translation>à 3 h du matin, heure normale locale</translation>
    </message>
    <message>
        <source>about noon, local standard time</source>
        <translation>vers midi, heure normale locale</translation>
    </message>
    <message>
        <source>at 1 a.m., local standard time</source>
        <translation>à 1 h du matin, heure normale locale</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>show this help and exit</source>
        <translation>afficher cette aide et quitter</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>afficher le nom et la version et quitter</translation>
    </message>
    <message>
        <source>write the text to stdout: no clipboard, no sound</source>
        <translation>texte sur stdout, sans presse-papiers ni son</translation>
    </message>
    <message>
        <source>use this civil date instead of today</source>
        <translation>utiliser cette date civile au lieu d&apos;aujourd&apos;hui</translation>
    </message>
    <message>
        <source>use this local time instead of now</source>
        <translation>utiliser cette heure locale au lieu de maintenant</translation>
    </message>
    <message>
        <source>use this pattern for this run (nothing is stored)</source>
        <translation>ce modèle pour cette fois (rien n&apos;est enregistré)</translation>
    </message>
    <message>
        <source>also place the text on the primary selection</source>
        <translation>placer aussi le texte dans la sélection primaire</translation>
    </message>
    <message>
        <source>fixed or equinox, for this run (see below)</source>
        <translation>fixed ou equinox, pour cette fois (voir plus bas)</translation>
    </message>
    <message>
        <source>the Badí&apos; day begins at sunset, for this run</source>
        <translation>le jour badí&apos; commence au coucher, pour cette fois</translation>
    </message>
    <message>
        <source>the Badí&apos; day is the civil day, for this run</source>
        <translation>le jour badí&apos; est le jour civil, pour cette fois</translation>
    </message>
    <message>
        <source>print the civil date of a Badí&apos; date</source>
        <translation>afficher la date civile d&apos;une date badí&apos;</translation>
    </message>
    <message>
        <source>open the preferences window, as &quot;/s&quot; does</source>
        <translation>ouvrir la fenêtre des préférences, comme &quot;/s&quot;</translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Holy Days (default: this year)</source>
        <translation>jours saints d&apos;une année badí&apos; (défaut&#xa0;: celle-ci)</translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Feasts, Ayyám-i-Há and the Fast</source>
        <translation>les fêtes, Ayyám-i-Há et le jeûne d&apos;une année badí&apos;</translation>
    </message>
    <message>
        <source>all of them for those years as iCalendar on stdout</source>
        <translation>le tout pour ces années en iCalendar sur stdout</translation>
    </message>
    <message>
        <source>show a Badí&apos; month as a grid (default: this one)</source>
        <translation>un mois badí&apos; en grille (défaut&#xa0;: le mois en cours)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a Badí&apos; year</source>
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;est pas une année badí&apos;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; lies outside the Badí&apos; years of the calendar</source>
        <translation>%1&#xa0;: &quot;%2&quot; est hors des années badí&apos; du calendrier</translation>
    </message>
    <message>
        <source>%1: there is no Badí&apos; year 0</source>
        <translation>%1&#xa0;: il n&apos;y a pas d&apos;année badí&apos; 0</translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; is not a Badí&apos; month of the form YEAR-MONTH</source>
        <translation>--month&#xa0;: &quot;%1&quot; n&apos;est pas un mois badí&apos; de la forme ANNÉE-MOIS</translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation>--month&#xa0;: &quot;%1&quot; n&apos;a pas de mois %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a range of Badí&apos; years FIRST:LAST</source>
        <translation>%1&#xa0;: &quot;%2&quot; n&apos;est pas une plage d&apos;années badí&apos; PREMIÈRE:DERNIÈRE</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ends before it begins</source>
        <translation>%1&#xa0;: &quot;%2&quot; finit avant de commencer</translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD</source>
        <translation>--date&#xa0;: %1 n&apos;est pas une date de la forme AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>--date: %1 lies outside the years %2 to %3</source>
        <translation>--date&#xa0;: %1 est hors des années %2 à %3</translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD: write the year with four digits</source>
        <translation>--date&#xa0;: %1 n&apos;est pas une date de la forme AAAA-MM-JJ&#xa0;: écrivez l&apos;année avec quatre chiffres</translation>
    </message>
    <message>
        <source>--date: %1 is not a day of the calendar</source>
        <translation>--date&#xa0;: %1 n&apos;est pas un jour du calendrier</translation>
    </message>
    <message>
        <source>--at: %1 is not a local time of the form &apos;YYYY-MM-DD HH:MM&apos;</source>
        <translation>--at&#xa0;: %1 n&apos;est pas une heure locale de la forme &apos;AAAA-MM-JJ HH:MM&apos;</translation>
    </message>
    <message>
        <source>--at: %1 is not a time of day</source>
        <translation>--at&#xa0;: %1 n&apos;est pas une heure du jour</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 is not a Badí&apos; date of the form YEAR-MONTH-DAY</source>
        <translation>--to-gregorian&#xa0;: %1 n&apos;est pas une date badí&apos; de la forme ANNÉE-MOIS-JOUR</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation>--to-gregorian&#xa0;: %1 n&apos;a pas de mois %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no day %2</source>
        <translation>--to-gregorian&#xa0;: %1 n&apos;a pas de jour %2</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies outside the civil years %2 to %3</source>
        <translation>--to-gregorian&#xa0;: %1 est hors des années civiles %2 à %3</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no year 0 (1 BE began in 1844; -1 is the year before it)</source>
        <translation>--to-gregorian&#xa0;: %1 n&apos;a pas d&apos;année 0 (1 BE a commencé en 1844&#xa0;; -1 est l&apos;année précédente)</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies past the last day of the equinox calendar (%2 BE)</source>
        <translation>--to-gregorian&#xa0;: %1 est au-delà du dernier jour du calendrier de l&apos;équinoxe (%2 BE)</translation>
    </message>
    <message>
        <source>%1 cannot be used together</source>
        <translation>%1 ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>--%1 cannot be used with %2</source>
        <translation>--%1 ne peut pas être utilisée avec %2</translation>
    </message>
    <message>
        <source>%1: one Badí&apos; year, not a range</source>
        <translation>%1&#xa0;: une année badí&apos;, pas une plage</translation>
    </message>
    <message>
        <source>--date and --at cannot be used together</source>
        <translation>--date et --at ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>--sunset and --no-sunset cannot be used together</source>
        <translation>--sunset et --no-sunset ne peuvent pas être utilisées ensemble</translation>
    </message>
    <message>
        <source>--calendar: &quot;%1&quot; is neither fixed nor equinox</source>
        <translation>--calendar&#xa0;: &quot;%1&quot; n&apos;est ni fixed ni equinox</translation>
    </message>
    <message>
        <source>%1: %2 BE lies before 1 BE, the first year of the Badí&apos; era (1844)</source>
        <translation>%1 : %2 BE précède 1 BE, la première année de l&apos;ère Badí&apos; (1844)</translation>
    </message>
    <message>
        <source>list up to ten cities called NAME, with their zones</source>
        <translation>jusqu&apos;à dix villes nommées NAME, avec leur fuseau</translation>
    </message>
    <message>
        <source>list the Fast&apos;s days with sunrise and sunset here</source>
        <translation>les jours du jeûne, lever et coucher du soleil ici</translation>
    </message>
    <message>
        <source>what today is and the next Holy Day or Feast</source>
        <translation>ce qu&apos;est aujourd&apos;hui, prochain jour saint ou fête</translation>
    </message>
    <message>
        <source>with --ics: sunset to sunset here, with the hours</source>
        <translation>avec --ics&#xa0;: du coucher au coucher du soleil, heures</translation>
    </message>
    <message>
        <source>with --ics: an alarm that long before (30m, 1d2h)</source>
        <translation>avec --ics&#xa0;: une alarme autant avant (30m, 1d2h)</translation>
    </message>
    <message>
        <source>--remind: &quot;%1&quot; is not a duration such as 30m, 2h, 1d or 1d2h</source>
        <translation>--remind&#xa0;: &quot;%1&quot; n&apos;est pas une durée comme 30m, 2h, 1d ou 1d2h</translation>
    </message>
    <message>
        <source>--remind: &quot;%1&quot; is not between 1 minute and 30 days</source>
        <translation>--remind&#xa0;: &quot;%1&quot; n&apos;est pas entre 1 minute et 30 jours</translation>
    </message>
    <message>
        <source>--%1 goes with --ics only</source>
        <translation>--%1 ne va qu&apos;avec --ics</translation>
    </message>
    <message>
        <source>reckon this run at a city or at coordinates</source>
        <translation>calculer cette fois à une ville ou à des coordonnées</translation>
    </message>
    <message>
        <source>store the place for every run (&apos;&apos; clears it)</source>
        <translation>enregistrer le lieu pour la suite (&apos;&apos; l&apos;efface)</translation>
    </message>
    <message>
        <source>latin, persian or arabic names, for this run</source>
        <translation>noms latin, persian ou arabic, pour cette fois</translation>
    </message>
    <message>
        <source>latin, persian or arabic digits, for this run</source>
        <translation>chiffres latin, persian ou arabic, pour cette fois</translation>
    </message>
    <message>
        <source>with --ics: only holy-days,feasts,ayyam-i-ha,fast</source>
        <translation>avec --ics&#xa0;: seuls holy-days,feasts,ayyam-i-ha,fast</translation>
    </message>
    <message>
        <source>--only: &quot;%1&quot; is not holy-days, feasts, ayyam-i-ha nor fast</source>
        <translation>--only&#xa0;: &quot;%1&quot; n&apos;est ni holy-days, ni feasts, ni ayyam-i-ha, ni fast</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is neither latin, persian nor arabic</source>
        <translation>--%1&#xa0;: &quot;%2&quot; n&apos;est ni latin, ni persian, ni arabic</translation>
    </message>
    <message>
        <source>show a Badí&apos; month in a window, to stamp its days</source>
        <translation>un mois badí&apos; en fenêtre, pour copier ses dates</translation>
    </message>
    <message>
        <source>show today in the panel, to stamp and open the month</source>
        <translation>aujourd&apos;hui au tableau de bord, copier, voir le mois</translation>
    </message>
</context>
<context>
    <name>PlaceChooser</name>
    <message>
        <source>Choose the place</source>
        <translation>Choisir le lieu</translation>
    </message>
    <message>
        <source>&amp;City (&quot;Name&quot;, or &quot;Name, Country&quot;):</source>
        <translation>&amp;Ville (« Nom » ou « Nom, Pays ») :</translation>
    </message>
    <message>
        <source>C&amp;hoose</source>
        <translation>C&amp;hoisir</translation>
    </message>
    <message>
        <source>No city can be looked up: the place module is missing.</source>
        <translation>Aucune ville ne peut être cherchée : le module des lieux manque.</translation>
    </message>
    <message>
        <source>Type at least two letters of a city&apos;s name.</source>
        <translation>Tapez au moins deux lettres du nom d&apos;une ville.</translation>
    </message>
    <message>
        <source>No city of that name.</source>
        <translation>Aucune ville de ce nom.</translation>
    </message>
    <message>
        <source>Cities that match: %1</source>
        <translation>Villes trouvées : %1</translation>
    </message>
    <message>
        <source>A town that is not listed: its latitude and longitude in degrees, north and east positive, and its time zone if not this computer&apos;s, as &quot;1.29,103.85&quot; or &quot;1.29,103.85,Asia/Singapore&quot;.</source>
        <translation>Une localité absente de la liste&#xa0;: sa latitude et sa longitude en degrés, nord et est positifs, et son fuseau horaire s&apos;il diffère de celui de cet ordinateur, par exemple «&#xa0;1.29,103.85&#xa0;» ou «&#xa0;1.29,103.85,Asia/Singapore&#xa0;».</translation>
    </message>
    <message>
        <source>Latitude and longitude in degrees with a dot, as &quot;1.29,103.85&quot;, optionally followed by &quot;,&quot; and a time zone.</source>
        <translation>Latitude et longitude en degrés avec un point, par exemple «&#xa0;1.29,103.85&#xa0;», suivies au besoin de «&#xa0;,&#xa0;» et d&apos;un fuseau horaire.</translation>
    </message>
    <message>
        <source>This system does not know the time zone %1.</source>
        <translation>Ce système ne connaît pas le fuseau horaire %1.</translation>
    </message>
    <message>
        <source>Latitude %1, longitude %2 (%3)</source>
        <translation>Latitude %1, longitude %2 (%3)</translation>
    </message>
    <message>
        <source>The place at these coordinates, on the clock of %1.</source>
        <translation>Le lieu à ces coordonnées, à l&apos;horloge de %1.</translation>
    </message>
    <message>
        <source>The place at these coordinates, on this computer&apos;s clock, %1.</source>
        <translation>Le lieu à ces coordonnées, à l&apos;horloge de cet ordinateur, %1.</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>a place&apos;s name of %1 characters is longer than any city&apos;s (%2 at most)</source>
        <translation>un nom de lieu de %1 caractères est plus long que celui de toute ville (%2 au plus)</translation>
    </message>
    <message>
        <source>the place&apos;s name is empty</source>
        <translation>le nom du lieu est vide</translation>
    </message>
    <message>
        <source>%1 keeps the time zone &quot;%2&quot;, which this system does not know</source>
        <translation>%1 suit le fuseau horaire « %2 », que ce système ne connaît pas</translation>
    </message>
    <message>
        <source>%1, the city of the time zone %2, %3</source>
        <translation>%1, la ville du fuseau horaire %2, %3</translation>
    </message>
    <message>
        <source>no city is called exactly &quot;%1&quot;; using %2 (%3)</source>
        <translation>aucune ville ne s&apos;appelle exactement « %1 » ; la ville retenue est %2 (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a place by numbers; %2</source>
        <translation>« %1 » n&apos;est pas un lieu donné en nombres ; %2</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not one this system knows; give the place&apos;s zone as the third part, LAT,LON,ZONE</source>
        <translation>le fuseau horaire « %1 » n&apos;est pas connu de ce système ; donnez le fuseau du lieu en troisième partie, LAT,LON,ZONE</translation>
    </message>
    <message>
        <source>no city can be looked up by name without the place data; %1</source>
        <translation>aucune ville ne peut être cherchée par son nom sans les données des lieux ; %1</translation>
    </message>
    <message>
        <source>a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees (&quot;51.5074,-0.1278,Europe/London&quot;)</source>
        <translation>une localité absente des données peut être donnée sous la forme LAT,LON ou LAT,LON,ZONE en degrés décimaux (« 51.5074,-0.1278,Europe/London »)</translation>
    </message>
    <message>
        <source>the place&apos;s name is not valid UTF-8 text</source>
        <translation>le nom du lieu n&apos;est pas un texte UTF-8 valide</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>le nom du lieu contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>no city called &quot;%1&quot; is known; did you mean %2? Or: %3</source>
        <translation>aucune ville nommée « %1 » n&apos;est connue ; vouliez-vous dire %2 ? Ou : %3</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>no city called &quot;%1&quot; is known (&quot;orvadel --places NAME&quot; lists the cities of a name); %2</source>
        <translation>aucune ville nommée « %1 » n&apos;est connue (« orvadel --places NAME » liste les villes d&apos;un nom) ; %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than 4 MiB, far more than settings take</source>
        <translation>il dépasse 4 Mio, bien plus que des préférences</translation>
    </message>
    <message>
        <source>no home folder is known (HOME is not set and the password database names none)</source>
        <translation>aucun dossier personnel connu (HOME n&apos;est pas défini et la base des mots de passe n&apos;en nomme aucun)</translation>
    </message>
    <message>
        <source>a folder stands where the file should be</source>
        <translation>un dossier se trouve à la place du fichier</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>c&apos;est un FIFO, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>c&apos;est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>c&apos;est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it holds a serialized Qt value (@Variant), which Orvadel never writes</source>
        <translation>il contient une valeur Qt sérialisée (@Variant), qu&apos;Orvadel n&apos;écrit jamais</translation>
    </message>
    <message>
        <source>reading it would wait for more: it is not an ordinary file</source>
        <translation>le lire attendrait la suite&#xa0;: ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>another program holds the settings: their lock file %1 was still taken after 2 seconds</source>
        <translation>un autre programme détient les préférences&#xa0;: leur fichier de verrou %1 était encore pris après 2 secondes</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>the file is a symbolic link to %1, whose folder %2 does not exist</source>
        <translation>le fichier est un lien symbolique vers %1, dont le dossier %2 n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and could not be made</source>
        <translation>le dossier %1 n&apos;existe pas et n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>the file system that holds %1 is read-only</source>
        <translation>le système de fichiers de %1 est en lecture seule</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>le dossier %1 est en lecture seule</translation>
    </message>
    <message>
        <source>the file could not be written (is the disk full?)</source>
        <translation>le fichier n&apos;a pas pu être écrit (le disque est-il plein&#xa0;?)</translation>
    </message>
    <message>
        <source>some lines are not valid</source>
        <translation>certaines lignes ne sont pas valides</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier ne peut pas être lu</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither %4; using %5</source>
        <translation>le réglage &quot;%1&quot; dans %2 vaut &quot;%3&quot;, qui n&apos;est ni %4&#xa0;; %5 est utilisé</translation>
    </message>
    <message>
        <source>True, False nor a number</source>
        <translation>True, ni False, ni un nombre</translation>
    </message>
    <message>
        <source>cannot read the settings in %1: %2; using the defaults</source>
        <translation>impossible de lire les préférences dans %1&#xa0;: %2&#xa0;; les valeurs par défaut sont utilisées</translation>
    </message>
    <message>
        <source>cannot read all of the settings in %1: %2; using the values that could be read</source>
        <translation>impossible de lire toutes les préférences dans %1&#xa0;: %2&#xa0;; les valeurs lisibles sont utilisées</translation>
    </message>
    <message>
        <source>Fixed nor Equinox</source>
        <translation>Fixed ni Equinox</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither True, False nor a number; using False</source>
        <translation>le réglage &quot;%1&quot; dans %2 vaut &quot;%3&quot;, qui n&apos;est ni True, ni False, ni un nombre&#xa0;; False est utilisé</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is %4; using the time zone&apos;s place</source>
        <translation>le réglage &quot;%1&quot; dans %2 vaut &quot;%3&quot;&#xa0;: %4&#xa0;; le lieu du fuseau horaire est utilisé</translation>
    </message>
    <message>
        <source>not a number of degrees from -90 to 90</source>
        <translation>ce n&apos;est pas un nombre de degrés de -90 à 90</translation>
    </message>
    <message>
        <source>not a number of degrees from -180 to 180</source>
        <translation>ce n&apos;est pas un nombre de degrés de -180 à 180</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; has no place in tzdata&apos;s zone tables, so the Badí&apos; day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset</source>
        <translation>le fuseau horaire &quot;%1&quot; n&apos;a pas de lieu dans les tables de zones de tzdata, le jour badí&apos; commence donc à 18:00&#xa0;; indiquez &quot;%2&quot; et &quot;%3&quot; dans %4 pour le faire commencer au coucher du soleil</translation>
    </message>
    <message>
        <source>no known place</source>
        <translation>aucun lieu connu</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is %4</source>
        <translation>le réglage &quot;%1&quot; dans %2 vaut &quot;%3&quot;&#xa0;: %4</translation>
    </message>
    <message>
        <source>not a time zone this system knows</source>
        <translation>ce n&apos;est pas un fuseau horaire que ce système connaît</translation>
    </message>
    <message>
        <source>empty, and no zone near the place is known</source>
        <translation>il est vide, et aucun fuseau horaire proche du lieu n&apos;est connu</translation>
    </message>
    <message>
        <source>no place is chosen, so the hours are those of %1, the city of the time zone %2; choose yours with &quot;orvadel --set-place NAME&quot; or in the preferences (orvadel /s)</source>
        <translation>aucun lieu n&apos;est choisi, les heures sont donc celles de %1, la ville du fuseau horaire %2&#xa0;; choisissez le vôtre avec &quot;orvadel --set-place NAME&quot; ou dans les préférences (orvadel /s)</translation>
    </message>
    <message>
        <source>Latin, Persian nor Arabic</source>
        <translation>Latin, ni Persian, ni Arabic</translation>
    </message>
    <message>
        <source>Off, At Start, 15 Minutes, 1 Hour nor 1 Day</source>
        <translation>Off, ni At Start, ni 15 Minutes, ni 1 Hour, ni 1 Day</translation>
    </message>
</context>
<context>
    <name>Weekdays</name>
    <message>
        <source>Sun</source>
        <translation>dim.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun.</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar.</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer.</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu.</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven.</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam.</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Set Date Preferences</source>
        <translation>Préférences de date</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Watch example above to see how choices affect default text to be sent to clipboard.</source>
        <translation>L&apos;exemple ci-dessus montre l&apos;effet de vos choix sur le texte envoyé au presse-papiers.</translation>
    </message>
    <message>
        <source>Preceding text:</source>
        <translation>Texte avant&#xa0;:</translation>
    </message>
    <message>
        <source>Select Bahá&apos;í date format from list:</source>
        <translation>Format de date bahá&apos;í&#xa0;:</translation>
    </message>
    <message>
        <source>Following text:</source>
        <translation>Texte après&#xa0;:</translation>
    </message>
    <message>
        <source>No Voice beep only</source>
        <translation>Bip seul, sans voix</translation>
    </message>
    <message>
        <source>Use a Dual Date Format</source>
        <translation>Utiliser une date double</translation>
    </message>
    <message>
        <source>Date Order</source>
        <translation>En premier</translation>
    </message>
    <message>
        <source>Gregorian First</source>
        <translation>Grégorien</translation>
    </message>
    <message>
        <source>Bahá&apos;í First</source>
        <translation>Bahá&apos;í</translation>
    </message>
    <message>
        <source>Gregorian Format</source>
        <translation>Format grégorien</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>Date courte</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>Date longue</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>Par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Day begins at sunset</source>
        <translation>Jour au coucher du soleil</translation>
    </message>
    <message>
        <source>The time zone %1 has no known place, so the day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset.</source>
        <translation>Le fuseau horaire %1 n&apos;a pas de lieu connu, le jour commence donc à 18:00&#xa0;; indiquez «&#xa0;%2&#xa0;» et «&#xa0;%3&#xa0;» dans %4 pour le faire commencer au coucher du soleil.</translation>
    </message>
    <message>
        <source>%1: sunset today %2</source>
        <translation>%1&#xa0;: coucher du soleil aujourd&apos;hui à %2</translation>
    </message>
    <message>
        <source>%1: no sunset today, the day begins at %2</source>
        <translation>%1&#xa0;: pas de coucher du soleil aujourd&apos;hui, le jour commence à %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1: %2.</source>
        <translation>Les préférences n&apos;ont pas pu être enregistrées dans %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>d Arabic_Month Year</source>
        <translation>j Mois_arabe Année</translation>
    </message>
    <message>
        <source>d English_Month Year</source>
        <translation>j Mois_anglais Année</translation>
    </message>
    <message>
        <source>d/m/Year (e.g., 7/6/155 BE)</source>
        <translation>j/m/Année (p. ex. 7/6/155 BE)</translation>
    </message>
    <message>
        <source>dd/mm/Year (e.g., 07/06/155 BE)</source>
        <translation>jj/mm/Année (p. ex. 07/06/155 BE)</translation>
    </message>
    <message>
        <source>d Arabic(English)_Month Year</source>
        <translation>j Mois_arabe(anglais) Année</translation>
    </message>
    <message>
        <source>Arabic_Day, m Year</source>
        <translation>Jour_arabe, m Année</translation>
    </message>
    <message>
        <source>English_Day, m Year</source>
        <translation>Jour_anglais, m Année</translation>
    </message>
    <message>
        <source>Arabic(English)_Day Arabic(English)_Month Year</source>
        <translation>Jour_arabe(anglais) Mois_arabe(anglais) Année</translation>
    </message>
    <message>
        <source>Arabic_Day d, Arabic_Month Year</source>
        <translation>Jour_arabe j, Mois_arabe Année</translation>
    </message>
    <message>
        <source>English_Day d, English_Month Year</source>
        <translation>Jour_anglais j, Mois_anglais Année</translation>
    </message>
    <message>
        <source>Arabic_Day, m Arabic_Month Year</source>
        <translation>Jour_arabe, m Mois_arabe Année</translation>
    </message>
    <message>
        <source>English_Day, m English_Month Year</source>
        <translation>Jour_anglais, m Mois_anglais Année</translation>
    </message>
    <message>
        <source>Choose the place…</source>
        <translation>Choisir le lieu…</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Choisir…</translation>
    </message>
    <message>
        <source>To choose the place, press &quot;Choose…&quot; below, or right-click here.</source>
        <translation>Pour choisir le lieu, appuyez sur «&#xa0;Choisir…&#xa0;» ci-dessous, ou cliquez ici avec le bouton droit.</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Lieu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Place: %1 (%2)</source>
        <translation>Lieu&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Place: the city of the time zone %1</source>
        <translation>Lieu&#xa0;: la ville du fuseau horaire %1</translation>
    </message>
    <message>
        <source>Place: none known in the time zone %1, the day begins at 18:00</source>
        <translation>Lieu&#xa0;: aucun de connu dans le fuseau horaire %1, le jour commence à 18:00</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persan</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latin</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Noms&#xa0;:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Chiffres&#xa0;:</translation>
    </message>
    <message>
        <source>Holy Days as kept since 2015</source>
        <translation>Jours saints de l&apos;usage actuel</translation>
    </message>
    <message>
        <source>Naw-Rúz and the Holy Days as the Bahá&apos;í world has kept them since 2015: from 172 BE each year begins on the day of the March equinox at Tehran. Untick for the calendar kept in the West before then, Naw-Rúz always on 21 March.</source>
        <translation>Naw-Rúz et les jours saints tels que le monde bahá&apos;í les observe depuis 2015&#xa0;: à partir de 172 BE, chaque année commence le jour de l&apos;équinoxe de mars à Téhéran. Décochez pour le calendrier observé auparavant en Occident, avec Naw-Rúz toujours le 21 mars.</translation>
    </message>
    <message>
        <source>&amp;Notices…</source>
        <translation>&amp;Rappels…</translation>
    </message>
    <message>
        <source>When the indicator tells of a Holy Day or a Feast, and whether it starts with the desktop.</source>
        <translation>Quand l&apos;indicateur prévient d&apos;un jour saint ou d&apos;une fête, et s&apos;il démarre avec le bureau.</translation>
    </message>
</context>
</TS>
