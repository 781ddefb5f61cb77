// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/place_chooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTimeZone>
#include <QVBoxLayout>

#include "dialog/place_row.h"
#include "places/coordinates.h"
#include "places/place_lookup.h"
#include "system/translation.h"
#include "system/tzdata_places.h"

namespace orvadel {
namespace {

// Below this many letters nearly every city matches: nothing is offered yet.
constexpr qsizetype kFewestLetters = 2;
// The limit handed to MatchPlaces. The status line counts the list that comes back, not the
// matches left out of it.
constexpr qsizetype kMostOffered = 10;
// The list is wide enough for a city, its region, its country and its zone
// of usual length on one line; longer entries wrap.
constexpr char16_t kUsualEntry[] = u"Springfield, Massachusetts, United States of America (America/Los_Angeles)";
// Lines of text, not entries: a wrapped entry takes up more than one of them.
constexpr int kListLines = 10;

// Adds to the text's width all that the list draws beside it. With a text of 500 pixels, a focus
// margin of 2, a frame of 1 and a scroll bar of 14 this gives 500 + 6 + 2 + 14 + 4 = 526. The
// scroll bar is counted even while hidden, so that its appearing does not force a usual entry to
// wrap.
int ListWidthFor(const QListWidget& list, const QString& entry) {
    const QStyle* style = list.style();
    // The delegate's margins about the text, the list's frame, and the
    // scroll bar that a long list shows.
    const int textMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1);
    const int frame = 2 * list.frameWidth();
    const int scrollBar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    return list.fontMetrics().horizontalAdvance(entry) + textMargins + frame + scrollBar + 4;
}


}  // namespace

// The finder is kept as a plain pointer and used at each change of the text, so it must outlive
// the window's use.
PlaceChooser::PlaceChooser(PlaceFinder* finder, QString systemZone, QWidget* parent)
    : QDialog(parent), finder_(finder), systemZone_(std::move(systemZone)) {
    setWindowTitle(Translate("PlaceChooser", "Choose the place"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(Translate("PlaceChooser", "&City (\"Name\", or \"Name, Country\"):"), this);
    txtCity = new QLineEdit(this);
    txtCity->setMaxLength(static_cast<int>(kLongestPlaceName));
    prompt->setBuddy(txtCity);
    lblCoordinates = new QLabel(
        Translate("PlaceChooser", "A town that is not listed: its latitude and longitude in degrees, north and "
                                  "east positive, and its time zone if not this computer's, as "
                                  "\"1.29,103.85\" or \"1.29,103.85,Asia/Singapore\"."),
        this);
    lblCoordinates->setTextFormat(Qt::PlainText);
    lblCoordinates->setWordWrap(true);
    lstCities = new QListWidget(this);
    // Whole names: a long one wraps onto another line rather than lose its end.
    lstCities->setWordWrap(true);
    lstCities->setTextElideMode(Qt::ElideNone);
    // With uniform sizes the view would take one item's height for all, and wrapped entries would
    // be cut.
    lstCities->setUniformItemSizes(false);
    // Lays the entries out again when the window is resized, so that the wrapping follows the new
    // width.
    lstCities->setResizeMode(QListView::Adjust);
    lstCities->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstCities->setMinimumSize(ListWidthFor(*lstCities, QString::fromUtf16(kUsualEntry)),
                              kListLines * lstCities->fontMetrics().lineSpacing());
    lblStatus = new QLabel(this);
    // The status can repeat a zone name as it was typed; as plain text, tags in it are shown and
    // not interpreted.
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    cmdChoose = buttons->addButton(Translate("PlaceChooser", "C&hoose"), QDialogButtonBox::AcceptRole);
    cmdChoose->setEnabled(false);
    for (QWidget* part :
         std::initializer_list<QWidget*>{prompt, txtCity, lblCoordinates, lstCities, lblStatus, buttons})
        layout->addWidget(part);

    connect(txtCity, &QLineEdit::textChanged, this, &PlaceChooser::txtCity_Change);
    // Clearing the list reports row -1, which disables the button; selecting the first offer
    // enables it again.
    connect(lstCities, &QListWidget::currentRowChanged, this, [this](int row) { cmdChoose->setEnabled(row >= 0); });
    connect(lstCities, &QListWidget::itemActivated, this, &PlaceChooser::Choose);
    // Goes through Choose and not straight to accept(), so that the chosen place is stored before
    // the window closes.
    connect(buttons, &QDialogButtonBox::accepted, this, &PlaceChooser::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The field starts empty and has sent no change signal, so the first hint is set by a direct
    // call.
    txtCity_Change(QString());
}

void PlaceChooser::showEvent(QShowEvent* event) {
    // A spontaneous event comes from the window system, as when a minimized window is restored;
    // what was typed must survive that.
    if (!event->spontaneous()) {
        chosen_ = FoundPlace{};
        // clear() sends textChanged only if there was text to remove, so an empty field needs the
        // direct call.
        if (txtCity->text().isEmpty())
            txtCity_Change(QString());  // the list may still hold what the last name found
        else
            txtCity->clear();
        txtCity->setFocus(Qt::OtherFocusReason);
    }
    QDialog::showEvent(event);
}

// The old offers go first, so that each early return leaves an empty list and a disabled button.
// Coordinates are tried before the finder is checked, because they need none.
void PlaceChooser::txtCity_Change(const QString& text) {
    Offer({}, {});
    if (OfferCoordinates(text)) return;
    if (!finder_) {
        lblStatus->setText(Translate("PlaceChooser", "No city can be looked up: the place module is missing."));
        return;
    }
    // Spaces around the name do not count: " a " is one letter and is not looked up.
    if (text.trimmed().size() < kFewestLetters) {
        lblStatus->setText(Translate("PlaceChooser", "Type at least two letters of a city's name."));
        return;
    }
    const auto matches = MatchPlaces(*finder_, text, kMostOffered);
    if (const auto* problem = std::get_if<PlaceProblem>(&matches)) {
        // When there are no data to search, the problem's own line is shown; any other problem
        // reads as a name not found.
        lblStatus->setText(problem->noData ? problem->line : Translate("PlaceChooser", "No city of that name."));
        return;
    }
    const auto& found = std::get<QList<FoundPlace>>(matches);
    QStringList shown;
    for (const FoundPlace& place : found)
        shown << PlainPlaceText(QStringLiteral("%1 (%2)").arg(ShownPlace(place), place.zone));
    Offer(found, shown);
    lblStatus->setText(Translate("PlaceChooser", "Cities that match: %1").arg(found.size()));
}

// "1.29,103.85" or "1.29,103.85,Asia/Singapore": the one place offered, on
// the zone given or else on the system's. False when the text is a name.
bool PlaceChooser::OfferCoordinates(const QString& text) {
    // True means the text was dealt with, even when only an error was shown, so text that looks
    // like coordinates never goes on to the name search.
    if (!LooksLikeCoordinates(text)) return false;
    const auto coordinates = ParseCoordinates(text);
    if (!coordinates) {
        lblStatus->setText(Translate("PlaceChooser", "Latitude and longitude in degrees with a dot, as "
                                                     "\"1.29,103.85\", optionally followed by \",\" and a time zone."));
        return true;
    }
    const bool zoneGiven = !coordinates->zone.isEmpty();
    // A zone kept by another name (Europe/Kiev) is stored by its own (Europe/Kyiv).
    const QString zone = zoneGiven ? CanonicalZone(coordinates->zone, TzdataFolder()) : systemZone_;
    // The system's zone is checked here too, not just a typed one. The message names a typed zone
    // as the user wrote it, not by its canonical name.
    if (!QTimeZone::isTimeZoneIdAvailable(zone.toUtf8())) {
        lblStatus->setText(Translate("PlaceChooser", "This system does not know the time zone %1.")
                               .arg(PlainPlaceText(zoneGiven ? coordinates->zone : zone)));
        return true;
    }
    FoundPlace place;
    place.latitude = coordinates->where.latitude;
    place.longitude = coordinates->where.longitude;
    place.zone = zone;
    place.match = PlaceMatch::Exact;
    Offer({place}, {Translate("PlaceChooser", "Latitude %1, longitude %2 (%3)")
                        .arg(DegreesNumber(place.latitude), DegreesNumber(place.longitude), zone)});
    lblStatus->setText(zoneGiven ? Translate("PlaceChooser", "The place at these coordinates, on the clock of %1.")
                                       .arg(zone)
                                 : Translate("PlaceChooser", "The place at these coordinates, on this computer's "
                                                             "clock, %1.")
                                       .arg(zone));
    return true;
}

// Both lists must have the same length and order, since Choose uses the row as an index into
// offered_. The places are stored before a row is selected, so a selected row already has its
// place. Two empty lists withdraw the offer.
void PlaceChooser::Offer(const QList<FoundPlace>& places, const QStringList& shown) {
    lstCities->clear();
    offered_ = places;
    lstCities->addItems(shown);
    if (!offered_.isEmpty()) lstCities->setCurrentRow(0);
}

void PlaceChooser::Choose() {
    const int row = lstCities->currentRow();
    // Without a valid row the window stays open and chosen_ is left as it was.
    if (row < 0 || row >= offered_.size()) return;
    chosen_ = offered_[row];
    accept();
}

}  // namespace orvadel
