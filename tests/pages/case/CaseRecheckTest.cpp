// A case's positions calculated again on a copy of the shipped data, which a test edits to see
// each verdict: the same results, a changed catalogue value, another model, a missing model, a
// position without results and an operating point that no longer sizes.
#include "pages/case/CaseRecheck.h"
#include "engine/CatalogueNames.h"
#include "engine/CatalogueSource.h"
#include "pages/case/DataStamp.h"
#include "pages/case/SizedPosition.h"
#include "pages/selection/ScriptedSelection.h"
#include "pages/selection/SelectionPageItems.h"
#include "settings/Edition.h"
#include "tests/support/DataFileEdits.h"
#include "texts/Language.h"
#include "units/UnitLabels.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

// Reads the captions in English so that the messages the tests look for, such as "Outside the
// range", come out in that language.
SelectionCaptions EnglishCaptions() {
    TLanguage texts;
    texts.SetLanguageType(ENGLISH);
    return SelectionCaptions::Read(texts);
}

// Each test gets its own temporary copy of the data folder, so a catalogue file edited by one test
// never reaches the data another test sizes on.
class CaseRecheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT stops the test if the copy fails, before any sizing reads an empty folder.
        ASSERT_TRUE(CopyDataFiles(QStringLiteral(AIRCOOLER_BUILD_DATA_DIR "/IniFiles"), Data));
    }

    // 100 l/min of ISO VG 46 at most 60 °C, air 30 °C, sea level, 20 kW: "New" sizes it,
    // "Selected" rates the model that sizing chose.
    SelectionRequest Request(bool newCooler) const {
        SelectionRequest request;
        request.Series = AcMotorSeries;
        // The oil grade and the units are passed as indices into the page's own lists, so indexOf
        // ties them to the order of those lists; a label the list lacks would give -1.
        request.OilGrade = static_cast<int>(OilGradeItems().indexOf("ISO VG 46"));
        request.Units.Flow = static_cast<int>(FlowUnitLabels().indexOf("l/min"));
        request.Units.Heat = static_cast<int>(HeatUnitLabels().indexOf("kW"));
        // The five typed entries follow the comment above in order: flow, maximum oil temperature,
        // air temperature, altitude and required cooling.
        request.Typed = {"100", "60", "30", "0", "20"};
        request.USEdition = USEdition;
        request.WithCandidateRows = false;
        request.NewCooler = newCooler;
        // For "Selected", a "New" request is sized first and its chosen model is rated, so both
        // choices end on the same model; the recursion goes one level deep because Request(true)
        // never enters this branch.
        if (!newCooler)
            request.Model = Sized(Request(true)).Model;
        return request;
    }

    SelectionOutcome Sized(const SelectionRequest& request) const {
        // A new KeptCatalogue is built on Data at every call rather than kept in the fixture.
        const KeptCatalogue catalogue(Data);
        return RunScriptedSelection(request, Captions, Models(), catalogue);
    }

    ListedModels Models() const {
        // Names and CatalogueNames are read at the same index, the model index of an outcome (see
        // the uses of outcome.Model below).
        const SeriesModelList& list = Captions.ModelsOf(AcMotorSeries);
        return {list.Names, list.CatalogueNames};
    }

    // A case of one position, sized on the data as it is now.
    TCase SizedCase(bool newCooler) const {
        const SelectionRequest request = Request(newCooler);
        QString error;
        // The position name is fixed here, and the first test checks for it.
        const std::optional<TCasePosition> position = SizedCasePosition(
            QStringLiteral("Press line 4"), request, Sized(request), Models(), Data, error);
        // EXPECT and not ASSERT, because the helper returns a value; on failure the case has no
        // positions, and the callers' size checks or value(0) defaults make the test fail instead.
        EXPECT_TRUE(position) << error.toStdString();
        TCase sized;
        if (position)
            sized.Positions.append(*position);
        return sized;
    }

    TPositionRecheck RecheckOne(const TCase& kept) const {
        // value(0) gives a default answer when the list is empty, so a wrong count fails the
        // EXPECT above instead of reading past the end.
        const QList<TPositionRecheck> answers = RecheckCase(kept, Data, Captions, USEdition);
        EXPECT_EQ(answers.size(), 1);
        return answers.value(0);
    }

    // The catalogue section of the model the sizing chooses.
    QString ChosenSection() const {
        // Sizes again to find the model index, maps it to its catalogue name and then to the
        // section that EditDataFile needs.
        return TCatalogueNames().SectionName(
            Models().CatalogueNames.value(Sized(Request(true)).Model), AcMotorSeries);
    }

    QTemporaryDir Folder;
    // Folder is declared before Data, so it exists when Data is built from it; the trailing
    // separator lets tests append file names directly, as in Data + "CnfAcEur.ini".
    QString Data = Folder.filePath(QStringLiteral("IniFiles")) + QLatin1Char('/');
    SelectionCaptions Captions = EnglishCaptions();
    // The edition the case is sized and checked in: the US catalogue states no protection class.
    bool USEdition = BuildIsUSEdition();
};

TEST_F(CaseRecheckTest, APositionMadeFromARunKeepsWhatThePageShows) {
    const SelectionRequest request = Request(true);
    // Sized on its own so that the saved position can be compared with what the page would show.
    const SelectionOutcome outcome = Sized(request);
    const TCase sized = SizedCase(true);
    ASSERT_EQ(sized.Positions.size(), 1);
    const TCasePosition& position = sized.Positions.first();
    EXPECT_EQ(position.Name, "Press line 4");
    EXPECT_EQ(position.OilGrade, "ISO VG 46");
    // The saved flow entry keeps the typed number, its unit label and the text the page showed for
    // it; the last member stays empty.
    EXPECT_EQ(position.OilFlow, (TCaseEntry{100, "l/min", outcome.EntryTexts[0], {}}));
    EXPECT_EQ(position.CoolingRequired.Unit, "kW");
    EXPECT_EQ(position.CoolingRequired.Value, 20);
    EXPECT_EQ(position.Model, Models().Names.value(outcome.Model));
    EXPECT_EQ(position.ModelChoice, TModelChoice::New);
    ASSERT_TRUE(position.Results);
    EXPECT_EQ(position.Results->Texts.value("NoiseLevelStr"),
              outcome.Result.Value(TResultLine::NoiseLevel));
    EXPECT_FALSE(position.Results->Texts.value("OilTempOutStr").isEmpty());
    // Beside each result text the position keeps a number under the same key.
    EXPECT_TRUE(position.Results->Numbers.contains("OilTempOutStr"));
    QString error;
    // The stamp must equal one taken on the same folder now; the later tests rely on this when the
    // recheck compares stamps after an edit.
    EXPECT_EQ(position.Results->Stamp, DataStampOf(Data, AcMotorSeries, error));
    // Sizing with "Selected" is saved as that choice.
    EXPECT_EQ(SizedCase(false).Positions.value(0).ModelChoice, TModelChoice::Selected);
}

TEST_F(CaseRecheckTest, ResultsCalculatedOnTheSameDataAreTheSame) {
    // Both model choices must recheck as the same on untouched data.
    for (const bool newCooler : {true, false}) {
        const TCase sized = SizedCase(newCooler);
        const TPositionRecheck answer = RecheckOne(sized);
        EXPECT_EQ(answer.Verdict, TRecheckVerdict::Same) << newCooler;
        EXPECT_TRUE(answer.Changes.isEmpty());
        EXPECT_EQ(answer.Model, sized.Positions.value(0).Model);
        ASSERT_TRUE(answer.Results);
        EXPECT_EQ(answer.Results->Texts, sized.Positions.value(0).Results->Texts);
    }
}

TEST_F(CaseRecheckTest, ResultsSavedWithADecimalCommaAreTheSameWithADecimalPoint) {
    TCase sized = SizedCase(true);
    QMap<QString, QString>& texts = sized.Positions.first().Results->Texts;
    // At least one of the two results must hold a point, or replacing points would change nothing
    // and the test would pass without proving anything.
    ASSERT_TRUE(texts.value("OilTempOutStr").contains('.') ||
                texts.value("PressureDropStr").contains('.'));
    for (QString& text : texts)
        text.replace('.', ',');
    // The recheck gives the same verdict after every point becomes a comma, so saved texts are
    // compared regardless of the decimal separator.
    EXPECT_EQ(RecheckOne(sized).Verdict, TRecheckVerdict::Same);
}

TEST_F(CaseRecheckTest, AChangedCatalogueValueDiffersInItsResultWithTheNewStamp) {
    for (const bool newCooler : {true, false}) {
        // Copied again on each pass, because the previous pass edited CnfAcEur.ini; without this
        // the second sizing would start from the edited value.
        ASSERT_TRUE(CopyDataFiles(QStringLiteral(AIRCOOLER_BUILD_DATA_DIR "/IniFiles"), Data));
        const TCase sized = SizedCase(newCooler);
        // The edit comes after sizing, so the saved results hold the old noise level and the
        // recheck reads the new one.
        ASSERT_TRUE(EditDataFile(Data + "CnfAcEur.ini", ChosenSection(), "NoiseLevel", "93"));
        const TPositionRecheck answer = RecheckOne(sized);
        EXPECT_EQ(answer.Verdict, TRecheckVerdict::Differs) << newCooler;
        ASSERT_EQ(answer.Changes.size(), 1);
        EXPECT_EQ(answer.Changes.first().Key, "NoiseLevelStr");
        EXPECT_EQ(answer.Changes.first().Old,
                  sized.Positions.value(0).Results->Texts.value("NoiseLevelStr"));
        EXPECT_TRUE(answer.Changes.first().New.startsWith("93"))
            << answer.Changes.first().New.toStdString();
        ASSERT_TRUE(answer.Results);
        // Only the catalogue file was edited, so its hash changes while the hash of the oil data
        // stays the same.
        EXPECT_NE(answer.Results->Stamp.CatalogueSha256,
                  sized.Positions.value(0).Results->Stamp.CatalogueSha256);
        EXPECT_EQ(answer.Results->Stamp.OilSha256,
                  sized.Positions.value(0).Results->Stamp.OilSha256);
    }
}

TEST_F(CaseRecheckTest, ASizingThatNowChoosesAnotherModelDiffersByTheModel) {
    TCase sized = SizedCase(true);
    const QString chosen = sized.Positions.first().Model;
    // value() gives an empty name when the chosen model is the last in the list, which the ASSERT
    // catches.
    const QString other = Models().Names.value(Models().Names.indexOf(chosen) + 1);
    ASSERT_FALSE(other.isEmpty());
    sized.Positions.first().Model = other;
    const TPositionRecheck answer = RecheckOne(sized);
    EXPECT_EQ(answer.Verdict, TRecheckVerdict::Differs);
    ASSERT_FALSE(answer.Changes.isEmpty());
    // The change names the saved model as old and the one sizing chooses now as new.
    EXPECT_EQ(answer.Changes.first(), (TChangedResult{"model", other, chosen}));
    EXPECT_EQ(answer.Model, chosen);
}

TEST_F(CaseRecheckTest, AModelTheSeriesNoLongerHasIsMissingForEitherChoice) {
    for (const bool newCooler : {true, false}) {
        TCase sized = SizedCase(newCooler);
        // A name the series list does not hold.
        sized.Positions.first().Model = QStringLiteral("KVAM 9999-Z");
        const TPositionRecheck answer = RecheckOne(sized);
        EXPECT_EQ(answer.Verdict, TRecheckVerdict::ModelMissing) << newCooler;
        EXPECT_TRUE(answer.Message.contains("KVAM 9999-Z")) << answer.Message.toStdString();
        EXPECT_FALSE(answer.Results);
    }
}

TEST_F(CaseRecheckTest, APositionWithoutResultsIsNotSized) {
    TCase sized = SizedCase(true);
    // Without saved results the position is not rechecked at all.
    sized.Positions.first().Results.reset();
    const TPositionRecheck answer = RecheckOne(sized);
    EXPECT_EQ(answer.Verdict, TRecheckVerdict::NotSized);
    EXPECT_FALSE(answer.Results);
}

TEST_F(CaseRecheckTest, APointThatNoLongerSizesIsRefusedWithThePagesMessage) {
    TCase sized = SizedCase(true);
    // 99999 kW, in the kW unit the request typed, is beyond what sizing accepts.
    sized.Positions.first().CoolingRequired.Value = 99999;
    const TPositionRecheck answer = RecheckOne(sized);
    EXPECT_EQ(answer.Verdict, TRecheckVerdict::Refused);
    EXPECT_TRUE(answer.Message.contains("Outside the range")) << answer.Message.toStdString();
    EXPECT_FALSE(answer.Results);
}

TEST_F(CaseRecheckTest, EachPositionGetsItsOwnAnswerInItsPlace) {
    TCase kept = SizedCase(true);
    TCasePosition unsized = kept.Positions.first();
    unsized.Results.reset();
    // Prepended, so the unsized copy comes first and the answers must keep the order of the case.
    kept.Positions.prepend(unsized);
    const QList<TPositionRecheck> answers = RecheckCase(kept, Data, Captions, BuildIsUSEdition());
    ASSERT_EQ(answers.size(), 2);
    EXPECT_EQ(answers[0].Verdict, TRecheckVerdict::NotSized);
    EXPECT_EQ(answers[1].Verdict, TRecheckVerdict::Same);
}

TEST_F(CaseRecheckTest, TheProtectionClassIsComparedAsTheEditionShowsIt) {
    for (const bool us : {false, true}) {
        USEdition = us;
        const TCase sized = SizedCase(true);
        const QString protection = sized.Positions.value(0).Results->Texts.value("ProtectionStr");
        // In the US edition the saved protection text is empty, in the European edition it is not.
        EXPECT_EQ(protection.isEmpty(), us) << protection.toStdString();
        EXPECT_EQ(RecheckOne(sized).Verdict, TRecheckVerdict::Same) << us;
        // Stays changed until the next pass sets it at the top of the loop.
        USEdition = !us;
        const TPositionRecheck other = RecheckOne(sized);
        EXPECT_EQ(other.Verdict, TRecheckVerdict::Differs) << us;
        ASSERT_FALSE(other.Changes.isEmpty());
        EXPECT_EQ(other.Changes.last().Key, "ProtectionStr");
        EXPECT_EQ(other.Changes.last().Old, protection);
        // When us is false the recheck runs in the US edition, so the new text is empty; when us
        // is true it runs in the European edition and is not.
        EXPECT_EQ(other.Changes.last().New.isEmpty(), !us);
    }
}

} // namespace
