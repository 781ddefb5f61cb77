<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>Autostart</name>
    <message>
        <source>no home folder is known, so there is no autostart folder to write to</source>
        <translation>هیچ پوشهٔ خانگی شناخته نیست، پس پوشهٔ راه‌اندازی خودکاری برای نوشتن نیست</translation>
    </message>
</context>
<context>
    <name>Badí&apos; month meanings</name>
    <message>
        <source>Splendor</source>
        <translation>درخشش</translation>
    </message>
    <message>
        <source>Glory</source>
        <translation>شکوه</translation>
    </message>
    <message>
        <source>Beauty</source>
        <translation>زیبایی</translation>
    </message>
    <message>
        <source>Grandeur</source>
        <translation>بزرگی</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>روشنایی</translation>
    </message>
    <message>
        <source>Mercy</source>
        <translation>مهربانی</translation>
    </message>
    <message>
        <source>Words</source>
        <translation>سخنان</translation>
    </message>
    <message>
        <source>Perfection</source>
        <translation>رسایی</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>نام‌ها</translation>
    </message>
    <message>
        <source>Might</source>
        <translation>ارجمندی</translation>
    </message>
    <message>
        <source>Will</source>
        <translation>خواست</translation>
    </message>
    <message>
        <source>Knowledge</source>
        <translation>دانش</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>توانایی</translation>
    </message>
    <message>
        <source>Speech</source>
        <translation>گفتار</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>پرسش‌ها</translation>
    </message>
    <message>
        <source>Honor</source>
        <translation>سرافرازی</translation>
    </message>
    <message>
        <source>Sovereignty</source>
        <translation>فرمانروایی</translation>
    </message>
    <message>
        <source>Dominion</source>
        <translation>پادشاهی</translation>
    </message>
    <message>
        <source>Intercalary</source>
        <translation>روزهای افزوده</translation>
    </message>
    <message>
        <source>Loftiness</source>
        <translation>والایی</translation>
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
        <translation>عظمت</translation>
    </message>
    <message>
        <source>Núr</source>
        <translation>نور</translation>
    </message>
    <message>
        <source>Rahmat</source>
        <translation>رحمت</translation>
    </message>
    <message>
        <source>Kalimát</source>
        <translation>کلمات</translation>
    </message>
    <message>
        <source>Kamál</source>
        <translation>کمال</translation>
    </message>
    <message>
        <source>Asmá&apos;</source>
        <translation>اسماء</translation>
    </message>
    <message>
        <source>&apos;Izzat</source>
        <translation>عزّت</translation>
    </message>
    <message>
        <source>Mashíyyat</source>
        <translation>مشیّت</translation>
    </message>
    <message>
        <source>&apos;Ilm</source>
        <translation>علم</translation>
    </message>
    <message>
        <source>Qudrat</source>
        <translation>قدرت</translation>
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
        <translation>ملک</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>ایّام‌ها</translation>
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
        <translation>کمال</translation>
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
        <translation>ایّام محرّمه و ضیافات بهائی</translation>
    </message>
    <message>
        <source>(%1 calendar).</source>
        <translation>(تقویم ⁨%1⁩).</translation>
    </message>
    <message>
        <source>%1 BE</source>
        <translation>⁨%1⁩ بدیع</translation>
    </message>
    <message>
        <source>%1 BE to %2 BE</source>
        <translation>⁨%1⁩ بدیع تا ⁨%2⁩ بدیع</translation>
    </message>
    <message>
        <source>Begins at sunset on the evening before.</source>
        <translation>با غروب آفتاب در شب قبل آغاز می‌شود.</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>هر روز با غروب آفتاب در شب قبل آغاز می‌شود.</translation>
    </message>
    <message>
        <source>Work suspended.</source>
        <translation>کار تعطیل است.</translation>
    </message>
    <message>
        <source>Work not suspended.</source>
        <translation>کار تعطیل نیست.</translation>
    </message>
    <message>
        <source>Commemorated %1.</source>
        <translation>یادبود ⁨%1⁩.</translation>
    </message>
    <message>
        <source>Computed by Orvadel; provisional until officially published.</source>
        <translation>محاسبه‌شده توسط Orvadel؛ تا انتشار رسمی موقت است.</translation>
    </message>
    <message>
        <source>Commemoration of the %1</source>
        <translation>یادبود ⁨%1⁩</translation>
    </message>
    <message>
        <source>Day %1 of the Fast</source>
        <translation>روز ⁨%1⁩ روزه</translation>
    </message>
    <message>
        <source>Fasting from sunrise to sunset.</source>
        <translation>روزه از طلوع تا غروب آفتاب.</translation>
    </message>
    <message>
        <source>Begins at 18:00 on the evening before, the Sun not setting there.</source>
        <translation>از ساعت 18:00 در شب قبل آغاز می‌شود، چون خورشید آنجا غروب نمی‌کند.</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before, or at 18:00 where the Sun does not set.</source>
        <translation>هر روز با غروب آفتاب در شب قبل آغاز می‌شود، یا از ساعت 18:00 در جایی که خورشید غروب نمی‌کند.</translation>
    </message>
</context>
<context>
    <name>Clipboard</name>
    <message>
        <source>wl-copy did not answer in time</source>
        <translation>wl-copy به‌موقع پاسخ نداد</translation>
    </message>
    <message>
        <source>wl-copy could not set the Wayland clipboard</source>
        <translation>wl-copy نتوانست کلیپ‌بورد Wayland را تنظیم کند</translation>
    </message>
    <message>
        <source>no X display, and wl-copy (from wl-clipboard) is not installed to set the Wayland clipboard</source>
        <translation>نمایشگر X نیست، و wl-copy (از wl-clipboard) برای تنظیم کلیپ‌بورد Wayland نصب نشده است</translation>
    </message>
    <message>
        <source>the clipboard server did not answer in time</source>
        <translation>کارساز کلیپ‌بورد به‌موقع پاسخ نداد</translation>
    </message>
    <message>
        <source>the clipboard server stopped reporting before it said whether it took the clipboard</source>
        <translation>کارساز کلیپ‌بورد پیش از آن‌که بگوید کلیپ‌بورد را گرفت یا نه، از گزارش دادن باز ایستاد</translation>
    </message>
    <message>
        <source>the X display %1 gave the clipboard server no timestamp in time</source>
        <translation>نمایشگر X ⁨%1⁩ به‌موقع مهر زمانی به کارساز کلیپ‌بورد نداد</translation>
    </message>
    <message>
        <source>the clipboard could not be taken</source>
        <translation>کلیپ‌بورد گرفته نشد</translation>
    </message>
    <message>
        <source>the clipboard server said something not understood (byte %1)</source>
        <translation>کارساز کلیپ‌بورد چیزی نامفهوم گفت (بایت ⁨%1⁩)</translation>
    </message>
    <message>
        <source>could not find the clipboard server: the program&apos;s folder is unknown</source>
        <translation>کارساز کلیپ‌بورد پیدا نشد: پوشهٔ برنامه ناشناخته است</translation>
    </message>
    <message>
        <source>no display: neither DISPLAY nor WAYLAND_DISPLAY is set</source>
        <translation>نمایشگری نیست: نه DISPLAY تنظیم شده است و نه WAYLAND_DISPLAY</translation>
    </message>
    <message>
        <source>the X display %1 did not answer within %2 seconds</source>
        <translation>نمایشگر X ⁨%1⁩ در ⁨%2⁩ ثانیه پاسخ نداد</translation>
    </message>
    <message>
        <source>the X display %1 refused the connection: no X server is there, or it does not let this user in (XAUTHORITY)</source>
        <translation>نمایشگر X ⁨%1⁩ اتصال را نپذیرفت: کارساز X آن‌جا نیست، یا به این کاربر اجازهٔ ورود نمی‌دهد (XAUTHORITY)</translation>
    </message>
    <message>
        <source>DISPLAY=%1 does not name an X display and screen</source>
        <translation>DISPLAY=⁨%1⁩ نام یک نمایشگر X و صفحهٔ آن نیست</translation>
    </message>
    <message>
        <source>no X display: DISPLAY is not set</source>
        <translation>نمایشگر X نیست: DISPLAY تنظیم نشده است</translation>
    </message>
    <message>
        <source>cannot check the X display %1: no pipe</source>
        <translation>نمی‌توان نمایشگر X ⁨%1⁩ را بررسی کرد: لوله‌ای نیست</translation>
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
        <translation>کاربرد: orvadel [OPTION]...
        ⁦orvadel /s⁩
تاریخ Badí&apos; امروز را، با قالبی که در ترجیحات تنظیم شده است، در کلیپ‌بورد
می‌گذارد و با یک نوا یا زنگ سیستم آن را تأیید می‌کند. &quot;⁦/s⁩&quot; پنجرهٔ ترجیحات را باز
می‌کند.
</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>گزینه‌ها:</translation>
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
        <translation>نشانه‌های الگو (هر نویسهٔ دیگر همان‌گونه که هست رونوشت می‌شود):
  d     روز ماه                   dd    همان، دو رقمی
  ddda  روز هفته، نام عربی        ddde  روز هفته، نام انگلیسی
  dddd  روز هفته، عربی (انگلیسی)
  m     شمارهٔ ماه                 mm    همان، دو رقمی
  mmma  ماه، نام عربی             mmme  ماه، نام انگلیسی
  mmmm  ماه، عربی (انگلیسی)
  y     سال عصر بهائی
الگوی خالی یعنی &quot;d mmmm, y BE&quot;.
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
        <translation>ایام متبرکه و ضیافات (⁦--holy-days⁩، ⁦--feasts⁩، ⁦--ics⁩، ⁦--month⁩):
  YEAR یک سال Badí&apos; است (183 BE در مارس 2026 آغاز شد)؛ ⁦--calendar⁩ اعمال می‌شود.
  تقویم ثابت ایام متبرکه را در تاریخ‌های مدنی‌ای نگه می‌دارد که در غرب برگزار
  می‌شوند؛ تقویم اعتدال در تاریخ‌های Badí&apos; آن‌ها، و مولودین مبارکین را بر پایهٔ
  ماه نو. مولودین مبارکین آن پس از 2064 (221 BE) را این برنامه محاسبه می‌کند و
  تا انتشار فهرستی رسمی موقت‌اند. هر روز از غروبِ شبِ پیش از تاریخش آغاز می‌شود.
  ⁦--ics⁩ هر یک از ایام متبرکه، ضیافات، Ayyám-i-Há و روزهٔ سال‌های FIRST تا LAST
  را به‌صورت رویدادهای تمام‌روز می‌نویسد تا یک برنامهٔ تقویم آن‌ها را وارد کند؛
  وارد کردن دوباره آن‌ها را به‌روز می‌کند. ⁦--month⁩ یک ماه (19 Ayyám-i-Há،
  20 &apos;Alá) را به‌صورت جدولی از شنبه نشان می‌دهد: برای هر روز، روز Badí&apos; و
  ماه-روز مدنی، * پس از ضیافت، + پس از یک روز متبرک.
</translation>
    </message>
    <message>
        <source>Files:
  $XDG_CONFIG_HOME/Orvadel/Orvadel.conf  the preferences
                                         (~/.config/Orvadel/Orvadel.conf)
  feedback.wav beside the program        the chime
</source>
        <translation>فایل‌ها:
  ⁦$XDG_CONFIG_HOME/Orvadel/Orvadel.conf⁩  ترجیحات
                                         (⁦~/.config/Orvadel/Orvadel.conf⁩)
  feedback.wav کنار برنامه               نوای زنگ
</translation>
    </message>
    <message>
        <source>Exit status:
  0  done
  1  no display, the clipboard could not be set, or the output could not
     be written
  2  an unrecognised argument or option, or a bad option value
</source>
        <translation>وضعیت خروج:
  0  انجام شد
  1  نمایشگری نیست، کلیپ‌بورد تنظیم نشد، یا خروجی نوشته نشد
  2  آرگومان یا گزینهٔ ناشناخته، یا مقدار نادرست برای یک گزینه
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
        <translation>نمونه‌ها:
  ⁦orvadel --print⁩                       متن امروز، برای نوار وضعیت
  ⁦orvadel --print --date⁩ 2000-03-21     متن روزی دیگر
  ⁦orvadel --print --pattern⁩ &apos;ddde d mmme y&apos;
  ⁦orvadel --to-gregorian⁩ 157-1-1        2000-03-21 را چاپ می‌کند
  ⁦orvadel --to-gregorian⁩ 183-19-1       نخستین روز Ayyám-i-Há (ماه 19؛
                                        &apos;Alá ماه 20 است)
  ⁦orvadel --print --calendar⁩ equinox ⁦--date⁩ 2028-03-20
  ⁦orvadel --print --sunset --at⁩ &apos;2026-12-11 20:00&apos;
  ⁦orvadel --holy-days --calendar⁩ equinox  ایام متبرکهٔ امسال
  ⁦orvadel --feasts⁩ 184                  ضیافات 184 BE (2027-28)
  ⁦orvadel --ics⁩ 183:185 &gt; bahai.ics     سه سال برای یک برنامهٔ تقویم
  ⁦orvadel --month⁩ 183-14                Qawl 183 BE، با نشان * بر ضیافتش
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
        <translation>ساعت‌های مکان (⁦--fast⁩ و ⁦--today⁩؛ همچنین ⁦--holy-days⁩ و ⁦--feasts⁩):
  مکان همان مکان غروب آفتاب است (پایین‌تر را ببینید) و ساعت‌ها به وقت محلی.
  ⁦--holy-days⁩ و ⁦--feasts⁩ نشان می‌دهند هر روز کی آغاز می‌شود (غروب شب قبل)
  و ساعت هر یادبود را؛ ساعت‌هایی که به وقت رسمی نگه داشته می‌شوند در وقت
  تابستانی یک ساعت دیرتر خوانده می‌شوند. ⁦--fast⁩ نوزده روز روزه را با طلوع،
  غروب و مدت روزه فهرست می‌کند؛ جایی که خورشید طلوع یا غروب نمی‌کند،
  ساعت 06:00 تا 18:00 به وقت ساعت، با نشان *. ⁦--today⁩ تاریخ امروز، این‌که
  امروز چه روزی است و روز متبرک یا ضیافت بعدی را می‌گوید؛ ⁦--at⁩ و ⁦--sunset⁩
  و ⁦--no-sunset⁩ و ⁦--calendar⁩ به کار می‌روند. برای نمونه:
  ⁦orvadel --fast⁩ 183                    روزهٔ سال 183 BE (مارس 2027)
  ⁦orvadel --today --sunset⁩              امروز در یک نگاه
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
        <translation>آغاز روز (تنظیم &quot;Day Starts At Sunset&quot;، یا ⁦--sunset⁩):
  روز Badí&apos; از غروب تا غروب است. به‌طور پیش‌فرض تاریخ همان تاریخ روز مدنی است؛
  با روشن بودن این تنظیم، پس از غروب تاریخ Badí&apos; روز بعد است (بخش میلادی تاریخ
  دوگانه تاریخ مدنی همان لحظه می‌ماند). غروب، غروبِ مکانِ ⁦--place⁩ است، وگرنه
  غروب مکان ذخیره‌شده (به وقت خودش)، وگرنه غروب شهر اصلی منطقهٔ زمانی سیستم
  در zone1970.tab یا zone.tab از tzdata. جایی که خورشید غروب یا طلوع نمی‌کند،
  یا مکانی شناخته نیست، روز از ساعت 18:00 به وقت محلی آغاز می‌شود. ⁦--date⁩
  یعنی روشنایی روزِ تاریخش؛ ⁦--at⁩ دربارهٔ هر لحظه‌ای می‌پرسد.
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
        <translation>مکان‌ها (⁦--places⁩، ⁦--place⁩ و ⁦--set-place⁩):
  NAME نام یک شهر است، با حروف بزرگ یا کوچک و بی‌توجه به اعراب؛
  «NAME, REGION» یا «NAME, COUNTRY» فقط شهرهای آن منطقه یا کشور را نگه می‌دارد.
  شهرهایی که دقیقاً همین نام را دارند اول می‌آیند، پرجمعیت‌تر پیش‌تر؛ اگر
  هیچ‌یک دقیقاً این نام را نداشته باشد، سطری در stderr شهر گرفته‌شده را می‌گوید.
  ⁦--place⁩ یک اجرا را در نخستین آن‌ها حساب می‌کند: غروب، ساعت و تاریخ آن شهر؛
  چیزی ذخیره نمی‌شود. شهری که در داده‌ها نیست به‌صورت ⁦LAT,LON⁩ یا
  ⁦LAT,LON,ZONE⁩ به درجهٔ اعشاری با نقطه داده می‌شود
  (⁦1.29,103.85,Asia/Singapore⁩)؛ بدون ZONE، به وقت سیستم. ⁦--set-place⁩ مکان
  را (Place، Latitude، Longitude، Time Zone) برای همهٔ اجراها ذخیره می‌کند، و
  ⁦--set-place &apos;&apos;⁩ آن را پاک می‌کند. مکان ذخیره‌شده وقت خودش را نگه می‌دارد.
  بدون آن، ساعت‌ها به وقت شهر منطقهٔ زمانی است، چنان‌که stderr می‌گوید.
  مکانی که نتوان به‌کارش برد اجرا را با وضعیت 2 پایان می‌دهد.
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
        <translation>تقویم‌ها (تنظیم &quot;Calendar&quot;، یا ⁦--calendar⁩ برای یک اجرا):
  equinox  پیش‌فرض: Naw-Rúz و ایام متبرکه، چنان‌که جامعهٔ جهانی بهائی از 2015
           برگزار کرده است؛ از 172 BE هر سال در روز اعتدال مارس در تهران
           آغاز می‌شود.
  fixed    Naw-Rúz هر سال در 21 مارس، چنان‌که پیش از 2015 در غرب برگزار
           می‌شد؛ این دو در همهٔ روزهای پیش از 21 مارس 2015 یکسان‌اند.
  روزهای Naw-Rúz پس از 2064 را این برنامه محاسبه می‌کند و تا انتشار فهرستی
  رسمی موقت‌اند؛ تقویم اعتدال تا 20 مارس 2352 می‌رسد و تقویم ثابت تا پایان
  سال 9999.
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
        <translation>خط‌ها (تنظیم‌های &quot;Names&quot; و &quot;Digits&quot;، یا ⁦--names⁩ و ⁦--digits⁩ برای یک اجرا):
  latin    نام‌ها به خط لاتین با معنای انگلیسی، ارقام 0 تا 9 (پیش‌فرض)
  persian  نام‌ها به املای فارسی با معنای فارسی، ارقام ۰ تا ۹
  arabic   نام‌ها به املای عربی با معنای عربی، ارقام ٠ تا ٩
  بخش میلادی تاریخ دوگانه نیز همین ارقام را می‌گیرد، و صورت بلند آن زبان
  نام‌ها را. متن خود الگو، متن پیشین و متن پسین هرگز تغییر نمی‌کنند.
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
        <translation>فایل تقویم (⁦--ics⁩):
  بدون سال، همین سال Badí&apos; و سال بعد. ⁦--timed⁩ هر روز را از غروب آفتاب شب پیش
  تا غروب خودش در مکان (ذخیره‌شده، ⁦--place⁩ یا شهر منطقهٔ زمانی) می‌دهد، هر
  ساعت بزرگداشت را رویدادی یک‌ساعته، و هر روز روزه را از طلوع تا غروب آفتاب؛
  اگر مکانی معلوم نباشد نمی‌پذیرد. ⁦--remind 30m⁩، ⁦2h⁩، ⁦1d⁩ یا ⁦1d2h⁩
  به هر رویداد یادآوری‌ای به همان اندازه پیش از آن می‌افزاید (حداکثر 30 روز)؛
  یادآوری رویداد تمام‌روز از غروب شب پیش از آن در مکان شمرده می‌شود (جایی که
  غروبی نیست، از 18:00). ⁦--only holy-days,feasts,ayyam-i-ha,fast⁩
  (هر کدام از آن‌ها) تعیین می‌کند که فایل چه چیزهایی را در بر داشته باشد.
</translation>
    </message>
</context>
<context>
    <name>Indicator</name>
    <message>
        <source>cannot watch the clock (%1); a suspend or a change of the clock shows only at the next change of the day</source>
        <translation>نمی‌توان ساعت را زیر نظر گرفت (⁨%1⁩)؛ تعلیق سیستم یا تغییر ساعت تنها با تغییر بعدی روز نمایان می‌شود</translation>
    </message>
    <message>
        <source>Stamp</source>
        <translation>کپی تاریخ</translation>
    </message>
    <message>
        <source>This month…</source>
        <translation>این ماه…</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>ترجیحات…</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>راه‌اندازی همراه با میزکار</translation>
    </message>
    <message>
        <source>Start with the desktop: %1</source>
        <translation>راه‌اندازی همراه با میزکار: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>⁨%1⁩، ⁨%2⁩</translation>
    </message>
    <message>
        <source>%1; commemorated %2</source>
        <translation>⁨%1⁩؛ یادبود ⁨%2⁩</translation>
    </message>
    <message>
        <source>the indicator is already running in this session</source>
        <translation>نشانگر در این نشست از پیش در حال اجراست</translation>
    </message>
    <message>
        <source>no panel shows indicators here: there is neither a system tray nor a StatusNotifierItem host</source>
        <translation>اینجا هیچ پنلی نشانگرها را نشان نمی‌دهد: نه سینی سیستم هست و نه میزبان StatusNotifierItem</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>The Fast</source>
        <translation>صیام</translation>
    </message>
    <message>
        <source>, %1</source>
        <translation>، ⁨%1⁩</translation>
    </message>
    <message>
        <source>date</source>
        <translation>تاریخ</translation>
    </message>
    <message>
        <source>day</source>
        <translation>روز</translation>
    </message>
    <message>
        <source>Badí&apos; date</source>
        <translation>تاریخ بدیع</translation>
    </message>
    <message>
        <source>sunrise</source>
        <translation>طلوع</translation>
    </message>
    <message>
        <source>sunset</source>
        <translation>غروب</translation>
    </message>
    <message>
        <source>fast</source>
        <translation>روزه</translation>
    </message>
    <message>
        <source>* the Sun does not rise or set that day: the hours by the clock</source>
        <translation>* خورشید در آن روز طلوع یا غروب نمی‌کند: ساعت‌ها بر پایهٔ ساعت</translation>
    </message>
    <message>
        <source>* no place is known: the hours by the clock</source>
        <translation>* مکانی معلوم نیست: ساعت‌ها بر پایهٔ ساعت</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>⁨%1⁩ ساعت ⁨%2⁩ دقیقه</translation>
    </message>
    <message>
        <source>at %1; hours on the clock of %2</source>
        <translation>در ⁨%1⁩؛ ساعت‌ها به وقت ⁨%2⁩</translation>
    </message>
    <message>
        <source>equinox</source>
        <translation>اعتدالی</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source> (provisional)</source>
        <translation> (موقت)</translation>
    </message>
    <message>
        <source>%1 (%2) %3 BE, %4 calendar</source>
        <translation>⁨%1⁩ (⁨%2⁩) ⁨%3⁩ بدیع، تقویم ⁨%4⁩</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>⁨%1⁩ تا ⁨%2⁩</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>هر روز با غروب آفتاب در شب قبل آغاز می‌شود.</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>حدود ⁨%1⁩</translation>
    </message>
    <message>
        <source>at %1</source>
        <translation>ساعت ⁨%1⁩</translation>
    </message>
    <message>
        <source> (%1 h %2 min after sunset)</source>
        <translation> (⁨%1⁩ ساعت و ⁨%2⁩ دقیقه پس از غروب)</translation>
    </message>
    <message>
        <source> (%1 standard time)</source>
        <translation> (⁨%1⁩ به وقت استاندارد)</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>موقت</translation>
    </message>
    <message>
        <source>until %1 (%2 days)</source>
        <translation>تا ⁨%1⁩ (⁨%2⁩ روز)</translation>
    </message>
    <message>
        <source>work suspended</source>
        <translation>تعطیل کار</translation>
    </message>
    <message>
        <source>commemorated %1</source>
        <translation>یادبود ⁨%1⁩</translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
    <message>
        <source>begins %1 %2</source>
        <translation>آغاز ⁨%1⁩ ⁨%2⁩</translation>
    </message>
    <message>
        <source> (no sunset)</source>
        <translation> (بدون غروب)</translation>
    </message>
    <message>
        <source> (days marked provisional are computed by this program)</source>
        <translation> (روزهای موقت را این برنامه محاسبه کرده است)</translation>
    </message>
    <message>
        <source>Hours %1</source>
        <translation>ساعت‌ها ⁨%1⁩</translation>
    </message>
    <message>
        <source>%1 of %2 BE, %3 calendar</source>
        <translation>⁨%1⁩ سال ⁨%2⁩ بدیع، تقویم ⁨%3⁩</translation>
    </message>
    <message>
        <source> (computed by this program, provisional until officially published)</source>
        <translation> (محاسبهٔ این برنامه، موقت تا انتشار رسمی)</translation>
    </message>
    <message>
        <source>Holy Days</source>
        <translation>ایّام محرّمه</translation>
    </message>
    <message>
        <source>Feasts</source>
        <translation>ضیافات</translation>
    </message>
    <message>
        <source>tomorrow</source>
        <translation type="vanished">فردا</translation>
    </message>
    <message>
        <source>in %1 days</source>
        <translation>⁨%1⁩ روز دیگر</translation>
    </message>
    <message>
        <source>Today: %1, a Holy Day%2</source>
        <translation>امروز: ⁨%1⁩، از ایّام محرّمه⁨%2⁩</translation>
    </message>
    <message>
        <source> (work suspended)</source>
        <translation> (تعطیل کار)</translation>
    </message>
    <message>
        <source>Today: the %1</source>
        <translation>امروز: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Today: day %1 of %2</source>
        <translation>امروز: روز ⁨%1⁩ از ⁨%2⁩</translation>
    </message>
    <message>
        <source>Today: day %1 of the Fast, sunrise %2, sunset %3%4</source>
        <translation>امروز: روز ⁨%1⁩ صیام، طلوع ⁨%2⁩، غروب ⁨%3⁩⁨%4⁩</translation>
    </message>
    <message>
        <source> (by the clock)</source>
        <translation> (بر پایهٔ ساعت)</translation>
    </message>
    <message>
        <source>%1, %2 BE, %3 calendar; %4 %5</source>
        <translation>⁨%1⁩، ⁨%2⁩ بدیع، تقویم ⁨%3⁩؛ ⁨%4⁩ ⁨%5⁩</translation>
    </message>
    <message>
        <source>, after sunset</source>
        <translation>، پس از غروب</translation>
    </message>
    <message>
        <source>Next: %1, %2 %3 (%4), %5</source>
        <translation>بعدی: ⁨%1⁩، ⁨%2⁩ ⁨%3⁩ (⁨%4⁩)، ⁨%5⁩</translation>
    </message>
    <message>
        <source> (no place known)</source>
        <translation> (مکانی معلوم نیست)</translation>
    </message>
    <message>
        <source> (sunrise)</source>
        <translation> (طلوع آفتاب)</translation>
    </message>
    <message>
        <source> (no sunrise)</source>
        <translation> (بدون طلوع)</translation>
    </message>
    <message>
        <source> (%1 h %2 min after 18:00, the Sun not setting)</source>
        <translation> (⁨%1⁩ ساعت و ⁨%2⁩ دقیقه پس از ساعت 18:00، چون خورشید غروب نمی‌کند)</translation>
    </message>
    <message>
        <source> (%1 h %2 min after 18:00, no place being known)</source>
        <translation> (⁨%1⁩ ساعت و ⁨%2⁩ دقیقه پس از ساعت 18:00، چون مکانی معلوم نیست)</translation>
    </message>
    <message>
        <source>begins tonight at %1</source>
        <translation>امشب ساعت ⁨%1⁩ آغاز می‌شود</translation>
    </message>
    <message>
        <source>begins tonight at %1, the Sun not setting</source>
        <translation>امشب ساعت ⁨%1⁩ آغاز می‌شود، چون خورشید غروب نمی‌کند</translation>
    </message>
    <message>
        <source>begins tonight at %1, no place being known</source>
        <translation>امشب ساعت ⁨%1⁩ آغاز می‌شود، چون مکانی معلوم نیست</translation>
    </message>
    <message>
        <source>Commemorated %1</source>
        <translation>یادبود ⁨%1⁩</translation>
    </message>
    <message>
        <source>, before sunset</source>
        <translation>، پیش از غروب</translation>
    </message>
    <message>
        <source>, after 18:00, the Sun not setting</source>
        <translation>، پس از ساعت 18:00، چون خورشید غروب نمی‌کند</translation>
    </message>
    <message>
        <source>, after 18:00, no place being known</source>
        <translation>، پس از ساعت 18:00، چون مکانی معلوم نیست</translation>
    </message>
    <message>
        <source>began at %1</source>
        <translation>ساعت ⁨%1⁩ آغاز شد</translation>
    </message>
    <message>
        <source>began at %1, the Sun not setting</source>
        <translation>ساعت ⁨%1⁩ آغاز شد، چون خورشید غروب نمی‌کند</translation>
    </message>
    <message>
        <source>began at %1, no place being known</source>
        <translation>ساعت ⁨%1⁩ آغاز شد، چون مکانی معلوم نیست</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>more than one preferences window may open: </source>
        <translation>ممکن است بیش از یک پنجرهٔ ترجیحات باز شود: </translation>
    </message>
    <message>
        <source>held by another process</source>
        <translation>در دست فرایندی دیگر است</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>دسترسی رد شد</translation>
    </message>
    <message>
        <source>this process is out of file descriptors</source>
        <translation>توصیفگرهای فایل این فرایند تمام شده است</translation>
    </message>
    <message>
        <source>the system is out of file descriptors</source>
        <translation>توصیفگرهای فایل سیستم تمام شده است</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>خطای ناشناخته</translation>
    </message>
    <message>
        <source>cannot listen at %1: %2</source>
        <translation>نمی‌توان در ⁨%1⁩ گوش داد: ⁨%2⁩</translation>
    </message>
    <message>
        <source>cannot lock %1: %2</source>
        <translation>نمی‌توان ⁨%1⁩ را قفل کرد: ⁨%2⁩</translation>
    </message>
    <message>
        <source>the preferences window that holds %1 does not answer</source>
        <translation>پنجرهٔ ترجیحاتی که ⁨%1⁩ را در دست دارد پاسخ نمی‌دهد</translation>
    </message>
    <message>
        <source>the program&apos;s own folder is not known</source>
        <translation>پوشهٔ خود برنامه شناخته نیست</translation>
    </message>
    <message>
        <source>the sound module cannot be opened</source>
        <translation>ماژول صدا باز نمی‌شود</translation>
    </message>
    <message>
        <source>the sound module&apos;s entry point is null</source>
        <translation>نقطهٔ ورود ماژول صدا تهی است</translation>
    </message>
    <message>
        <source>cannot run %1: %2</source>
        <translation>نمی‌توان ⁨%1⁩ را اجرا کرد: ⁨%2⁩</translation>
    </message>
    <message>
        <source>cannot write to standard output: %1</source>
        <translation>نمی‌توان در خروجی استاندارد نوشت: ⁨%1⁩</translation>
    </message>
    <message>
        <source>cannot hand the text to wl-copy</source>
        <translation>نمی‌توان متن را به wl-copy داد</translation>
    </message>
    <message>
        <source>cannot run wl-copy</source>
        <translation>نمی‌توان wl-copy را اجرا کرد</translation>
    </message>
    <message>
        <source>could not hand the text to the clipboard server</source>
        <translation>متن به کارساز کلیپ‌بورد داده نشد</translation>
    </message>
    <message>
        <source>orvadel-preferences is started by orvadel; use &quot;orvadel /s&quot;</source>
        <translation>orvadel-preferences را orvadel اجرا می‌کند؛ از &quot;⁦orvadel /s⁩&quot; استفاده کنید</translation>
    </message>
    <message>
        <source>Command-line option &quot;%1&quot; not recognised. Use &quot;/s&quot; to set preferences</source>
        <translation>گزینهٔ خط فرمان ⁦&quot;%1&quot;⁩ شناخته نشد. برای تنظیم ترجیحات از ⁦&quot;/s&quot;⁩ استفاده کنید</translation>
    </message>
    <message>
        <source>%1 is past the last day of the equinox calendar (%2); the date is given in the fixed calendar</source>
        <translation>⁨%1⁩ پس از آخرین روز تقویم اعتدال (⁨%2⁩) است؛ تاریخ در تقویم ثابت داده می‌شود</translation>
    </message>
    <message>
        <source>cannot open the preferences: </source>
        <translation>نمی‌توان ترجیحات را باز کرد: </translation>
    </message>
    <message>
        <source>the sound module cannot be used, so the bell rang instead: </source>
        <translation>نمی‌توان ماژول صدا را به‌کار برد، پس به‌جای آن زنگ به صدا درآمد: </translation>
    </message>
    <message>
        <source>the clock&apos;s date lies outside the years 1 to 9999 that the calendar covers</source>
        <translation>تاریخ ساعت بیرون از سال‌های 1 تا 9999 است که تقویم در بر می‌گیرد</translation>
    </message>
    <message>
        <source>the date is on the clipboard, but not on the primary selection: </source>
        <translation>تاریخ در کلیپ‌بورد هست، اما در گزینش اصلی نیست: </translation>
    </message>
    <message>
        <source>the date was not placed on the clipboard: </source>
        <translation>تاریخ در کلیپ‌بورد گذاشته نشد: </translation>
    </message>
    <message>
        <source>could not make the pipes to the clipboard server</source>
        <translation>لوله‌های کارساز کلیپ‌بورد ساخته نشد</translation>
    </message>
    <message>
        <source>could not make an anonymous file for the text</source>
        <translation>فایل بی‌نامی برای متن ساخته نشد</translation>
    </message>
    <message>
        <source>could not start the clipboard server</source>
        <translation>کارساز کلیپ‌بورد راه‌اندازی نشد</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>نوشتن ناموفق بود</translation>
    </message>
    <message>
        <source>unrecognised option &quot;%1&quot;; did you mean %2? See &quot;orvadel --help&quot;</source>
        <translation>گزینهٔ ⁦&quot;%1&quot;⁩ شناخته نشد؛ منظورتان ⁦%2⁩ بود؟ ⁦&quot;orvadel --help&quot;⁩ را ببینید</translation>
    </message>
    <message>
        <source>unrecognised argument &quot;%1&quot;; see &quot;orvadel --help&quot;, or &quot;orvadel /s&quot; for the preferences</source>
        <translation>آرگومان ⁦&quot;%1&quot;⁩ شناخته نشد؛ ⁦&quot;orvadel --help&quot;⁩ را ببینید، یا برای ترجیحات ⁦&quot;orvadel /s&quot;⁩</translation>
    </message>
    <message>
        <source>%1: %2 BE lies past the last year of the %3 calendar (%4 BE)</source>
        <translation>⁦%1⁩: ⁦%2 BE⁩ پس از آخرین سال تقویم ⁦%3⁩ (⁦%4 BE⁩) است</translation>
    </message>
    <message>
        <source>the Badí&apos; date of %1 lies outside the calendar</source>
        <translation>تاریخ Badí&apos; روز ⁦%1⁩ بیرون از تقویم است</translation>
    </message>
    <message>
        <source>--at: the day of %1 lies outside the years 1 to 9999 that the calendar covers</source>
        <translation>⁦--at⁩: روز ⁦%1⁩ بیرون از سال‌های 1 تا 9999 است که تقویم در بر می‌گیرد</translation>
    </message>
    <message>
        <source>the place module cannot be opened: %1</source>
        <translation>ماژول مکان‌ها باز نمی‌شود: ⁨%1⁩</translation>
    </message>
    <message>
        <source>the place module&apos;s city data cannot be read</source>
        <translation>داده‌های شهرهای ماژول مکان‌ها خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>--timed: no place is known; give --place NAME or choose a place in the preferences</source>
        <translation>⁦--timed⁩: هیچ مکانی معلوم نیست؛ ⁦--place NAME⁩ را بدهید یا در تنظیمات مکانی برگزینید</translation>
    </message>
    <message>
        <source>the stored place is cleared: the hours are now those of the time zone&apos;s city</source>
        <translation>مکان ذخیره‌شده پاک شد: ساعت‌ها اکنون به وقت شهر منطقهٔ زمانی است</translation>
    </message>
    <message>
        <source>stored the place %1 (%2 %3, %4)</source>
        <translation>مکان ⁨%1⁩ ذخیره شد (⁨%2⁩ ⁨%3⁩، ⁨%4⁩)</translation>
    </message>
    <message>
        <source>; no timed calendar file is written: store the place again with &quot;orvadel --set-place NAME&quot;, or give --place</source>
        <translation>؛ هیچ فایل تقویم ساعت‌داری نوشته نمی‌شود: مکان را دوباره با &quot;⁦orvadel --set-place NAME⁩&quot; ذخیره کنید، یا ⁦--place⁩ را بدهید</translation>
    </message>
    <message>
        <source>; using the time zone&apos;s place</source>
        <translation>؛ مکان منطقهٔ زمانی به‌کار می‌رود</translation>
    </message>
    <message>
        <source>it holds no local time types</source>
        <translation>هیچ نوع زمان محلی‌ای در آن نیست</translation>
    </message>
    <message>
        <source>it holds no time zone abbreviations</source>
        <translation>هیچ کوته‌نوشت منطقهٔ زمانی‌ای در آن نیست</translation>
    </message>
    <message>
        <source>its counts disagree</source>
        <translation>شمارش‌های آن با هم نمی‌خوانند</translation>
    </message>
    <message>
        <source>it is cut short</source>
        <translation>ناتمام و بریده است</translation>
    </message>
    <message>
        <source>a change of the clocks names a local time type it does not hold</source>
        <translation>یک تغییر ساعت به نوع زمان محلی‌ای اشاره می‌کند که در آن نیست</translation>
    </message>
    <message>
        <source>a local time type names an abbreviation it does not hold</source>
        <translation>یک نوع زمان محلی به کوته‌نوشتی اشاره می‌کند که در آن نیست</translation>
    </message>
    <message>
        <source>it is not a TZif file</source>
        <translation>یک فایل TZif نیست</translation>
    </message>
    <message>
        <source>its second header is not a TZif header</source>
        <translation>سرآیند دوم آن سرآیند TZif نیست</translation>
    </message>
    <message>
        <source>it is not a regular file that can be read, of at most 256 KiB</source>
        <translation>یک فایل معمولیِ خواندنی با حجم حداکثر 256 KiB نیست</translation>
    </message>
    <message>
        <source>the time zone file %1 is damaged (%2); the dates and hours are reckoned in UTC</source>
        <translation>فایل منطقهٔ زمانی ⁨%1⁩ آسیب دیده است (⁨%2⁩)؛ تاریخ‌ها و ساعت‌ها به وقت UTC حساب می‌شوند</translation>
    </message>
    <message>
        <source>cannot open the month view: </source>
        <translation>نمی‌توان نمای ماه را باز کرد: </translation>
    </message>
    <message>
        <source>cannot start the indicator: </source>
        <translation>نمی‌توان نشانگر را راه‌اندازی کرد: </translation>
    </message>
    <message>
        <source>out of memory</source>
        <translation>حافظه تمام شده است</translation>
    </message>
    <message>
        <source>the calendar file module cannot be opened: %1</source>
        <translation>ماژول فایل تقویم باز نمی‌شود: ⁨%1⁩</translation>
    </message>
    <message>
        <source>the calendar file cannot be printed: %1</source>
        <translation>فایل تقویم چاپ نمی‌شود: ⁨%1⁩</translation>
    </message>
    <message>
        <source>orvadel-indicator takes no arguments; use &quot;orvadel --indicator&quot;</source>
        <translation>orvadel-indicator آرگومانی نمی‌پذیرد؛ از &quot;⁦orvadel --indicator⁩&quot; استفاده کنید</translation>
    </message>
</context>
<context>
    <name>MonthView</name>
    <message>
        <source> (provisional)</source>
        <translation> (موقت)</translation>
    </message>
    <message>
        <source>%1, a Holy Day (work suspended)%2</source>
        <translation>⁨%1⁩، از ایّام محرّمه (تعطیل کار)⁨%2⁩</translation>
    </message>
    <message>
        <source>%1, a Holy Day%2</source>
        <translation>⁨%1⁩، از ایّام محرّمه⁨%2⁩</translation>
    </message>
    <message>
        <source>Commemorated %1</source>
        <translation>یادبود ⁨%1⁩</translation>
    </message>
    <message>
        <source>Day %1 of %2%3</source>
        <translation>روز ⁨%1⁩ از ⁨%2⁩⁨%3⁩</translation>
    </message>
    <message>
        <source>Day %1 of the Fast%2</source>
        <translation>روز ⁨%1⁩ صیام⁨%2⁩</translation>
    </message>
    <message>
        <source>Fasting from sunrise %1 to sunset %2%3</source>
        <translation>روزه از طلوع ⁨%1⁩ تا غروب ⁨%2⁩⁨%3⁩</translation>
    </message>
    <message>
        <source> (by the clock)</source>
        <translation> (بر پایهٔ ساعت)</translation>
    </message>
    <message>
        <source>%1 (%2) %3 BE</source>
        <translation>⁨%1⁩ (⁨%2⁩) ⁨%3⁩ بدیع</translation>
    </message>
    <message>
        <source>%1 to %2, %3 calendar</source>
        <translation>⁨%1⁩ تا ⁨%2⁩، تقویم ⁨%3⁩</translation>
    </message>
    <message>
        <source>%1, %2 BE</source>
        <translation>⁨%1⁩، ⁨%2⁩ بدیع</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>⁨%1⁩ ⁨%2⁩</translation>
    </message>
    <message>
        <source>The day %1</source>
        <translation>روز: ⁨%1⁩</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>⁨%1⁩ تا ⁨%2⁩</translation>
    </message>
    <message>
        <source>Badí&apos; Month</source>
        <translation>ماه بدیع</translation>
    </message>
    <message>
        <source>Previous year (Ctrl+Page Up)</source>
        <translation>سال پیش (⁦Ctrl+Page Up⁩)</translation>
    </message>
    <message>
        <source>Previous month (Page Up)</source>
        <translation>ماه پیش (⁦Page Up⁩)</translation>
    </message>
    <message>
        <source>Next month (Page Down)</source>
        <translation>ماه بعد (⁦Page Down⁩)</translation>
    </message>
    <message>
        <source>Next year (Ctrl+Page Down)</source>
        <translation>سال بعد (⁦Ctrl+Page Down⁩)</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>امروز (&amp;T)</translation>
    </message>
    <message>
        <source>Back to today (Ctrl+Home)</source>
        <translation>بازگشت به امروز (⁦Ctrl+Home⁩)</translation>
    </message>
    <message>
        <source>Holy Day</source>
        <translation>ایّام محرّمه</translation>
    </message>
    <message>
        <source>Feast</source>
        <translation>ضیافات</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>ایّام‌ها</translation>
    </message>
    <message>
        <source>the Fast</source>
        <translation>صیام</translation>
    </message>
    <message>
        <source>provisional</source>
        <translation>موقت</translation>
    </message>
    <message>
        <source>Each day begins at sunset on the evening before.</source>
        <translation>هر روز با غروب آفتاب در شب قبل آغاز می‌شود.</translation>
    </message>
    <message>
        <source>Hours %1</source>
        <translation>ساعت‌ها ⁨%1⁩</translation>
    </message>
    <message>
        <source>Enter or a double click puts the day&apos;s date on the clipboard.</source>
        <translation>کلید ⁦Enter⁩ یا دوبار کلیک، تاریخ روز برگزیده را در کلیپ‌بورد می‌گذارد.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>امروز</translation>
    </message>
    <message>
        <source>The date could not be stamped: %1</source>
        <translation>تاریخ در کلیپ‌بورد گذاشته نشد: ⁨%1⁩</translation>
    </message>
    <message>
        <source>--month-view: &quot;%1&quot; is not a Badí&apos; month of the form YEAR-MONTH (a year from 1, a month from 1 to 20)</source>
        <translation>⁦--month-view⁩: &quot;⁨%1⁩&quot; یک ماه Badí&apos; به شکل YEAR-MONTH نیست (سالی از 1 به بعد، ماهی از 1 تا 20)</translation>
    </message>
    <message>
        <source>the clock&apos;s date lies outside the calendar: no day is today</source>
        <translation>تاریخ ساعت بیرون از تقویم است: هیچ روزی امروز نیست</translation>
    </message>
    <message>
        <source>cannot run %1</source>
        <translation>نمی‌توان ⁨%1⁩ را اجرا کرد</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source> (by the clock: the Sun does not rise or set there that day)</source>
        <translation> (بر پایهٔ ساعت: خورشید در آن روز آنجا طلوع یا غروب نمی‌کند)</translation>
    </message>
    <message>
        <source> (by the clock: no place is known)</source>
        <translation> (بر پایهٔ ساعت: مکانی معلوم نیست)</translation>
    </message>
    <message>
        <source>%1 begins at %2</source>
        <translation>⁨%1⁩ ساعت ⁨%2⁩ آغاز می‌شود</translation>
    </message>
    <message>
        <source>The Fast, day %1 of %2</source>
        <translation>صیام، روز ⁨%1⁩ از ⁨%2⁩</translation>
    </message>
    <message>
        <source>Sunrise at %1: the day&apos;s fast begins%2</source>
        <translation>طلوع آفتاب ساعت ⁨%1⁩: روزهٔ امروز آغاز می‌شود⁨%2⁩</translation>
    </message>
    <message>
        <source>Sunset at %1: the day&apos;s fast ends%2</source>
        <translation>غروب آفتاب ساعت ⁨%1⁩: روزهٔ امروز پایان می‌یابد⁨%2⁩</translation>
    </message>
    <message>
        <source>in %1 min</source>
        <translation>⁨%1⁩ دقیقهٔ دیگر</translation>
    </message>
    <message>
        <source>in %1 h</source>
        <translation>⁨%1⁩ ساعت دیگر</translation>
    </message>
    <message>
        <source>in %1 h %2 min</source>
        <translation>⁨%1⁩ ساعت و ⁨%2⁩ دقیقهٔ دیگر</translation>
    </message>
    <message>
        <source>%1 begins at %2, %3</source>
        <translation>⁨%1⁩ ساعت ⁨%2⁩ آغاز می‌شود، ⁨%3⁩</translation>
    </message>
    <message>
        <source>%1 begins tomorrow at %2</source>
        <translation>⁨%1⁩ فردا ساعت ⁨%2⁩ آغاز می‌شود</translation>
    </message>
    <message>
        <source>%1 begins on %2 at %3</source>
        <translation>⁨%1⁩ در ⁨%2⁩ ساعت ⁨%3⁩ آغاز می‌شود</translation>
    </message>
    <message>
        <source>the record of notices given, %1, is refused (%2); it is taken as empty</source>
        <translation>سابقهٔ اعلان‌های داده‌شده، ⁨%1⁩، پذیرفته نشد (⁨%2⁩)؛ خالی در نظر گرفته می‌شود</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>یک فایل معمولی نیست</translation>
    </message>
    <message>
        <source>it is larger than %1 KiB</source>
        <translation>بزرگ‌تر از ⁨%1⁩ KiB است</translation>
    </message>
    <message>
        <source>it cannot be read without waiting</source>
        <translation>بدون انتظار خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>it does not begin with &quot;%1&quot; or does not end a line</source>
        <translation>با &quot;⁨%1⁩&quot; آغاز نمی‌شود یا با پایان سطر تمام نمی‌شود</translation>
    </message>
    <message>
        <source>line %1 is not an entry</source>
        <translation>سطر ⁨%1⁩ یک مدخل نیست</translation>
    </message>
    <message>
        <source>cannot write the record of notices given, %1: %2</source>
        <translation>نمی‌توان سابقهٔ اعلان‌های داده‌شده، ⁨%1⁩، را نوشت: ⁨%2⁩</translation>
    </message>
    <message>
        <source>cannot make the folder %1</source>
        <translation>نمی‌توان پوشهٔ ⁨%1⁩ را ساخت</translation>
    </message>
</context>
<context>
    <name>NoticesDialog</name>
    <message>
        <source>Never</source>
        <translation>هرگز</translation>
    </message>
    <message>
        <source>15 minutes before, and as it begins</source>
        <translation>15 دقیقه زودتر، و هنگام آغاز</translation>
    </message>
    <message>
        <source>1 hour before, and as it begins</source>
        <translation>یک ساعت زودتر، و هنگام آغاز</translation>
    </message>
    <message>
        <source>1 day before, and as it begins</source>
        <translation>یک روز زودتر، و هنگام آغاز</translation>
    </message>
    <message>
        <source>As it begins</source>
        <translation>هنگام آغاز</translation>
    </message>
    <message>
        <source>Notices</source>
        <translation>اعلان‌ها</translation>
    </message>
    <message>
        <source>Tell me when a &amp;Holy Day or a Feast begins:</source>
        <translation>وقتی یکی از ایّام محرّمه یا ضیافتی آغاز می‌شود خبرم کن (&amp;H):</translation>
    </message>
    <message>
        <source>During the &amp;Fast, at each sunrise and sunset too</source>
        <translation>در صیام، هنگام هر طلوع و غروب آفتاب نیز (&amp;F)</translation>
    </message>
    <message>
        <source>Start the indicator &amp;with the desktop</source>
        <translation>راه‌اندازی نشانگر همراه با میزکار (&amp;W)</translation>
    </message>
    <message>
        <source>The indicator shows today&apos;s date in the panel and gives the notices while it runs.</source>
        <translation>نشانگر تاریخ امروز را در پنل نشان می‌دهد و تا وقتی در حال اجراست اعلان‌ها را می‌دهد.</translation>
    </message>
</context>
<context>
    <name>Observances</name>
    <message>
        <source>Naw-Rúz</source>
        <translation>نوروز</translation>
    </message>
    <message>
        <source>Naw-Rúz and the Feast of Bahá</source>
        <translation>نوروز و ضیافت بهاء</translation>
    </message>
    <message>
        <source>First Day of Ridván</source>
        <translation>روز اول رضوان</translation>
    </message>
    <message>
        <source>Ninth Day of Ridván</source>
        <translation>روز نهم رضوان</translation>
    </message>
    <message>
        <source>Twelfth Day of Ridván</source>
        <translation>روز دوازدهم رضوان</translation>
    </message>
    <message>
        <source>Declaration of the Báb</source>
        <translation>بعثت حضرت باب</translation>
    </message>
    <message>
        <source>Ascension of Bahá&apos;u&apos;lláh</source>
        <translation>صعود حضرت بهاءالله</translation>
    </message>
    <message>
        <source>Martyrdom of the Báb</source>
        <translation>شهادت حضرت باب</translation>
    </message>
    <message>
        <source>Birth of the Báb</source>
        <translation>تولد حضرت باب</translation>
    </message>
    <message>
        <source>Birth of Bahá&apos;u&apos;lláh</source>
        <translation>تولد حضرت بهاءالله</translation>
    </message>
    <message>
        <source>Day of the Covenant</source>
        <translation>روز میثاق</translation>
    </message>
    <message>
        <source>Ascension of &apos;Abdu&apos;l-Bahá</source>
        <translation>صعود حضرت عبدالبهاء</translation>
    </message>
    <message>
        <source>Feast of Bahá</source>
        <translation>ضیافت بهاء</translation>
    </message>
    <message>
        <source>Feast of Jalál</source>
        <translation>ضیافت جلال</translation>
    </message>
    <message>
        <source>Feast of Jamál</source>
        <translation>ضیافت جمال</translation>
    </message>
    <message>
        <source>Feast of &apos;Azamat</source>
        <translation>ضیافت عظمت</translation>
    </message>
    <message>
        <source>Feast of Núr</source>
        <translation>ضیافت نور</translation>
    </message>
    <message>
        <source>Feast of Rahmat</source>
        <translation>ضیافت رحمت</translation>
    </message>
    <message>
        <source>Feast of Kalimát</source>
        <translation>ضیافت کلمات</translation>
    </message>
    <message>
        <source>Feast of Kamál</source>
        <translation>ضیافت کمال</translation>
    </message>
    <message>
        <source>Feast of Asmá&apos;</source>
        <translation>ضیافت اسماء</translation>
    </message>
    <message>
        <source>Feast of &apos;Izzat</source>
        <translation>ضیافت عزّت</translation>
    </message>
    <message>
        <source>Feast of Mashíyyat</source>
        <translation>ضیافت مشیّت</translation>
    </message>
    <message>
        <source>Feast of &apos;Ilm</source>
        <translation>ضیافت علم</translation>
    </message>
    <message>
        <source>Feast of Qudrat</source>
        <translation>ضیافت قدرت</translation>
    </message>
    <message>
        <source>Feast of Qawl</source>
        <translation>ضیافت قول</translation>
    </message>
    <message>
        <source>Feast of Masá&apos;il</source>
        <translation>ضیافت مسائل</translation>
    </message>
    <message>
        <source>Feast of Sharaf</source>
        <translation>ضیافت شرف</translation>
    </message>
    <message>
        <source>Feast of Sultán</source>
        <translation>ضیافت سلطان</translation>
    </message>
    <message>
        <source>Feast of Mulk</source>
        <translation>ضیافت ملک</translation>
    </message>
    <message>
        <source>Feast of &apos;Alá</source>
        <translation>ضیافت علاء</translation>
    </message>
    <message>
        <source>Ayyám-i-Há</source>
        <translation>ایّام‌ها</translation>
    </message>
    <message>
        <source>The Fast</source>
        <translation>صیام</translation>
    </message>
    <message>
        <source>about two hours after sunset on the evening before</source>
        <translation>حدود دو ساعت پس از غروب آفتاب در شب قبل</translation>
    </message>
    <message>
        <source>at 3 a.m., local standard time</source>
        <translation>ساعت 3 بامداد، به وقت استاندارد محلی</translation>
    </message>
    <message>
        <source>about noon, local standard time</source>
        <translation>حدود ظهر، به وقت استاندارد محلی</translation>
    </message>
    <message>
        <source>at 1 a.m., local standard time</source>
        <translation>ساعت 1 بامداد، به وقت استاندارد محلی</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>show this help and exit</source>
        <translation>نمایش این راهنما و خروج</translation>
    </message>
    <message>
        <source>show the name and version and exit</source>
        <translation>نمایش نام و نسخه و خروج</translation>
    </message>
    <message>
        <source>write the text to stdout: no clipboard, no sound</source>
        <translation>نوشتن متن در stdout: بی‌کلیپ‌بورد، بی‌صدا</translation>
    </message>
    <message>
        <source>use this civil date instead of today</source>
        <translation>به‌کار بردن این تاریخ مدنی به‌جای امروز</translation>
    </message>
    <message>
        <source>use this local time instead of now</source>
        <translation>به‌کار بردن این زمان محلی به‌جای اکنون</translation>
    </message>
    <message>
        <source>use this pattern for this run (nothing is stored)</source>
        <translation>به‌کار بردن این الگو در این اجرا (چیزی ذخیره نمی‌شود)</translation>
    </message>
    <message>
        <source>also place the text on the primary selection</source>
        <translation>گذاشتن متن در گزینش اصلی نیز</translation>
    </message>
    <message>
        <source>fixed or equinox, for this run (see below)</source>
        <translation>fixed یا equinox، برای این اجرا (پایین‌تر را ببینید)</translation>
    </message>
    <message>
        <source>the Badí&apos; day begins at sunset, for this run</source>
        <translation>روز Badí&apos; از غروب آغاز می‌شود، در این اجرا</translation>
    </message>
    <message>
        <source>the Badí&apos; day is the civil day, for this run</source>
        <translation>روز Badí&apos; همان روز مدنی است، در این اجرا</translation>
    </message>
    <message>
        <source>print the civil date of a Badí&apos; date</source>
        <translation>چاپ تاریخ مدنی یک تاریخ Badí&apos;</translation>
    </message>
    <message>
        <source>open the preferences window, as &quot;/s&quot; does</source>
        <translation>باز کردن پنجرهٔ ترجیحات، همانند &quot;⁦/s⁩&quot;</translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Holy Days (default: this year)</source>
        <translation>فهرست ایام متبرکهٔ یک سال Badí&apos; (پیش‌فرض: امسال)</translation>
    </message>
    <message>
        <source>list a Badí&apos; year&apos;s Feasts, Ayyám-i-Há and the Fast</source>
        <translation>فهرست ضیافات، Ayyám-i-Há و روزهٔ یک سال Badí&apos;</translation>
    </message>
    <message>
        <source>all of them for those years as iCalendar on stdout</source>
        <translation>همهٔ آن‌ها برای آن سال‌ها به‌صورت iCalendar در stdout</translation>
    </message>
    <message>
        <source>show a Badí&apos; month as a grid (default: this one)</source>
        <translation>نمایش یک ماه Badí&apos; به‌صورت جدول (پیش‌فرض: ماه کنونی)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a Badí&apos; year</source>
        <translation>⁨%1⁩: &quot;⁨%2⁩&quot; یک سال Badí&apos; نیست</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; lies outside the Badí&apos; years of the calendar</source>
        <translation>⁨%1⁩: &quot;⁨%2⁩&quot; بیرون از سال‌های Badí&apos; تقویم است</translation>
    </message>
    <message>
        <source>%1: there is no Badí&apos; year 0</source>
        <translation>⁨%1⁩: سال Badí&apos; صفر وجود ندارد</translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; is not a Badí&apos; month of the form YEAR-MONTH</source>
        <translation>⁦--month⁩: &quot;⁨%1⁩&quot; یک ماه Badí&apos; به شکل YEAR-MONTH نیست</translation>
    </message>
    <message>
        <source>--month: &quot;%1&quot; has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation>⁦--month⁩: &quot;⁨%1⁩&quot; ماه ⁨%2⁩ ندارد (1-18، 19 Ayyám-i-Há، 20 &apos;Alá)</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a range of Badí&apos; years FIRST:LAST</source>
        <translation>⁨%1⁩: &quot;⁨%2⁩&quot; بازه‌ای از سال‌های Badí&apos; به شکل FIRST:LAST نیست</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; ends before it begins</source>
        <translation>⁨%1⁩: &quot;⁨%2⁩&quot; پیش از آغازش پایان می‌یابد</translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD</source>
        <translation>⁦--date⁩: ⁨%1⁩ تاریخی به شکل YYYY-MM-DD نیست</translation>
    </message>
    <message>
        <source>--date: %1 lies outside the years %2 to %3</source>
        <translation>⁦--date⁩: ⁨%1⁩ بیرون از سال‌های ⁨%2⁩ تا ⁨%3⁩ است</translation>
    </message>
    <message>
        <source>--date: %1 is not a date of the form YYYY-MM-DD: write the year with four digits</source>
        <translation>⁦--date⁩: ⁨%1⁩ تاریخی به شکل YYYY-MM-DD نیست: سال را با چهار رقم بنویسید</translation>
    </message>
    <message>
        <source>--date: %1 is not a day of the calendar</source>
        <translation>⁦--date⁩: ⁨%1⁩ روزی از تقویم نیست</translation>
    </message>
    <message>
        <source>--at: %1 is not a local time of the form &apos;YYYY-MM-DD HH:MM&apos;</source>
        <translation>⁦--at⁩: ⁨%1⁩ زمان محلی به شکل &apos;YYYY-MM-DD HH:MM&apos; نیست</translation>
    </message>
    <message>
        <source>--at: %1 is not a time of day</source>
        <translation>⁦--at⁩: ⁨%1⁩ ساعتی از روز نیست</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 is not a Badí&apos; date of the form YEAR-MONTH-DAY</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ تاریخ Badí&apos; به شکل YEAR-MONTH-DAY نیست</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no month %2 (1-18, 19 Ayyám-i-Há, 20 &apos;Alá)</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ ماه ⁨%2⁩ ندارد (1-18، 19 Ayyám-i-Há، 20 &apos;Alá)</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no day %2</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ روز ⁨%2⁩ ندارد</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies outside the civil years %2 to %3</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ بیرون از سال‌های مدنی ⁨%2⁩ تا ⁨%3⁩ است</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 has no year 0 (1 BE began in 1844; -1 is the year before it)</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ سال صفر ندارد (1 BE در 1844 آغاز شد؛ -1 سال پیش از آن است)</translation>
    </message>
    <message>
        <source>--to-gregorian: %1 lies past the last day of the equinox calendar (%2 BE)</source>
        <translation>⁦--to-gregorian⁩: ⁨%1⁩ پس از آخرین روز تقویم اعتدال (⁨%2⁩ BE) است</translation>
    </message>
    <message>
        <source>%1 cannot be used together</source>
        <translation>⁨%1⁩ را نمی‌توان با هم به‌کار برد</translation>
    </message>
    <message>
        <source> and </source>
        <translation> و </translation>
    </message>
    <message>
        <source>--%1 cannot be used with %2</source>
        <translation>--⁨%1⁩ را نمی‌توان با ⁨%2⁩ به‌کار برد</translation>
    </message>
    <message>
        <source>%1: one Badí&apos; year, not a range</source>
        <translation>⁨%1⁩: یک سال Badí&apos;، نه یک بازه</translation>
    </message>
    <message>
        <source>--date and --at cannot be used together</source>
        <translation>⁦--date⁩ و ⁦--at⁩ را نمی‌توان با هم به‌کار برد</translation>
    </message>
    <message>
        <source>--sunset and --no-sunset cannot be used together</source>
        <translation>⁦--sunset⁩ و ⁦--no-sunset⁩ را نمی‌توان با هم به‌کار برد</translation>
    </message>
    <message>
        <source>--calendar: &quot;%1&quot; is neither fixed nor equinox</source>
        <translation>⁦--calendar⁩: &quot;⁨%1⁩&quot; نه fixed است و نه equinox</translation>
    </message>
    <message>
        <source>%1: %2 BE lies before 1 BE, the first year of the Badí&apos; era (1844)</source>
        <translation>⁦%1⁩: ⁦%2 BE⁩ پیش از ⁦1 BE⁩، نخستین سال دورهٔ Badí&apos; (1844)، است</translation>
    </message>
    <message>
        <source>list up to ten cities called NAME, with their zones</source>
        <translation>فهرست حداکثر ده شهر به نام NAME با منطقهٔ زمانی</translation>
    </message>
    <message>
        <source>list the Fast&apos;s days with sunrise and sunset here</source>
        <translation>روزهای روزه با طلوع و غروب آفتاب در این مکان</translation>
    </message>
    <message>
        <source>what today is and the next Holy Day or Feast</source>
        <translation>امروز چه روزی است و روز متبرک یا ضیافت بعدی</translation>
    </message>
    <message>
        <source>with --ics: sunset to sunset here, with the hours</source>
        <translation>با ⁦--ics⁩: از غروب تا غروب در این مکان، با ساعت‌ها</translation>
    </message>
    <message>
        <source>with --ics: an alarm that long before (30m, 1d2h)</source>
        <translation>با ⁦--ics⁩: یادآوری به این اندازه پیش‌تر (⁦30m⁩، ⁦1d2h⁩)</translation>
    </message>
    <message>
        <source>--remind: &quot;%1&quot; is not a duration such as 30m, 2h, 1d or 1d2h</source>
        <translation>⁦--remind⁩: &quot;⁨%1⁩&quot; مدتی مانند ⁦30m⁩، ⁦2h⁩، ⁦1d⁩ یا ⁦1d2h⁩ نیست</translation>
    </message>
    <message>
        <source>--remind: &quot;%1&quot; is not between 1 minute and 30 days</source>
        <translation>⁦--remind⁩: &quot;⁨%1⁩&quot; میان 1 دقیقه و 30 روز نیست</translation>
    </message>
    <message>
        <source>--%1 goes with --ics only</source>
        <translation>⁦--%1⁩ فقط همراه ⁦--ics⁩ به‌کار می‌رود</translation>
    </message>
    <message>
        <source>reckon this run at a city or at coordinates</source>
        <translation>این اجرا در یک شهر یا در مختصاتی حساب شود</translation>
    </message>
    <message>
        <source>store the place for every run (&apos;&apos; clears it)</source>
        <translation>مکان برای همهٔ اجراها ذخیره شود (⁦&apos;&apos;⁩ پاکش می‌کند)</translation>
    </message>
    <message>
        <source>latin, persian or arabic names, for this run</source>
        <translation>نام‌ها به latin، persian یا arabic، برای این اجرا</translation>
    </message>
    <message>
        <source>latin, persian or arabic digits, for this run</source>
        <translation>ارقام latin، persian یا arabic، برای این اجرا</translation>
    </message>
    <message>
        <source>with --ics: only holy-days,feasts,ayyam-i-ha,fast</source>
        <translation>با ⁦--ics⁩: فقط ⁦holy-days,feasts,ayyam-i-ha,fast⁩</translation>
    </message>
    <message>
        <source>--only: &quot;%1&quot; is not holy-days, feasts, ayyam-i-ha nor fast</source>
        <translation>⁦--only⁩: &quot;⁨%1⁩&quot; هیچ‌یک از ⁦holy-days⁩، ⁦feasts⁩، ⁦ayyam-i-ha⁩ یا ⁦fast⁩ نیست</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is neither latin, persian nor arabic</source>
        <translation>⁦--%1⁩: &quot;⁨%2⁩&quot; هیچ‌یک از latin، persian یا arabic نیست</translation>
    </message>
    <message>
        <source>show a Badí&apos; month in a window, to stamp its days</source>
        <translation>نمایش یک ماه Badí&apos; در پنجره، برای کپی تاریخ روزها</translation>
    </message>
    <message>
        <source>show today in the panel, to stamp and open the month</source>
        <translation>نمایش امروز در پنل، برای کپی تاریخ و باز کردن ماه</translation>
    </message>
</context>
<context>
    <name>PlaceChooser</name>
    <message>
        <source>Choose the place</source>
        <translation>انتخاب مکان</translation>
    </message>
    <message>
        <source>&amp;City (&quot;Name&quot;, or &quot;Name, Country&quot;):</source>
        <translation>شهر («نام» یا «نام, کشور») (&amp;C):</translation>
    </message>
    <message>
        <source>C&amp;hoose</source>
        <translation>انتخاب (&amp;H)</translation>
    </message>
    <message>
        <source>No city can be looked up: the place module is missing.</source>
        <translation>هیچ شهری جست‌وجو نمی‌شود: ماژول مکان‌ها نیست.</translation>
    </message>
    <message>
        <source>Type at least two letters of a city&apos;s name.</source>
        <translation>دست‌کم دو حرف از نام یک شهر را بنویسید.</translation>
    </message>
    <message>
        <source>No city of that name.</source>
        <translation>شهری با این نام نیست.</translation>
    </message>
    <message>
        <source>Cities that match: %1</source>
        <translation>شهرهای یافته‌شده: ⁨%1⁩</translation>
    </message>
    <message>
        <source>A town that is not listed: its latitude and longitude in degrees, north and east positive, and its time zone if not this computer&apos;s, as &quot;1.29,103.85&quot; or &quot;1.29,103.85,Asia/Singapore&quot;.</source>
        <translation>شهری که در فهرست نیست: عرض و طول جغرافیایی آن به درجه، شمال و شرق مثبت، و منطقهٔ زمانی‌اش اگر با منطقهٔ این رایانه فرق دارد، مانند «⁦1.29,103.85⁩» یا «⁦1.29,103.85,Asia/Singapore⁩».</translation>
    </message>
    <message>
        <source>Latitude and longitude in degrees with a dot, as &quot;1.29,103.85&quot;, optionally followed by &quot;,&quot; and a time zone.</source>
        <translation>عرض و طول جغرافیایی به درجه با نقطه، مانند «⁦1.29,103.85⁩»، و در صورت نیاز پس از آن «,» و یک منطقهٔ زمانی.</translation>
    </message>
    <message>
        <source>This system does not know the time zone %1.</source>
        <translation>این سیستم منطقهٔ زمانی ⁨%1⁩ را نمی‌شناسد.</translation>
    </message>
    <message>
        <source>Latitude %1, longitude %2 (%3)</source>
        <translation>عرض جغرافیایی ⁨%1⁩، طول جغرافیایی ⁨%2⁩ (⁨%3⁩)</translation>
    </message>
    <message>
        <source>The place at these coordinates, on the clock of %1.</source>
        <translation>مکانی در این مختصات، به وقت ⁨%1⁩.</translation>
    </message>
    <message>
        <source>The place at these coordinates, on this computer&apos;s clock, %1.</source>
        <translation>مکانی در این مختصات، به وقت این رایانه، ⁨%1⁩.</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>a place&apos;s name of %1 characters is longer than any city&apos;s (%2 at most)</source>
        <translation>نام مکانی با ⁨%1⁩ نویسه از نام هر شهری بلندتر است (حداکثر ⁨%2⁩)</translation>
    </message>
    <message>
        <source>the place&apos;s name is empty</source>
        <translation>نام مکان خالی است</translation>
    </message>
    <message>
        <source>%1 keeps the time zone &quot;%2&quot;, which this system does not know</source>
        <translation>⁨%1⁩ منطقهٔ زمانی «⁨%2⁩» را دارد که این سیستم نمی‌شناسد</translation>
    </message>
    <message>
        <source>%1, the city of the time zone %2, %3</source>
        <translation>⁨%1⁩، شهر منطقهٔ زمانی ⁨%2⁩، ⁨%3⁩</translation>
    </message>
    <message>
        <source>no city is called exactly &quot;%1&quot;; using %2 (%3)</source>
        <translation>هیچ شهری دقیقاً «⁨%1⁩» نام ندارد؛ ⁨%2⁩ (⁨%3⁩) به‌کار می‌رود</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a place by numbers; %2</source>
        <translation>«⁨%1⁩» مکانی به‌صورت عدد نیست؛ ⁨%2⁩</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; is not one this system knows; give the place&apos;s zone as the third part, LAT,LON,ZONE</source>
        <translation>این سیستم منطقهٔ زمانی «⁨%1⁩» را نمی‌شناسد؛ منطقهٔ مکان را به‌عنوان بخش سوم بدهید، ⁦LAT,LON,ZONE⁩</translation>
    </message>
    <message>
        <source>no city can be looked up by name without the place data; %1</source>
        <translation>بدون داده‌های مکان‌ها هیچ شهری با نامش جست‌وجو نمی‌شود؛ ⁨%1⁩</translation>
    </message>
    <message>
        <source>a town the data lack can be given as LAT,LON or LAT,LON,ZONE in decimal degrees (&quot;51.5074,-0.1278,Europe/London&quot;)</source>
        <translation>شهری را که در داده‌ها نیست می‌توان به‌صورت ⁦LAT,LON⁩ یا ⁦LAT,LON,ZONE⁩ به درجهٔ اعشاری داد («⁦51.5074,-0.1278,Europe/London⁩»)</translation>
    </message>
    <message>
        <source>the place&apos;s name is not valid UTF-8 text</source>
        <translation>نام مکان متن UTF-8 معتبری نیست</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>نام مکان نویسه‌های کنترلی دارد</translation>
    </message>
    <message>
        <source>no city called &quot;%1&quot; is known; did you mean %2? Or: %3</source>
        <translation>شهری به نام «⁨%1⁩» شناخته نیست؛ منظورتان ⁨%2⁩ بود؟ یا: ⁨%3⁩</translation>
    </message>
    <message>
        <source> or </source>
        <translation> یا </translation>
    </message>
    <message>
        <source>no city called &quot;%1&quot; is known (&quot;orvadel --places NAME&quot; lists the cities of a name); %2</source>
        <translation>شهری به نام «⁨%1⁩» شناخته نیست («⁦orvadel --places NAME⁩» شهرهای یک نام را فهرست می‌کند)؛ ⁨%2⁩</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>it is larger than 4 MiB, far more than settings take</source>
        <translation>بزرگ‌تر از 4 MiB است، بسیار بیش از آن‌چه تنظیمات می‌گیرند</translation>
    </message>
    <message>
        <source>no home folder is known (HOME is not set and the password database names none)</source>
        <translation>هیچ پوشهٔ خانگی شناخته نیست (HOME تنظیم نشده و پایگاه دادهٔ گذرواژه‌ها هم پوشه‌ای نام نمی‌برد)</translation>
    </message>
    <message>
        <source>a folder stands where the file should be</source>
        <translation>جایی که باید فایل باشد پوشه‌ای هست</translation>
    </message>
    <message>
        <source>it is a FIFO, not a regular file</source>
        <translation>یک FIFO است، نه یک فایل معمولی</translation>
    </message>
    <message>
        <source>it is a device, not a regular file</source>
        <translation>یک دستگاه است، نه یک فایل معمولی</translation>
    </message>
    <message>
        <source>it is a socket, not a regular file</source>
        <translation>یک سوکت است، نه یک فایل معمولی</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>یک فایل معمولی نیست</translation>
    </message>
    <message>
        <source>it holds a serialized Qt value (@Variant), which Orvadel never writes</source>
        <translation>یک مقدار سریال‌شدهٔ Qt (@Variant) در خود دارد، که Orvadel هرگز نمی‌نویسد</translation>
    </message>
    <message>
        <source>reading it would wait for more: it is not an ordinary file</source>
        <translation>خواندن آن در انتظار دادهٔ بیشتر می‌ماند: یک فایل عادی نیست</translation>
    </message>
    <message>
        <source>another program holds the settings: their lock file %1 was still taken after 2 seconds</source>
        <translation>برنامهٔ دیگری تنظیمات را در دست دارد: فایل قفل آن‌ها، ⁨%1⁩، پس از 2 ثانیه هنوز گرفته بود</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>⁨%1⁩ یک فایل است، نه یک پوشه</translation>
    </message>
    <message>
        <source>the file is a symbolic link to %1, whose folder %2 does not exist</source>
        <translation>فایل پیوندی نمادین به ⁨%1⁩ است که پوشهٔ آن، ⁨%2⁩، وجود ندارد</translation>
    </message>
    <message>
        <source>the folder %1 does not exist and could not be made</source>
        <translation>پوشهٔ ⁨%1⁩ وجود ندارد و ساخته نشد</translation>
    </message>
    <message>
        <source>the file system that holds %1 is read-only</source>
        <translation>سیستم فایلی که ⁨%1⁩ را در خود دارد فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>فایل فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>the folder %1 is read-only</source>
        <translation>پوشهٔ ⁨%1⁩ فقط‌خواندنی است</translation>
    </message>
    <message>
        <source>the file could not be written (is the disk full?)</source>
        <translation>فایل نوشته نشد (آیا دیسک پر است؟)</translation>
    </message>
    <message>
        <source>some lines are not valid</source>
        <translation>برخی سطرها معتبر نیستند</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>فایل خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither %4; using %5</source>
        <translation>تنظیم &quot;⁨%1⁩&quot; در ⁨%2⁩ برابر &quot;⁨%3⁩&quot; است، که ⁨%4⁩ نیست؛ ⁨%5⁩ به‌کار می‌رود</translation>
    </message>
    <message>
        <source>True, False nor a number</source>
        <translation>هیچ‌یک از True، False یا یک عدد</translation>
    </message>
    <message>
        <source>cannot read the settings in %1: %2; using the defaults</source>
        <translation>نمی‌توان تنظیمات را در ⁨%1⁩ خواند: ⁨%2⁩؛ مقادیر پیش‌فرض به‌کار می‌رود</translation>
    </message>
    <message>
        <source>cannot read all of the settings in %1: %2; using the values that could be read</source>
        <translation>نمی‌توان همهٔ تنظیمات را در ⁨%1⁩ خواند: ⁨%2⁩؛ مقادیری که خوانده شد به‌کار می‌رود</translation>
    </message>
    <message>
        <source>Fixed nor Equinox</source>
        <translation>هیچ‌یک از Fixed یا Equinox</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is neither True, False nor a number; using False</source>
        <translation>تنظیم &quot;⁨%1⁩&quot; در ⁨%2⁩ برابر &quot;⁨%3⁩&quot; است، که هیچ‌یک از True، False یا یک عدد نیست؛ False به‌کار می‌رود</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is %4; using the time zone&apos;s place</source>
        <translation>تنظیم &quot;⁨%1⁩&quot; در ⁨%2⁩ برابر &quot;⁨%3⁩&quot; است، که ⁨%4⁩؛ مکان منطقهٔ زمانی به‌کار می‌رود</translation>
    </message>
    <message>
        <source>not a number of degrees from -90 to 90</source>
        <translation>عددی از -90 تا 90 درجه نیست</translation>
    </message>
    <message>
        <source>not a number of degrees from -180 to 180</source>
        <translation>عددی از -180 تا 180 درجه نیست</translation>
    </message>
    <message>
        <source>the time zone &quot;%1&quot; has no place in tzdata&apos;s zone tables, so the Badí&apos; day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset</source>
        <translation>منطقهٔ زمانی &quot;⁨%1⁩&quot; در جدول‌های منطقهٔ tzdata مکانی ندارد، پس روز Badí&apos; از ساعت 18:00 آغاز می‌شود؛ برای آغاز آن از غروب، &quot;⁨%2⁩&quot; و &quot;⁨%3⁩&quot; را در ⁨%4⁩ تنظیم کنید</translation>
    </message>
    <message>
        <source>no known place</source>
        <translation>مکان شناخته‌شده‌ای نیست</translation>
    </message>
    <message>
        <source>setting &quot;%1&quot; in %2 is &quot;%3&quot;, which is %4</source>
        <translation>تنظیم &quot;⁨%1⁩&quot; در ⁨%2⁩ برابر &quot;⁨%3⁩&quot; است، که ⁨%4⁩</translation>
    </message>
    <message>
        <source>not a time zone this system knows</source>
        <translation>منطقهٔ زمانی‌ای نیست که این سیستم بشناسد</translation>
    </message>
    <message>
        <source>empty, and no zone near the place is known</source>
        <translation>خالی است و هیچ منطقهٔ زمانی‌ای نزدیک این مکان شناخته نیست</translation>
    </message>
    <message>
        <source>no place is chosen, so the hours are those of %1, the city of the time zone %2; choose yours with &quot;orvadel --set-place NAME&quot; or in the preferences (orvadel /s)</source>
        <translation>مکانی برگزیده نشده، پس ساعت‌ها به وقت ⁨%1⁩، شهر منطقهٔ زمانی ⁨%2⁩، است؛ مکان خود را با &quot;⁦orvadel --set-place NAME⁩&quot; یا در ترجیحات (⁦orvadel /s⁩) برگزینید</translation>
    </message>
    <message>
        <source>Latin, Persian nor Arabic</source>
        <translation>هیچ‌یک از Latin، Persian یا Arabic</translation>
    </message>
    <message>
        <source>Off, At Start, 15 Minutes, 1 Hour nor 1 Day</source>
        <translation>هیچ‌یک از Off، At Start، 15 Minutes، 1 Hour یا 1 Day</translation>
    </message>
</context>
<context>
    <name>Weekdays</name>
    <message>
        <source>Sun</source>
        <translation>یکشنبه</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>دوشنبه</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>سه‌شنبه</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>چهارشنبه</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>پنجشنبه</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>جمعه</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>شنبه</translation>
    </message>
</context>
<context>
    <name>frmConfig</name>
    <message>
        <source>Set Date Preferences</source>
        <translation>ترجیحات تاریخ</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>نمونه</translation>
    </message>
    <message>
        <source>Watch example above to see how choices affect default text to be sent to clipboard.</source>
        <translation>نمونهٔ بالا متنی را نشان می‌دهد که به کلیپ‌بورد فرستاده می‌شود.</translation>
    </message>
    <message>
        <source>Preceding text:</source>
        <translation>متن پیشین:</translation>
    </message>
    <message>
        <source>Select Bahá&apos;í date format from list:</source>
        <translation>قالب تاریخ بهائی را برگزینید:</translation>
    </message>
    <message>
        <source>Following text:</source>
        <translation>متن پسین:</translation>
    </message>
    <message>
        <source>No Voice beep only</source>
        <translation>بی‌صدا، فقط بیپ</translation>
    </message>
    <message>
        <source>Use a Dual Date Format</source>
        <translation>قالب تاریخ دوگانه</translation>
    </message>
    <message>
        <source>Date Order</source>
        <translation>ترتیب تاریخ‌ها</translation>
    </message>
    <message>
        <source>Gregorian First</source>
        <translation>اول میلادی</translation>
    </message>
    <message>
        <source>Bahá&apos;í First</source>
        <translation>اول بهائی</translation>
    </message>
    <message>
        <source>Gregorian Format</source>
        <translation>قالب میلادی</translation>
    </message>
    <message>
        <source>Short Date</source>
        <translation>تاریخ کوتاه</translation>
    </message>
    <message>
        <source>Long Date</source>
        <translation>تاریخ بلند</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>پیش‌فرض (&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Save and Exit</source>
        <translation>ذخیره و خروج (&amp;S)</translation>
    </message>
    <message>
        <source>Day begins at sunset</source>
        <translation>آغاز روز از غروب</translation>
    </message>
    <message>
        <source>The time zone %1 has no known place, so the day begins at 18:00; set &quot;%2&quot; and &quot;%3&quot; in %4 to begin it at sunset.</source>
        <translation>منطقهٔ زمانی ⁨%1⁩ مکان شناخته‌شده‌ای ندارد، پس روز از ساعت 18:00 آغاز می‌شود؛ برای آغاز آن از غروب، &quot;⁨%2⁩&quot; و &quot;⁨%3⁩&quot; را در ⁨%4⁩ تنظیم کنید.</translation>
    </message>
    <message>
        <source>%1: sunset today %2</source>
        <translation>⁨%1⁩: غروب امروز ⁨%2⁩</translation>
    </message>
    <message>
        <source>%1: no sunset today, the day begins at %2</source>
        <translation>⁨%1⁩: امروز غروبی نیست، روز از ⁨%2⁩ آغاز می‌شود</translation>
    </message>
    <message>
        <source>The preferences could not be saved to %1: %2.</source>
        <translation>ترجیحات در ⁨%1⁩ ذخیره نشد: ⁨%2⁩.</translation>
    </message>
    <message>
        <source>d Arabic_Month Year</source>
        <translation>d ماه_عربی سال</translation>
    </message>
    <message>
        <source>d English_Month Year</source>
        <translation>d ماه_انگلیسی سال</translation>
    </message>
    <message>
        <source>d/m/Year (e.g., 7/6/155 BE)</source>
        <translation>d/m/سال (مثلاً 7/6/155 BE)</translation>
    </message>
    <message>
        <source>dd/mm/Year (e.g., 07/06/155 BE)</source>
        <translation>dd/mm/سال (مثلاً 07/06/155 BE)</translation>
    </message>
    <message>
        <source>d Arabic(English)_Month Year</source>
        <translation>d ماه_عربی(انگلیسی) سال</translation>
    </message>
    <message>
        <source>Arabic_Day, m Year</source>
        <translation>روز_عربی، m سال</translation>
    </message>
    <message>
        <source>English_Day, m Year</source>
        <translation>روز_انگلیسی، m سال</translation>
    </message>
    <message>
        <source>Arabic(English)_Day Arabic(English)_Month Year</source>
        <translation>روز_عربی(انگلیسی) ماه_عربی(انگلیسی) سال</translation>
    </message>
    <message>
        <source>Arabic_Day d, Arabic_Month Year</source>
        <translation>روز_عربی d، ماه_عربی سال</translation>
    </message>
    <message>
        <source>English_Day d, English_Month Year</source>
        <translation>روز_انگلیسی d، ماه_انگلیسی سال</translation>
    </message>
    <message>
        <source>Arabic_Day, m Arabic_Month Year</source>
        <translation>روز_عربی، m ماه_عربی سال</translation>
    </message>
    <message>
        <source>English_Day, m English_Month Year</source>
        <translation>روز_انگلیسی، m ماه_انگلیسی سال</translation>
    </message>
    <message>
        <source>Choose the place…</source>
        <translation>انتخاب مکان…</translation>
    </message>
    <message>
        <source>&amp;Choose…</source>
        <translation>انتخاب (&amp;C)…</translation>
    </message>
    <message>
        <source>To choose the place, press &quot;Choose…&quot; below, or right-click here.</source>
        <translation>برای انتخاب مکان، «انتخاب…» را در پایین بزنید، یا اینجا راست‌کلیک کنید.</translation>
    </message>
    <message>
        <source>Place: %1</source>
        <translation>مکان: ⁨%1⁩</translation>
    </message>
    <message>
        <source>Place: %1 (%2)</source>
        <translation>مکان: ⁨%1⁩ (⁨%2⁩)</translation>
    </message>
    <message>
        <source>Place: the city of the time zone %1</source>
        <translation>مکان: شهر منطقهٔ زمانی ⁨%1⁩</translation>
    </message>
    <message>
        <source>Place: none known in the time zone %1, the day begins at 18:00</source>
        <translation>مکان: در منطقهٔ زمانی ⁨%1⁩ مکانی شناخته نیست، روز از ساعت 18:00 آغاز می‌شود</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>فارسی</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>Latin</source>
        <translation>لاتین</translation>
    </message>
    <message>
        <source>Names:</source>
        <translation>نام‌ها:</translation>
    </message>
    <message>
        <source>Digits:</source>
        <translation>ارقام:</translation>
    </message>
    <message>
        <source>Holy Days as kept since 2015</source>
        <translation>ایام متبرکهٔ مرسوم از 2015</translation>
    </message>
    <message>
        <source>Naw-Rúz and the Holy Days as the Bahá&apos;í world has kept them since 2015: from 172 BE each year begins on the day of the March equinox at Tehran. Untick for the calendar kept in the West before then, Naw-Rúz always on 21 March.</source>
        <translation>Naw-Rúz و ایام متبرکه، چنان‌که جامعهٔ جهانی بهائی از 2015 برگزار کرده است: از 172 BE هر سال در روز اعتدال بهاری در تهران آغاز می‌شود. برای تقویمی که پیش از آن در غرب برگزار می‌شد، با Naw-Rúz همیشه در 21 مارس، تیک را بردارید.</translation>
    </message>
    <message>
        <source>&amp;Notices…</source>
        <translation>اعلان‌ها (&amp;N)…</translation>
    </message>
    <message>
        <source>When the indicator tells of a Holy Day or a Feast, and whether it starts with the desktop.</source>
        <translation>نشانگر کی از آغاز یکی از ایّام محرّمه یا ضیافتی خبر دهد، و آیا همراه با میزکار راه‌اندازی شود.</translation>
    </message>
</context>
</TS>
