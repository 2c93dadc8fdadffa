#pragma once

#include "core/CoolerTypes.h"
#include "core/Editions.h"
#include "pages/selection/SelectionView.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

// A case: one sizing inquiry of a customer, kept as a file (CaseFile.h) that holds one or more
// positions, each an operating point with the model chosen for it. docs/case-format.md
// describes the file; the field names of the JSON are given beside the members.
//
// Every object of the file keeps the members this version does not know in `Unknown`, so a case
// that a newer version wrote, or a script extended, loses nothing when it is saved here again.

// An entry of a page: the number in the unit beside it, that unit's label as the unit list
// shows it ("US gpm") and the text the entry showed ("26.4").
struct TCaseEntry {
    double Value = 0; // "value"
    QString Unit;     // "unit"
    QString Shown;    // "shown"
    QJsonObject Unknown;

    bool operator==(const TCaseEntry&) const = default;
};

// The measured temperature rise the cooling required was calculated from on the capacity
// calculation page: its six inputs, each in the unit the page showed it in.
struct THeatLoadMeasurement {
    TCaseEntry Volume;       // "volume", a unit of VolumeUnitLabels
    TCaseEntry FirstTemp;    // "firstTemp", a unit of TempUnitLabels
    TCaseEntry FinalTemp;    // "finalTemp", a unit of TempUnitLabels
    TCaseEntry Minutes;      // "minutes", a unit of TimeUnitLabels
    TCaseEntry Density;      // "density", a unit of DensityUnitLabels
    TCaseEntry SpecificHeat; // "specificHeat", a unit of HeatCapacityUnitLabels
    QJsonObject Unknown;

    bool operator==(const THeatLoadMeasurement&) const = default;
};

// How the model of a position was chosen: by the sizing ("New") or picked by the user and
// rated ("Selected"), as the selection page's two buttons do.
enum class TModelChoice { New, Selected };

// A result number in the unit its text shows.
struct TSavedNumber {
    double Value = 0; // "value"
    QString Unit;     // "unit"
    QJsonObject Unknown;

    bool operator==(const TSavedNumber&) const = default;
};

// The data results were calculated from, so that a later check can tell whether they still
// hold: the SHA-256 of the series' catalogue file and of the oil file, in lowercase hexadecimal,
// and the program version that calculated them.
struct TDataStamp {
    QString CatalogueSha256; // "catalogueSha256"
    QString OilSha256;       // "oilSha256"
    QString ProgramVersion;  // "programVersion"
    QJsonObject Unknown;

    bool operator==(const TDataStamp&) const = default;
};

// The results of a position as the page showed them when the case was saved. Both maps are
// keyed by the result keys of select --json (ResultKey: "OilTempInStr"...); keys this version
// does not know are kept as they are.
struct TSavedResults {
    QMap<QString, QString> Texts;        // "texts"
    QMap<QString, TSavedNumber> Numbers; // "numbers"
    TDataStamp Stamp;                    // "stamp"
    QJsonObject Unknown;

    bool operator==(const TSavedResults&) const = default;
};

// One operating point of the inquiry: a machine, a line or a unit the customer needs coolers
// for, with the selection page's inputs and what was chosen for it.
struct TCasePosition {
    QString Name;                                 // "name", e.g. "Press line 4"
    int Quantity = 1;                             // "quantity", at least 1
    QString Notes;                                // "notes"
    TCoolerType Series = AcMotorSeries;           // "series", one of SeriesNames()
    QString OilGrade;                             // "oil", one of OilGradeItems()
    TCaseEntry OilFlow;                           // "oilFlow"
    TCaseEntry MaxInletOilTemp;                   // "maxInletOilTemp"
    TCaseEntry AmbientAirTemp;                    // "ambientAirTemp"
    TCaseEntry Altitude;                          // "altitude"
    TCaseEntry CoolingRequired;                   // "coolingRequired"
    std::optional<THeatLoadMeasurement> HeatLoad; // "heatLoad", when one was measured
    QString Model;                                // "model", empty before one is chosen
    std::optional<TModelChoice> ModelChoice;      // "modelChoice", with a model
    std::optional<TSavedResults> Results;         // "results", when the model was calculated
    QJsonObject Unknown;

    bool operator==(const TCasePosition&) const = default;
};

// The position's entry that the page's entry `Entry` is saved in.
inline const TCaseEntry& EntryOf(const TCasePosition& Position, TSelectionEntry Entry) {
    switch (Entry) {
    case TSelectionEntry::OilFlow:
        return Position.OilFlow;
    case TSelectionEntry::MaxTemp:
        return Position.MaxInletOilTemp;
    case TSelectionEntry::AirTemp:
        return Position.AmbientAirTemp;
    case TSelectionEntry::Altitude:
        return Position.Altitude;
    case TSelectionEntry::HeatDiss:
        break;
    }
    return Position.CoolingRequired;
}

inline TCaseEntry& EntryOf(TCasePosition& Position, TSelectionEntry Entry) {
    return const_cast<TCaseEntry&>(EntryOf(std::as_const(Position), Entry));
}

// The case with its header: who asked, the references, and which program saved it when.
struct TCase {
    QString Customer;                // "customer"
    QString Project;                 // "project"
    QString YourReference;           // "yourReference"
    QString OurReference;            // "ourReference"
    QString Revision;                // "revision"
    QString Notes;                   // "notes"
    QDateTime Created;               // "created", ISO 8601
    QDateTime Modified;              // "modified", ISO 8601
    QString ProgramVersion;          // "programVersion" of the program that saved it
    TEdition Edition = TEdition::US; // "edition" of that program: "US" or "European"
    QList<TCasePosition> Positions;  // "positions", at least one
    QJsonObject Unknown;

    bool operator==(const TCase&) const = default;
};
