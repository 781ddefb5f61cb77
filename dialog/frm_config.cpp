// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/frm_config.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QKeyEvent>
#include <QToolTip>
#include <initializer_list>
#include <iterator>

#include "widgets/arrow_clear_combo_box.h"
#include "widgets/character_limit.h"
#include "dialog/notices_dialog.h"
#include "dialog/place_chooser.h"
#include "dialog/place_row.h"
#include "dialog/example_text.h"
#include "dialog/preset_patterns.h"
#include "widgets/readable_colour.h"
#include "widgets/style_room.h"
#include "widgets/window_font.h"
#include "dialog/window_icon.h"
#include "widgets/wrapping_check_box.h"
#include "places/place_lookup.h"
#include "calendar/date_script.h"
#include "calendar/script_digits.h"
#include "compose/compose.h"
#include "system/autostart_entry.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// The design is laid out in twips; at 96 dots per inch a pixel is 15 twips.
constexpr int kTwipsPerPixel = 15;
constexpr int kTextLimit = 90;
const QColor kDarkRed(192, 0, 0);

// The design's grid read from the left; in a right-to-left language each
// control takes its mirrored place, which setGeometry does not do itself.
QRect OnGrid(const QWidget& parent, int left, int top, int width, int height) {
    const QRect fromLeft(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel,
                         height / kTwipsPerPixel);
    return QStyle::visualRect(parent.layoutDirection(), parent.rect(), fromLeft);
}

template <typename W>
W* Place(W* widget, int left, int top, int width, int height) {
    widget->setGeometry(OnGrid(*widget->parentWidget(), left, top, width, height));
    return widget;
}

QString Text(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// The lists' entries in the order of kScripts.
int ScriptIndex(Script script) {
    for (int i = 0; i < static_cast<int>(std::size(kScripts)); ++i)
        if (kScripts[static_cast<std::size_t>(i)] == script) return i;
    return 0;
}

Script ScriptAt(int index) {
    const bool listed = index >= 0 && index < static_cast<int>(std::size(kScripts));
    return listed ? kScripts[static_cast<std::size_t>(index)] : Script::Latin;
}

// The names' list says the script's name in the window's language.
QString ScriptName(Script script) {
    switch (script) {
        case Script::Persian: return Translate("frmConfig", "Persian");
        case Script::Arabic: return Translate("frmConfig", "Arabic");
        case Script::Latin: break;
    }
    return Translate("frmConfig", "Latin");
}

// The digits' list shows the digits themselves, which need no translation.
QString DigitsSample(Script script) {
    QString sample;
    for (const int digit : {1, 2, 3}) {
        const WrittenNumber written = WriteNumber(digit, script);
        sample += Text(written.View());
    }
    return sample;
}

// Labels show an ampersand as it is typed, never as a keyboard accelerator.
QLabel* PlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

}  // namespace

frmConfig::frmConfig(const WindowHost& host, Settings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      host_(host),
      settings_(settings) {
    BuildControls();
    ConnectHandlers();
    Form_Load();
}

QList<QWidget*> frmConfig::TabOrder() const {
    return {txtPrefix, cmbPrefs, txtSuffix, cmbNames, cmbDigits, cmdNotices, chkVoice, chkDual, chkEquinox, optGreg1st, optBahai1st,
            optGregShort, optGregLong, cmdDefault, chkSunset, cmdSaveExit, cmdChoosePlace};
}

QList<const QWidget*> frmConfig::CaptionedControls() const {
    return {frmExample, lblWatchExample, lblPrefix, lblBEdatePref, cmbPrefs, lblSuffix, lblNames, cmbNames,
            lblDigits, cmbDigits, cmdNotices, chkVoice,
            chkDual, chkEquinox, frmDual, optGreg1st, optBahai1st, Frame1, optGregShort, optGregLong,
            cmdDefault, cmdSaveExit, chkSunset, cmdChoosePlace};
}

void frmConfig::BuildControls() {
    setWindowTitle(Translate("frmConfig", "Set Date Preferences"));
    setWindowIcon(WindowIcon());
    setGeometry(690 / kTwipsPerPixel, 1515 / kTwipsPerPixel, 5955 / kTwipsPerPixel,
                5910 / kTwipsPerPixel);
    setFixedSize(size());

    frmExample = Place(new QGroupBox(Translate("frmConfig", "Example"), this), 210, 135, 5550, 765);
    lblExample = Place(PlainLabel(QString(), frmExample), 135, 240, 5310, 435);
    lblExample->setWordWrap(true);

    lblWatchExample = Place(
        PlainLabel(Translate("frmConfig", "Watch example above to see how choices affect default text to be "
                                  "sent to clipboard."),
                   this),
        75, 1110, 1335, 1095);
    lblWatchExample->setWordWrap(true);
    lblWatchExample->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The three rows of text and list begin 120 twips higher and stand 75
    // closer together than the design drew them, each label still on its
    // box, to make room for the script's row under them.
    lblPrefix = Place(PlainLabel(Translate("frmConfig", "Preceding text:"), this), 1590, 975, 1215, 285);
    txtPrefix = Place(new QLineEdit(this), 1590, 1230, 4140, 285);
    prefixLimit_ = new CharacterLimit(txtPrefix, kTextLimit);

    lblBEdatePref = Place(PlainLabel(Translate("frmConfig", "Select Bahá'í date format from list:"), this),
                          1575, 1590, 2715, 240);
    cmbPrefs = Place(new ArrowClearComboBox(this), 1575, 1845, 4185, 315);
    cmbPrefs->setEditable(false);

    lblSuffix = Place(PlainLabel(Translate("frmConfig", "Following text:"), this), 1575, 2205, 1215, 240);
    txtSuffix = Place(new QLineEdit(this), 1575, 2445, 4155, 315);
    suffixLimit_ = new CharacterLimit(txtSuffix, kTextLimit);

    // Names and digits side by side, each list after its label, in the
    // column of the text boxes above and clear of the rule below.
    lblNames = Place(PlainLabel(Translate("frmConfig", "Names:"), this), 1575, 2835, 720, 315);
    lblNames->setObjectName(QStringLiteral("lblNames"));
    cmbNames = Place(new ArrowClearComboBox(this), 2310, 2835, 1320, 315);
    cmbNames->setObjectName(QStringLiteral("cmbNames"));
    lblDigits = Place(PlainLabel(Translate("frmConfig", "Digits:"), this), 3705, 2835, 720, 315);
    lblDigits->setObjectName(QStringLiteral("lblDigits"));
    cmbDigits = Place(new ArrowClearComboBox(this), 4440, 2835, 1320, 315);
    cmbDigits->setObjectName(QStringLiteral("cmbDigits"));
    for (QLabel* label : {lblNames, lblDigits}) label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblNames->setBuddy(cmbNames);
    lblDigits->setBuddy(cmbDigits);

    // In the hint's column, between it and the voice box.
    cmdNotices = Place(new QPushButton(Translate("frmConfig", "&Notices…"), this), 75, 2235, 1335, 420);
    cmdNotices->setObjectName(QStringLiteral("cmdNotices"));
    cmdNotices->setToolTip(Paragraph(Translate("frmConfig",
        "When the indicator tells of a Holy Day or a Feast, and whether it starts with the desktop.")));

    chkVoice = Place(new WrappingCheckBox(Translate("frmConfig", "No Voice beep only"), this), 105, 2685, 1110, 435);

    // The rule runs past both edges of the window, as drawn in the design.
    Line1 = new QFrame(this);
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Sunken);
    Line1->setGeometry(OnGrid(*this, -375, 3240, 6630 + 375, 2 * kTwipsPerPixel));

    chkDual = Place(new QCheckBox(Translate("frmConfig", "Use a Dual Date Format"), this), 120, 3435, 2415, 255);
    // Beside chkDual, in line with the Gregorian Format frame below it.
    chkEquinox = Place(new QCheckBox(Translate("frmConfig", "Holy Days as kept since 2015"), this), 3135, 3435, 2520, 255);
    chkEquinox->setObjectName(QStringLiteral("chkEquinox"));
    chkEquinox->setToolTip(Paragraph(Translate("frmConfig",
        "Naw-Rúz and the Holy Days as the Bahá'í world has kept them since 2015: from 172 BE each year "
        "begins on the day of the March equinox at Tehran. Untick for the calendar kept in the West "
        "before then, Naw-Rúz always on 21 March.")));

    // Each frame makes its option buttons a group of their own.
    // The frames are 150 twips shorter than the design drew them, their
    // options as far apart, to make room for the place's row at the foot.
    frmDual = Place(new QGroupBox(Translate("frmConfig", "Date Order"), this), 240, 3780, 2205, 1050);
    optGreg1st = Place(new QRadioButton(Translate("frmConfig", "Gregorian First"), frmDual), 375, 330, 1455, 255);
    optBahai1st = Place(new QRadioButton(Translate("frmConfig", "Bahá'í First"), frmDual), 375, 645, 1215, 255);
    Frame1 = Place(new QGroupBox(Translate("frmConfig", "Gregorian Format"), this), 3135, 3795, 2520, 1050);
    optGregShort = Place(new QRadioButton(Translate("frmConfig", "Short Date"), Frame1), 255, 315, 1935, 255);
    optGregLong = Place(new QRadioButton(Translate("frmConfig", "Long Date"), Frame1), 255, 645, 2175, 255);
    optGreg1st->setChecked(true);
    optGregShort->setChecked(true);
    for (QRadioButton* option : {optGreg1st, optBahai1st, optGregShort, optGregLong})
        option->setEnabled(false);

    cmdDefault = Place(new QPushButton(Translate("frmConfig", "&Default"), this), 255, 4920, 1515, 420);
    cmdSaveExit = Place(new QPushButton(Translate("frmConfig", "&Save and Exit"), this), 4140, 4920, 1515, 420);
    // Between the two buttons, on their middle line, a column's margin from each.
    chkSunset = Place(new QCheckBox(Translate("frmConfig", "Day begins at sunset"), this), 1890, 5010, 2130, 255);
    chkSunset->setObjectName(QStringLiteral("chkSunset"));
    // Under it the place, in the columns of the buttons above: the text from
    // Default's left edge, two lines of it where a long name needs them, and
    // the button under Save and Exit.
    lblPlace = Place(PlainLabel(QString(), this), 255, 5400, 3795, 420);
    lblPlace->setObjectName(QStringLiteral("lblPlace"));
    lblPlace->setWordWrap(true);
    lblPlace->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cmdChoosePlace = Place(new QPushButton(Translate("frmConfig", "&Choose…"), this), 4140, 5400, 1515, 420);
    cmdChoosePlace->setObjectName(QStringLiteral("cmdChoosePlace"));
    mnuChoosePlace = new QAction(Translate("frmConfig", "Choose the place…"), chkSunset);
    chkSunset->addAction(mnuChoosePlace);
    chkSunset->setContextMenuPolicy(Qt::ActionsContextMenu);

    // Reading order; within a frame Tab stops once and the arrow keys move
    // between the option buttons.
    const QList<QWidget*> order = TabOrder();
    for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

    // The controls that another style may draw taller than the design's box.
    for (QWidget* control : std::initializer_list<QWidget*>{txtPrefix, txtSuffix, chkVoice, chkDual, chkEquinox,
                                                            optGreg1st, optBahai1st, optGregShort, optGregLong,
                                                            chkSunset})
        designedBoxes_.push_back({control, control->geometry()});
    FitToStyle();
    PaintCaptions();
}

// The font is chosen at the design's sizes, then the controls that need it
// get room for the style's indicators and frames at that font.
void frmConfig::FitToStyle() {
    for (const DesignedBox& designed : designedBoxes_) designed.control->setGeometry(designed.box);
    FitWindowFont(*this, WindowFontFamily(), CaptionedControls());
    PlaceWithRoomForStyle(designedBoxes_);
}

// The two dark-red items keep a red that reads on the palette's window colour,
// in each state of the window; everything else, the example inside the red
// frame included, keeps the palette's own text colour.
void frmConfig::PaintCaptions() {
    QPalette red;
    QPalette plain;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        red.setColor(group, QPalette::WindowText, ReadableOn(kDarkRed, palette().color(group, QPalette::Window)));
        plain.setColor(group, QPalette::WindowText, palette().color(group, QPalette::WindowText));
    }
    frmExample->setPalette(red);
    lblExample->setPalette(plain);
    lblWatchExample->setPalette(red);
}

// A tool tip as a paragraph: Qt wraps rich text at a readable width, where
// plain text would run on in one line across the screen.
QString frmConfig::Paragraph(const QString& text) {
    return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

// Keys that no control took come here. Escape leaves as the close button
// does, without writing anything; a popup (the list, a menu) takes its own
// Escape first, and a tool tip is only put away. Return and Enter press the
// focused button; in a text box they do nothing.
void frmConfig::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (event->key() == Qt::Key_Escape && plain) {
        if (QToolTip::isVisible())
            QToolTip::hideText();
        else
            close();
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && plain) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
            button->animateClick();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// Tab enters a frame at its selected option button, as on other desktops; Qt
// would stop at whichever of the two comes first in the order.
bool frmConfig::focusNextPrevChild(bool next) {
    const bool moved = QWidget::focusNextPrevChild(next);
    const auto* entered = qobject_cast<QRadioButton*>(focusWidget());
    if (!entered || entered->isChecked()) return moved;
    for (QRadioButton* sibling : entered->parentWidget()->findChildren<QRadioButton*>())
        if (sibling->isChecked() && sibling->isEnabled())
            sibling->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return moved;
}

void frmConfig::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) PaintCaptions();
    if (event->type() == QEvent::StyleChange) {
        // Another style draws larger or smaller indicators and margins.
        FitToStyle();
        RefreshExample();
        ShowPlace();
    }
}

void frmConfig::ConnectHandlers() {
    connect(cmbPrefs, &QComboBox::currentIndexChanged, this, &frmConfig::cmbPrefs_Click);
    connect(cmbNames, &QComboBox::currentIndexChanged, this, &frmConfig::cmbNames_Click);
    connect(cmbDigits, &QComboBox::currentIndexChanged, this, &frmConfig::cmbDigits_Click);
    connect(txtPrefix, &QLineEdit::textChanged, this, &frmConfig::txtPrefix_Change);
    connect(txtSuffix, &QLineEdit::textChanged, this, &frmConfig::txtSuffix_Change);
    connect(chkVoice, &QCheckBox::toggled, this, &frmConfig::chkVoice_Click);
    connect(chkDual, &QCheckBox::toggled, this, &frmConfig::chkDual_Click);
    connect(chkEquinox, &QCheckBox::toggled, this, &frmConfig::chkEquinox_Click);
    connect(chkSunset, &QCheckBox::toggled, this, &frmConfig::chkSunset_Click);
    connect(mnuChoosePlace, &QAction::triggered, this, &frmConfig::mnuChoosePlace_Click);
    connect(cmdChoosePlace, &QPushButton::clicked, this, &frmConfig::mnuChoosePlace_Click);
    connect(optGreg1st, &QRadioButton::toggled, this, &frmConfig::optGreg1st_Click);
    connect(optBahai1st, &QRadioButton::toggled, this, &frmConfig::optBahai1st_Click);
    connect(optGregShort, &QRadioButton::toggled, this, &frmConfig::optGregShort_Click);
    connect(optGregLong, &QRadioButton::toggled, this, &frmConfig::optGregLong_Click);
    connect(cmdSaveExit, &QPushButton::clicked, this, &frmConfig::cmdSaveExit_Click);
    connect(cmdDefault, &QPushButton::clicked, this, &frmConfig::cmdDefault_Click);
    connect(cmdNotices, &QPushButton::clicked, this, &frmConfig::cmdNotices_Click);
}

void frmConfig::Form_Load() {
    {
        // A freshly filled list has no selection yet, so that restoring any
        // index, 0 included, takes the pattern from the table.
        const QSignalBlocker quiet(cmbPrefs);
        for (const auto& preset : PresetPatterns) cmbPrefs->addItem(Translate("frmConfig", preset.listText.data()));
        cmbPrefs->setCurrentIndex(-1);
    }
    {
        // Filled at the default, Latin, which the record already holds.
        const QSignalBlocker quietNames(cmbNames);
        const QSignalBlocker quietDigits(cmbDigits);
        for (const Script script : kScripts) {
            cmbNames->addItem(ScriptName(script));
            cmbDigits->addItem(DigitsSample(script));
        }
    }
    RestoreSettings();
}

void frmConfig::RestoreSettings() {
    for (const QString& warning : LoadSettings(host_.store, settings_, GregorianFlags::Always))
        host_.messages.Warn(warning);
    // Copies, since each control's handler writes back into the record.
    const Settings stored = settings_;

    if (stored.dualDates) chkDual->setChecked(true);
    if (stored.calendar == BadiCalendar::Equinox) chkEquinox->setChecked(true);
    for (const QString& warning : LoadSunsetStart(host_.store, sunset_, PlaceWarnings::Always))
        host_.messages.Warn(warning);
    {
        // The box is set from the record, not the record from the box.
        const QSignalBlocker quiet(chkSunset);
        chkSunset->setChecked(sunset_.enabled);
    }
    DescribeSunset();
    for (const QString& warning : LoadNoticeSettings(host_.store, notices_)) host_.messages.Warn(warning);
    startsStored_ = startsWithDesktop_ = StartsWithDesktop();
    if (!stored.gregorianFirst) optBahai1st->setChecked(true);
    if (!stored.gregorianShort) optGregLong->setChecked(true);

    // An exact match, letter case included; anything else is the first entry.
    const std::string pattern = stored.pattern.toStdString();
    int index = 0;
    for (int i = 0; i < static_cast<int>(PresetPatterns.size()); ++i)
        if (PresetPatterns[static_cast<std::size_t>(i)].pattern == pattern) index = i;
    cmbPrefs->setCurrentIndex(index);

    // A stored text longer than the limit stays whole: the limit is for typing.
    prefixLimit_->SetTextBeyondLimit(stored.prefix);
    suffixLimit_->SetTextBeyondLimit(stored.suffix);
    const bool noVoice = !stored.voice;
    if (noVoice) chkVoice->setChecked(true);
    cmbNames->setCurrentIndex(ScriptIndex(stored.script.names));
    cmbDigits->setCurrentIndex(ScriptIndex(stored.script.digits));
    RefreshExample();
}

void frmConfig::RefreshExample() {
    QString text;
    if (sunset_.enabled) {
        // The day that has begun now: after sunset, the next day's Badí' date
        // beside today's civil one.
        QStringList unused;
        const DayPlace where = FindDayPlace(sunset_, host_.clock, host_.store.Location(), unused);
        const UtcOffsetAt offset = OffsetsOf(host_.clock);
        const Instant now = host_.clock.Now();
        text = ComposeDateText(settings_, CivilDate(BadiDayLabel(now, where.place, offset)),
                               CivilDate(CivilDateAt(now, offset)), host_.clock);
    } else {
        text = ComposeDateText(settings_, host_.clock.Today(), host_.clock);
    }
    ShowExample(text, settings_.prefix.size(), text.size() - settings_.suffix.size());
}

// How the place is changed, under the place in the sunset box's tool tip.
static QString ChangePlaceHint() {
    return Translate("frmConfig", "To choose the place, press \"Choose…\" below, or right-click here.");
}

// "Europe/London, 51.51° N 0.13° W: sunset today 15:51", or why the day
// begins at 18:00 instead.
void frmConfig::DescribeSunset() {
    ShowPlace();
    QStringList unused;
    const DayPlace where = FindDayPlace(sunset_, host_.clock, host_.store.Location(), unused);
    if (!where.place) {
        chkSunset->setToolTip(Translate("frmConfig", "The time zone %1 has no known place, so the day begins at 18:00; "
                                             "set \"%2\" and \"%3\" in %4 to begin it at sunset.")
                                  .arg(where.zone, keys::Latitude, keys::Longitude, host_.store.Location()) +
                              QLatin1Char('\n') + ChangePlaceHint());
        return;
    }
    const UtcOffsetAt offset = OffsetsOf(host_.clock);
    const DayEnd end = BadiDayEnd(CivilDateAt(host_.clock.Now(), offset), where.place, offset);
    const auto clock = std::chrono::floor<std::chrono::minutes>(end.at + offset(end.at)).time_since_epoch();
    const auto minuteOfDay = (clock.count() % 1440 + 1440) % 1440;  // 0 .. 1439
    const QString time = QStringLiteral("%1:%2")
                             .arg(minuteOfDay / 60, 2, 10, QLatin1Char('0'))
                             .arg(minuteOfDay % 60, 2, 10, QLatin1Char('0'));
    chkSunset->setToolTip((end.bySunset ? Translate("frmConfig", "%1: sunset today %2")
                                        : Translate("frmConfig", "%1: no sunset today, the day begins at %2"))
                              .arg(DescribeDayPlace(where), time) +
                          QLatin1Char('\n') + ChangePlaceHint());
}

// The whole row when it fits in its two lines; otherwise cut in the name,
// the zone kept, with the whole row as the label's tool tip.
void frmConfig::ShowPlace() {
    const PlaceRowText row = DescribePlaceRow(sunset_, host_.clock);
    const QString shown =
        FitExample(row.text, row.keepStart, row.keepEnd, lblPlace->fontMetrics(), lblPlace->contentsRect().size());
    lblPlace->setText(shown);
    lblPlace->setToolTip(shown == row.text ? QString() : Paragraph(row.text));
}

// The whole example when it fits in the label's two lines; otherwise cut in
// the middle, with the whole text as the label's tool tip.
void frmConfig::ShowExample(const QString& text, qsizetype dateStart, qsizetype dateEnd) {
    const QString shown =
        FitExample(text, dateStart, dateEnd, lblExample->fontMetrics(), lblExample->contentsRect().size());
    lblExample->setText(shown);
    lblExample->setToolTip(shown == text ? QString() : Paragraph(text));
    // A date in Persian or Arabic names reads from the right unless the text
    // around it begins in a left-to-right script; a Latin date reads in the
    // window's own direction, as it always did.
    if (settings_.script.names == Script::Latin)
        lblExample->unsetLayoutDirection();
    else
        lblExample->setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

void frmConfig::cmbPrefs_Click(int index) {
    const bool listed = index >= 0 && index < static_cast<int>(PresetPatterns.size());
    settings_.pattern = Text(PresetPatterns[listed ? static_cast<std::size_t>(index) : 0].pattern);
    RefreshExample();
}

void frmConfig::cmbNames_Click(int index) {
    settings_.script.names = ScriptAt(index);
    RefreshExample();
}

void frmConfig::cmbDigits_Click(int index) {
    settings_.script.digits = ScriptAt(index);
    RefreshExample();
}

void frmConfig::txtPrefix_Change(const QString& text) {
    settings_.prefix = text;
    RefreshExample();
}

void frmConfig::txtSuffix_Change(const QString& text) {
    settings_.suffix = text;
    RefreshExample();
}

void frmConfig::chkVoice_Click(bool noVoice) { settings_.voice = !noVoice; }

void frmConfig::chkDual_Click(bool ticked) {
    for (QRadioButton* option : {optGreg1st, optBahai1st, optGregShort, optGregLong})
        option->setEnabled(ticked);
    settings_.dualDates = ticked;
    RefreshExample();
}

void frmConfig::chkSunset_Click(bool ticked) {
    sunset_.enabled = ticked;
    RefreshExample();
}

void frmConfig::chkEquinox_Click(bool ticked) {
    settings_.calendar = ticked ? BadiCalendar::Equinox : BadiCalendar::Fixed;
    RefreshExample();
}

// An option button reports both its selection and its neighbour's release;
// only the selection counts.
void frmConfig::optGreg1st_Click(bool selected) {
    if (selected) SetAndRefresh(settings_.gregorianFirst, true);
}

void frmConfig::optBahai1st_Click(bool selected) {
    if (selected) SetAndRefresh(settings_.gregorianFirst, false);
}

void frmConfig::optGregShort_Click(bool selected) {
    if (selected) SetAndRefresh(settings_.gregorianShort, true);
}

void frmConfig::optGregLong_Click(bool selected) {
    if (selected) SetAndRefresh(settings_.gregorianShort, false);
}

void frmConfig::SetAndRefresh(bool& field, bool value) {
    field = value;
    RefreshExample();
}

void frmConfig::mnuChoosePlace_Click() {
    if (!placeChooser) {
        placeChooser = new PlaceChooser(host_.places, host_.clock.ZoneId(), this);
        connect(placeChooser, &QDialog::accepted, this, [this] { UseChosenPlace(placeChooser->Chosen()); });
    }
    placeChooser->open();
}

// The city's coordinates count at once, in the tool tip and the example, and
// are stored with the rest by Save.
void frmConfig::UseChosenPlace(const FoundPlace& place) {
    sunset_.latitude = place.latitude;
    sunset_.longitude = place.longitude;
    sunset_.place = ShownPlace(place);
    sunset_.zone = place.zone;
    placeChosen_ = true;
    DescribeSunset();
    RefreshExample();
}

void frmConfig::cmdSaveExit_Click() {
    Settings toSave = settings_;
    toSave.dualDates = chkDual->isChecked();
    WriteSunsetFlag(host_.store, sunset_.enabled);  // committed with the rest
    if (placeChosen_) WriteChosenPlace(host_.store, sunset_.place, *sunset_.latitude, *sunset_.longitude, sunset_.zone);
    WriteNoticeSettings(host_.store, notices_);
    if (const auto problem = SaveSettings(host_.store, toSave)) {
        ReportSaveFailure(*problem);  // stay open: the user's choices are still here
        return;
    }
    if (!ApplyStartsWithDesktop(startsWithDesktop_)) return;
    close();
}

// The entry is written or removed only when the choice changed, so that a
// Save leaves the user's own edits to it alone. False, said, when it failed.
bool frmConfig::ApplyStartsWithDesktop(bool start) {
    if (start == startsStored_) return true;
    if (const auto problem = SetStartsWithDesktop(start)) {
        ReportFailure(*problem);
        return false;
    }
    startsStored_ = start;
    return true;
}

void frmConfig::cmdNotices_Click() {
    if (!noticesDialog) {
        noticesDialog = new NoticesDialog(this);
        connect(noticesDialog, &QDialog::accepted, this, [this] {
            notices_ = noticesDialog->Notices();
            startsWithDesktop_ = noticesDialog->StartsWithDesktop();
        });
    }
    noticesDialog->OpenWith(notices_, startsWithDesktop_);
}

void frmConfig::cmdDefault_Click() {
    cmbPrefs->setCurrentIndex(0);
    txtPrefix->setText(QString());
    txtSuffix->setText(QString());
    chkDual->setChecked(false);
    chkEquinox->setChecked(Settings{}.calendar == BadiCalendar::Equinox);
    chkSunset->setChecked(false);  // the place is not the window's to forget
    optGreg1st->setChecked(true);
    optGregShort->setChecked(true);
    chkVoice->setChecked(false);  // the voice on
    cmbNames->setCurrentIndex(ScriptIndex(Script::Latin));
    cmbDigits->setCurrentIndex(ScriptIndex(Script::Latin));

    const Settings defaults;
    WriteSunsetFlag(host_.store, false);
    notices_ = NoticeSettings{};
    WriteNoticeSettings(host_.store, notices_);
    if (const auto problem = SaveSettings(host_.store, defaults)) ReportSaveFailure(*problem);
    startsWithDesktop_ = false;
    ApplyStartsWithDesktop(false);
    const CivilDate today = host_.clock.Today();
    const QString example = FormatBadiText(today, defaults.pattern, CalendarFor(defaults, today));
    ShowExample(example, 0, example.size());
    settings_ = defaults;
}

// A box of the window's own, centred on it; it waits for OK without stopping
// the window's events.
void frmConfig::ReportSaveFailure(const QString& problem) {
    ReportFailure(
        Translate("frmConfig", "The preferences could not be saved to %1: %2.").arg(host_.store.Location(), problem));
}

void frmConfig::ReportFailure(const QString& text) {
    host_.messages.Warn(text);
    auto* box = new QMessageBox(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    box->open();
}

}  // namespace orvadel
