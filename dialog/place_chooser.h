// SPDX-License-Identifier: GPL-3.0-or-later
// A small window for choosing the place by a city's name: the cities that
// match are offered as the name is typed.
#pragma once

#include <QDialog>

#include "interfaces/place_finder.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orvadel {

class PlaceChooser final : public QDialog {
    Q_OBJECT

public:
    // Without a finder the window says that no city can be looked up.
    PlaceChooser(PlaceFinder* finder, QWidget* parent = nullptr);

    // The city chosen once the window is accepted.
    const FoundPlace& Chosen() const { return chosen_; }

    // The controls, public so that tests can drive them.
    QLineEdit* txtCity;
    QListWidget* lstCities;
    QLabel* lblStatus;  // how many cities match, or why none
    QPushButton* cmdChoose;

private:
    void txtCity_Change(const QString& text);
    void Choose();

    PlaceFinder* finder_;
    QList<FoundPlace> offered_;
    FoundPlace chosen_;
};

}  // namespace orvadel
