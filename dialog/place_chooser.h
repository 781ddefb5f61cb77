// SPDX-License-Identifier: GPL-3.0-or-later
// A small window for choosing the place by a city's name, or by its latitude
// and longitude for a town that no data know: the cities that match are
// offered as the name is typed.
#pragma once

#include <QDialog>

#include "interfaces/place_finder.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QShowEvent;

namespace orvadel {

class PlaceChooser final : public QDialog {
    Q_OBJECT

public:
    // Without a finder the window says that no city can be looked up; the
    // coordinates form works either way. `systemZone` is the clock a place
    // given by coordinates keeps when no zone follows them.
    PlaceChooser(PlaceFinder* finder, QString systemZone, QWidget* parent = nullptr);

    // The city chosen once the window is accepted. A place given by its
    // coordinates has no name, region or country.
    const FoundPlace& Chosen() const { return chosen_; }

    // The controls, public so that tests can drive them.
    QLineEdit* txtCity;
    QLabel* lblCoordinates;  // how to give a town that is not listed
    QListWidget* lstCities;
    QLabel* lblStatus;  // how many cities match, or why none
    QPushButton* cmdChoose;

protected:
    // Each opening starts from an empty name: what was typed or offered last
    // time is no choice of this time's.
    void showEvent(QShowEvent* event) override;

private:
    void txtCity_Change(const QString& text);
    bool OfferCoordinates(const QString& text);
    void Offer(const QList<FoundPlace>& places, const QStringList& shown);
    void Choose();

    PlaceFinder* finder_;
    QString systemZone_;
    QList<FoundPlace> offered_;
    FoundPlace chosen_;
};

}  // namespace orvadel
