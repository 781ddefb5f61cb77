// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog/place_chooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "places/place_lookup.h"
#include "system/translation.h"

namespace orvadel {
namespace {

// Below this many letters nearly every city matches: nothing is offered yet.
constexpr qsizetype kFewestLetters = 2;

}  // namespace

PlaceChooser::PlaceChooser(PlaceFinder* finder, QWidget* parent) : QDialog(parent), finder_(finder) {
    setWindowTitle(Translate("PlaceChooser", "Choose the place"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(Translate("PlaceChooser", "&City (\"Name\", or \"Name, Country\"):"), this);
    txtCity = new QLineEdit(this);
    txtCity->setMaxLength(static_cast<int>(kLongestPlaceName));
    prompt->setBuddy(txtCity);
    lstCities = new QListWidget(this);
    lblStatus = new QLabel(this);
    lblStatus->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    cmdChoose = buttons->addButton(Translate("PlaceChooser", "C&hoose"), QDialogButtonBox::AcceptRole);
    cmdChoose->setEnabled(false);
    for (QWidget* part : std::initializer_list<QWidget*>{prompt, txtCity, lstCities, lblStatus, buttons})
        layout->addWidget(part);

    connect(txtCity, &QLineEdit::textChanged, this, &PlaceChooser::txtCity_Change);
    connect(lstCities, &QListWidget::currentRowChanged, this, [this](int row) { cmdChoose->setEnabled(row >= 0); });
    connect(lstCities, &QListWidget::itemActivated, this, &PlaceChooser::Choose);
    connect(buttons, &QDialogButtonBox::accepted, this, &PlaceChooser::Choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    txtCity_Change(QString());
}

void PlaceChooser::txtCity_Change(const QString& text) {
    lstCities->clear();
    offered_.clear();
    if (!finder_) {
        lblStatus->setText(Translate("PlaceChooser", "No city can be looked up: the place module is missing."));
        return;
    }
    if (text.trimmed().size() < kFewestLetters) {
        lblStatus->setText(Translate("PlaceChooser", "Type at least two letters of a city's name."));
        return;
    }
    const auto matches = MatchPlaces(*finder_, text, 10);
    if (const auto* problem = std::get_if<PlaceProblem>(&matches)) {
        lblStatus->setText(problem->noData ? problem->line : Translate("PlaceChooser", "No city of that name."));
        return;
    }
    offered_ = std::get<QList<FoundPlace>>(matches);
    for (const FoundPlace& place : offered_)
        lstCities->addItem(QStringLiteral("%1 (%2)").arg(ShownPlace(place), place.zone));
    lblStatus->setText(Translate("PlaceChooser", "Cities that match: %1").arg(offered_.size()));
    lstCities->setCurrentRow(0);
}

void PlaceChooser::Choose() {
    const int row = lstCities->currentRow();
    if (row < 0 || row >= offered_.size()) return;
    chosen_ = offered_[row];
    accept();
}

}  // namespace orvadel
