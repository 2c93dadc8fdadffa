// aircooler-cli case show / case check and select --batch --case, run in-process on a copy of
// the shipped data that a test may edit: a case written by the batch is checked again, after a
// catalogue value changed, with a model the series lacks, and as a damaged or newer file.
#include "app/cli/CommandLine.h"
#include "core/Csv.h"
#include "pages/case/CaseFile.h"
#include "tests/support/CommandRun.h"
#include "tests/support/DataFileEdits.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Three operating points: one named, one named by its line, one that cannot be sized.
const QStringList Header{"series",   "oil",      "flow", "flow-unit", "max-oil-temp",
                         "air-temp", "altitude", "heat", "heat-unit", "position"};
const QList<QStringList> Rows{
    {"VAM", "ISO VG 46", "100", "l/min", "60", "30", "0", "20", "kW", "Press line 4"},
    {"VDM", "ISO VG 32", "40", "l/min", "55", "25", "300", "3.5", "kW", ""},
    {"VAM", "ISO VG 46", "100", "l/min", "60", "30", "0", "99999", "kW", "Too hot"},
};

// Each test gets a fresh temporary folder holding a copy of the data files, the table and the
// output paths, so a test may edit data or the case without affecting the others. Folder must stay
// declared before the path members, because members are initialised in declaration order and those
// paths are built from it.
class CaseCommandTest : public ::testing::Test {
protected:
    // Builds the table as one CSV string, header first and then the rows in order, and writes it
    // to Table before any test body runs.
    void SetUp() override {
        // If the copy fails, the ASSERT ends SetUp, and gtest then skips the test body, so no test
        // runs against missing data.
        ASSERT_TRUE(CopyDataFiles(QStringLiteral(AIRCOOLER_BUILD_DATA_DIR "/IniFiles"), Data));
        QString table = CsvRecord(Header);
        for (const QStringList& row : Rows)
            table += CsvRecord(row);
        Write(Table, table.toUtf8());
    }

    // Runs the command line in-process against the copied data. RunCommand returns the exit code
    // together with the text written to the out and err streams.
    TCommandRun Run(const QStringList& arguments) const {
        return RunCommand([&](QTextStream& out, QTextStream& err) {
            return RunCommandLine(arguments, Data, out, err);
        });
    }

    // The case the batch writes of the table.
    TCommandRun WriteCase() const {
        // Every caller expects status 1 from this call, because the third row of the table cannot
        // be sized.
        return Run({"select", "--batch", Table, "--out", Results, "--case", Case, "--jobs", "1"});
    }

    // Kept void so the ASSERT macros can return from it. A failed open or a short write ends the
    // calling test.
    static void Write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Uses EXPECT instead of ASSERT because it returns a value. On a failed open it still returns
    // whatever readAll gives, so the caller's comparison fails too.
    static QByteArray Read(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir Folder;
    // Ends in a slash because file names are appended to it directly, as with "CnfAcEur.ini".
    QString Data = Folder.filePath("IniFiles") + QLatin1Char('/');
    QString Table = Folder.filePath("points.csv");
    QString Results = Folder.filePath("results.csv");
    // The unreadable-case tests expect every error message to begin with this exact path in double
    // quotes.
    QString Case = Folder.filePath("Press shop.aircase");
};

// Of three rows, two become positions. The first is named by its position column and the second by
// its line number. The third is only reported on err. A check straight after the batch passes with
// status 0.
TEST_F(CaseCommandTest, TheBatchWritesAPositionForEachSizedRowNamedByItsColumnOrLine) {
    const TCommandRun batch = WriteCase();
    // The batch's status stays its own: a row without a result makes it 1.
    EXPECT_EQ(batch.Code, 1) << batch.Err.toStdString();
    EXPECT_TRUE(batch.Err.contains("\"Too hot\" (line 4) is left out of the case: "))
        << batch.Err.toStdString();
    QString error;
    const std::optional<TCase> written = ReadCaseFile(Case, error);
    ASSERT_TRUE(written) << error.toStdString();
    ASSERT_EQ(written->Positions.size(), 2);
    EXPECT_EQ(written->Positions[0].Name, "Press line 4");
    EXPECT_EQ(written->Positions[1].Name, "Line 3");
    EXPECT_EQ(written->Positions[0].Series, AcMotorSeries);
    EXPECT_EQ(written->Positions[0].OilFlow.Unit, "l/min");
    EXPECT_EQ(written->Positions[0].ModelChoice, TModelChoice::New);
    EXPECT_TRUE(written->Positions[0].Results);
    // The position column is a column of the table, repeated with the results.
    EXPECT_TRUE(Read(Results).startsWith(CsvRecord(Header).toUtf8().trimmed()));

    const TCommandRun check = Run({"case", "check", Case});
    EXPECT_EQ(check.Code, 0) << check.Out.toStdString() << check.Err.toStdString();
    EXPECT_TRUE(check.Out.contains("positions[0] \"Press line 4\": the saved results still hold."));
    EXPECT_TRUE(check.Out.contains("positions[1] \"Line 3\": the saved results still hold."));
}

TEST_F(CaseCommandTest, ShowGivesTheHeaderAndEachPositionWithItsVerdict) {
    ASSERT_EQ(WriteCase().Code, 1);
    const TCommandRun text = Run({"case", "show", Case});
    EXPECT_EQ(text.Code, 0) << text.Err.toStdString();
    // Each fragment is looked for on its own. The model number after "KVAM" and the lines between
    // the fragments are therefore not pinned.
    for (const char* line :
         {"positions[0] \"Press line 4\"\n  Quantity:  1\n  Series:    VAM\n  Model:     KVAM",
          ", chosen by the sizing (New)\n  Check:     the saved results still hold.\n",
          "positions[1] \"Line 3\"\n  Quantity:  1\n  Series:    VDM\n", "  Saved by:"})
        EXPECT_TRUE(text.Out.contains(QString::fromUtf8(line))) << line << text.Out.toStdString();

    const TCommandRun json = Run({"case", "show", Case, "--json"});
    EXPECT_EQ(json.Code, 0) << json.Err.toStdString();
    const QJsonObject document = QJsonDocument::fromJson(json.Out.toUtf8()).object();
    const QJsonArray positions = document.value("positions").toArray();
    ASSERT_EQ(positions.size(), 2) << json.Out.toStdString();
    const QJsonObject first = positions[0].toObject();
    EXPECT_EQ(first.value("name").toString(), "Press line 4");
    // The default of -1 makes a missing index fail the test instead of reading as 0.
    EXPECT_EQ(first.value("index").toInt(-1), 0);
    EXPECT_EQ(first.value("quantity").toInt(), 1);
    EXPECT_EQ(first.value("series").toString(), "VAM");
    EXPECT_EQ(first.value("modelChoice").toString(), "New");
    EXPECT_EQ(first.value("verdict").toString(), "same");
    // With the verdict "same", sizing the position again picks the saved model, and the changes
    // list stays empty.
    EXPECT_EQ(first.value("modelNow").toString(), first.value("model").toString());
    EXPECT_TRUE(first.value("changes").toArray().isEmpty());
    EXPECT_FALSE(first.value("resultsNow").toObject().value("OilTempOutStr").toString().isEmpty());
    EXPECT_EQ(positions[1].toObject().value("name").toString(), "Line 3");
    EXPECT_FALSE(document.value("created").toString().isEmpty());
    EXPECT_TRUE(document.contains("customer"));
}

TEST_F(CaseCommandTest, ACatalogueValueChangedSinceMakesCheckNameThePositionAndTheChange) {
    ASSERT_EQ(WriteCase().Code, 1);
    QString error;
    const std::optional<TCase> written = ReadCaseFile(Case, error);
    ASSERT_TRUE(written);
    // The saved noise text is kept before the data edit so the expected message can quote the old
    // value.
    const QString old = written->Positions[0].Results->Texts.value("NoiseLevelStr");
    // The model the first row was sized to: "KVAM 350-B" is section VAM_350_4_B.
    ASSERT_EQ(written->Positions[0].Model, "KVAM 350-B");
    // Changes one value in the model's section of the copied catalogue. The case file itself is
    // left untouched.
    ASSERT_TRUE(EditDataFile(Data + "CnfAcEur.ini", "VAM_350_4_B", "NoiseLevel", "93"));

    const TCommandRun check = Run({"case", "check", Case});
    // check fails with 1 as soon as one position differs. It names the changed key as "old → new"
    // and counts the positions that do not hold, while the second position still passes.
    EXPECT_EQ(check.Code, 1);
    EXPECT_TRUE(check.Out.contains("positions[0] \"Press line 4\": differs from the saved "
                                   "results:\n    NoiseLevelStr: " +
                                   old + " → 93"))
        << check.Out.toStdString();
    EXPECT_TRUE(check.Out.contains("positions[1] \"Line 3\": the saved results still hold."));
    EXPECT_TRUE(check.Out.contains("1 position does not hold"));

    const TCommandRun json = Run({"case", "show", Case, "--json"});
    // show only reports the verdict, so it returns 0 even when the position differs.
    EXPECT_EQ(json.Code, 0);
    const QJsonObject first = QJsonDocument::fromJson(json.Out.toUtf8())
                                  .object()
                                  .value("positions")
                                  .toArray()[0]
                                  .toObject();
    EXPECT_EQ(first.value("verdict").toString(), "differs");
    const QJsonObject change = first.value("changes").toArray()[0].toObject();
    EXPECT_EQ(change.value("key").toString(), "NoiseLevelStr");
    EXPECT_EQ(change.value("old").toString(), old);
}

// The case as written with one change to its first position.
struct TEditedCase {
    const char* Name;
    // Captureless lambdas convert to this plain function pointer. The edit is applied to the first
    // position of the case read back from disk.
    void (*Edit)(TCasePosition&);
    const char* Listed; // what check says of the first position
    // The exit status check is expected to return after the edit.
    int Code;
};

// Reuses the fixture's SetUp, so each parameter starts from the same table and data copy.
class EditedCaseTest : public CaseCommandTest, public ::testing::WithParamInterface<TEditedCase> {};

// Writes the case, reads it back, edits its first position, saves it again and checks it, so only
// the one edit separates the file from what the batch wrote.
TEST_P(EditedCaseTest, CheckListsThePositionAndFailsUnlessItHolds) {
    ASSERT_EQ(WriteCase().Code, 1);
    QString error;
    std::optional<TCase> kept = ReadCaseFile(Case, error);
    ASSERT_TRUE(kept);
    GetParam().Edit(kept->Positions[0]);
    ASSERT_TRUE(WriteCaseFile(Case, *kept, error)) << error.toStdString();
    const TCommandRun check = Run({"case", "check", Case});
    EXPECT_EQ(check.Code, GetParam().Code) << check.Out.toStdString();
    EXPECT_TRUE(check.Out.contains(QString::fromUtf8(GetParam().Listed)))
        << check.Out.toStdString();
}

// Three edits make check fail with 1. A position whose results are removed is listed as not
// checked and does not fail, so that case expects 0. For the model swap, the message shows the
// saved model first and the model the sizing picks now second.
INSTANTIATE_TEST_SUITE_P(
    CaseCommand, EditedCaseTest,
    testing::Values(
        TEditedCase{"ModelMissing", [](TCasePosition& p) { p.Model = "KVAM 9999-Z"; },
                    "positions[0] \"Press line 4\": model missing: the series VAM has no model "
                    "\"KVAM 9999-Z\".",
                    1},
        TEditedCase{"AnotherModel", [](TCasePosition& p) { p.Model = "KVAM 400-B"; },
                    "positions[0] \"Press line 4\": differs from the saved results:\n    "
                    "model: KVAM 400-B → KVAM 350-B",
                    1},
        TEditedCase{"NoLongerSizes", [](TCasePosition& p) { p.CoolingRequired.Value = 99999; },
                    "positions[0] \"Press line 4\": cannot be sized: Cooling required: Outside "
                    "the range!",
                    1},
        TEditedCase{"NotSized", [](TCasePosition& p) { p.Results.reset(); },
                    "positions[0] \"Press line 4\": not checked: it keeps no results.", 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// A file that cannot be read as a case: its text, and what the message says.
struct TUnreadCase {
    const char* Name;
    // A null QByteArray means nothing is written. The "" literal gives a non-null empty array, so
    // the "Empty" case writes a zero-byte file.
    QByteArray Bytes; // none: no file at all
    const char* Message;
};

class UnreadCaseTest : public CaseCommandTest, public ::testing::WithParamInterface<TUnreadCase> {};

// show, show --json and check must all fail alike with status 1 and nothing on out. Each must name
// the file first on err and then give the parameter's message.
TEST_P(UnreadCaseTest, EitherActionNamesTheFileAndWhatIsWrongWithStatusOne) {
    if (!GetParam().Bytes.isNull())
        Write(Case, GetParam().Bytes);
    for (const QStringList& arguments :
         {QStringList{"case", "show", Case}, QStringList{"case", "show", Case, "--json"},
          QStringList{"case", "check", Case}}) {
        const TCommandRun run = Run(arguments);
        EXPECT_EQ(run.Code, 1) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.Out.isEmpty());
        EXPECT_TRUE(run.Err.startsWith("\"" + Case + "\""));
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(GetParam().Message)))
            << run.Err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    CaseCommand, UnreadCaseTest,
    testing::Values(
        TUnreadCase{"Missing", QByteArray(), "cannot be read: there is no such file."},
        TUnreadCase{"Damaged", "{\"format\": 1, \"positions\": [", "the JSON is damaged"},
        TUnreadCase{"Empty", "", "is not a case file: it is empty."},
        TUnreadCase{"Newer", "{\"format\": 2}",
                    "was made by a newer version of Air Oil Cooler Software (case format 2)"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Arguments refused before any file is read.
struct TBadArguments {
    // Each of these is refused with status 2 before any case file is opened, so the file names may
    // be placeholders.
    const char* Name;
    QStringList Arguments;
    const char* Message;
};

class BadCaseArgumentsTest : public CaseCommandTest,
                             public ::testing::WithParamInterface<TBadArguments> {};

// Besides the specific message, err must point to the case help command.
TEST_P(BadCaseArgumentsTest, AreRefusedWithStatusTwoAndTheUsage) {
    const TCommandRun run = Run(GetParam().Arguments);
    EXPECT_EQ(run.Code, 2);
    EXPECT_TRUE(run.Err.contains(QString::fromUtf8(GetParam().Message))) << run.Err.toStdString();
    EXPECT_TRUE(run.Err.contains("aircooler-cli case --help")) << run.Err.toStdString();
}

// --json is an option of show only. Passed to check it counts as an unknown option, and passed
// twice to show it is its own error.
INSTANTIATE_TEST_SUITE_P(
    CaseCommand, BadCaseArgumentsTest,
    testing::Values(
        TBadArguments{"NoAction", {"case"}, "case needs an action: show or check."},
        TBadArguments{"UnknownAction", {"case", "list", "a.aircase"}, "Unknown action \"list\""},
        TBadArguments{"NoFile", {"case", "check"}, "case check needs a case file"},
        TBadArguments{"TwoFiles", {"case", "show", "a", "b"}, "takes one file, not also \"b\""},
        TBadArguments{
            "JsonForCheck", {"case", "check", "a", "--json"}, "Unknown option \"--json\""},
        TBadArguments{
            "JsonTwice", {"case", "show", "a", "--json", "--json"}, "--json is given twice"},
        TBadArguments{"UnknownOption", {"case", "show", "a", "--out"}, "Unknown option \"--out\""}),
    [](const auto& info) { return std::string(info.param.Name); });

// Help works both after case and after an action, exits with 0, and lists the verdict names. The
// top-level help also lists case.
TEST_F(CaseCommandTest, HelpExplainsBothActionsAndTheVerdicts) {
    for (const QStringList& arguments :
         {QStringList{"case", "--help"}, QStringList{"case", "check", "-h"}}) {
        const TCommandRun run = Run(arguments);
        EXPECT_EQ(run.Code, 0);
        EXPECT_TRUE(run.Out.contains("aircooler-cli case check FILE.aircase"));
        EXPECT_TRUE(run.Out.contains("modelMissing"));
    }
    EXPECT_TRUE(Run({"--help"}).Out.contains("  case "));
}

// A target holding something other than a case makes the batch stop with status 2. The file keeps
// its bytes and no results file is written.
TEST_F(CaseCommandTest, TheBatchNeverWritesACaseOverAFileThatIsNoCase) {
    Write(Case, "series,oil\n");
    const TCommandRun batch = WriteCase();
    EXPECT_EQ(batch.Code, 2);
    EXPECT_TRUE(batch.Err.contains("Cannot write " + Case + " over what is there: ") &&
                batch.Err.contains("is not a case file"))
        << batch.Err.toStdString();
    EXPECT_EQ(Read(Case), "series,oil\n");
    EXPECT_FALSE(QFile::exists(Results));
}

// The customer is changed and the last position removed. A second batch run puts the positions
// back from the table, while the customer already saved in the file stays.
TEST_F(CaseCommandTest, TheBatchKeepsTheHeaderOfACaseAlreadyThere) {
    ASSERT_EQ(WriteCase().Code, 1);
    QString error;
    std::optional<TCase> kept = ReadCaseFile(Case, error);
    ASSERT_TRUE(kept);
    kept->Customer = "Nordhavn Hydraulik A/S";
    kept->Positions.removeLast();
    ASSERT_TRUE(WriteCaseFile(Case, *kept, error));
    ASSERT_EQ(WriteCase().Code, 1);
    const std::optional<TCase> again = ReadCaseFile(Case, error);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Customer, "Nordhavn Hydraulik A/S");
    EXPECT_EQ(again->Positions.size(), 2);
}

// Both refusals exit with 2: a case target that is the input table itself, and an empty file name
// after --case.
TEST_F(CaseCommandTest, ACaseTargetThatIsTheTableOrAnEmptyNameIsRefused) {
    const TCommandRun same = Run({"select", "--batch", Table, "--case", Table});
    EXPECT_EQ(same.Code, 2);
    EXPECT_TRUE(same.Err.contains("it is one of the tables")) << same.Err.toStdString();
    const TCommandRun empty = Run({"select", "--batch", Table, "--case", ""});
    EXPECT_EQ(empty.Code, 2);
    EXPECT_TRUE(empty.Err.contains("--case needs a file")) << empty.Err.toStdString();
}

} // namespace
