<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Autostart</name>
    <message>
        <source>no home folder is known, so there is no autostart folder to write to</source>
        <translation>no se conoce ninguna carpeta personal, así que no hay carpeta de inicio automático donde escribir</translation>
    </message>
</context>
<context>
    <name>Badí&apos; month meanings</name>
    <message>
        <source>Splendor</source>
        <translation>Esplendor</translation>
    </message>
    <message>
        <source>Glory</source>
        <translation>Gloria</translation>
    </message>
    <message>
        <source>Beauty</source>
        <translation>Belleza</translation>
    </message>
    <message>
        <source>Grandeur</source>
        <translation>Grandeza</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Luz</translation>
    </message>
    <message>
        <source>Mercy</source>
        <translation>Misericordia</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>Palabras</translation>
    </message>
    <message>
        <source>Perfection</source>
        <translation>Perfección</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Might</source>
        <translation>Fuerza</translation>
    </message>
    <message>
        <source>Will</source>
        <translation>Voluntad</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>Conocimiento</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Poder</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>Habla</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>Honor</translation>
    </message>
    <message>
        <source>Sovereignty</source>
        <translation>Soberanía</translation>
    </message>
    <message>
        <source>Dominion</source>
        <translation>Dominio</translation>
    </message>
    <message>
        <source>Intercalary</source>
        <translation>Intercalares</translation>
    </message>
    <message>
        <source>Loftiness</source>
        <translation>Sublimidad</translation>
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
        <translation>Días Sagrados y Fiestas bahá&apos;ís</translation>
    </message>
    <message>
        <source>(%1 calendar).</source>
        <translation>(calendario %1).</translation>
    </message>
    <message>
        <source>%1 BE</source>
        <translation>%1 EB</translation>
    </message>
    <message>
        <source>%1 BE to %2 BE</source>
        <translation>del %1 EB al %2 EB</translation>
    </message>
    <message>
        <source>Begins at sunset on the evening before.</source>
        <translation>Comienza con la puesta del sol de la víspera.</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>Cada día comienza con la puesta del sol de la víspera.</translation>
    </message>
    <message>
        <source>Work suspended.</source>
        <translation>Se suspende el trabajo.</translation>
    </message>
    <message>
        <source>Work not suspended.</source>
        <translation>No se suspende el trabajo.</translation>
    </message>
    <message>
        <source>Commemorated %1.</source>
        <translation>Se conmemora %1.</translation>
    </message>
    <message>
        <source>Computed by Orvadel; provisional until officially published.</source>
        <translation>Calculado por Orvadel; provisional hasta su publicación oficial.</translation>
    </message>
    <message>
        <source>Commemoration of the %1</source>
        <translation>Conmemoración: %1</translation>
    </message>
    <message>
        <source>Day %1 of the Fast</source>
        <translation>Día %1 del Ayuno</translation>
    </message>
    <message>
        <source>Fasting from sunrise to sunset.</source>
        <translation>Ayuno desde la salida hasta la puesta del sol.</translation>
    </message>
    <message>
        <source>Begins at 18:00 on the evening before, the Sun not setting there.</source>
        <translation>Comienza a las 18:00 de la víspera, al no ponerse allí el Sol.</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before, or at 18:00 where the Sun does not set.</source>
        <translation>Cada día comienza con la puesta del sol de la víspera, o a las 18:00 donde el Sol no se pone.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>wl-copy did not answer in time</source>
        <translation>wl-copy no respondió a tiempo</translation>
    </message>
    <message>
        <source>wl-copy could not set the Wayland clipboard</source>
        <translation>wl-copy no pudo fijar el portapapeles de Wayland</translation>
    </message>
    <message>
        <source>no X display, and wl-copy (from wl-clipboard) is not installed to set the Wayland clipboard</source>
        <translation>no hay pantalla X, y wl-copy (de wl-clipboard) no está instalado para fijar el portapapeles de Wayland</translation>
    </message>
    <message>
        <source>the clipboard server did not answer in time</source>
        <translation>el servidor del portapapeles no respondió a tiempo</translation>
    </message>
    <message>
        <source>the clipboard server stopped reporting before it said whether it took the clipboard</source>
        <translation>el servidor del portapapeles dejó de informar antes de decir si tomó el portapapeles</translation>
    </message>
    <message>
        <source>the X display %1 gave the clipboard server no timestamp in time</source>
        <translation>la pantalla X %1 no dio a tiempo una marca de tiempo al servidor del portapapeles</translation>
    </message>
    <message>
        <source>the clipboard could not be taken</source>
        <translation>no se pudo tomar el portapapeles</translation>
    </message>
    <message>
        <source>the clipboard server said something not understood (byte %1)</source>
        <translation>el servidor del portapapeles dijo algo que no se entiende (byte %1)</translation>
    </message>
    <message>
        <source>could not find the clipboard server: the program&apos;s folder is unknown</source>
        <translation>no se encontró el servidor del portapapeles: se desconoce la carpeta del programa</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>no hay pantalla: no está definida ni DISPLAY ni WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the X display %1 did not answer within %2 seconds</source>
        <translation>la pantalla X %1 no respondió en %2 segundos</translation>
    </message>
    <message>
        <source>the X display %1 refused the connection: no X server is there, or it does not let this user in (XAUTHORITY)</source>
        <translation>la pantalla X %1 rechazó la conexión: no hay ningún servidor X, o no deja entrar a este usuario (XAUTHORITY)</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not name an X display and screen</source>
        <translation>DISPLAY=%1 no indica una pantalla X y un número de pantalla</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>no hay pantalla X: DISPLAY no está definida</translation>
    </message>
    <message>
        <source>cannot check the X display %1: no pipe</source>
        <translation>no se puede comprobar la pantalla X %1: no hay tubería</translation>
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
        <translation>Uso: orvadel [OPTION]...
     orvadel /s
Pone la fecha Badí&apos; de hoy en el portapapeles, con el formato fijado en las
preferencias, y lo confirma con un carillón o el timbre. &quot;/s&quot; abre la ventana
de preferencias.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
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
        <translation>Elementos del patrón (cualquier otro carácter se copia tal cual):
  d     día del mes               dd    lo mismo, dos cifras
  ddda  día semana, nombre árabe  ddde  día semana, nombre inglés
  dddd  día de la semana, árabe (inglés)
  m     número del mes            mm    lo mismo, dos cifras
  mmma  mes, nombre árabe         mmme  mes, nombre inglés
  mmmm  mes, árabe (inglés)
  y     año de la Era Bahá&apos;í
Un patrón vacío equivale a &quot;d mmmm, y BE&quot;.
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
        <translation>Días Sagrados y Fiestas (--holy-days, --feasts, --ics, --month):
  YEAR es un año Badí&apos; (183 BE empezó en marzo de 2026); se aplica --calendar.
  El calendario fijo pone los Días Sagrados en las fechas civiles que se siguen
  en Occidente; el del equinoccio, en sus fechas Badí&apos;, y los Natalicios
  Gemelos según la luna nueva. Sus Natalicios Gemelos posteriores a 2064
  (221 BE) los calcula este programa y son provisionales hasta que se publique
  una lista oficial. Cada día empieza al ocaso de la víspera de su fecha. --ics
  escribe cada Día Sagrado, Fiesta, Ayyám-i-Há y el Ayuno de los años FIRST a
  LAST como eventos de día completo, para que una aplicación de calendario los
  importe; importarlos de nuevo los actualiza. --month muestra un mes
  (19 Ayyám-i-Há, 20 &apos;Alá) como cuadrícula que empieza en sábado: de cada día,
  el día Badí&apos; y el mes-día civil, * tras la Fiesta, + tras un Día Sagrado.
</translation>
    </message>
    <message>
        <source>Files:
  $XDG_CONFIG_HOME/Orvadel/Orvadel.conf  the preferences
                                         (~/.config/Orvadel/Orvadel.conf)
  feedback.wav beside the program        the chime
</source>
        <translation>Archivos:
  $XDG_CONFIG_HOME/Orvadel/Orvadel.conf  las preferencias
                                         (~/.config/Orvadel/Orvadel.conf)
  feedback.wav junto al programa         el carillón
</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  no display, the clipboard could not be set, or the output could not
     be written
  2  an unrecognised argument or option, or a bad option value
</source>
        <translation>Estado de salida:
  0  hecho
  1  no hay pantalla, no se pudo fijar el portapapeles o no se pudo escribir la
     salida
  2  un argumento u opción no reconocidos, o un valor de opción incorrecto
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
        <translation>Ejemplos:
  orvadel --print                       el texto de hoy, para barra de estado
  orvadel --print --date 2000-03-21     el texto de otro día
  orvadel --print --pattern &apos;ddde d mmme y&apos;
  orvadel --to-gregorian 157-1-1        escribe 2000-03-21
  orvadel --to-gregorian 183-19-1       el primero de Ayyám-i-Há (mes 19;
                                        &apos;Alá es el 20)
  orvadel --print --calendar equinox --date 2028-03-20
  orvadel --print --sunset --at &apos;2026-12-11 20:00&apos;
  orvadel --holy-days --calendar equinox  los Días Sagrados de este año
  orvadel --feasts 184                  las Fiestas de 184 BE (2027-28)
  orvadel --ics 183:185 &gt; bahai.ics     tres años para un calendario
  orvadel --month 183-14                Qawl 183 BE, su Fiesta marcada con *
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
        <translation>Horas del lugar (--fast, --today; también --holy-days y --feasts):
  El lugar es el de la puesta del sol (ver abajo), sus horas en el reloj
  local. --holy-days y --feasts añaden cuándo empieza cada día (la puesta
  del sol de la víspera) y la hora de cada conmemoración; las horas que se
  guardan en hora estándar se leen una hora más tarde en horario de verano.
  --fast lista los diecinueve días del Ayuno con salida y puesta del sol y
  la duración del ayuno; donde el sol no sale o no se pone, de 06:00 a 18:00
  según el reloj, marcado *. --today dice la fecha de hoy, qué día es y el
  próximo Día Sagrado o Fiesta; --at, --sunset, --no-sunset y --calendar se
  aplican. Por ejemplo:
  orvadel --fast 183                    el Ayuno de 183 BE (marzo de 2027)
  orvadel --today --sunset              hoy de un vistazo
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
        <translation>Cuándo empieza el día (el ajuste &quot;Day Starts At Sunset&quot;, o --sunset):
  Un día Badí&apos; va de ocaso a ocaso. Por omisión la fecha es la del día civil;
  con el ajuste activado, tras el ocaso es la fecha Badí&apos; del día siguiente (la
  parte gregoriana de una fecha doble sigue siendo la fecha civil del momento).
  El ocaso es el de --place; si no, el del lugar guardado (según su propio
  reloj); si no, el de la ciudad principal de la zona horaria del sistema en
  zone1970.tab o zone.tab de tzdata. Donde el sol no se pone o no sale, o no
  se conoce ningún lugar, el día empieza a las 18:00 hora local. --date se
  refiere a las horas de luz de su fecha; --at pregunta por cualquier momento.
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
        <translation>Lugares (--places, --place, --set-place):
  NAME es el nombre de una ciudad, sin importar mayúsculas ni acentos;
  &quot;NAME, REGIÓN&quot; o &quot;NAME, PAÍS&quot; deja las ciudades de esa región o país.
  Las ciudades con ese nombre exacto van primero, la más poblada antes; si
  no hay ninguna, una línea en stderr nombra la ciudad tomada. --place
  calcula una ejecución en la primera: su puesta de sol, su hora, su fecha;
  no se guarda nada. Una localidad que falta en los datos se da como LAT,LON
  o LAT,LON,ZONE en grados decimales con punto (1.29,103.85,Asia/Singapore);
  sin ZONE, según el reloj del sistema. --set-place guarda el lugar (Place,
  Latitude, Longitude, Time Zone) para todas las ejecuciones, y
  --set-place &apos;&apos; lo borra. Un lugar guardado conserva su propio reloj. Sin
  él, las horas son las de la ciudad de la zona horaria, como indica stderr.
  Un lugar que no se puede usar termina la ejecución con el estado 2.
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
        <translation>Calendarios (el ajuste &quot;Calendar&quot;, o --calendar para una ejecución):
  equinox  el predeterminado: Naw-Rúz y los Días Sagrados como los celebra el
           mundo bahá&apos;í desde 2015; desde 172 BE, cada año empieza el día del
           equinoccio de marzo en Teherán.
  fixed    Naw-Rúz el 21 de marzo de cada año, como se celebraba en Occidente
           antes de 2015; ambos coinciden en todos los días anteriores al
           21 de marzo de 2015.
  Los días de Naw-Rúz posteriores a 2064 los calcula este programa y son
  provisionales hasta que se publique una lista oficial; el calendario del
  equinoccio llega hasta el 20 de marzo de 2352, y el fijo hasta el final
  de 9999.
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
        <translation>Escrituras (ajustes &quot;Names&quot; y &quot;Digits&quot;, o --names y --digits por ejecución):
  latin    los nombres transliterados con su significado en inglés, cifras 0-9
           (el predeterminado)
  persian  los nombres en grafía persa con su significado en persa, cifras ۰-۹
  arabic   los nombres en grafía árabe con su significado en árabe, cifras ٠-٩
  La parte gregoriana de una fecha doble usa las mismas cifras, y su forma
  larga, el idioma de los nombres. El texto propio del patrón, el texto
  anterior y el texto posterior no se cambian nunca.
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
        <translation>El archivo de calendario (--ics):
  Sin años, este año badí&apos; y el siguiente. --timed da cada día desde la puesta
  de sol anterior hasta la suya propia en el lugar (guardado, --place o la
  ciudad de la zona horaria), cada hora de conmemoración como un evento de una
  hora y cada día del Ayuno de la salida a la puesta del sol; sin un lugar
  conocido, se niega. --remind 30m, 2h, 1d o 1d2h añade una alarma con esa
  antelación a cada evento (30 días como máximo); la de un evento de día
  completo se cuenta desde la puesta de sol de su víspera en el lugar (las
  18:00 donde no la hay). --only holy-days,feasts,ayyam-i-ha,fast (cualquiera
  de ellos) elige lo que contiene el archivo.
</translation>
    </message>
</context>
<context>
    <name>Indicator</name>
    <message>
        <source>cannot watch the clock (%1); a suspend or a change of the clock shows only at the next change of the day</source>
        <translation>no se puede vigilar el reloj (%1); una suspensión o un cambio del reloj solo se nota en el próximo cambio de día</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>Copiar la fecha</translation>
    </message>
    <message>
        <source>This month…</source>
        <translation>Este mes…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Iniciar con el escritorio</translation>
    </message>
    <message>
        <source>Start with the desktop: %1</source>
        <translation>Iniciar con el escritorio: %1</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1; commemorated %2</source>
        <translation>%1; se conmemora %2</translation>
    </message>
    <message>
        <source>the indicator is already running in this session</source>
        <translation>el indicador ya se está ejecutando en esta sesión</translation>
    </message>
    <message>
        <source>no panel shows indicators here: there is neither a system tray nor a StatusNotifierItem host</source>
        <translation>ningún panel muestra indicadores aquí: no hay bandeja del sistema ni anfitrión StatusNotifierItem</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>The Fast</source>
        <translation>El Ayuno</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>, %1</translation>
    </message>
    <message>
        <source>date</source>
        <translation>fecha</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>Badí&apos; date</source>
        <translation>fecha badí&apos;</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>salida</translation>
    </message>
    <message>
        <source>sunset</source>
        <translation>puesta</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>ayuno</translation>
    </message>
    <message>
        <source>* the Sun does not rise or set that day: the hours by the clock</source>
        <translation>* el Sol no sale o no se pone ese día: las horas según el reloj</translation>
    </message>
    <message>
        <source>* no place is known: the hours by the clock</source>
        <translation>* no se conoce ningún lugar: las horas según el reloj</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>at %1; hours on the clock of %2</source>
        <translation>en %1; horas según el reloj de %2</translation>
    </message>
    <message>
        <source>equinox</source>
        <translation>equinoccial</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fijo</translation>
    </message>
    <message>
        <source> (provisional)</source>
        <translation> (provisional)</translation>
    </message>
    <message>
        <source>%1 (%2) %3 BE, %4 calendar</source>
        <translation>%1 (%2) %3 EB, calendario %4</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>Cada día comienza con la puesta del sol de la víspera.</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>hacia las %1</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>a las %1</translation>
    </message>
    <message>
        <source> (%1 h %2 min after sunset)</source>
        <translation> (%1 h %2 min tras la puesta del sol)</translation>
    </message>
    <message>
        <source> (%1 standard time)</source>
        <translation> (%1 hora estándar)</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>provisional</translation>
    </message>
    <message>
        <source>until %1 (%2 days)</source>
        <translation>hasta el %1 (%2 días)</translation>
    </message>
    <message>
        <source>work suspended</source>
        <translation>se suspende el trabajo</translation>
    </message>
    <message>
        <source>commemorated %1</source>
        <translation>se conmemora %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>begins %1 %2</source>
        <translation>empieza %1 %2</translation>
    </message>
    <message>
        <source> (no sunset)</source>
        <translation> (sin puesta del sol)</translation>
    </message>
    <message>
        <source> (days marked provisional are computed by this program)</source>
        <translation> (los días marcados provisional los calcula este programa)</translation>
    </message>
    <message>
        <source>Hours %1</source>
        <translation>Horas %1</translation>
    </message>
    <message>
        <source>%1 of %2 BE, %3 calendar</source>
        <translation>%1 del año %2 EB, calendario %3</translation>
    </message>
    <message>
        <source> (computed by this program, provisional until officially published)</source>
        <translation> (calculado por este programa, provisional hasta su publicación oficial)</translation>
    </message>
    <message>
        <source>Holy Days</source>
        <translation>Días sagrados</translation>
    </message>
    <message>
        <source>Feasts</source>
        <translation>Fiestas</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation type="vanished">mañana</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>dentro de %1 días</translation>
    </message>
    <message>
        <source>Today: %1, a Holy Day%2</source>
        <translation>Hoy: %1, día sagrado%2</translation>
    </message>
    <message>
        <source> (work suspended)</source>
        <translation> (se suspende el trabajo)</translation>
    </message>
    <message>
        <source>Today: the %1</source>
        <translation>Hoy: %1</translation>
    </message>
    <message>
        <source>Today: day %1 of %2</source>
        <translation>Hoy: día %1 de %2</translation>
    </message>
    <message>
        <source>Today: day %1 of the Fast, sunrise %2, sunset %3%4</source>
        <translation>Hoy: día %1 del Ayuno, salida del sol %2, puesta %3%4</translation>
    </message>
    <message>
        <source> (by the clock)</source>
        <translation> (según el reloj)</translation>
    </message>
    <message>
        <source>%1, %2 BE, %3 calendar; %4 %5</source>
        <translation>%1, %2 EB, calendario %3; %4 %5</translation>
    </message>
    <message>
        <source>, after sunset</source>
        <translation>, tras la puesta del sol</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3 (%4), %5</source>
        <translation>Próximo: %1, %2 %3 (%4), %5</translation>
    </message>
    <message>
        <source> (no place known)</source>
        <translation> (ningún lugar conocido)</translation>
    </message>
    <message>
        <source> (sunrise)</source>
        <translation> (salida del sol)</translation>
    </message>
    <message>
        <source> (no sunrise)</source>
        <translation> (sin salida del sol)</translation>
    </message>
    <message>
        <source> (%1 h %2 min after 18:00, the Sun not setting)</source>
        <translation> (%1 h %2 min tras las 18:00, al no ponerse el Sol)</translation>
    </message>
    <message>
        <source> (%1 h %2 min after 18:00, no place being known)</source>
        <translation> (%1 h %2 min tras las 18:00, al no conocerse ningún lugar)</translation>
    </message>
    <message>
        <source>begins tonight at %1</source>
        <translation>empieza esta noche a las %1</translation>
    </message>
    <message>
        <source>begins tonight at %1, the Sun not setting</source>
        <translation>empieza esta noche a las %1, al no ponerse el Sol</translation>
    </message>
    <message>
        <source>begins tonight at %1, no place being known</source>
        <translation>empieza esta noche a las %1, al no conocerse ningún lugar</translation>
    </message>
    <message>
        <source>Commemorated %1</source>
        <translation>Se conmemora %1</translation>
    </message>
    <message>
        <source>, before sunset</source>
        <translation>, antes de la puesta del sol</translation>
    </message>
    <message>
        <source>, after 18:00, the Sun not setting</source>
        <translation>, tras las 18:00, al no ponerse el Sol</translation>
    </message>
    <message>
        <source>, after 18:00, no place being known</source>
        <translation>, tras las 18:00, al no conocerse ningún lugar</translation>
    </message>
    <message>
        <source>began at %1</source>
        <translation>empezó a las %1</translation>
    </message>
    <message>
        <source>began at %1, the Sun not setting</source>
        <translation>empezó a las %1, al no ponerse el Sol</translation>
    </message>
    <message>
        <source>began at %1, no place being known</source>
        <translation>empezó a las %1, al no conocerse ningún lugar</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>more than one preferences window may open: </source>
        <translation>puede abrirse más de una ventana de preferencias: </translation>
    </message>
    <message>
        <source>held by another process</source>
        <translation>lo tiene otro proceso</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <source>this process is out of file descriptors</source>
        <translation>este proceso se ha quedado sin descriptores de archivo</translation>
    </message>
    <message>
        <source>the system is out of file descriptors</source>
        <translation>el sistema se ha quedado sin descriptores de archivo</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>no se puede escuchar en %1: %2</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>no se puede bloquear %1: %2</translation>
    </message>
    <message>
        <source>the preferences window that holds %1 does not answer</source>
        <translation>la ventana de preferencias que tiene %1 no responde</translation>
    </message>
    <message>
        <source>the program&apos;s own folder is not known</source>
        <translation>se desconoce la carpeta del propio programa</translation>
    </message>
    <message>
        <source>the sound module cannot be opened</source>
        <translation>no se puede abrir el módulo de sonido</translation>
    </message>
    <message>
        <source>the sound module&apos;s entry point is null</source>
        <translation>el punto de entrada del módulo de sonido es nulo</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation>no se puede ejecutar %1: %2</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>cannot hand the text to wl-copy</source>
        <translation>no se puede pasar el texto a wl-copy</translation>
    </message>
    <message>
        <source>cannot run wl-copy</source>
        <translation>no se puede ejecutar wl-copy</translation>
    </message>
    <message>
        <source>could not hand the text to the clipboard server</source>
        <translation>no se pudo pasar el texto al servidor del portapapeles</translation>
    </message>
    <message>
        <source>orvadel-preferences is started by orvadel; use &quot;orvadel /s&quot;</source>
        <translation>orvadel-preferences lo inicia orvadel; use &quot;orvadel /s&quot;</translation>
    </message>
    <message>
        <source>Command-line option &quot;%1&quot; not recognised. Use &quot;/s&quot; to set preferences</source>
        <translation>Opción de línea de comandos &quot;%1&quot; no reconocida. Use &quot;/s&quot; para ajustar las preferencias</translation>
    </message>
    <message>
        <source>%1 is past the last day of the equinox calendar (%2); the date is given in the fixed calendar</source>
        <translation>%1 queda después del último día del calendario del equinoccio (%2); la fecha se da en el calendario fijo</translation>
    </message>
    <message>
        <source>cannot open the preferences: </source>
        <translation>no se pueden abrir las preferencias: </translation>
    </message>
    <message>
        <source>the sound module cannot be used, so the bell rang instead: </source>
        <translation>no se puede usar el módulo de sonido, así que sonó el timbre en su lugar: </translation>
    </message>
    <message>
        <source>the clock&apos;s date lies outside the years 1 to 9999 that the calendar covers</source>
        <translation>la fecha del reloj queda fuera de los años 1 a 9999 que abarca el calendario</translation>
    </message>
    <message>
        <source>the date is on the clipboard, but not on the primary selection: </source>
        <translation>la fecha está en el portapapeles, pero no en la selección primaria: </translation>
    </message>
    <message>
        <source>the date was not placed on the clipboard: </source>
        <translation>la fecha no se puso en el portapapeles: </translation>
    </message>
    <message>
        <source>could not make the pipes to the clipboard server</source>
        <translation>no se pudieron crear las tuberías al servidor del portapapeles</translation>
    </message>
    <message>
        <source>could not make an anonymous file for the text</source>
        <translation>no se pudo crear un archivo anónimo para el texto</translation>
    </message>
    <message>
        <source>could not start the clipboard server</source>
        <translation>no se pudo iniciar el servidor del portapapeles</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>falló la escritura</translation>
    </message>
    <message>
        <source>unrecognised option &quot;%1&quot;; did you mean %2? See &quot;orvadel --help&quot;</source>
        <translation>opción &quot;%1&quot; no reconocida; ¿quería decir %2? Véase &quot;orvadel --help&quot;</translation>
    </message>
    <message>
        <source>unrecognised argument &quot;%1&quot;; see &quot;orvadel --help&quot;, or &quot;orvadel /s&quot; for the preferences</source>
        <translation>argumento &quot;%1&quot; no reconocido; véase &quot;orvadel --help&quot;, u &quot;orvadel /s&quot; para las preferencias</translation>
    </message>
    <message>
        <source>%1: %2 BE lies past the last year of the %3 calendar (%4 BE)</source>
        <translation>%1: %2 BE es posterior al último año del calendario %3 (%4 BE)</translation>
    </message>
    <message>
        <source>the Badí&apos; date of %1 lies outside the calendar</source>
        <translation>la fecha Badí&apos; de %1 queda fuera del calendario</translation>
    </message>
    <message>
        <source>--at: the day of %1 lies outside the years 1 to 9999 that the calendar covers</source>
        <translation>--at: el día de %1 queda fuera de los años 1 a 9999 que abarca el calendario</translation>
    </message>
    <message>
        <source>the place module cannot be opened: %1</source>
        <translation>no se puede abrir el módulo de lugares: %1</translation>
    </message>
    <message>
        <source>the place module&apos;s city data cannot be read</source>
        <translation>no se pueden leer los datos de ciudades del módulo de lugares</translation>
    </message>
    <message>
        <source>--timed: no place is known; give --place NAME or choose a place in the preferences</source>
        <translation>--timed: no se conoce ningún lugar; indique --place NOMBRE o elija un lugar en las preferencias</translation>
    </message>
    <message>
        <source>the stored place is cleared: the hours are now those of the time zone&apos;s city</source>
        <translation>se ha borrado el lugar guardado: las horas son ahora las de la ciudad de la zona horaria</translation>
    </message>
    <message>
        <source>stored the place %1 (%2 %3, %4)</source>
        <translation>se ha guardado el lugar %1 (%2 %3, %4)</translation>
    </message>
    <message>
        <source>; no timed calendar file is written: store the place again with &quot;orvadel --set-place NAME&quot;, or give --place</source>
        <translation>; no se escribe ningún archivo de calendario con horas: vuelva a guardar el lugar con &quot;orvadel --set-place NAME&quot;, o indique --place</translation>
    </message>
    <message>
        <source>; using the time zone&apos;s place</source>
        <translation>; se usa el lugar de la zona horaria</translation>
    </message>
    <message>
        <source>it holds no local time types</source>
        <translation>no contiene ningún tipo de hora local</translation>
    </message>
    <message>
        <source>it holds no time zone abbreviations</source>
        <translation>no contiene ninguna abreviatura de zona horaria</translation>
    </message>
    <message>
        <source>its counts disagree</source>
        <translation>sus recuentos no concuerdan</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>está truncado</translation>
    </message>
    <message>
        <source>a change of the clocks names a local time type it does not hold</source>
        <translation>un cambio de hora nombra un tipo de hora local que no contiene</translation>
    </message>
    <message>
        <source>a local time type names an abbreviation it does not hold</source>
        <translation>un tipo de hora local nombra una abreviatura que no contiene</translation>
    </message>
    <message>
        <source>it is not a TZif file</source>
        <translation>no es un archivo TZif</translation>
    </message>
    <message>
        <source>its second header is not a TZif header</source>
        <translation>su segunda cabecera no es una cabecera TZif</translation>
    </message>
    <message>
        <source>it is not a regular file that can be read, of at most 256 KiB</source>
        <translation>no es un archivo normal legible de 256 KiB como máximo</translation>
    </message>
    <message>
        <source>the time zone file %1 is damaged (%2); the dates and hours are reckoned in UTC</source>
        <translation>el archivo de zona horaria %1 está dañado (%2); las fechas y horas se calculan en UTC</translation>
    </message>
    <message>
        <source>cannot open the month view: </source>
        <translation>no se puede abrir la vista del mes: </translation>
    </message>
    <message>
        <source>cannot start the indicator: </source>
        <translation>no se puede iniciar el indicador: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>memoria agotada</translation>
    </message>
    <message>
        <source>the calendar file module cannot be opened: %1</source>
        <translation>no se puede abrir el módulo del archivo de calendario: %1</translation>
    </message>
    <message>
        <source>the calendar file cannot be printed: %1</source>
        <translation>no se puede escribir el archivo de calendario: %1</translation>
    </message>
    <message>
        <source>orvadel-indicator takes no arguments; use &quot;orvadel --indicator&quot;</source>
        <translation>orvadel-indicator no admite argumentos; use &quot;orvadel --indicator&quot;</translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source> (provisional)</source>
        <translation> (provisional)</translation>
    </message>
    <message>
        <source>%1, a Holy Day (work suspended)%2</source>
        <translation>%1, día sagrado (se suspende el trabajo)%2</translation>
    </message>
    <message>
        <source>%1, a Holy Day%2</source>
        <translation>%1, día sagrado%2</translation>
    </message>
    <message>
        <source>Commemorated %1</source>
        <translation>Se conmemora %1</translation>
    </message>
    <message>
        <source>Day %1 of %2%3</source>
        <translation>Día %1 de %2%3</translation>
    </message>
    <message>
        <source>Day %1 of the Fast%2</source>
        <translation>Día %1 del Ayuno%2</translation>
    </message>
    <message>
        <source>Fasting from sunrise %1 to sunset %2%3</source>
        <translation>Ayuno desde la salida del sol a las %1 hasta la puesta a las %2%3</translation>
    </message>
    <message>
        <source> (by the clock)</source>
        <translation> (según el reloj)</translation>
    </message>
    <message>
        <source>%1 (%2) %3 BE</source>
        <translation>%1 (%2) %3 EB</translation>
    </message>
    <message>
        <source>%1 to %2, %3 calendar</source>
        <translation>%1 a %2, calendario %3</translation>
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
        <translation>El día %1</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Badí&apos; Month</source>
        <translation>Mes badí&apos;</translation>
    </message>
    <message>
        <source>Previous year (Ctrl+Page Up)</source>
        <translation>Año anterior (Ctrl+Re Pág)</translation>
    </message>
    <message>
        <source>Previous month (Page Up)</source>
        <translation>Mes anterior (Re Pág)</translation>
    </message>
    <message>
        <source>Next month (Page Down)</source>
        <translation>Mes siguiente (Av Pág)</translation>
    </message>
    <message>
        <source>Next year (Ctrl+Page Down)</source>
        <translation>Año siguiente (Ctrl+Av Pág)</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>Back to today (Ctrl+Home)</source>
        <translation>Volver a hoy (Ctrl+Inicio)</translation>
    </message>
    <message>
        <source>Holy Day</source>
        <translation>Día sagrado</translation>
    </message>
    <message>
        <source>Feast</source>
        <translation>Fiesta</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>Ayyám-i-Há</translation>
    </message>
    <message>
        <source>the Fast</source>
        <translation>el Ayuno</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>provisional</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>Cada día comienza con la puesta del sol de la víspera.</translation>
    </message>
    <message>
        <source>Hours %1</source>
        <translation>Horas %1</translation>
    </message>
    <message>
        <source>Enter or a double click puts the day&apos;s date on the clipboard.</source>
        <translation>Intro o un doble clic pone la fecha del día elegido en el portapapeles.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>The date could not be stamped: %1</source>
        <translation>No se pudo poner la fecha en el portapapeles: %1</translation>
    </message>
    <message>
        <source>--month-view: &quot;%1&quot; is not a Badí&apos; month of the form YEAR-MONTH (a year from 1, a month from 1 to 20)</source>
        <translation>--month-view: &quot;%1&quot; no es un mes Badí&apos; de la forma YEAR-MONTH (un año desde 1, un mes de 1 a 20)</translation>
    </message>
    <message>
        <source>the clock&apos;s date lies outside the calendar: no day is today</source>
        <translation>la fecha del reloj queda fuera del calendario: ningún día es hoy</translation>
    </message>
    <message>
        <source>cannot run %1</source>
        <translation>no se puede ejecutar %1</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source> (by the clock: the Sun does not rise or set there that day)</source>
        <translation> (según el reloj: el Sol no sale o no se pone allí ese día)</translation>
    </message>
    <message>
        <source> (by the clock: no place is known)</source>
        <translation> (según el reloj: no se conoce ningún lugar)</translation>
    </message>
    <message>
        <source>%1 begins at %2</source>
        <translation>%1 empieza a las %2</translation>
    </message>
    <message>
        <source>The Fast, day %1 of %2</source>
        <translation>El Ayuno, día %1 de %2</translation>
    </message>
    <message>
        <source>Sunrise at %1: the day&apos;s fast begins%2</source>
        <translation>Salida del sol a las %1: empieza el ayuno del día%2</translation>
    </message>
    <message>
        <source>Sunset at %1: the day&apos;s fast ends%2</source>
        <translation>Puesta del sol a las %1: termina el ayuno del día%2</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>dentro de %1 min</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>dentro de %1 h</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>dentro de %1 h %2 min</translation>
    </message>
    <message>
        <source>%1 begins at %2, %3</source>
        <translation>%1 empieza a las %2, %3</translation>
    </message>
    <message>
        <source>%1 begins tomorrow at %2</source>
        <translation>%1 empieza mañana a las %2</translation>
    </message>
    <message>
        <source>%1 begins on %2 at %3</source>
        <translation>%1 empieza el %2 a las %3</translation>
    </message>
    <message>
        <source>the record of notices given, %1, is refused (%2); it is taken as empty</source>
        <translation>se rechaza el registro de avisos dados, %1 (%2); se toma como vacío</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>ocupa más de %1 KiB</translation>
    </message>
    <message>
        <source>it cannot be read without waiting</source>
        <translation>no se puede leer sin esperar</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot; or does not end a line</source>
        <translation>no empieza por &quot;%1&quot; o no termina en fin de línea</translation>
    </message>
    <message>
        <source>line %1 is not an entry</source>
        <translation>la línea %1 no es una entrada</translation>
    </message>
    <message>
        <source>cannot write the record of notices given, %1: %2</source>
        <translation>no se puede escribir el registro de avisos dados, %1: %2</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>NoticesDialog</name>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>15 minutes before, and as it begins</source>
        <translation>15 minutos antes, y al empezar</translation>
    </message>
    <message>
        <source>1 hour before, and as it begins</source>
        <translation>1 hora antes, y al empezar</translation>
    </message>
    <message>
        <source>1 day before, and as it begins</source>
        <translation>1 día antes, y al empezar</translation>
    </message>
    <message>
        <source>As it begins</source>
        <translation>Al empezar</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Tell me when a &amp;Holy Day or a Feast begins:</source>
        <translation>Avisarme cuando empiece un &amp;Día Sagrado o una Fiesta:</translation>
    </message>
    <message>
        <source>During the &amp;Fast, at each sunrise and sunset too</source>
        <translation>Durante el &amp;Ayuno, también en cada salida y puesta del sol</translation>
    </message>
    <message>
        <source>Start the indicator &amp;with the desktop</source>
        <translation>Iniciar el indicador con el &amp;escritorio</translation>
    </message>
    <message>
        <source>The indicator shows today&apos;s date in the panel and gives the notices while it runs.</source>
        <translation>El indicador muestra la fecha de hoy en el panel y da los avisos mientras se ejecuta.</translation>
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
        <translation>Naw-Rúz y Fiesta de Bahá</translation>
    </message>
    <message>
        <source>First Day of Ridván</source>
        <translation>Primer día de Ridván</translation>
    </message>
    <message>
        <source>Ninth Day of Ridván</source>
        <translation>Noveno día de Ridván</translation>
    </message>
    <message>
        <source>Twelfth Day of Ridván</source>
        <translation>Duodécimo día de Ridván</translation>
    </message>
    <message>
        <source>Declaration of the Báb</source>
        <translation>Declaración del Báb</translation>
    </message>
    <message>
        <source>Ascension of Bahá&apos;u&apos;lláh</source>
        <translation>Ascensión de Bahá&apos;u&apos;lláh</translation>
    </message>
    <message>
        <source>Martyrdom of the Báb</source>
        <translation>Martirio del Báb</translation>
    </message>
    <message>
        <source>Birth of the Báb</source>
        <translation>Nacimiento del Báb</translation>
    </message>
    <message>
        <source>Birth of Bahá&apos;u&apos;lláh</source>
        <translation>Nacimiento de Bahá&apos;u&apos;lláh</translation>
    </message>
    <message>
        <source>Day of the Covenant</source>
        <translation>Día de la Alianza</translation>
    </message>
    <message>
        <source>Ascension of &apos;Abdu&apos;l-Bahá</source>
        <translation>Ascensión de &apos;Abdu&apos;l-Bahá</translation>
    </message>
    <message>
        <source>Feast of Bahá</source>
        <translation>Fiesta de Bahá</translation>
    </message>
    <message>
        <source>Feast of Jalál</source>
        <translation>Fiesta de Jalál</translation>
    </message>
    <message>
        <source>Feast of Jamál</source>
        <translation>Fiesta de Jamál</translation>
    </message>
    <message>
        <source>Feast of &apos;Azamat</source>
        <translation>Fiesta de &apos;Azamat</translation>
    </message>
    <message>
        <source>Feast of Núr</source>
        <translation>Fiesta de Núr</translation>
    </message>
    <message>
        <source>Feast of Rahmat</source>
        <translation>Fiesta de Rahmat</translation>
    </message>
    <message>
        <source>Feast of Kalimát</source>
        <translation>Fiesta de Kalimát</translation>
    </message>
    <message>
        <source>Feast of Kamál</source>
        <translation>Fiesta de Kamál</translation>
    </message>
    <message>
        <source>Feast of Asmá&apos;</source>
        <translation>Fiesta de Asmá&apos;</translation>
    </message>
    <message>
        <source>Feast of &apos;Izzat</source>
        <translation>Fiesta de &apos;Izzat</translation>
    </message>
    <message>
        <source>Feast of Mashíyyat</source>
        <translation>Fiesta de Mashíyyat</translation>
    </message>
    <message>
        <source>Feast of &apos;Ilm</source>
        <translation>Fiesta de &apos;Ilm</translation>
    </message>
    <message>
        <source>Feast of Qudrat</source>
        <translation>Fiesta de Qudrat</translation>
    </message>
    <message>
        <source>Feast of Qawl</source>
        <translation>Fiesta de Qawl</translation>
    </message>
    <message>
        <source>Feast of Masá&apos;il</source>
        <translation>Fiesta de Masá&apos;il</translation>
    </message>
    <message>
        <source>Feast of Sharaf</source>
        <translation>Fiesta de Sharaf</translation>
    </message>
    <message>
        <source>Feast of Sultán</source>
        <translation>Fiesta de Sultán</translation>
    </message>
    <message>
        <source>Feast of Mulk</source>
        <translation>Fiesta de Mulk</translation>
    </message>
    <message>
        <source>Feast of &apos;Alá</source>
        <translation>Fiesta de &apos;Alá</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>Ayyám-i-Há</translation>
    </message>
    <message>
        <source>The Fast</source>
        <translation>El Ayuno</translation>
    </message>
    <message>
        <source>about two hours after sunset on the evening before</source>
        <translation>unas dos horas después de la puesta del sol de la víspera</translation>
    </message>
    <message>
        <source>at 3 a.m., local standard time</source>
        <translation>a las 3 de la madrugada, hora estándar local</translation>
    </message>
    <message>
        <source>about noon, local standard time</source>
        <translation>hacia el mediodía, hora estándar local</translation>
    </message>
    <message>
        <source>at 1 a.m., local standard time</source>
        <translation>a la 1 de la madrugada, hora estándar local</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>show this help and exit</source>
        <translation>muestra esta ayuda y sale</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>muestra el nombre y la versión y sale</translation>
    </message>
    <message>
        <source>write the text to stdout: no clipboard, no sound</source>
        <translation>escribe en stdout: sin portapapeles ni sonido</translation>
    </message>
    <message>
        <source>use this civil date instead of today</source>
        <translation>usa esta fecha civil en lugar de hoy</translation>
    </message>
    <message>
        <source>use this local time instead of now</source>
        <translation>usa esta hora local en lugar de ahora</translation>
    </message>
    <message>
        <source>use this pattern for this run (nothing is stored)</source>
        <translation>usa este patrón en esta ejecución (no se guarda)</translation>
    </message>
    <message>
        <source>also place the text on the primary selection</source>
        <translation>pone el texto también en la selección primaria</translation>
    </message>
    <message>
        <source>fixed or equinox, for this run (see below)</source>
        <translation>fixed o equinox, en esta ejecución (véase abajo)</translation>
    </message>
    <message>
        <source>the Badí&apos; day begins at sunset, for this run</source>
        <translation>el día Badí&apos; empieza al ocaso, en esta ejecución</translation>
    </message>
    <message>
        <source>the Badí&apos; day is the civil day, for this run</source>
        <translation>el día Badí&apos; es el día civil, en esta ejecución</translation>
    </message>
    <message>
        <source>print the civil date of a Badí&apos; date</source>
        <translation>escribe la fecha civil de una fecha Badí&apos;</translation>
    </message>
    <message>
        <source>open the preferences window, as &quot;/s&quot; does</source>
        <translation>abre la ventana de preferencias, como &quot;/s&quot;</translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Holy Days (default: this year)</source>
        <translation>lista los Días Sagrados de un año Badí&apos; (o de este)</translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Feasts, Ayyám-i-Há and the Fast</source>
        <translation>lista Fiestas, Ayyám-i-Há y Ayuno de un año Badí&apos;</translation>
    </message>
    <message>
        <source>all of them for those years as iCalendar on stdout</source>
        <translation>todo ello, de esos años, como iCalendar en stdout</translation>
    </message>
    <message>
        <source>show a Badí&apos; month as a grid (default: this one)</source>
        <translation>muestra un mes Badí&apos; en cuadrícula (o el actual)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a Badí&apos; year</source>
        <translation>%1: &quot;%2&quot; no es un año Badí&apos;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; lies outside the Badí&apos; years of the calendar</source>
        <translation>%1: &quot;%2&quot; queda fuera de los años Badí&apos; del calendario</translation>
    </message>
    <message>
        <source>%1: there is no Badí&apos; year 0</source>
        <translation>%1: no existe el año Badí&apos; 0</translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; is not a Badí&apos; month of the form YEAR-MONTH</source>
        <translation>--month: &quot;%1&quot; no es un mes Badí&apos; de la forma YEAR-MONTH</translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation>--month: &quot;%1&quot; no tiene mes %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a range of Badí&apos; years FIRST:LAST</source>
        <translation>%1: &quot;%2&quot; no es un intervalo de años Badí&apos; FIRST:LAST</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ends before it begins</source>
        <translation>%1: &quot;%2&quot; termina antes de empezar</translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD</source>
        <translation>--date: %1 no es una fecha de la forma YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--date: %1 lies outside the years %2 to %3</source>
        <translation>--date: %1 queda fuera de los años %2 a %3</translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD: write the year with four digits</source>
        <translation>--date: %1 no es una fecha de la forma YYYY-MM-DD: escriba el año con cuatro cifras</translation>
    </message>
    <message>
        <source>--date: %1 is not a day of the calendar</source>
        <translation>--date: %1 no es un día del calendario</translation>
    </message>
    <message>
        <source>--at: %1 is not a local time of the form &apos;YYYY-MM-DD HH:MM&apos;</source>
        <translation>--at: %1 no es una hora local de la forma &apos;YYYY-MM-DD HH:MM&apos;</translation>
    </message>
    <message>
        <source>--at: %1 is not a time of day</source>
        <translation>--at: %1 no es una hora del día</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 is not a Badí&apos; date of the form YEAR-MONTH-DAY</source>
        <translation>--to-gregorian: %1 no es una fecha Badí&apos; de la forma YEAR-MONTH-DAY</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation>--to-gregorian: %1 no tiene mes %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no day %2</source>
        <translation>--to-gregorian: %1 no tiene día %2</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies outside the civil years %2 to %3</source>
        <translation>--to-gregorian: %1 queda fuera de los años civiles %2 a %3</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no year 0 (1 BE began in 1844; -1 is the year before it)</source>
        <translation>--to-gregorian: %1 no tiene año 0 (1 BE empezó en 1844; -1 es el año anterior)</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies past the last day of the equinox calendar (%2 BE)</source>
        <translation>--to-gregorian: %1 queda después del último día del calendario del equinoccio (%2 BE)</translation>
    </message>
    <message>
        <source>%1 cannot be used together</source>
        <translation>%1 no se pueden usar juntas</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>--%1 cannot be used with %2</source>
        <translation>--%1 no se puede usar con %2</translation>
    </message>
    <message>
        <source>%1: one Badí&apos; year, not a range</source>
        <translation>%1: un solo año Badí&apos;, no un intervalo</translation>
    </message>
    <message>
        <source>--date and --at cannot be used together</source>
        <translation>--date y --at no se pueden usar juntas</translation>
    </message>
    <message>
        <source>--sunset and --no-sunset cannot be used together</source>
        <translation>--sunset y --no-sunset no se pueden usar juntas</translation>
    </message>
    <message>
        <source>--calendar: &quot;%1&quot; is neither fixed nor equinox</source>
        <translation>--calendar: &quot;%1&quot; no es ni fixed ni equinox</translation>
    </message>
    <message>
        <source>%1: %2 BE lies before 1 BE, the first year of the Badí&apos; era (1844)</source>
        <translation>%1: %2 BE es anterior a 1 BE, el primer año de la era Badí&apos; (1844)</translation>
    </message>
    <message>
        <source>list up to ten cities called NAME, with their zones</source>
        <translation>lista hasta diez ciudades llamadas NAME y su zona</translation>
    </message>
    <message>
        <source>list the Fast&apos;s days with sunrise and sunset here</source>
        <translation>los días del Ayuno con salida y puesta del sol aquí</translation>
    </message>
    <message>
        <source>what today is and the next Holy Day or Feast</source>
        <translation>qué es hoy y el próximo Día Sagrado o Fiesta</translation>
    </message>
    <message>
        <source>with --ics: sunset to sunset here, with the hours</source>
        <translation>con --ics: de puesta a puesta de sol aquí, con horas</translation>
    </message>
    <message>
        <source>with --ics: an alarm that long before (30m, 1d2h)</source>
        <translation>con --ics: una alarma con esa antelación (30m, 1d2h)</translation>
    </message>
    <message>
        <source>--remind: &quot;%1&quot; is not a duration such as 30m, 2h, 1d or 1d2h</source>
        <translation>--remind: &quot;%1&quot; no es una duración como 30m, 2h, 1d o 1d2h</translation>
    </message>
    <message>
        <source>--remind: &quot;%1&quot; is not between 1 minute and 30 days</source>
        <translation>--remind: &quot;%1&quot; no está entre 1 minuto y 30 días</translation>
    </message>
    <message>
        <source>--%1 goes with --ics only</source>
        <translation>--%1 solo va con --ics</translation>
    </message>
    <message>
        <source>reckon this run at a city or at coordinates</source>
        <translation>calcula esta ejecución en una ciudad o coordenadas</translation>
    </message>
    <message>
        <source>store the place for every run (&apos;&apos; clears it)</source>
        <translation>guarda el lugar para cada ejecución (&apos;&apos; lo borra)</translation>
    </message>
    <message>
        <source>latin, persian or arabic names, for this run</source>
        <translation>nombres latin, persian o arabic, en esta ejecución</translation>
    </message>
    <message>
        <source>latin, persian or arabic digits, for this run</source>
        <translation>cifras latin, persian o arabic, en esta ejecución</translation>
    </message>
    <message>
        <source>with --ics: only holy-days,feasts,ayyam-i-ha,fast</source>
        <translation>con --ics: solo holy-days,feasts,ayyam-i-ha,fast</translation>
    </message>
    <message>
        <source>--only: &quot;%1&quot; is not holy-days, feasts, ayyam-i-ha nor fast</source>
        <translation>--only: &quot;%1&quot; no es ni holy-days, ni feasts, ni ayyam-i-ha, ni fast</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is neither latin, persian nor arabic</source>
        <translation>--%1: &quot;%2&quot; no es ni latin, ni persian, ni arabic</translation>
    </message>
    <message>
        <source>show a Badí&apos; month in a window, to stamp its days</source>
        <translation>muestra un mes Badí&apos; en ventana para copiar sus días</translation>
    </message>
    <message>
        <source>show today in the panel, to stamp and open the month</source>
        <translation>muestra hoy en el panel, para copiar y abrir el mes</translation>
    </message>
</context>
<context>
    <name>PlaceChooser</name>
    <message>
        <source>Choose the place</source>
        <translation>Elegir el lugar</translation>
    </message>
    <message>
        <source>&amp;City (&quot;Name&quot;, or &quot;Name, Country&quot;):</source>
        <translation>&amp;Ciudad (&quot;Nombre&quot; o &quot;Nombre, País&quot;):</translation>
    </message>
    <message>
        <source>C&amp;hoose</source>
        <translation>&amp;Elegir</translation>
    </message>
    <message>
        <source>No city can be looked up: the place module is missing.</source>
        <translation>No se puede buscar ninguna ciudad: falta el módulo de lugares.</translation>
    </message>
    <message>
        <source>Type at least two letters of a city&apos;s name.</source>
        <translation>Escriba al menos dos letras del nombre de una ciudad.</translation>
    </message>
    <message>
        <source>No city of that name.</source>
        <translation>Ninguna ciudad con ese nombre.</translation>
    </message>
    <message>
        <source>Cities that match: %1</source>
        <translation>Ciudades que coinciden: %1</translation>
    </message>
    <message>
        <source>A town that is not listed: its latitude and longitude in degrees, north and east positive, and its time zone if not this computer&apos;s, as &quot;1.29,103.85&quot; or &quot;1.29,103.85,Asia/Singapore&quot;.</source>
        <translation>Una localidad que no está en la lista: su latitud y su longitud en grados, norte y este positivos, y su zona horaria si no es la de este equipo, como &quot;1.29,103.85&quot; o &quot;1.29,103.85,Asia/Singapore&quot;.</translation>
    </message>
    <message>
        <source>Latitude and longitude in degrees with a dot, as &quot;1.29,103.85&quot;, optionally followed by &quot;,&quot; and a time zone.</source>
        <translation>Latitud y longitud en grados con punto, como &quot;1.29,103.85&quot;, seguidas si se quiere de &quot;,&quot; y una zona horaria.</translation>
    </message>
    <message>
        <source>This system does not know the time zone %1.</source>
        <translation>Este sistema no conoce la zona horaria %1.</translation>
    </message>
    <message>
        <source>Latitude %1, longitude %2 (%3)</source>
        <translation>Latitud %1, longitud %2 (%3)</translation>
    </message>
    <message>
        <source>The place at these coordinates, on the clock of %1.</source>
        <translation>El lugar en estas coordenadas, según el reloj de %1.</translation>
    </message>
    <message>
        <source>The place at these coordinates, on this computer&apos;s clock, %1.</source>
        <translation>El lugar en estas coordenadas, según el reloj de este equipo, %1.</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>a place&apos;s name of %1 characters is longer than any city&apos;s (%2 at most)</source>
        <translation>un nombre de lugar de %1 caracteres es más largo que el de cualquier ciudad (%2 como máximo)</translation>
    </message>
    <message>
        <source>the place&apos;s name is empty</source>
        <translation>el nombre del lugar está vacío</translation>
    </message>
    <message>
        <source>%1 keeps the time zone &quot;%2&quot;, which this system does not know</source>
        <translation>%1 usa la zona horaria &quot;%2&quot;, que este sistema no conoce</translation>
    </message>
    <message>
        <source>%1, the city of the time zone %2, %3</source>
        <translation>%1, la ciudad de la zona horaria %2, %3</translation>
    </message>
    <message>
        <source>no city is called exactly &quot;%1&quot;; using %2 (%3)</source>
        <translation>ninguna ciudad se llama exactamente &quot;%1&quot;; se usa %2 (%3)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a place by numbers; %2</source>
        <translation>&quot;%1&quot; no es un lugar dado en números; %2</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not one this system knows; give the place&apos;s zone as the third part, LAT,LON,ZONE</source>
        <translation>este sistema no conoce la zona horaria &quot;%1&quot;; indique la zona del lugar como tercera parte, LAT,LON,ZONE</translation>
    </message>
    <message>
        <source>no city can be looked up by name without the place data; %1</source>
        <translation>no se puede buscar ninguna ciudad por su nombre sin los datos de lugares; %1</translation>
    </message>
    <message>
        <source>a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees (&quot;51.5074,-0.1278,Europe/London&quot;)</source>
        <translation>una localidad que falta en los datos puede darse como LAT,LON o LAT,LON,ZONE en grados decimales (&quot;51.5074,-0.1278,Europe/London&quot;)</translation>
    </message>
    <message>
        <source>the place&apos;s name is not valid UTF-8 text</source>
        <translation>el nombre del lugar no es texto UTF-8 válido</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>el nombre del lugar contiene caracteres de control</translation>
    </message>
    <message>
        <source>no city called &quot;%1&quot; is known; did you mean %2? Or: %3</source>
        <translation>no se conoce ninguna ciudad llamada &quot;%1&quot;; ¿quería decir %2? O bien: %3</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>no city called &quot;%1&quot; is known (&quot;orvadel --places NAME&quot; lists the cities of a name); %2</source>
        <translation>no se conoce ninguna ciudad llamada &quot;%1&quot; (&quot;orvadel --places NAME&quot; lista las ciudades de un nombre); %2</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than 4 MiB, far more than settings take</source>
        <translation>ocupa más de 4 MiB, mucho más de lo que ocupan unos ajustes</translation>
    </message>
    <message>
        <source>no home folder is known (HOME is not set and the password database names none)</source>
        <translation>no se conoce ninguna carpeta personal (HOME no está definida y la base de datos de contraseñas no nombra ninguna)</translation>
    </message>
    <message>
        <source>a folder stands where the file should be</source>
        <translation>hay una carpeta donde debería estar el archivo</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>es una FIFO, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>es un socket, no un archivo normal</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it holds a serialized Qt value (@Variant), which Orvadel never writes</source>
        <translation>contiene un valor Qt serializado (@Variant), que Orvadel nunca escribe</translation>
    </message>
    <message>
        <source>reading it would wait for more: it is not an ordinary file</source>
        <translation>leerlo se quedaría esperando más: no es un archivo corriente</translation>
    </message>
    <message>
        <source>another program holds the settings: their lock file %1 was still taken after 2 seconds</source>
        <translation>otro programa tiene los ajustes: su archivo de bloqueo %1 seguía ocupado tras 2 segundos</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>the file is a symbolic link to %1, whose folder %2 does not exist</source>
        <translation>el archivo es un enlace simbólico a %1, cuya carpeta %2 no existe</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and could not be made</source>
        <translation>la carpeta %1 no existe y no se pudo crear</translation>
    </message>
    <message>
        <source>the file system that holds %1 is read-only</source>
        <translation>el sistema de archivos que contiene %1 es de solo lectura</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>la carpeta %1 es de solo lectura</translation>
    </message>
    <message>
        <source>the file could not be written (is the disk full?)</source>
        <translation>no se pudo escribir el archivo (¿está lleno el disco?)</translation>
    </message>
    <message>
        <source>some lines are not valid</source>
        <translation>algunas líneas no son válidas</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither %4; using %5</source>
        <translation>el ajuste &quot;%1&quot; de %2 vale &quot;%3&quot;, que no es %4; se usa %5</translation>
    </message>
    <message>
        <source>True, False nor a number</source>
        <translation>ni True, ni False, ni un número</translation>
    </message>
    <message>
        <source>cannot read the settings in %1: %2; using the defaults</source>
        <translation>no se pueden leer los ajustes de %1: %2; se usan los valores predeterminados</translation>
    </message>
    <message>
        <source>cannot read all of the settings in %1: %2; using the values that could be read</source>
        <translation>no se pueden leer todos los ajustes de %1: %2; se usan los valores que se pudieron leer</translation>
    </message>
    <message>
        <source>Fixed nor Equinox</source>
        <translation>ni Fixed ni Equinox</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither True, False nor a number; using False</source>
        <translation>el ajuste &quot;%1&quot; de %2 vale &quot;%3&quot;, que no es ni True, ni False, ni un número; se usa False</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is %4; using the time zone&apos;s place</source>
        <translation>el ajuste &quot;%1&quot; de %2 vale &quot;%3&quot;: %4; se usa el lugar de la zona horaria</translation>
    </message>
    <message>
        <source>not a number of degrees from -90 to 90</source>
        <translation>no es un número de grados de -90 a 90</translation>
    </message>
    <message>
        <source>not a number of degrees from -180 to 180</source>
        <translation>no es un número de grados de -180 a 180</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; has no place in tzdata&apos;s zone tables, so the Badí&apos; day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset</source>
        <translation>la zona horaria &quot;%1&quot; no tiene lugar en las tablas de zonas de tzdata, así que el día Badí&apos; empieza a las 18:00; ponga &quot;%2&quot; y &quot;%3&quot; en %4 para empezarlo al ocaso</translation>
    </message>
    <message>
        <source>no known place</source>
        <translation>ningún lugar conocido</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is %4</source>
        <translation>el ajuste &quot;%1&quot; de %2 vale &quot;%3&quot;: %4</translation>
    </message>
    <message>
        <source>not a time zone this system knows</source>
        <translation>no es una zona horaria que este sistema conozca</translation>
    </message>
    <message>
        <source>empty, and no zone near the place is known</source>
        <translation>está vacío y no se conoce ninguna zona horaria cerca del lugar</translation>
    </message>
    <message>
        <source>no place is chosen, so the hours are those of %1, the city of the time zone %2; choose yours with &quot;orvadel --set-place NAME&quot; or in the preferences (orvadel /s)</source>
        <translation>no hay ningún lugar elegido, así que las horas son las de %1, la ciudad de la zona horaria %2; elija el suyo con &quot;orvadel --set-place NAME&quot; o en las preferencias (orvadel /s)</translation>
    </message>
    <message>
        <source>Latin, Persian nor Arabic</source>
        <translation>ni Latin, ni Persian, ni Arabic</translation>
    </message>
    <message>
        <source>Off, At Start, 15 Minutes, 1 Hour nor 1 Day</source>
        <translation>ni Off, ni At Start, ni 15 Minutes, ni 1 Hour, ni 1 Day</translation>
    </message>
</context>
<context>
    <name>Weekdays</name>
    <message>
        <source>Sun</source>
        <translation>dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sáb</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Set Date Preferences</source>
        <translation>Preferencias de fecha</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Watch example above to see how choices affect default text to be sent to clipboard.</source>
        <translation>El ejemplo de arriba muestra el texto que se enviará al portapapeles.</translation>
    </message>
    <message>
        <source>Preceding text:</source>
        <translation>Texto anterior:</translation>
    </message>
    <message>
        <source>Select Bahá&apos;í date format from list:</source>
        <translation>Elija el formato de fecha bahá&apos;í:</translation>
    </message>
    <message>
        <source>Following text:</source>
        <translation>Texto posterior:</translation>
    </message>
    <message>
        <source>No Voice beep only</source>
        <translation>Solo pitido</translation>
    </message>
    <message>
        <source>Use a Dual Date Format</source>
        <translation>Formato de fecha doble</translation>
    </message>
    <message>
        <source>Date Order</source>
        <translation>Primera fecha</translation>
    </message>
    <message>
        <source>Gregorian First</source>
        <translation>Gregoriana</translation>
    </message>
    <message>
        <source>Bahá&apos;í First</source>
        <translation>Bahá&apos;í</translation>
    </message>
    <message>
        <source>Gregorian Format</source>
        <translation>Formato gregoriano</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>Fecha corta</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>Fecha larga</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>&amp;Guardar y salir</translation>
    </message>
    <message>
        <source>Day begins at sunset</source>
        <translation>El día empieza al ocaso</translation>
    </message>
    <message>
        <source>The time zone %1 has no known place, so the day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset.</source>
        <translation>La zona horaria %1 no tiene un lugar conocido, así que el día empieza a las 18:00; ponga &quot;%2&quot; y &quot;%3&quot; en %4 para empezarlo al ocaso.</translation>
    </message>
    <message>
        <source>%1: sunset today %2</source>
        <translation>%1: el sol se pone hoy a las %2</translation>
    </message>
    <message>
        <source>%1: no sunset today, the day begins at %2</source>
        <translation>%1: hoy no se pone el sol, el día empieza a las %2</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1: %2.</source>
        <translation>No se pudieron guardar las preferencias en %1: %2.</translation>
    </message>
    <message>
        <source>d Arabic_Month Year</source>
        <translation>d Mes_árabe Año</translation>
    </message>
    <message>
        <source>d English_Month Year</source>
        <translation>d Mes_inglés Año</translation>
    </message>
    <message>
        <source>d/m/Year (e.g., 7/6/155 BE)</source>
        <translation>d/m/Año (p. ej., 7/6/155 BE)</translation>
    </message>
    <message>
        <source>dd/mm/Year (e.g., 07/06/155 BE)</source>
        <translation>dd/mm/Año (p. ej., 07/06/155 BE)</translation>
    </message>
    <message>
        <source>d Arabic(English)_Month Year</source>
        <translation>d Mes_árabe(inglés) Año</translation>
    </message>
    <message>
        <source>Arabic_Day, m Year</source>
        <translation>Día_árabe, m Año</translation>
    </message>
    <message>
        <source>English_Day, m Year</source>
        <translation>Día_inglés, m Año</translation>
    </message>
    <message>
        <source>Arabic(English)_Day Arabic(English)_Month Year</source>
        <translation>Día_árabe(inglés) Mes_árabe(inglés) Año</translation>
    </message>
    <message>
        <source>Arabic_Day d, Arabic_Month Year</source>
        <translation>Día_árabe d, Mes_árabe Año</translation>
    </message>
    <message>
        <source>English_Day d, English_Month Year</source>
        <translation>Día_inglés d, Mes_inglés Año</translation>
    </message>
    <message>
        <source>Arabic_Day, m Arabic_Month Year</source>
        <translation>Día_árabe, m Mes_árabe Año</translation>
    </message>
    <message>
        <source>English_Day, m English_Month Year</source>
        <translation>Día_inglés, m Mes_inglés Año</translation>
    </message>
    <message>
        <source>Choose the place…</source>
        <translation>Elegir el lugar…</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>&amp;Elegir…</translation>
    </message>
    <message>
        <source>To choose the place, press &quot;Choose…&quot; below, or right-click here.</source>
        <translation>Para elegir el lugar, pulse &quot;Elegir…&quot; abajo, o haga clic derecho aquí.</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>Lugar: %1</translation>
    </message>
    <message>
        <source>Place: %1 (%2)</source>
        <translation>Lugar: %1 (%2)</translation>
    </message>
    <message>
        <source>Place: the city of the time zone %1</source>
        <translation>Lugar: la ciudad de la zona horaria %1</translation>
    </message>
    <message>
        <source>Place: none known in the time zone %1, the day begins at 18:00</source>
        <translation>Lugar: ninguno conocido en la zona horaria %1, el día empieza a las 18:00</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persa</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>Latino</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>Cifras:</translation>
    </message>
    <message>
        <source>Holy Days as kept since 2015</source>
        <translation>Días Sagrados del uso actual</translation>
    </message>
    <message>
        <source>Naw-Rúz and the Holy Days as the Bahá&apos;í world has kept them since 2015: from 172 BE each year begins on the day of the March equinox at Tehran. Untick for the calendar kept in the West before then, Naw-Rúz always on 21 March.</source>
        <translation>Naw-Rúz y los Días Sagrados como los celebra el mundo bahá&apos;í desde 2015: desde 172 BE, cada año empieza el día del equinoccio de marzo en Teherán. Desmárquelo para usar el calendario que se seguía antes en Occidente, con Naw-Rúz siempre el 21 de marzo.</translation>
    </message>
    <message>
        <source>&amp;Notices…</source>
        <translation>&amp;Avisos…</translation>
    </message>
    <message>
        <source>When the indicator tells of a Holy Day or a Feast, and whether it starts with the desktop.</source>
        <translation>Cuándo avisa el indicador de un Día Sagrado o una Fiesta, y si se inicia con el escritorio.</translation>
    </message>
</context>
</TS>
