/*
 * Checks the shipped catalogue of each of the four series. SetUp fills the model list in order,
 * smallest first, and reads one record per entry through TCatalogueNames, so Names, Sections and
 * Records share an index. The tests then check several things: the sizing can choose every model,
 * conductance grows through the list and with flow, flow ranges chain from model to model, the
 * pressure drop is within bounds, and the technical data look plausible. ConductanceOf and
 * Capacity give the conductance and the heat removed.
 */
#include "core/RegionalSettings.h"
#include "engine/CatalogueNames.h"
#include "engine/CoolerCatalogue.h"
#include "engine/ModelLists.h"
#include "engine/Sizing.h"

#include <gtest/gtest.h>

#include <vector>

// The shipped catalogue must be one a hydraulics engineer believes, and the choice of a cooler
// must be able to land on every model of every series.
namespace {

const QString IniDir = QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/IniFiles/");
const QString Oil = QStringLiteral("ISO_VG_46");

struct TSeries {
    const char* Name;
    TCoolerType Type;
};

const TSeries AllSeries[] = {
    {"VAM", AcMotorSeries},
    {"VDM", DcMotorSeries},
    {"VHM", HydraulicMotorSeries},
    {"VCS", CoolingSystemSeries},
};

// The conductance (kW/K) of a model at `Flow` l/min.
double ConductanceOf(const ModelRecord& Record, double Flow) {
    // Conductance is read straight after SetConductance, with no evaluation at an operating point.
    ThermalModel model({});
    model.SetConductance(Flow, Record[Catalogue::CoeffA], Record[Catalogue::CoeffB],
                         Record[Catalogue::CoeffC], Record[Catalogue::CoeffD]);
    return model.Conductance;
}

// The series at oil of at most 60 degC in air of 20 degC at sea level, with the cooling
// required held.
class ShippedCatalogue : public testing::TestWithParam<TSeries> {
protected:
    // OilFlow and CoolingRequired stay unset here; the tests that need them set them.
    void SetUp() override {
        Point.Series = GetParam().Type;
        Point.MaxInletOilTemp = 60;
        Point.AirTemp = 20;
        Point.Altitude = 0;
        FillSeriesModelList(GetParam().Type, QString(), Names, Sections);
        for (const QString& section : Sections)
            Records.push_back(ReadModelRecord(TCatalogueNames().SectionName(section, Point.Series),
                                              IniDir,
                                              TCatalogueNames().CatalogueFileName(Point.Series)));
    }

    // Heat removed by model i at flow q, evaluated the way the choice evaluates it.
    double Capacity(int i, double q) const {
        // It builds the conditions and the record the way the choice does, so a duty just below
        // this figure is one model i can meet.
        ThermalModel model(ConditionsOf(Point, Grade));
        model.EvaluateAt(ChooseRecordOf(Records[i]), q, Point.MaxInletOilTemp);
        return model.Dissipation;
    }

    bool IsPump() const { return GetParam().Type == CoolingSystemSeries; }

    TScopedRegionalSettings Separator{QLatin1Char('.')};
    OperatingPoint Point;
    const OilGrade Grade = OilGrade::Read(Oil, IniDir);
    QStringList Names, Sections;
    std::vector<ModelRecord> Records;
};

INSTANTIATE_TEST_SUITE_P(Series, ShippedCatalogue, testing::ValuesIn(AllSeries),
                         [](const testing::TestParamInfo<TSeries>& info) {
                             return std::string(info.param.Name);
                         });

TEST_P(ShippedCatalogue, EveryModelIsChosenForSomeOperatingPoint) {
    for (int i = 0; i < Sections.size(); ++i) {
        const ModelRecord& r = Records[i];
        std::vector<double> flows;
        // Cooling systems have equal flow limits, so one spread of pump flows is used instead of
        // their range.
        if (IsPump()) {
            flows = {20, 40, 55, 60, 80, 100, 125, 160, 200, 250};
        } else {
            // Eleven flows from MinFlow to MaxFlow, in tenths of the range.
            for (int k = 0; k <= 10; ++k)
                flows.push_back(r[Catalogue::MinFlow] +
                                (r[Catalogue::MaxFlow] - r[Catalogue::MinFlow]) * k / 10);
        }
        bool chosen = false;
        for (double q : flows) {
            Point.OilFlow = static_cast<float>(q);
            // The duty is set a millionth below model i's capacity at this flow, and model i
            // passes only if Size picks exactly index i from all the records.
            Point.CoolingRequired = static_cast<float>(Capacity(i, q) * (1 - 1e-6));
            const SizingResult result = Size(Point, Records, Grade);
            if (result.Outcome == SizingOutcome::Chosen && result.Chosen() == i) {
                chosen = true;
                break;
            }
        }
        EXPECT_TRUE(chosen) << Names[i].toStdString() << " is never chosen";
    }
}

// Conductance at the middle of each range must rise strictly from model to model, and since
// previous starts at 0 the first must be positive.
TEST_P(ShippedCatalogue, SpecificDissipationRisesThroughTheList) {
    double previous = 0;
    for (int i = 0; i < Sections.size(); ++i) {
        const ModelRecord& r = Records[i];
        const double middle = (r[Catalogue::MinFlow] + r[Catalogue::MaxFlow]) / 2;
        const double conductance = ConductanceOf(r, middle);
        EXPECT_GT(conductance, previous) << Names[i].toStdString();
        previous = conductance;
    }
}

// Twenty-one evenly spaced flows must give a strictly rising conductance, and the rise over the
// first fifth of the range must exceed that over the last fifth.
TEST_P(ShippedCatalogue, ConductanceRisesWithFlowAndFlattens) {
    for (int i = 0; i < Sections.size(); ++i) {
        const ModelRecord& r = Records[i];
        SCOPED_TRACE(Names[i].toStdString());
        // Cooling systems are evaluated at whatever flow is entered, so their whole pump range.
        const double low = IsPump() ? 20 : r[Catalogue::MinFlow];
        const double high = IsPump() ? 250 : r[Catalogue::MaxFlow];
        const auto at = [&](double q) { return ConductanceOf(r, q); };
        double previous = 0;
        for (int k = 0; k <= 20; ++k) {
            const double g = at(low + (high - low) * k / 20);
            EXPECT_GT(g, previous) << "at step " << k;
            previous = g;
        }
        const double span = high - low;
        const double firstRise = at(low + span / 5) - at(low);
        const double lastRise = at(high) - at(high - span / 5);
        EXPECT_LT(lastRise, firstRise);
    }
}

// Cooling systems have MinFlow equal to MaxFlow, with their flows not falling along the list. The
// other series need each model's range to touch or overlap the next one's, and the upper limits
// must never fall.
TEST_P(ShippedCatalogue, FlowRangesOverlapAndGrow) {
    if (IsPump()) {
        for (int i = 0; i < Sections.size(); ++i) {
            const ModelRecord& a = Records[i];
            EXPECT_EQ(a[Catalogue::MinFlow], a[Catalogue::MaxFlow]) << Names[i].toStdString();
            if (i + 1 < Sections.size()) {
                EXPECT_LE(a[Catalogue::MaxFlow], Records[i + 1][Catalogue::MinFlow])
                    << Names[i].toStdString();
            }
        }
        return;
    }
    for (int i = 0; i + 1 < Sections.size(); ++i) {
        const ModelRecord& a = Records[i];
        const ModelRecord& b = Records[i + 1];
        EXPECT_LT(a[Catalogue::MinFlow], a[Catalogue::MaxFlow]);
        EXPECT_LE(b[Catalogue::MinFlow], a[Catalogue::MaxFlow]) << Names[i].toStdString();
        EXPECT_GE(b[Catalogue::MaxFlow], a[Catalogue::MaxFlow]) << Names[i].toStdString();
    }
}

TEST_P(ShippedCatalogue, PressureDropOfGrade46At50DegreesAtFullFlow) {
    for (int i = 0; i < Sections.size(); ++i) {
        const ModelRecord& r = Records[i];
        // Dividing by 100 gives bar: a drop of 50 is 0.5 bar.
        const double bar = PressureDropOf(r, Grade, r[Catalogue::MaxFlow], 50) / 100;
        EXPECT_GE(bar, 0.5) << Names[i].toStdString();
        EXPECT_LE(bar, 1.5) << Names[i].toStdString();
    }
}

// Noise lies between 58 and 92 and the IP code is 54 or 55 except for hydraulic motors. Fan
// diameter, cooling area, weight and oil volume never shrink along the list.
TEST_P(ShippedCatalogue, TechnicalDataArePlausible) {
    const bool hydraulic = GetParam().Type == HydraulicMotorSeries;
    for (int i = 0; i < Sections.size(); ++i) {
        const ModelRecord& r = Records[i];
        SCOPED_TRACE(Names[i].toStdString());
        EXPECT_GE(r[Catalogue::NoiseLevel], 58);
        EXPECT_LE(r[Catalogue::NoiseLevel], 92);
        EXPECT_GT(r[Catalogue::AirFlow], 0);
        EXPECT_GT(r[Catalogue::MotorPower], 0);
        if (!hydraulic) {
            EXPECT_TRUE(r[Catalogue::IP] == 54 || r[Catalogue::IP] == 55);
        }
        if (i > 0) {
            const ModelRecord& p = Records[i - 1];
            for (int key : {int(Catalogue::FanDia), int(Catalogue::CoolArea),
                            int(Catalogue::Weight), int(Catalogue::OilVolume)})
                EXPECT_GE(r[key], p[key]) << Catalogue::CoolerKeyTable[key].toStdString();
        }
    }
}

// Reads the first D.C. model and the last A.C. model by their list sections, then checks
// conductance times 40 K against 2.5 kW and 240 kW.
TEST(ShippedCatalogueRange, RequiredCoolingsFromOneTo250kWFindAModel) {
    // At 40 K between oil and air the smallest D.C. cooler takes about 2 kW and the largest
    // A.C. cooler about 250 kW.
    TScopedRegionalSettings point(QLatin1Char('.'));
    QStringList names, sections;
    FillSeriesModelList(DcMotorSeries, QString(), names, sections);
    const ModelRecord smallest = ReadModelRecord(sections.first(), IniDir, "CnfDcEur.ini");
    FillSeriesModelList(AcMotorSeries, QString(), names, sections);
    const ModelRecord largest = ReadModelRecord(sections.last(), IniDir, "CnfAcEur.ini");
    EXPECT_LT(ConductanceOf(smallest, smallest[Catalogue::MinFlow]) * 40, 2.5);
    EXPECT_GT(ConductanceOf(largest, largest[Catalogue::MaxFlow]) * 40, 240);
}

} // namespace
