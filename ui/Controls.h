#pragma once

#include "core/CoolerTypes.h"

#include <QStringList>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Makers of the pages' controls. Each gives the control its name as object name, since the
// logic and the tests find controls by the names the pages are described with, and sets the
// properties every control of its kind shares.

QGroupBox* NewGroup(const QString& Name, QWidget* Parent);
// Texts are shown as they stand, never as rich text.
QLabel* NewLabel(const QString& Name, QWidget* Parent);
QRadioButton* NewRadio(const QString& Name, QWidget* Parent);
QLineEdit* NewEntry(const QString& Name, QWidget* Parent);
// A drop-down list the user can pick from but not type into.
QComboBox* NewList(const QString& Name, const QStringList& Items, QWidget* Parent);
QPushButton* NewButton(const QString& Name, QWidget* Parent);

// The radio buttons of the series, in the order of the series, each named by its entry of
// `Names`.
using TSeriesButtons = std::array<QRadioButton*, SeriesCount>;
TSeriesButtons NewSeriesButtons(const std::array<const char*, SeriesCount>& Names, QWidget* Parent);
// The button of a series; a series beyond the last counts as a cooling system, as the
// catalogue file naming does.
QRadioButton* SeriesButtonOf(const TSeriesButtons& Buttons, TCoolerType Series);
