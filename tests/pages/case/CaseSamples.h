/*
 * Gives the case tests sample cases with every field filled. FullPosition sets inputs, a heat-load
 * measurement, a model and choice, and saved results with a data stamp. FullCase wraps three
 * positions built from it in a US-edition case with customer details and times: the full one, a
 * spare of the cooling-system series without a heat load and with the "Selected" choice, and one
 * with no model, choice or results. Tests take copies and change single members to build the files
 * they need.
 */
#pragma once

#include "pages/case/CaseDocument.h"
#include "pages/selection/OperatingPointTable.h"

#include <QDateTime>

// Cases of the tests: one with every field set, as the window would save a worked inquiry.

inline TCaseEntry SampleEntry(double Value, const char* Unit, const char* Shown) {
    // The last member of the entry stays empty.
    return {Value, QString::fromUtf8(Unit), QString::fromUtf8(Shown), {}};
}

inline TCasePosition FullPosition() {
    TCasePosition position;
    position.Name = QStringLiteral("Press line 4");
    position.Quantity = 3;
    position.Notes = QStringLiteral("Hall B, next to the south door\nsecond line of notes");
    position.Series = AcMotorSeries;
    position.OilGrade = QStringLiteral("ISO VG 46");
    position.OilFlow = SampleEntry(26.4, "US gpm", "26.4");
    position.MaxInletOilTemp = SampleEntry(140, "°F", "140");
    position.AmbientAirTemp = SampleEntry(86, "°F", "86");
    position.Altitude = SampleEntry(0, "ft", "0");
    position.CoolingRequired = SampleEntry(68200, "Btu/hr", "68200");
    // The units show each entry's quantity: a volume, two temperatures, minutes, a density and a
    // specific heat.
    position.HeatLoad = THeatLoadMeasurement{SampleEntry(120, "US gal", "120"),
                                             SampleEntry(68, "°F", "68"),
                                             SampleEntry(104.5, "°F", "104.5"),
                                             SampleEntry(25, "min", "25"),
                                             SampleEntry(55.5, "lb/ft³", "55.5"),
                                             SampleEntry(0.497, "Btu/lb°F", "0.497"),
                                             {}};
    position.Model = QStringLiteral("KVAM 350-B");
    position.ModelChoice = TModelChoice::New;
    TSavedResults results;
    results.Texts.insert(ResultKey(TResultLine::OilInletTemp), QStringLiteral("136 °F"));
    results.Texts.insert(ResultKey(TResultLine::HeatLoad), QStringLiteral("68200 Btu/hr"));
    // The protection line is saved empty, as the US edition that this case carries saves it.
    results.Texts.insert(ResultKey(TResultLine::ProtectionStd), QString());
    // The number keeps 135.81 while the text shows it rounded to 136 °F.
    results.Numbers.insert(ResultKey(TResultLine::OilInletTemp),
                           {135.81, QStringLiteral("°F"), {}});
    results.Numbers.insert(ResultKey(TResultLine::HeatLoad), {68200, QStringLiteral("Btu/hr"), {}});
    // Two 64-character hash texts; the schema test turns the run of 'a' to upper case to get a
    // file that both the reader and the schema refuse.
    results.Stamp = {QString(64, QLatin1Char('a')),
                     QStringLiteral("0123456789abcdef").repeated(4),
                     QStringLiteral("2.03"),
                     {}};
    position.Results = results;
    return position;
}

inline TCase FullCase() {
    TCase file;
    file.Customer = QStringLiteral("Nordhavn Hydraulik A/S");
    file.Project = QStringLiteral("Press shop renewal");
    file.YourReference = QStringLiteral("RFQ 2026-117");
    file.OurReference = QStringLiteral("AOC-4471");
    file.Revision = QStringLiteral("B");
    // Quotes, non-ASCII letters and a tab make writing and reading go through JSON escaping.
    file.Notes = QStringLiteral("Quote by Friday; \"quoted\" text, ünïcödé and a tab\there");
    // Both times are UTC, and Modified comes after Created.
    file.Created = QDateTime(QDate(2026, 12, 1), QTime(9, 30, 15), Qt::UTC);
    file.Modified = QDateTime(QDate(2026, 12, 10), QTime(16, 5, 0), Qt::UTC);
    file.ProgramVersion = QStringLiteral("2.03");
    file.Edition = TEdition::US;
    file.Positions.append(FullPosition());
    TCasePosition second = FullPosition();
    second.Name = QStringLiteral("Spare unit");
    second.Quantity = 1;
    second.Series = CoolingSystemSeries;
    // No heat load, so the writer must leave out or empty that member.
    second.HeatLoad.reset();
    second.Model = QStringLiteral("KVCS 100");
    second.ModelChoice = TModelChoice::Selected;
    file.Positions.append(second);
    TCasePosition unsized = FullPosition();
    unsized.Name = QStringLiteral("Not yet calculated");
    // The unsized position keeps its inputs but has no model, choice or results.
    unsized.Model.clear();
    unsized.ModelChoice.reset();
    unsized.Results.reset();
    file.Positions.append(unsized);
    return file;
}
