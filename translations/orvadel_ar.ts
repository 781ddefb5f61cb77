<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>Autostart</name>
    <message>
        <source>no home folder is known, so there is no autostart folder to write to</source>
        <translation>لا يُعرف مجلد منزلي، لذا لا يوجد مجلد تشغيل تلقائي للكتابة فيه</translation>
    </message>
</context>
<context>
    <name>Badí&apos; month meanings</name>
    <message>
        <source>Splendor</source>
        <translation>الضياء</translation>
    </message>
    <message>
        <source>Glory</source>
        <translation>المجد</translation>
    </message>
    <message>
        <source>Beauty</source>
        <translation>الحسن</translation>
    </message>
    <message>
        <source>Grandeur</source>
        <translation>الكبرياء</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>الضوء</translation>
    </message>
    <message>
        <source>Mercy</source>
        <translation>الرأفة</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>الأقوال</translation>
    </message>
    <message>
        <source>Perfection</source>
        <translation>التمام</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>التسميات</translation>
    </message>
    <message>
        <source>Might</source>
        <translation>المنعة</translation>
    </message>
    <message>
        <source>Will</source>
        <translation>الإرادة</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>المعرفة</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>الاقتدار</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>الكلام</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>الأسئلة</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>الكرامة</translation>
    </message>
    <message>
        <source>Sovereignty</source>
        <translation>السيادة</translation>
    </message>
    <message>
        <source>Dominion</source>
        <translation>الحكم</translation>
    </message>
    <message>
        <source>Intercalary</source>
        <translation>الأيام الزائدة</translation>
    </message>
    <message>
        <source>Loftiness</source>
        <translation>السمو</translation>
    </message>
</context>
<context>
    <name>Badí&apos; months</name>
    <message>
        <source>Bahá</source>
        <translation>بهاء</translation>
    </message>
    <message>
        <source>Jalál</source>
        <translation>جلال</translation>
    </message>
    <message>
        <source>Jamál</source>
        <translation>جمال</translation>
    </message>
    <message>
        <source>&apos;Azamat</source>
        <translation>عظمة</translation>
    </message>
    <message>
        <source>Núr</source>
        <translation>نور</translation>
    </message>
    <message>
        <source>Rahmat</source>
        <translation>رحمة</translation>
    </message>
    <message>
        <source>Kalimát</source>
        <translation>كلمات</translation>
    </message>
    <message>
        <source>Kamál</source>
        <translation>كمال</translation>
    </message>
    <message>
        <source>Asmá&apos;</source>
        <translation>أسماء</translation>
    </message>
    <message>
        <source>&apos;Izzat</source>
        <translation>عزة</translation>
    </message>
    <message>
        <source>Mashíyyat</source>
        <translation>مشيئة</translation>
    </message>
    <message>
        <source>&apos;Ilm</source>
        <translation>علم</translation>
    </message>
    <message>
        <source>Qudrat</source>
        <translation>قدرة</translation>
    </message>
    <message>
        <source>Qawl</source>
        <translation>قول</translation>
    </message>
    <message>
        <source>Masá&apos;il</source>
        <translation>مسائل</translation>
    </message>
    <message>
        <source>Sharaf</source>
        <translation>شرف</translation>
    </message>
    <message>
        <source>Sultán</source>
        <translation>سلطان</translation>
    </message>
    <message>
        <source>Mulk</source>
        <translation>ملك</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>أيام الهاء</translation>
    </message>
    <message>
        <source>&apos;Alá</source>
        <translation>علاء</translation>
    </message>
</context>
<context>
    <name>Badí&apos; weekdays</name>
    <message>
        <source>Jamál</source>
        <translation>جمال</translation>
    </message>
    <message>
        <source>Kamál</source>
        <translation>كمال</translation>
    </message>
    <message>
        <source>Fidál</source>
        <translation>فضال</translation>
    </message>
    <message>
        <source>&apos;Idál</source>
        <translation>عدال</translation>
    </message>
    <message>
        <source>Istijlál</source>
        <translation>استجلال</translation>
    </message>
    <message>
        <source>Istiqlál</source>
        <translation>استقلال</translation>
    </message>
    <message>
        <source>Jalál</source>
        <translation>جلال</translation>
    </message>
</context>
<context>
    <name>Calendar file</name>
    <message>
        <source>Bahá&apos;í Holy Days and Feasts</source>
        <translation>الأيام المحرّمة والضيافات البهائية</translation>
    </message>
    <message>
        <source>(%1 calendar).</source>
        <translation>(التقويم ⁨%1⁩).</translation>
    </message>
    <message>
        <source>%1 BE</source>
        <translation>⁨%1⁩ بديع</translation>
    </message>
    <message>
        <source>%1 BE to %2 BE</source>
        <translation>من ⁨%1⁩ بديع إلى ⁨%2⁩ بديع</translation>
    </message>
    <message>
        <source>Begins at sunset on the evening before.</source>
        <translation>يبدأ عند غروب الشمس في الليلة السابقة.</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>يبدأ كل يوم عند غروب الشمس في الليلة السابقة.</translation>
    </message>
    <message>
        <source>Work suspended.</source>
        <translation>يُعطَّل فيه العمل.</translation>
    </message>
    <message>
        <source>Work not suspended.</source>
        <translation>لا يُعطَّل فيه العمل.</translation>
    </message>
    <message>
        <source>Commemorated %1.</source>
        <translation>يُحتفل بذكراه ⁨%1⁩.</translation>
    </message>
    <message>
        <source>Computed by Orvadel; provisional until officially published.</source>
        <translation>حسبه Orvadel؛ مؤقت حتى يُنشر رسميًا.</translation>
    </message>
    <message>
        <source>Commemoration of the %1</source>
        <translation>ذكرى ⁨%1⁩</translation>
    </message>
    <message>
        <source>Day %1 of the Fast</source>
        <translation>اليوم ⁨%1⁩ من الصيام</translation>
    </message>
    <message>
        <source>Fasting from sunrise to sunset.</source>
        <translation>الصيام من شروق الشمس إلى غروبها.</translation>
    </message>
    <message>
        <source>Begins at 18:00 on the evening before, the Sun not setting there.</source>
        <translation>يبدأ في الساعة 18:00 في الليلة السابقة، إذ لا تغرب الشمس هناك.</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before, or at 18:00 where the Sun does not set.</source>
        <translation>يبدأ كل يوم عند غروب الشمس في الليلة السابقة، أو في الساعة 18:00 حيث لا تغرب الشمس.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>wl-copy did not answer in time</source>
        <translation>لم يستجب wl-copy في الوقت المحدد</translation>
    </message>
    <message>
        <source>wl-copy could not set the Wayland clipboard</source>
        <translation>تعذّر على wl-copy ضبط حافظة Wayland</translation>
    </message>
    <message>
        <source>no X display, and wl-copy (from wl-clipboard) is not installed to set the Wayland clipboard</source>
        <translation>لا توجد شاشة X، و wl-copy (من wl-clipboard) غير مثبّت لضبط حافظة Wayland</translation>
    </message>
    <message>
        <source>the clipboard server did not answer in time</source>
        <translation>لم يستجب خادم الحافظة في الوقت المحدد</translation>
    </message>
    <message>
        <source>the clipboard server stopped reporting before it said whether it took the clipboard</source>
        <translation>توقف خادم الحافظة عن الإبلاغ قبل أن يذكر هل أخذ الحافظة أم لا</translation>
    </message>
    <message>
        <source>the X display %1 gave the clipboard server no timestamp in time</source>
        <translation>لم تعطِ شاشة X ⁨%1⁩ خادمَ الحافظة طابعًا زمنيًا في الوقت المحدد</translation>
    </message>
    <message>
        <source>the clipboard could not be taken</source>
        <translation>تعذّر أخذ الحافظة</translation>
    </message>
    <message>
        <source>the clipboard server said something not understood (byte %1)</source>
        <translation>قال خادم الحافظة شيئًا غير مفهوم (البايت ⁨%1⁩)</translation>
    </message>
    <message>
        <source>could not find the clipboard server: the program&apos;s folder is unknown</source>
        <translation>تعذّر العثور على خادم الحافظة: مجلد البرنامج غير معروف</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>لا توجد شاشة: لم يُضبط DISPLAY ولا WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the X display %1 did not answer within %2 seconds</source>
        <translation>لم تستجب شاشة X ⁨%1⁩ خلال ⁨%2⁩ ثانية</translation>
    </message>
    <message>
        <source>the X display %1 refused the connection: no X server is there, or it does not let this user in (XAUTHORITY)</source>
        <translation>رفضت شاشة X ⁨%1⁩ الاتصال: لا يوجد خادم X هناك، أو لا يسمح لهذا المستخدم بالدخول (XAUTHORITY)</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not name an X display and screen</source>
        <translation>DISPLAY=⁨%1⁩ لا يسمّي شاشة X ورقم شاشة</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>لا توجد شاشة X: لم يُضبط DISPLAY</translation>
    </message>
    <message>
        <source>cannot check the X display %1: no pipe</source>
        <translation>لا يمكن فحص شاشة X ⁨%1⁩: لا يوجد أنبوب</translation>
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
        <translation>الاستخدام: orvadel [OPTION]...
           ⁦orvadel /s⁩
يضع تاريخ Badí&apos; لليوم في الحافظة، بالصيغة المضبوطة في التفضيلات، ويؤكد ذلك
بنغمة أو بالجرس. &quot;⁦/s⁩&quot; يفتح نافذة التفضيلات.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>الخيارات:</translation>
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
        <translation>رموز النمط (يُنسخ أي حرف آخر كما هو):
  d     يوم الشهر                 dd    الشيء نفسه، برقمين
  ddda  اسم اليوم بالعربية        ddde  اسم اليوم بالإنجليزية
  dddd  اسم اليوم، عربي (إنجليزي)
  m     رقم الشهر                 mm    الشيء نفسه، برقمين
  mmma  اسم الشهر بالعربية        mmme  اسم الشهر بالإنجليزية
  mmmm  اسم الشهر، عربي (إنجليزي)
  y     سنة العصر البهائي
النمط الفارغ يعني &quot;d mmmm, y BE&quot;.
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
        <translation>الأيام المباركة والضيافات (⁦--holy-days⁩، ⁦--feasts⁩، ⁦--ics⁩، ⁦--month⁩):
  YEAR سنة Badí&apos; (بدأت 183 BE في مارس 2026)؛ ويُطبَّق ⁦--calendar⁩. يضع التقويم
  الثابت الأيام المباركة في التواريخ المدنية المتبعة في الغرب؛ وتقويم الاعتدال
  في تواريخها بتقويم Badí&apos;، والمولدين المباركين حسب الهلال الجديد. ومولداه
  المباركان بعد 2064 (221 BE) يحسبهما هذا البرنامج وهما مؤقتان حتى تُنشر قائمة
  رسمية. يبدأ كل يوم عند غروب الشمس في مساء اليوم السابق لتاريخه. يكتب ⁦--ics⁩ كل
  يوم مبارك وضيافة و Ayyám-i-Há والصيام للسنوات من FIRST إلى LAST أحداثًا تستغرق
  اليوم كله، ليستوردها تطبيق تقويم؛ واستيرادها مجددًا يحدّثها. يعرض ⁦--month⁩ شهرًا
  (19 Ayyám-i-Há، 20 &apos;Alá) شبكةً تبدأ بالسبت: لكل يوم يومه بتقويم Badí&apos; وشهره
  ويومه المدنيان، و * بعد الضيافة، و + بعد يوم مبارك.
</translation>
    </message>
    <message>
        <source>Files:
  $XDG_CONFIG_HOME/Orvadel/Orvadel.conf  the preferences
                                         (~/.config/Orvadel/Orvadel.conf)
  feedback.wav beside the program        the chime
</source>
        <translation>الملفات:
  ⁦$XDG_CONFIG_HOME/Orvadel/Orvadel.conf⁩  التفضيلات
                                         (⁦~/.config/Orvadel/Orvadel.conf⁩)
  feedback.wav بجانب البرنامج            النغمة
</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  no display, the clipboard could not be set, or the output could not
     be written
  2  an unrecognised argument or option, or a bad option value
</source>
        <translation>حالة الخروج:
  0  تم
  1  لا توجد شاشة، أو تعذّر ضبط الحافظة، أو تعذّرت كتابة الخرج
  2  وسيط أو خيار غير معروف، أو قيمة خيار خاطئة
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
        <translation>أمثلة:
  ⁦orvadel --print⁩                       نص اليوم، لشريط الحالة أو سطر الأوامر
  ⁦orvadel --print --date⁩ 2000-03-21     نص يوم آخر
  ⁦orvadel --print --pattern⁩ &apos;ddde d mmme y&apos;
  ⁦orvadel --to-gregorian⁩ 157-1-1        يطبع 2000-03-21
  ⁦orvadel --to-gregorian⁩ 183-19-1       أول أيام Ayyám-i-Há (الشهر 19؛
                                        و &apos;Alá هو 20)
  ⁦orvadel --print --calendar⁩ equinox ⁦--date⁩ 2028-03-20
  ⁦orvadel --print --sunset --at⁩ &apos;2026-12-11 20:00&apos;
  ⁦orvadel --holy-days --calendar⁩ equinox  الأيام المباركة لهذه السنة
  ⁦orvadel --feasts⁩ 184                  ضيافات 184 BE (2027-28)
  ⁦orvadel --ics⁩ 183:185 &gt; bahai.ics     ثلاث سنوات لتطبيق تقويم
  ⁦orvadel --month⁩ 183-14                Qawl 183 BE، وضيافته معلَّمة بـ *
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
        <translation>ساعات المكان (⁦--fast⁩ و ⁦--today⁩؛ وكذلك ⁦--holy-days⁩ و ⁦--feasts⁩):
  المكان هو مكان الغروب (انظر أدناه)، وساعاته بالتوقيت المحلي. يضيف
  ⁦--holy-days⁩ و ⁦--feasts⁩ متى يبدأ كل يوم (غروب الليلة السابقة) وساعة كل
  ذكرى؛ والساعات المحفوظة بالتوقيت الرسمي تُقرأ متأخرة ساعة في التوقيت
  الصيفي. يسرد ⁦--fast⁩ أيام الصيام التسعة عشر مع الشروق والغروب ومدة الصيام؛
  وحيث لا تشرق الشمس أو لا تغرب، من 06:00 إلى 18:00 بالساعة، مع العلامة *.
  يذكر ⁦--today⁩ تاريخ اليوم وما هو هذا اليوم واليوم المبارك أو الضيافة
  التالية؛ وتنطبق ⁦--at⁩ و ⁦--sunset⁩ و ⁦--no-sunset⁩ و ⁦--calendar⁩. مثلًا:
  ⁦orvadel --fast⁩ 183                    صيام سنة 183 BE (مارس 2027)
  ⁦orvadel --today --sunset⁩              اليوم في لمحة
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
        <translation>متى يبدأ اليوم (الإعداد &quot;Day Starts At Sunset&quot;، أو ⁦--sunset⁩):
  يمتد يوم Badí&apos; من الغروب إلى الغروب. افتراضيًا التاريخ هو تاريخ اليوم المدني؛
  ومع تفعيل الإعداد يكون بعد الغروب تاريخ Badí&apos; لليوم التالي (ويبقى الجزء
  الميلادي من التاريخ المزدوج التاريخ المدني للحظة). الغروب هو غروب مكان
  ⁦--place⁩، وإلا فغروب المكان المحفوظ (بتوقيته الخاص)، وإلا فغروب المدينة
  الرئيسية للمنطقة الزمنية للنظام في zone1970.tab أو zone.tab من tzdata. حيث
  لا تغرب الشمس أو لا تشرق، أو لا يُعرف مكان، يبدأ اليوم في الساعة 18:00
  بالتوقيت المحلي. ⁦--date⁩ يعني نهار تاريخه؛ و ⁦--at⁩ يسأل عن أي لحظة.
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
        <translation>الأماكن (⁦--places⁩ و⁦--place⁩ و⁦--set-place⁩):
  NAME اسم مدينة، بأي حالة للأحرف ودون اعتبار للتشكيل؛ و&quot;NAME, REGION&quot;
  أو &quot;NAME, COUNTRY&quot; يُبقي مدن تلك المنطقة أو ذلك البلد. المدن التي تحمل
  هذا الاسم تمامًا تأتي أولًا، والأكثر سكانًا قبل غيرها؛ وإن لم تحمله أي مدينة
  ذكر سطر على stderr المدينة المأخوذة. يحسب ⁦--place⁩ تشغيلًا واحدًا في أولاها:
  غروب شمسها وساعتها وتاريخها؛ ولا يُحفظ شيء. والبلدة التي تخلو منها البيانات
  تُعطى بالصيغة ⁦LAT,LON⁩ أو ⁦LAT,LON,ZONE⁩ بدرجات عشرية مع نقطة
  (⁦1.29,103.85,Asia/Singapore⁩)؛ ودون ZONE يُتّبع توقيت النظام. يحفظ
  ⁦--set-place⁩ المكان (Place وLatitude وLongitude وTime Zone) لكل تشغيل،
  ويمحوه ⁦--set-place &apos;&apos;⁩. ويحتفظ المكان المحفوظ بتوقيته الخاص. ودونه تكون
  الأوقات أوقات مدينة المنطقة الزمنية، كما يذكر stderr. والمكان الذي لا يمكن
  الأخذ به ينهي التشغيل بالحالة 2.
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
        <translation>التقاويم (الإعداد &quot;Calendar&quot;، أو ⁦--calendar⁩ لتشغيل واحد):
  equinox  الافتراضي: Naw-Rúz والأيام المباركة كما يحتفل بها العالم البهائي
           منذ 2015؛ فمنذ 172 BE تبدأ كل سنة في يوم الاعتدال الربيعي في طهران.
  fixed    Naw-Rúz في 21 مارس كل سنة، كما كان يُحتفل به في الغرب قبل 2015؛
           ويتفق التقويمان في كل يوم قبل 21 مارس 2015.
  أيام Naw-Rúz بعد 2064 يحسبها هذا البرنامج وهي مؤقتة حتى تُنشر قائمة رسمية؛
  ويمتد تقويم الاعتدال حتى 20 مارس 2352، والتقويم الثابت حتى نهاية سنة 9999.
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
        <translation>أنظمة الكتابة (إعدادا &quot;Names&quot; و &quot;Digits&quot;، أو ⁦--names⁩ و ⁦--digits⁩ لتشغيل واحد):
  latin    الأسماء بحروف لاتينية مع معانيها بالإنجليزية، والأرقام من 0 إلى 9
           (الافتراضي)
  persian  الأسماء بالإملاء الفارسي مع معانيها بالفارسية، والأرقام من ۰ إلى ۹
  arabic   الأسماء بالإملاء العربي مع معانيها بالعربية، والأرقام من ٠ إلى ٩
  يأخذ الجزء الميلادي من التاريخ المزدوج الأرقام نفسها، وتأخذ صيغته الطويلة
  لغة الأسماء. أما نص النمط نفسه والنص السابق والنص اللاحق فلا تتغير أبدًا.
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
        <translation>ملف التقويم (⁦--ics⁩):
  دون سنوات: هذه السنة البديعية والتي تليها. ⁦--timed⁩ يعطي كل يوم من غروب
  الشمس في الليلة السابقة إلى غروبه هو في المكان (المحفوظ، أو ⁦--place⁩، أو
  مدينة المنطقة الزمنية)، وكل ساعة إحياء ذكرى حدثًا مدته ساعة، وكل يوم من الصيام
  من الشروق إلى الغروب؛ وإن لم يُعرف مكان يرفض. ⁦--remind 30m⁩ أو ⁦2h⁩ أو
  ⁦1d⁩ أو ⁦1d2h⁩ يضيف إلى كل حدث تنبيهًا قبله بتلك المدة (30 يومًا على الأكثر)؛
  ويُحسب تنبيه الحدث الذي يستغرق اليوم كله من غروب الشمس عشيّته في المكان
  (أو من 18:00 حيث لا غروب). ⁦--only holy-days,feasts,ayyam-i-ha,fast⁩
  (أيٌّ منها) يختار ما يحويه الملف.
</translation>
    </message>
</context>
<context>
    <name>Indicator</name>
    <message>
        <source>cannot watch the clock (%1); a suspend or a change of the clock shows only at the next change of the day</source>
        <translation>لا يمكن مراقبة الساعة (⁨%1⁩)؛ لا يظهر تعليق الجهاز أو تغيير الساعة إلا عند تبدّل اليوم التالي</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>نسخ التاريخ</translation>
    </message>
    <message>
        <source>This month…</source>
        <translation>هذا الشهر…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>التفضيلات…</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>التشغيل مع سطح المكتب</translation>
    </message>
    <message>
        <source>Start with the desktop: %1</source>
        <translation>التشغيل مع سطح المكتب: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>⁨%1⁩، ⁨%2⁩</translation>
    </message>
    <message>
        <source>%1; commemorated %2</source>
        <translation>⁨%1⁩؛ يُحتفل به ⁨%2⁩</translation>
    </message>
    <message>
        <source>the indicator is already running in this session</source>
        <translation>المؤشر يعمل بالفعل في هذه الجلسة</translation>
    </message>
    <message>
        <source>no panel shows indicators here: there is neither a system tray nor a StatusNotifierItem host</source>
        <translation>لا توجد هنا لوحة تعرض المؤشرات: لا علبة نظام ولا مضيف StatusNotifierItem</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>The Fast</source>
        <translation>الصيام</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>، ⁨%1⁩</translation>
    </message>
    <message>
        <source>date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>day</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>Badí&apos; date</source>
        <translation>التاريخ البديع</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>الشروق</translation>
    </message>
    <message>
        <source>sunset</source>
        <translation>الغروب</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>الصوم</translation>
    </message>
    <message>
        <source>* the Sun does not rise or set that day: the hours by the clock</source>
        <translation>* لا تشرق الشمس أو لا تغرب في ذلك اليوم: الأوقات حسب الساعة</translation>
    </message>
    <message>
        <source>* no place is known: the hours by the clock</source>
        <translation>* لا يُعرف مكان: الأوقات حسب الساعة</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>⁨%1⁩ س ⁨%2⁩ د</translation>
    </message>
    <message>
        <source>at %1; hours on the clock of %2</source>
        <translation>في ⁨%1⁩؛ الأوقات بتوقيت ⁨%2⁩</translation>
    </message>
    <message>
        <source>equinox</source>
        <translation>الاعتدالي</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>الثابت</translation>
    </message>
    <message>
        <source> (provisional)</source>
        <translation> (مؤقت)</translation>
    </message>
    <message>
        <source>%1 (%2) %3 BE, %4 calendar</source>
        <translation>⁨%1⁩ (⁨%2⁩) ⁨%3⁩ بديع، التقويم ⁨%4⁩</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>⁨%1⁩ إلى ⁨%2⁩</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>يبدأ كل يوم عند غروب الشمس في الليلة السابقة.</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>نحو ⁨%1⁩</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>الساعة ⁨%1⁩</translation>
    </message>
    <message>
        <source> (%1 h %2 min after sunset)</source>
        <translation> (⁨%1⁩ س ⁨%2⁩ د بعد الغروب)</translation>
    </message>
    <message>
        <source> (%1 standard time)</source>
        <translation> (⁨%1⁩ بالتوقيت الرسمي)</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>مؤقت</translation>
    </message>
    <message>
        <source>until %1 (%2 days)</source>
        <translation>حتى ⁨%1⁩ (عدد الأيام: ⁨%2⁩)</translation>
    </message>
    <message>
        <source>work suspended</source>
        <translation>يُعطَّل فيه العمل</translation>
    </message>
    <message>
        <source>commemorated %1</source>
        <translation>يُحتفل به ⁨%1⁩</translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
    <message>
        <source>begins %1 %2</source>
        <translation>يبدأ ⁨%1⁩ ⁨%2⁩</translation>
    </message>
    <message>
        <source> (no sunset)</source>
        <translation> (بلا غروب)</translation>
    </message>
    <message>
        <source> (days marked provisional are computed by this program)</source>
        <translation> (الأيام الموسومة بمؤقت يحسبها هذا البرنامج)</translation>
    </message>
    <message>
        <source>Hours %1</source>
        <translation>الأوقات ⁨%1⁩</translation>
    </message>
    <message>
        <source>%1 of %2 BE, %3 calendar</source>
        <translation>⁨%1⁩ لعام ⁨%2⁩ بديع، التقويم ⁨%3⁩</translation>
    </message>
    <message>
        <source> (computed by this program, provisional until officially published)</source>
        <translation> (من حساب هذا البرنامج، مؤقت حتى النشر الرسمي)</translation>
    </message>
    <message>
        <source>Holy Days</source>
        <translation>الأيام المحرمة</translation>
    </message>
    <message>
        <source>Feasts</source>
        <translation>الضيافات</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation type="vanished">غدًا</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>الأيام المتبقية: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Today: %1, a Holy Day%2</source>
        <translation>اليوم: ⁨%1⁩، من الأيام المحرمة⁨%2⁩</translation>
    </message>
    <message>
        <source> (work suspended)</source>
        <translation> (يُعطَّل فيه العمل)</translation>
    </message>
    <message>
        <source>Today: the %1</source>
        <translation>اليوم: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Today: day %1 of %2</source>
        <translation>اليوم: اليوم ⁨%1⁩ من ⁨%2⁩</translation>
    </message>
    <message>
        <source>Today: day %1 of the Fast, sunrise %2, sunset %3%4</source>
        <translation>اليوم: اليوم ⁨%1⁩ من الصيام، الشروق ⁨%2⁩، الغروب ⁨%3⁩⁨%4⁩</translation>
    </message>
    <message>
        <source> (by the clock)</source>
        <translation> (حسب الساعة)</translation>
    </message>
    <message>
        <source>%1, %2 BE, %3 calendar; %4 %5</source>
        <translation>⁨%1⁩، ⁨%2⁩ بديع، التقويم ⁨%3⁩؛ ⁨%4⁩ ⁨%5⁩</translation>
    </message>
    <message>
        <source>, after sunset</source>
        <translation>، بعد الغروب</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3 (%4), %5</source>
        <translation>التالي: ⁨%1⁩، ⁨%2⁩ ⁨%3⁩ (⁨%4⁩)، ⁨%5⁩</translation>
    </message>
    <message>
        <source> (no place known)</source>
        <translation> (لا يُعرف مكان)</translation>
    </message>
    <message>
        <source> (sunrise)</source>
        <translation> (شروق الشمس)</translation>
    </message>
    <message>
        <source> (no sunrise)</source>
        <translation> (بلا شروق)</translation>
    </message>
    <message>
        <source> (%1 h %2 min after 18:00, the Sun not setting)</source>
        <translation> (⁨%1⁩ س ⁨%2⁩ د بعد الساعة 18:00، إذ لا تغرب الشمس)</translation>
    </message>
    <message>
        <source> (%1 h %2 min after 18:00, no place being known)</source>
        <translation> (⁨%1⁩ س ⁨%2⁩ د بعد الساعة 18:00، إذ لا يُعرف مكان)</translation>
    </message>
    <message>
        <source>begins tonight at %1</source>
        <translation>يبدأ الليلة الساعة ⁨%1⁩</translation>
    </message>
    <message>
        <source>begins tonight at %1, the Sun not setting</source>
        <translation>يبدأ الليلة الساعة ⁨%1⁩، إذ لا تغرب الشمس</translation>
    </message>
    <message>
        <source>begins tonight at %1, no place being known</source>
        <translation>يبدأ الليلة الساعة ⁨%1⁩، إذ لا يُعرف مكان</translation>
    </message>
    <message>
        <source>Commemorated %1</source>
        <translation>يُحتفل به ⁨%1⁩</translation>
    </message>
    <message>
        <source>, before sunset</source>
        <translation>، قبل الغروب</translation>
    </message>
    <message>
        <source>, after 18:00, the Sun not setting</source>
        <translation>، بعد الساعة 18:00، إذ لا تغرب الشمس</translation>
    </message>
    <message>
        <source>, after 18:00, no place being known</source>
        <translation>، بعد الساعة 18:00، إذ لا يُعرف مكان</translation>
    </message>
    <message>
        <source>began at %1</source>
        <translation>بدأ الساعة ⁨%1⁩</translation>
    </message>
    <message>
        <source>began at %1, the Sun not setting</source>
        <translation>بدأ الساعة ⁨%1⁩، إذ لا تغرب الشمس</translation>
    </message>
    <message>
        <source>began at %1, no place being known</source>
        <translation>بدأ الساعة ⁨%1⁩، إذ لا يُعرف مكان</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>more than one preferences window may open: </source>
        <translation>قد تُفتح أكثر من نافذة تفضيلات واحدة: </translation>
    </message>
    <message>
        <source>held by another process</source>
        <translation>تحتجزه عملية أخرى</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>الإذن مرفوض</translation>
    </message>
    <message>
        <source>this process is out of file descriptors</source>
        <translation>نفدت واصفات الملفات لدى هذه العملية</translation>
    </message>
    <message>
        <source>the system is out of file descriptors</source>
        <translation>نفدت واصفات الملفات لدى النظام</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>خطأ غير معروف</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>لا يمكن الاستماع على ⁨%1⁩: ⁨%2⁩</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>لا يمكن قفل ⁨%1⁩: ⁨%2⁩</translation>
    </message>
    <message>
        <source>the preferences window that holds %1 does not answer</source>
        <translation>نافذة التفضيلات التي تحتجز ⁨%1⁩ لا تستجيب</translation>
    </message>
    <message>
        <source>the program&apos;s own folder is not known</source>
        <translation>مجلد البرنامج نفسه غير معروف</translation>
    </message>
    <message>
        <source>the sound module cannot be opened</source>
        <translation>لا يمكن فتح وحدة الصوت</translation>
    </message>
    <message>
        <source>the sound module&apos;s entry point is null</source>
        <translation>نقطة دخول وحدة الصوت فارغة</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation>لا يمكن تشغيل ⁨%1⁩: ⁨%2⁩</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>لا يمكن الكتابة إلى الخرج القياسي: ⁨%1⁩</translation>
    </message>
    <message>
        <source>cannot hand the text to wl-copy</source>
        <translation>لا يمكن تسليم النص إلى wl-copy</translation>
    </message>
    <message>
        <source>cannot run wl-copy</source>
        <translation>لا يمكن تشغيل wl-copy</translation>
    </message>
    <message>
        <source>could not hand the text to the clipboard server</source>
        <translation>تعذّر تسليم النص إلى خادم الحافظة</translation>
    </message>
    <message>
        <source>orvadel-preferences is started by orvadel; use &quot;orvadel /s&quot;</source>
        <translation>يشغّل orvadel البرنامجَ orvadel-preferences؛ استخدم &quot;⁦orvadel /s⁩&quot;</translation>
    </message>
    <message>
        <source>Command-line option &quot;%1&quot; not recognised. Use &quot;/s&quot; to set preferences</source>
        <translation>لم يُتعرّف على خيار سطر الأوامر ⁦&quot;%1&quot;⁩. استخدم ⁦&quot;/s&quot;⁩ لضبط التفضيلات</translation>
    </message>
    <message>
        <source>%1 is past the last day of the equinox calendar (%2); the date is given in the fixed calendar</source>
        <translation>⁨%1⁩ بعد آخر يوم في تقويم الاعتدال (⁨%2⁩)؛ يُعطى التاريخ بالتقويم الثابت</translation>
    </message>
    <message>
        <source>cannot open the preferences: </source>
        <translation>لا يمكن فتح التفضيلات: </translation>
    </message>
    <message>
        <source>the sound module cannot be used, so the bell rang instead: </source>
        <translation>لا يمكن استخدام وحدة الصوت، فرنّ الجرس بدلًا منها: </translation>
    </message>
    <message>
        <source>the clock&apos;s date lies outside the years 1 to 9999 that the calendar covers</source>
        <translation>تاريخ الساعة خارج السنوات من 1 إلى 9999 التي يغطيها التقويم</translation>
    </message>
    <message>
        <source>the date is on the clipboard, but not on the primary selection: </source>
        <translation>التاريخ في الحافظة، لكنه ليس في التحديد الأساسي: </translation>
    </message>
    <message>
        <source>the date was not placed on the clipboard: </source>
        <translation>لم يوضع التاريخ في الحافظة: </translation>
    </message>
    <message>
        <source>could not make the pipes to the clipboard server</source>
        <translation>تعذّر إنشاء الأنابيب إلى خادم الحافظة</translation>
    </message>
    <message>
        <source>could not make an anonymous file for the text</source>
        <translation>تعذّر إنشاء ملف مجهول للنص</translation>
    </message>
    <message>
        <source>could not start the clipboard server</source>
        <translation>تعذّر بدء خادم الحافظة</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>فشلت الكتابة</translation>
    </message>
    <message>
        <source>unrecognised option &quot;%1&quot;; did you mean %2? See &quot;orvadel --help&quot;</source>
        <translation>لم يُتعرّف على الخيار ⁦&quot;%1&quot;⁩؛ هل تقصد ⁦%2⁩؟ انظر ⁦&quot;orvadel --help&quot;⁩</translation>
    </message>
    <message>
        <source>unrecognised argument &quot;%1&quot;; see &quot;orvadel --help&quot;, or &quot;orvadel /s&quot; for the preferences</source>
        <translation>لم يُتعرّف على الوسيط ⁦&quot;%1&quot;⁩؛ انظر ⁦&quot;orvadel --help&quot;⁩، أو ⁦&quot;orvadel /s&quot;⁩ للتفضيلات</translation>
    </message>
    <message>
        <source>%1: %2 BE lies past the last year of the %3 calendar (%4 BE)</source>
        <translation>⁦%1⁩: ⁦%2 BE⁩ بعد آخر سنة في تقويم ⁦%3⁩ (⁦%4 BE⁩)</translation>
    </message>
    <message>
        <source>the Badí&apos; date of %1 lies outside the calendar</source>
        <translation>تاريخ Badí&apos; ليوم ⁦%1⁩ خارج التقويم</translation>
    </message>
    <message>
        <source>--at: the day of %1 lies outside the years 1 to 9999 that the calendar covers</source>
        <translation>⁦--at⁩: يوم ⁦%1⁩ خارج السنوات من 1 إلى 9999 التي يشملها التقويم</translation>
    </message>
    <message>
        <source>the place module cannot be opened: %1</source>
        <translation>تعذّر فتح وحدة الأماكن: ⁨%1⁩</translation>
    </message>
    <message>
        <source>the place module&apos;s city data cannot be read</source>
        <translation>تعذّرت قراءة بيانات المدن في وحدة الأماكن</translation>
    </message>
    <message>
        <source>--timed: no place is known; give --place NAME or choose a place in the preferences</source>
        <translation>⁦--timed⁩: لا يُعرف أي مكان؛ أعطِ ⁦--place NAME⁩ أو اختر مكانًا في التفضيلات</translation>
    </message>
    <message>
        <source>the stored place is cleared: the hours are now those of the time zone&apos;s city</source>
        <translation>مُحي المكان المحفوظ: الأوقات الآن بتوقيت مدينة المنطقة الزمنية</translation>
    </message>
    <message>
        <source>stored the place %1 (%2 %3, %4)</source>
        <translation>حُفظ المكان ⁨%1⁩ (⁨%2⁩ ⁨%3⁩، ⁨%4⁩)</translation>
    </message>
    <message>
        <source>; no timed calendar file is written: store the place again with &quot;orvadel --set-place NAME&quot;, or give --place</source>
        <translation>؛ لا يُكتب ملف تقويم بالأوقات: احفظ المكان مجددًا بـ &quot;⁦orvadel --set-place NAME⁩&quot;، أو أعطِ ⁦--place⁩</translation>
    </message>
    <message>
        <source>; using the time zone&apos;s place</source>
        <translation>؛ يُستخدم مكان المنطقة الزمنية</translation>
    </message>
    <message>
        <source>it holds no local time types</source>
        <translation>لا يحوي أي نوع من التوقيت المحلي</translation>
    </message>
    <message>
        <source>it holds no time zone abbreviations</source>
        <translation>لا يحوي أي اختصار للمنطقة الزمنية</translation>
    </message>
    <message>
        <source>its counts disagree</source>
        <translation>أعداده غير متوافقة</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>إنه مبتور</translation>
    </message>
    <message>
        <source>a change of the clocks names a local time type it does not hold</source>
        <translation>تغييرٌ للساعة يشير إلى نوع توقيت محلي لا يحويه</translation>
    </message>
    <message>
        <source>a local time type names an abbreviation it does not hold</source>
        <translation>نوعُ توقيت محلي يشير إلى اختصار لا يحويه</translation>
    </message>
    <message>
        <source>it is not a TZif file</source>
        <translation>ليس ملف TZif</translation>
    </message>
    <message>
        <source>its second header is not a TZif header</source>
        <translation>ترويسته الثانية ليست ترويسة TZif</translation>
    </message>
    <message>
        <source>it is not a regular file that can be read, of at most 256 KiB</source>
        <translation>ليس ملفًا عاديًا قابلًا للقراءة حجمه 256 KiB على الأكثر</translation>
    </message>
    <message>
        <source>the time zone file %1 is damaged (%2); the dates and hours are reckoned in UTC</source>
        <translation>ملف المنطقة الزمنية ⁨%1⁩ تالف (⁨%2⁩)؛ تُحسب التواريخ والأوقات بتوقيت UTC</translation>
    </message>
    <message>
        <source>cannot open the month view: </source>
        <translation>لا يمكن فتح عرض الشهر: </translation>
    </message>
    <message>
        <source>cannot start the indicator: </source>
        <translation>لا يمكن تشغيل المؤشر: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>نفدت الذاكرة</translation>
    </message>
    <message>
        <source>the calendar file module cannot be opened: %1</source>
        <translation>تعذّر فتح وحدة ملف التقويم: ⁨%1⁩</translation>
    </message>
    <message>
        <source>the calendar file cannot be printed: %1</source>
        <translation>تعذّرت طباعة ملف التقويم: ⁨%1⁩</translation>
    </message>
    <message>
        <source>orvadel-indicator takes no arguments; use &quot;orvadel --indicator&quot;</source>
        <translation>لا يقبل orvadel-indicator أي وسيط؛ استخدم &quot;⁦orvadel --indicator⁩&quot;</translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source> (provisional)</source>
        <translation> (مؤقت)</translation>
    </message>
    <message>
        <source>%1, a Holy Day (work suspended)%2</source>
        <translation>⁨%1⁩، من الأيام المحرمة (يُعطَّل فيه العمل)⁨%2⁩</translation>
    </message>
    <message>
        <source>%1, a Holy Day%2</source>
        <translation>⁨%1⁩، من الأيام المحرمة⁨%2⁩</translation>
    </message>
    <message>
        <source>Commemorated %1</source>
        <translation>يُحتفل به ⁨%1⁩</translation>
    </message>
    <message>
        <source>Day %1 of %2%3</source>
        <translation>اليوم ⁨%1⁩ من ⁨%2⁩⁨%3⁩</translation>
    </message>
    <message>
        <source>Day %1 of the Fast%2</source>
        <translation>اليوم ⁨%1⁩ من الصيام⁨%2⁩</translation>
    </message>
    <message>
        <source>Fasting from sunrise %1 to sunset %2%3</source>
        <translation>الصوم من الشروق ⁨%1⁩ إلى الغروب ⁨%2⁩⁨%3⁩</translation>
    </message>
    <message>
        <source> (by the clock)</source>
        <translation> (حسب الساعة)</translation>
    </message>
    <message>
        <source>%1 (%2) %3 BE</source>
        <translation>⁨%1⁩ (⁨%2⁩) ⁨%3⁩ بديع</translation>
    </message>
    <message>
        <source>%1 to %2, %3 calendar</source>
        <translation>⁨%1⁩ إلى ⁨%2⁩، التقويم ⁨%3⁩</translation>
    </message>
    <message>
        <source>%1, %2 BE</source>
        <translation>⁨%1⁩، ⁨%2⁩ بديع</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>⁨%1⁩ ⁨%2⁩</translation>
    </message>
    <message>
        <source>The day %1</source>
        <translation>هذا اليوم ⁨%1⁩</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>⁨%1⁩ إلى ⁨%2⁩</translation>
    </message>
    <message>
        <source>Badí&apos; Month</source>
        <translation>الشهر البديع</translation>
    </message>
    <message>
        <source>Previous year (Ctrl+Page Up)</source>
        <translation>السنة السابقة (⁦Ctrl+Page Up⁩)</translation>
    </message>
    <message>
        <source>Previous month (Page Up)</source>
        <translation>الشهر السابق (⁦Page Up⁩)</translation>
    </message>
    <message>
        <source>Next month (Page Down)</source>
        <translation>الشهر التالي (⁦Page Down⁩)</translation>
    </message>
    <message>
        <source>Next year (Ctrl+Page Down)</source>
        <translation>السنة التالية (⁦Ctrl+Page Down⁩)</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>اليوم (&amp;T)</translation>
    </message>
    <message>
        <source>Back to today (Ctrl+Home)</source>
        <translation>العودة إلى اليوم (⁦Ctrl+Home⁩)</translation>
    </message>
    <message>
        <source>Holy Day</source>
        <translation>الأيام المحرمة</translation>
    </message>
    <message>
        <source>Feast</source>
        <translation>الضيافات</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>أيام الهاء</translation>
    </message>
    <message>
        <source>the Fast</source>
        <translation>الصيام</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>مؤقت</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>يبدأ كل يوم عند غروب الشمس في الليلة السابقة.</translation>
    </message>
    <message>
        <source>Hours %1</source>
        <translation>الأوقات ⁨%1⁩</translation>
    </message>
    <message>
        <source>Enter or a double click puts the day&apos;s date on the clipboard.</source>
        <translation>مفتاح ⁦Enter⁩ أو النقر المزدوج يضع تاريخ اليوم المحدد في الحافظة.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>The date could not be stamped: %1</source>
        <translation>لم يوضع التاريخ في الحافظة: ⁨%1⁩</translation>
    </message>
    <message>
        <source>--month-view: &quot;%1&quot; is not a Badí&apos; month of the form YEAR-MONTH (a year from 1, a month from 1 to 20)</source>
        <translation>⁦--month-view⁩: &quot;⁨%1⁩&quot; ليس شهر Badí&apos; بالصيغة YEAR-MONTH (سنة من 1 فصاعدًا، وشهر من 1 إلى 20)</translation>
    </message>
    <message>
        <source>the clock&apos;s date lies outside the calendar: no day is today</source>
        <translation>تاريخ الساعة خارج التقويم: لا يُعلَّم أي يوم على أنه اليوم</translation>
    </message>
    <message>
        <source>cannot run %1</source>
        <translation>لا يمكن تشغيل ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source> (by the clock: the Sun does not rise or set there that day)</source>
        <translation> (حسب الساعة: لا تشرق الشمس أو لا تغرب هناك في ذلك اليوم)</translation>
    </message>
    <message>
        <source> (by the clock: no place is known)</source>
        <translation> (حسب الساعة: لا يُعرف مكان)</translation>
    </message>
    <message>
        <source>%1 begins at %2</source>
        <translation>بداية ⁨%1⁩ الساعة ⁨%2⁩</translation>
    </message>
    <message>
        <source>The Fast, day %1 of %2</source>
        <translation>الصيام، اليوم ⁨%1⁩ من ⁨%2⁩</translation>
    </message>
    <message>
        <source>Sunrise at %1: the day&apos;s fast begins%2</source>
        <translation>الشروق الساعة ⁨%1⁩: يبدأ صوم اليوم⁨%2⁩</translation>
    </message>
    <message>
        <source>Sunset at %1: the day&apos;s fast ends%2</source>
        <translation>الغروب الساعة ⁨%1⁩: ينتهي صوم اليوم⁨%2⁩</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>بعد ⁨%1⁩ د</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>بعد ⁨%1⁩ س</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>بعد ⁨%1⁩ س ⁨%2⁩ د</translation>
    </message>
    <message>
        <source>%1 begins at %2, %3</source>
        <translation>بداية ⁨%1⁩ الساعة ⁨%2⁩، ⁨%3⁩</translation>
    </message>
    <message>
        <source>%1 begins tomorrow at %2</source>
        <translation>بداية ⁨%1⁩ غدًا الساعة ⁨%2⁩</translation>
    </message>
    <message>
        <source>%1 begins on %2 at %3</source>
        <translation>بداية ⁨%1⁩ في ⁨%2⁩ الساعة ⁨%3⁩</translation>
    </message>
    <message>
        <source>the record of notices given, %1, is refused (%2); it is taken as empty</source>
        <translation>سجل التنبيهات المُعطاة، ⁨%1⁩، مرفوض (⁨%2⁩)؛ يُعامَل على أنه فارغ</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>حجمه أكبر من ⁨%1⁩ KiB</translation>
    </message>
    <message>
        <source>it cannot be read without waiting</source>
        <translation>لا يمكن قراءته دون انتظار</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot; or does not end a line</source>
        <translation>لا يبدأ بـ &quot;⁨%1⁩&quot; أو لا ينتهي بنهاية سطر</translation>
    </message>
    <message>
        <source>line %1 is not an entry</source>
        <translation>السطر ⁨%1⁩ ليس مُدخلًا</translation>
    </message>
    <message>
        <source>cannot write the record of notices given, %1: %2</source>
        <translation>لا يمكن كتابة سجل التنبيهات المُعطاة، ⁨%1⁩: ⁨%2⁩</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>لا يمكن إنشاء المجلد ⁨%1⁩</translation>
    </message>
</context>
<context>
    <name>NoticesDialog</name>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>15 minutes before, and as it begins</source>
        <translation>قبل 15 دقيقة، وعند البداية</translation>
    </message>
    <message>
        <source>1 hour before, and as it begins</source>
        <translation>قبل ساعة، وعند البداية</translation>
    </message>
    <message>
        <source>1 day before, and as it begins</source>
        <translation>قبل يوم، وعند البداية</translation>
    </message>
    <message>
        <source>As it begins</source>
        <translation>عند البداية</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>التنبيهات</translation>
    </message>
    <message>
        <source>Tell me when a &amp;Holy Day or a Feast begins:</source>
        <translation>نبّهني عند بداية أحد الأيام المحرمة أو ضيافة (&amp;H):</translation>
    </message>
    <message>
        <source>During the &amp;Fast, at each sunrise and sunset too</source>
        <translation>خلال الصيام، عند كل شروق وغروب أيضًا (&amp;F)</translation>
    </message>
    <message>
        <source>Start the indicator &amp;with the desktop</source>
        <translation>تشغيل المؤشر مع سطح المكتب (&amp;W)</translation>
    </message>
    <message>
        <source>The indicator shows today&apos;s date in the panel and gives the notices while it runs.</source>
        <translation>يعرض المؤشر تاريخ اليوم في اللوحة ويقدّم التنبيهات ما دام يعمل.</translation>
    </message>
</context>
<context>
    <name>Observances</name>
    <message>
        <source>Naw-Rúz</source>
        <translation>عيد النيروز</translation>
    </message>
    <message>
        <source>Naw-Rúz and the Feast of Bahá</source>
        <translation>عيد النيروز وضيافة بهاء</translation>
    </message>
    <message>
        <source>First Day of Ridván</source>
        <translation>اليوم الأول من عيد الرضوان</translation>
    </message>
    <message>
        <source>Ninth Day of Ridván</source>
        <translation>اليوم التاسع من عيد الرضوان</translation>
    </message>
    <message>
        <source>Twelfth Day of Ridván</source>
        <translation>اليوم الثاني عشر من عيد الرضوان</translation>
    </message>
    <message>
        <source>Declaration of the Báb</source>
        <translation>إعلان دعوة حضرة الباب</translation>
    </message>
    <message>
        <source>Ascension of Bahá&apos;u&apos;lláh</source>
        <translation>صعود حضرة بهاء الله</translation>
    </message>
    <message>
        <source>Martyrdom of the Báb</source>
        <translation>استشهاد حضرة الباب</translation>
    </message>
    <message>
        <source>Birth of the Báb</source>
        <translation>مولد حضرة الباب</translation>
    </message>
    <message>
        <source>Birth of Bahá&apos;u&apos;lláh</source>
        <translation>مولد حضرة بهاء الله</translation>
    </message>
    <message>
        <source>Day of the Covenant</source>
        <translation>يوم الميثاق</translation>
    </message>
    <message>
        <source>Ascension of &apos;Abdu&apos;l-Bahá</source>
        <translation>صعود حضرة عبد البهاء</translation>
    </message>
    <message>
        <source>Feast of Bahá</source>
        <translation>ضيافة بهاء</translation>
    </message>
    <message>
        <source>Feast of Jalál</source>
        <translation>ضيافة جلال</translation>
    </message>
    <message>
        <source>Feast of Jamál</source>
        <translation>ضيافة جمال</translation>
    </message>
    <message>
        <source>Feast of &apos;Azamat</source>
        <translation>ضيافة عظمة</translation>
    </message>
    <message>
        <source>Feast of Núr</source>
        <translation>ضيافة نور</translation>
    </message>
    <message>
        <source>Feast of Rahmat</source>
        <translation>ضيافة رحمة</translation>
    </message>
    <message>
        <source>Feast of Kalimát</source>
        <translation>ضيافة كلمات</translation>
    </message>
    <message>
        <source>Feast of Kamál</source>
        <translation>ضيافة كمال</translation>
    </message>
    <message>
        <source>Feast of Asmá&apos;</source>
        <translation>ضيافة أسماء</translation>
    </message>
    <message>
        <source>Feast of &apos;Izzat</source>
        <translation>ضيافة عزة</translation>
    </message>
    <message>
        <source>Feast of Mashíyyat</source>
        <translation>ضيافة مشيئة</translation>
    </message>
    <message>
        <source>Feast of &apos;Ilm</source>
        <translation>ضيافة علم</translation>
    </message>
    <message>
        <source>Feast of Qudrat</source>
        <translation>ضيافة قدرة</translation>
    </message>
    <message>
        <source>Feast of Qawl</source>
        <translation>ضيافة قول</translation>
    </message>
    <message>
        <source>Feast of Masá&apos;il</source>
        <translation>ضيافة مسائل</translation>
    </message>
    <message>
        <source>Feast of Sharaf</source>
        <translation>ضيافة شرف</translation>
    </message>
    <message>
        <source>Feast of Sultán</source>
        <translation>ضيافة سلطان</translation>
    </message>
    <message>
        <source>Feast of Mulk</source>
        <translation>ضيافة ملك</translation>
    </message>
    <message>
        <source>Feast of &apos;Alá</source>
        <translation>ضيافة علاء</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>أيام الهاء</translation>
    </message>
    <message>
        <source>The Fast</source>
        <translation>الصيام</translation>
    </message>
    <message>
        <source>about two hours after sunset on the evening before</source>
        <translation>نحو ساعتين بعد غروب الشمس في الليلة السابقة</translation>
    </message>
    <message>
        <source>at 3 a.m., local standard time</source>
        <translation>الساعة 3 صباحًا بالتوقيت الرسمي المحلي</translation>
    </message>
    <message>
        <source>about noon, local standard time</source>
        <translation>نحو الظهر بالتوقيت الرسمي المحلي</translation>
    </message>
    <message>
        <source>at 1 a.m., local standard time</source>
        <translation>الساعة 1 صباحًا بالتوقيت الرسمي المحلي</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>show this help and exit</source>
        <translation>يعرض هذه المساعدة ويخرج</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>يعرض الاسم والإصدار ويخرج</translation>
    </message>
    <message>
        <source>write the text to stdout: no clipboard, no sound</source>
        <translation>يكتب النص إلى stdout: بلا حافظة ولا صوت</translation>
    </message>
    <message>
        <source>use this civil date instead of today</source>
        <translation>يستخدم هذا التاريخ المدني بدلًا من اليوم</translation>
    </message>
    <message>
        <source>use this local time instead of now</source>
        <translation>يستخدم هذا الوقت المحلي بدلًا من الآن</translation>
    </message>
    <message>
        <source>use this pattern for this run (nothing is stored)</source>
        <translation>يستخدم هذا النمط في هذا التشغيل (لا يُحفظ شيء)</translation>
    </message>
    <message>
        <source>also place the text on the primary selection</source>
        <translation>يضع النص في التحديد الأساسي أيضًا</translation>
    </message>
    <message>
        <source>fixed or equinox, for this run (see below)</source>
        <translation>fixed أو equinox، لهذا التشغيل (انظر أدناه)</translation>
    </message>
    <message>
        <source>the Badí&apos; day begins at sunset, for this run</source>
        <translation>يبدأ يوم Badí&apos; عند الغروب، في هذا التشغيل</translation>
    </message>
    <message>
        <source>the Badí&apos; day is the civil day, for this run</source>
        <translation>يوم Badí&apos; هو اليوم المدني، في هذا التشغيل</translation>
    </message>
    <message>
        <source>print the civil date of a Badí&apos; date</source>
        <translation>يطبع التاريخ المدني لتاريخ Badí&apos;</translation>
    </message>
    <message>
        <source>open the preferences window, as &quot;/s&quot; does</source>
        <translation>يفتح نافذة التفضيلات، كما يفعل &quot;⁦/s⁩&quot;</translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Holy Days (default: this year)</source>
        <translation>يسرد الأيام المباركة لسنة Badí&apos; (أو السنة الحالية)</translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Feasts, Ayyám-i-Há and the Fast</source>
        <translation>يسرد الضيافات و Ayyám-i-Há والصيام لسنة Badí&apos;</translation>
    </message>
    <message>
        <source>all of them for those years as iCalendar on stdout</source>
        <translation>كل ذلك لتلك السنوات بصيغة iCalendar على stdout</translation>
    </message>
    <message>
        <source>show a Badí&apos; month as a grid (default: this one)</source>
        <translation>يعرض شهر Badí&apos; شبكةً (الافتراضي: الشهر الحالي)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a Badí&apos; year</source>
        <translation>⁨%1⁩: &quot;⁨%2⁩&quot; ليست سنة Badí&apos;</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; lies outside the Badí&apos; years of the calendar</source>
        <translation>⁨%1⁩: &quot;⁨%2⁩&quot; خارج سنوات Badí&apos; في التقويم</translation>
    </message>
    <message>
        <source>%1: there is no Badí&apos; year 0</source>
        <translation>⁨%1⁩: لا توجد سنة Badí&apos; رقم 0</translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; is not a Badí&apos; month of the form YEAR-MONTH</source>
        <translation>⁦--month⁩: &quot;⁨%1⁩&quot; ليس شهر Badí&apos; بالصيغة YEAR-MONTH</translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation>⁦--month⁩: &quot;⁨%1⁩&quot; ليس فيه شهر ⁨%2⁩ (1-18، 19 Ayyám-i-Há، 20 &apos;Alá)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a range of Badí&apos; years FIRST:LAST</source>
        <translation>⁨%1⁩: &quot;⁨%2⁩&quot; ليس مدى من سنوات Badí&apos; بالصيغة FIRST:LAST</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ends before it begins</source>
        <translation>⁨%1⁩: &quot;⁨%2⁩&quot; ينتهي قبل أن يبدأ</translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD</source>
        <translation>⁦--date⁩: ⁨%1⁩ ليس تاريخًا بالصيغة YYYY-MM-DD</translation>
    </message>
    <message>
        <source>--date: %1 lies outside the years %2 to %3</source>
        <translation>⁦--date⁩: ⁨%1⁩ خارج السنوات من ⁨%2⁩ إلى ⁨%3⁩</translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD: write the year with four digits</source>
        <translation>⁦--date⁩: ⁨%1⁩ ليس تاريخًا بالصيغة YYYY-MM-DD: اكتب السنة بأربعة أرقام</translation>
    </message>
    <message>
        <source>--date: %1 is not a day of the calendar</source>
        <translation>⁦--date⁩: ⁨%1⁩ ليس يومًا في التقويم</translation>
    </message>
    <message>
        <source>--at: %1 is not a local time of the form &apos;YYYY-MM-DD HH:MM&apos;</source>
        <translation>⁦--at⁩: ⁨%1⁩ ليس وقتًا محليًا بالصيغة &apos;YYYY-MM-DD HH:MM&apos;</translation>
    </message>
    <message>
        <source>--at: %1 is not a time of day</source>
        <translation>⁦--at⁩: ⁨%1⁩ ليس وقتًا من اليوم</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 is not a Badí&apos; date of the form YEAR-MONTH-DAY</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ ليس تاريخ Badí&apos; بالصيغة YEAR-MONTH-DAY</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ ليس فيه شهر ⁨%2⁩ (1-18، 19 Ayyám-i-Há، 20 &apos;Alá)</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no day %2</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ ليس فيه يوم ⁨%2⁩</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies outside the civil years %2 to %3</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ خارج السنوات المدنية من ⁨%2⁩ إلى ⁨%3⁩</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no year 0 (1 BE began in 1844; -1 is the year before it)</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ ليس فيه سنة 0 (بدأت 1 BE في 1844؛ و -1 هي السنة التي قبلها)</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies past the last day of the equinox calendar (%2 BE)</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ بعد آخر يوم في تقويم الاعتدال (⁨%2⁩ BE)</translation>
    </message>
    <message>
        <source>%1 cannot be used together</source>
        <translation>لا يمكن استخدام ⁨%1⁩ معًا</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>--%1 cannot be used with %2</source>
        <translation>لا يمكن استخدام --⁨%1⁩ مع ⁨%2⁩</translation>
    </message>
    <message>
        <source>%1: one Badí&apos; year, not a range</source>
        <translation>⁨%1⁩: سنة Badí&apos; واحدة، لا مدى</translation>
    </message>
    <message>
        <source>--date and --at cannot be used together</source>
        <translation>لا يمكن استخدام ⁦--date⁩ و ⁦--at⁩ معًا</translation>
    </message>
    <message>
        <source>--sunset and --no-sunset cannot be used together</source>
        <translation>لا يمكن استخدام ⁦--sunset⁩ و ⁦--no-sunset⁩ معًا</translation>
    </message>
    <message>
        <source>--calendar: &quot;%1&quot; is neither fixed nor equinox</source>
        <translation>⁦--calendar⁩: &quot;⁨%1⁩&quot; ليس fixed ولا equinox</translation>
    </message>
    <message>
        <source>%1: %2 BE lies before 1 BE, the first year of the Badí&apos; era (1844)</source>
        <translation>⁦%1⁩: ⁦%2 BE⁩ قبل ⁦1 BE⁩، أول سنة في حقبة Badí&apos; (1844)</translation>
    </message>
    <message>
        <source>list up to ten cities called NAME, with their zones</source>
        <translation>اعرض حتى عشر مدن باسم NAME مع مناطقها الزمنية</translation>
    </message>
    <message>
        <source>list the Fast&apos;s days with sunrise and sunset here</source>
        <translation>أيام الصيام مع الشروق والغروب في هذا المكان</translation>
    </message>
    <message>
        <source>what today is and the next Holy Day or Feast</source>
        <translation>ما هو اليوم، واليوم المبارك أو الضيافة التالية</translation>
    </message>
    <message>
        <source>with --ics: sunset to sunset here, with the hours</source>
        <translation>مع ⁦--ics⁩: من الغروب إلى الغروب هنا، مع الساعات</translation>
    </message>
    <message>
        <source>with --ics: an alarm that long before (30m, 1d2h)</source>
        <translation>مع ⁦--ics⁩: تنبيه قبل الحدث بتلك المدة (⁦30m⁩، ⁦1d2h⁩)</translation>
    </message>
    <message>
        <source>--remind: &quot;%1&quot; is not a duration such as 30m, 2h, 1d or 1d2h</source>
        <translation>⁦--remind⁩: &quot;⁨%1⁩&quot; ليست مدة مثل ⁦30m⁩ أو ⁦2h⁩ أو ⁦1d⁩ أو ⁦1d2h⁩</translation>
    </message>
    <message>
        <source>--remind: &quot;%1&quot; is not between 1 minute and 30 days</source>
        <translation>⁦--remind⁩: &quot;⁨%1⁩&quot; ليست بين دقيقة واحدة و30 يومًا</translation>
    </message>
    <message>
        <source>--%1 goes with --ics only</source>
        <translation>⁦--%1⁩ لا يُستخدم إلا مع ⁦--ics⁩</translation>
    </message>
    <message>
        <source>reckon this run at a city or at coordinates</source>
        <translation>احسب هذا التشغيل في مدينة أو عند إحداثيات</translation>
    </message>
    <message>
        <source>store the place for every run (&apos;&apos; clears it)</source>
        <translation>احفظ المكان لكل تشغيل (⁦&apos;&apos;⁩ تمحوه)</translation>
    </message>
    <message>
        <source>latin, persian or arabic names, for this run</source>
        <translation>أسماء latin أو persian أو arabic، لهذا التشغيل</translation>
    </message>
    <message>
        <source>latin, persian or arabic digits, for this run</source>
        <translation>أرقام latin أو persian أو arabic، لهذا التشغيل</translation>
    </message>
    <message>
        <source>with --ics: only holy-days,feasts,ayyam-i-ha,fast</source>
        <translation>مع ⁦--ics⁩: فقط ⁦holy-days,feasts,ayyam-i-ha,fast⁩</translation>
    </message>
    <message>
        <source>--only: &quot;%1&quot; is not holy-days, feasts, ayyam-i-ha nor fast</source>
        <translation>⁦--only⁩: &quot;⁨%1⁩&quot; ليس ⁦holy-days⁩ ولا ⁦feasts⁩ ولا ⁦ayyam-i-ha⁩ ولا ⁦fast⁩</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is neither latin, persian nor arabic</source>
        <translation>⁦--%1⁩: &quot;⁨%2⁩&quot; ليس latin ولا persian ولا arabic</translation>
    </message>
    <message>
        <source>show a Badí&apos; month in a window, to stamp its days</source>
        <translation>يعرض شهر Badí&apos; في نافذة، لنسخ تواريخ أيامه</translation>
    </message>
    <message>
        <source>show today in the panel, to stamp and open the month</source>
        <translation>يعرض اليوم في اللوحة، لنسخ التاريخ وفتح الشهر</translation>
    </message>
</context>
<context>
    <name>PlaceChooser</name>
    <message>
        <source>Choose the place</source>
        <translation>اختيار المكان</translation>
    </message>
    <message>
        <source>&amp;City (&quot;Name&quot;, or &quot;Name, Country&quot;):</source>
        <translation>المدينة (&quot;الاسم&quot; أو &quot;الاسم, البلد&quot;) (&amp;C):</translation>
    </message>
    <message>
        <source>C&amp;hoose</source>
        <translation>اختيار (&amp;H)</translation>
    </message>
    <message>
        <source>No city can be looked up: the place module is missing.</source>
        <translation>لا يمكن البحث عن أي مدينة: وحدة الأماكن غير موجودة.</translation>
    </message>
    <message>
        <source>Type at least two letters of a city&apos;s name.</source>
        <translation>اكتب حرفين على الأقل من اسم مدينة.</translation>
    </message>
    <message>
        <source>No city of that name.</source>
        <translation>لا توجد مدينة بهذا الاسم.</translation>
    </message>
    <message>
        <source>Cities that match: %1</source>
        <translation>المدن المطابقة: ⁨%1⁩</translation>
    </message>
    <message>
        <source>A town that is not listed: its latitude and longitude in degrees, north and east positive, and its time zone if not this computer&apos;s, as &quot;1.29,103.85&quot; or &quot;1.29,103.85,Asia/Singapore&quot;.</source>
        <translation>بلدة غير مدرجة: خط عرضها وخط طولها بالدرجات، والشمال والشرق موجبان، ومنطقتها الزمنية إن لم تكن منطقة هذا الحاسوب، مثل &quot;⁦1.29,103.85⁩&quot; أو &quot;⁦1.29,103.85,Asia/Singapore⁩&quot;.</translation>
    </message>
    <message>
        <source>Latitude and longitude in degrees with a dot, as &quot;1.29,103.85&quot;, optionally followed by &quot;,&quot; and a time zone.</source>
        <translation>خط العرض وخط الطول بالدرجات مع نقطة، مثل &quot;⁦1.29,103.85⁩&quot;، ويمكن أن يليهما &quot;,&quot; ومنطقة زمنية.</translation>
    </message>
    <message>
        <source>This system does not know the time zone %1.</source>
        <translation>لا يعرف هذا النظام المنطقة الزمنية ⁨%1⁩.</translation>
    </message>
    <message>
        <source>Latitude %1, longitude %2 (%3)</source>
        <translation>خط العرض ⁨%1⁩، خط الطول ⁨%2⁩ (⁨%3⁩)</translation>
    </message>
    <message>
        <source>The place at these coordinates, on the clock of %1.</source>
        <translation>المكان عند هذه الإحداثيات، بتوقيت ⁨%1⁩.</translation>
    </message>
    <message>
        <source>The place at these coordinates, on this computer&apos;s clock, %1.</source>
        <translation>المكان عند هذه الإحداثيات، بتوقيت هذا الحاسوب، ⁨%1⁩.</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>a place&apos;s name of %1 characters is longer than any city&apos;s (%2 at most)</source>
        <translation>اسم مكان من ⁨%1⁩ حرفًا أطول من اسم أي مدينة (⁨%2⁩ على الأكثر)</translation>
    </message>
    <message>
        <source>the place&apos;s name is empty</source>
        <translation>اسم المكان فارغ</translation>
    </message>
    <message>
        <source>%1 keeps the time zone &quot;%2&quot;, which this system does not know</source>
        <translation>تتبع ⁨%1⁩ المنطقة الزمنية &quot;⁨%2⁩&quot; التي لا يعرفها هذا النظام</translation>
    </message>
    <message>
        <source>%1, the city of the time zone %2, %3</source>
        <translation>⁨%1⁩، مدينة المنطقة الزمنية ⁨%2⁩، ⁨%3⁩</translation>
    </message>
    <message>
        <source>no city is called exactly &quot;%1&quot;; using %2 (%3)</source>
        <translation>لا مدينة اسمها &quot;⁨%1⁩&quot; تمامًا؛ تُستخدم ⁨%2⁩ (⁨%3⁩)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a place by numbers; %2</source>
        <translation>&quot;⁨%1⁩&quot; ليس مكانًا بالأرقام؛ ⁨%2⁩</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not one this system knows; give the place&apos;s zone as the third part, LAT,LON,ZONE</source>
        <translation>لا يعرف هذا النظام المنطقة الزمنية &quot;⁨%1⁩&quot;؛ أعطِ منطقة المكان جزءًا ثالثًا، ⁦LAT,LON,ZONE⁩</translation>
    </message>
    <message>
        <source>no city can be looked up by name without the place data; %1</source>
        <translation>لا يمكن البحث عن مدينة باسمها دون بيانات الأماكن؛ ⁨%1⁩</translation>
    </message>
    <message>
        <source>a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees (&quot;51.5074,-0.1278,Europe/London&quot;)</source>
        <translation>يمكن إعطاء بلدة تخلو منها البيانات بالصيغة ⁦LAT,LON⁩ أو ⁦LAT,LON,ZONE⁩ بدرجات عشرية (&quot;⁦51.5074,-0.1278,Europe/London⁩&quot;)</translation>
    </message>
    <message>
        <source>the place&apos;s name is not valid UTF-8 text</source>
        <translation>اسم المكان ليس نصًا صالحًا بترميز UTF-8</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>يحوي اسم المكان محارف تحكم</translation>
    </message>
    <message>
        <source>no city called &quot;%1&quot; is known; did you mean %2? Or: %3</source>
        <translation>لا تُعرف مدينة باسم &quot;⁨%1⁩&quot;؛ هل تقصد ⁨%2⁩؟ أو: ⁨%3⁩</translation>
    </message>
    <message>
        <source> or </source>
        <translation> أو </translation>
    </message>
    <message>
        <source>no city called &quot;%1&quot; is known (&quot;orvadel --places NAME&quot; lists the cities of a name); %2</source>
        <translation>لا تُعرف مدينة باسم &quot;⁨%1⁩&quot; (يعرض &quot;⁦orvadel --places NAME⁩&quot; مدن اسم ما)؛ ⁨%2⁩</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than 4 MiB, far more than settings take</source>
        <translation>حجمه أكبر من 4 MiB، وهو أكثر بكثير مما تحتاجه الإعدادات</translation>
    </message>
    <message>
        <source>no home folder is known (HOME is not set and the password database names none)</source>
        <translation>لا يُعرف مجلد منزلي (HOME غير مضبوط وقاعدة بيانات كلمات المرور لا تسمّي أيًا منها)</translation>
    </message>
    <message>
        <source>a folder stands where the file should be</source>
        <translation>يوجد مجلد حيث يجب أن يكون الملف</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>إنه FIFO، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>إنه جهاز، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>إنه مقبس، وليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it holds a serialized Qt value (@Variant), which Orvadel never writes</source>
        <translation>يحوي قيمة Qt مُسلسَلة (@Variant)، وهو ما لا يكتبه Orvadel أبدًا</translation>
    </message>
    <message>
        <source>reading it would wait for more: it is not an ordinary file</source>
        <translation>قراءته ستنتظر المزيد: ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>another program holds the settings: their lock file %1 was still taken after 2 seconds</source>
        <translation>برنامج آخر يحتجز الإعدادات: ملف القفل ⁨%1⁩ كان لا يزال محجوزًا بعد ثانيتين</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>⁨%1⁩ ملف، وليس مجلدًا</translation>
    </message>
    <message>
        <source>the file is a symbolic link to %1, whose folder %2 does not exist</source>
        <translation>الملف رابط رمزي إلى ⁨%1⁩، ومجلده ⁨%2⁩ غير موجود</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and could not be made</source>
        <translation>المجلد ⁨%1⁩ غير موجود وتعذّر إنشاؤه</translation>
    </message>
    <message>
        <source>the file system that holds %1 is read-only</source>
        <translation>نظام الملفات الذي يحوي ⁨%1⁩ للقراءة فقط</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>الملف للقراءة فقط</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>المجلد ⁨%1⁩ للقراءة فقط</translation>
    </message>
    <message>
        <source>the file could not be written (is the disk full?)</source>
        <translation>تعذّرت كتابة الملف (هل القرص ممتلئ؟)</translation>
    </message>
    <message>
        <source>some lines are not valid</source>
        <translation>بعض الأسطر غير صالحة</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>لا يمكن قراءة الملف</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither %4; using %5</source>
        <translation>الإعداد &quot;⁨%1⁩&quot; في ⁨%2⁩ قيمته &quot;⁨%3⁩&quot;، وهي ليست ⁨%4⁩؛ تُستخدم ⁨%5⁩</translation>
    </message>
    <message>
        <source>True, False nor a number</source>
        <translation>True ولا False ولا عددًا</translation>
    </message>
    <message>
        <source>cannot read the settings in %1: %2; using the defaults</source>
        <translation>لا يمكن قراءة الإعدادات في ⁨%1⁩: ⁨%2⁩؛ تُستخدم القيم الافتراضية</translation>
    </message>
    <message>
        <source>cannot read all of the settings in %1: %2; using the values that could be read</source>
        <translation>لا يمكن قراءة كل الإعدادات في ⁨%1⁩: ⁨%2⁩؛ تُستخدم القيم التي أمكن قراءتها</translation>
    </message>
    <message>
        <source>Fixed nor Equinox</source>
        <translation>Fixed ولا Equinox</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither True, False nor a number; using False</source>
        <translation>الإعداد &quot;⁨%1⁩&quot; في ⁨%2⁩ قيمته &quot;⁨%3⁩&quot;، وهي ليست True ولا False ولا عددًا؛ تُستخدم False</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is %4; using the time zone&apos;s place</source>
        <translation>الإعداد &quot;⁨%1⁩&quot; في ⁨%2⁩ قيمته &quot;⁨%3⁩&quot;، وهي ⁨%4⁩؛ يُستخدم مكان المنطقة الزمنية</translation>
    </message>
    <message>
        <source>not a number of degrees from -90 to 90</source>
        <translation>ليست عدد درجات من -90 إلى 90</translation>
    </message>
    <message>
        <source>not a number of degrees from -180 to 180</source>
        <translation>ليست عدد درجات من -180 إلى 180</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; has no place in tzdata&apos;s zone tables, so the Badí&apos; day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset</source>
        <translation>ليس للمنطقة الزمنية &quot;⁨%1⁩&quot; مكان في جداول مناطق tzdata، لذا يبدأ يوم Badí&apos; في الساعة 18:00؛ اضبط &quot;⁨%2⁩&quot; و &quot;⁨%3⁩&quot; في ⁨%4⁩ ليبدأ عند الغروب</translation>
    </message>
    <message>
        <source>no known place</source>
        <translation>لا مكان معروف</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is %4</source>
        <translation>الإعداد &quot;⁨%1⁩&quot; في ⁨%2⁩ قيمته &quot;⁨%3⁩&quot;، وهي ⁨%4⁩</translation>
    </message>
    <message>
        <source>not a time zone this system knows</source>
        <translation>ليست منطقة زمنية يعرفها هذا النظام</translation>
    </message>
    <message>
        <source>empty, and no zone near the place is known</source>
        <translation>فارغة، ولا تُعرف منطقة زمنية قريبة من المكان</translation>
    </message>
    <message>
        <source>no place is chosen, so the hours are those of %1, the city of the time zone %2; choose yours with &quot;orvadel --set-place NAME&quot; or in the preferences (orvadel /s)</source>
        <translation>لم يُختر مكان، لذا الأوقات بتوقيت ⁨%1⁩، مدينة المنطقة الزمنية ⁨%2⁩؛ اختر مكانك بـ &quot;⁦orvadel --set-place NAME⁩&quot; أو في التفضيلات (⁦orvadel /s⁩)</translation>
    </message>
    <message>
        <source>Latin, Persian nor Arabic</source>
        <translation>Latin ولا Persian ولا Arabic</translation>
    </message>
    <message>
        <source>Off, At Start, 15 Minutes, 1 Hour nor 1 Day</source>
        <translation>Off ولا At Start ولا 15 Minutes ولا 1 Hour ولا 1 Day</translation>
    </message>
</context>
<context>
    <name>Weekdays</name>
    <message>
        <source>Sun</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>السبت</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Set Date Preferences</source>
        <translation>تفضيلات التاريخ</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>مثال</translation>
    </message>
    <message>
        <source>Watch example above to see how choices affect default text to be sent to clipboard.</source>
        <translation>يبيّن المثال أعلاه النص الذي سيُرسل إلى الحافظة.</translation>
    </message>
    <message>
        <source>Preceding text:</source>
        <translation>النص السابق:</translation>
    </message>
    <message>
        <source>Select Bahá&apos;í date format from list:</source>
        <translation>اختر صيغة التاريخ البهائي:</translation>
    </message>
    <message>
        <source>Following text:</source>
        <translation>النص اللاحق:</translation>
    </message>
    <message>
        <source>No Voice beep only</source>
        <translation>بلا صوت، صفير فقط</translation>
    </message>
    <message>
        <source>Use a Dual Date Format</source>
        <translation>تنسيق تاريخ مزدوج</translation>
    </message>
    <message>
        <source>Date Order</source>
        <translation>ترتيب التاريخين</translation>
    </message>
    <message>
        <source>Gregorian First</source>
        <translation>الميلادي أولًا</translation>
    </message>
    <message>
        <source>Bahá&apos;í First</source>
        <translation>البهائي أولًا</translation>
    </message>
    <message>
        <source>Gregorian Format</source>
        <translation>التنسيق الميلادي</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>تاريخ قصير</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>تاريخ طويل</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>الافتراضي (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>حفظ وخروج (&amp;S)</translation>
    </message>
    <message>
        <source>Day begins at sunset</source>
        <translation>يبدأ اليوم بالغروب</translation>
    </message>
    <message>
        <source>The time zone %1 has no known place, so the day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset.</source>
        <translation>ليس للمنطقة الزمنية ⁨%1⁩ مكان معروف، لذا يبدأ اليوم في الساعة 18:00؛ اضبط &quot;⁨%2⁩&quot; و &quot;⁨%3⁩&quot; في ⁨%4⁩ ليبدأ عند الغروب.</translation>
    </message>
    <message>
        <source>%1: sunset today %2</source>
        <translation>⁨%1⁩: الغروب اليوم ⁨%2⁩</translation>
    </message>
    <message>
        <source>%1: no sunset today, the day begins at %2</source>
        <translation>⁨%1⁩: لا غروب اليوم، يبدأ اليوم في ⁨%2⁩</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1: %2.</source>
        <translation>تعذّر حفظ التفضيلات في ⁨%1⁩: ⁨%2⁩.</translation>
    </message>
    <message>
        <source>d Arabic_Month Year</source>
        <translation>d الشهر_العربي السنة</translation>
    </message>
    <message>
        <source>d English_Month Year</source>
        <translation>d الشهر_الإنجليزي السنة</translation>
    </message>
    <message>
        <source>d/m/Year (e.g., 7/6/155 BE)</source>
        <translation>d/m/السنة (مثل 7/6/155 BE)</translation>
    </message>
    <message>
        <source>dd/mm/Year (e.g., 07/06/155 BE)</source>
        <translation>dd/mm/السنة (مثل 07/06/155 BE)</translation>
    </message>
    <message>
        <source>d Arabic(English)_Month Year</source>
        <translation>d الشهر_العربي(الإنجليزي) السنة</translation>
    </message>
    <message>
        <source>Arabic_Day, m Year</source>
        <translation>اليوم_العربي، m السنة</translation>
    </message>
    <message>
        <source>English_Day, m Year</source>
        <translation>اليوم_الإنجليزي، m السنة</translation>
    </message>
    <message>
        <source>Arabic(English)_Day Arabic(English)_Month Year</source>
        <translation>اليوم_العربي(الإنجليزي) الشهر_العربي(الإنجليزي) السنة</translation>
    </message>
    <message>
        <source>Arabic_Day d, Arabic_Month Year</source>
        <translation>اليوم_العربي d، الشهر_العربي السنة</translation>
    </message>
    <message>
        <source>English_Day d, English_Month Year</source>
        <translation>اليوم_الإنجليزي d، الشهر_الإنجليزي السنة</translation>
    </message>
    <message>
        <source>Arabic_Day, m Arabic_Month Year</source>
        <translation>اليوم_العربي، m الشهر_العربي السنة</translation>
    </message>
    <message>
        <source>English_Day, m English_Month Year</source>
        <translation>اليوم_الإنجليزي، m الشهر_الإنجليزي السنة</translation>
    </message>
    <message>
        <source>Choose the place…</source>
        <translation>اختيار المكان…</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>اختيار (&amp;C)…</translation>
    </message>
    <message>
        <source>To choose the place, press &quot;Choose…&quot; below, or right-click here.</source>
        <translation>لاختيار المكان، اضغط &quot;اختيار…&quot; في الأسفل، أو انقر هنا بالزر الأيمن.</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>المكان: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Place: %1 (%2)</source>
        <translation>المكان: ⁨%1⁩ (⁨%2⁩)</translation>
    </message>
    <message>
        <source>Place: the city of the time zone %1</source>
        <translation>المكان: مدينة المنطقة الزمنية ⁨%1⁩</translation>
    </message>
    <message>
        <source>Place: none known in the time zone %1, the day begins at 18:00</source>
        <translation>المكان: لا مكان معروف في المنطقة الزمنية ⁨%1⁩، يبدأ اليوم في الساعة 18:00</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>الفارسية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>اللاتينية</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>الأسماء:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>الأرقام:</translation>
    </message>
    <message>
        <source>Holy Days as kept since 2015</source>
        <translation>الأيام المباركة المتبعة منذ 2015</translation>
    </message>
    <message>
        <source>Naw-Rúz and the Holy Days as the Bahá&apos;í world has kept them since 2015: from 172 BE each year begins on the day of the March equinox at Tehran. Untick for the calendar kept in the West before then, Naw-Rúz always on 21 March.</source>
        <translation>Naw-Rúz والأيام المباركة كما يحتفل بها العالم البهائي منذ 2015: فمنذ 172 BE تبدأ كل سنة في يوم الاعتدال الربيعي في طهران. أزل العلامة لاستخدام التقويم الذي كان متبعًا في الغرب قبل ذلك، حيث Naw-Rúz دائمًا في 21 مارس.</translation>
    </message>
    <message>
        <source>&amp;Notices…</source>
        <translation>التنبيهات (&amp;N)…</translation>
    </message>
    <message>
        <source>When the indicator tells of a Holy Day or a Feast, and whether it starts with the desktop.</source>
        <translation>متى ينبّه المؤشر إلى بداية أحد الأيام المحرمة أو ضيافة، وهل يبدأ مع سطح المكتب.</translation>
    </message>
</context>
</TS>
