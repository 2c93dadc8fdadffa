/*
 * Makes the pages' controls through one helper that creates each widget under its parent and sets
 * its object name. The series buttons come as a fixed-size array in series order.
 */
#include "ui/Controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {
// The new control is owned by Parent, as Qt parents own their children.
template <typename T> T* Named(const QString& Name, QWidget* Parent) {
    auto* control = new T(Parent);
    control->setObjectName(Name);
    return control;
}
} // namespace

QGroupBox* NewGroup(const QString& Name, QWidget* Parent) {
    return Named<QGroupBox>(Name, Parent);
}

QLabel* NewLabel(const QString& Name, QWidget* Parent) {
    auto* label = Named<QLabel>(Name, Parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QRadioButton* NewRadio(const QString& Name, QWidget* Parent) {
    return Named<QRadioButton>(Name, Parent);
}

QLineEdit* NewEntry(const QString& Name, QWidget* Parent) {
    return Named<QLineEdit>(Name, Parent);
}

QComboBox* NewList(const QString& Name, const QStringList& Items, QWidget* Parent) {
    auto* list = Named<QComboBox>(Name, Parent);
    list->setEditable(false);
    list->addItems(Items);
    return list;
}

QPushButton* NewButton(const QString& Name, QWidget* Parent) {
    return Named<QPushButton>(Name, Parent);
}

TSeriesButtons NewSeriesButtons(const std::array<const char*, SeriesCount>& Names,
                                QWidget* Parent) {
    // Value-initialized, so every slot is null until the loop fills it.
    TSeriesButtons buttons{};
    for (int i = 0; i < SeriesCount; ++i)
        buttons[i] = NewRadio(QLatin1String(Names[i]), Parent);
    return buttons;
}

QRadioButton* SeriesButtonOf(const TSeriesButtons& Buttons, TCoolerType Series) {
    // Clamps the series to CoolingSystemSeries, so any larger value gives that button; min<int>
    // compares both as ints.
    return Buttons[std::min<int>(Series, CoolingSystemSeries)];
}
