/*
 * Tests the case file on disk through WriteCaseFile and ReadCaseFile, and in memory through
 * CaseToJson and CaseFromJson. A save stamps the modified time and the program version. Everything
 * else reads back as an equal TCase, and a second save differs only in its modified line. Members
 * the reader does not know are kept in each level's Unknown object and written again. Bad input is
 * refused with a message that starts with the quoted path, or with "The text" in memory, and names
 * the field. Missing, oversized and unsavable files and the data stamp of the shipped data files
 * are covered too.
 */
#include "CaseSamples.h"

#include "pages/case/CaseFile.h"
#include "pages/case/CaseJson.h"
#include "pages/case/DataStamp.h"
#include "settings/ProgramVersion.h"
#include "tests/support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Gives each test its own temporary folder, which is removed with the fixture, so file names can
// repeat across tests without clashing.
class CaseFileTest : public ::testing::Test {
protected:
    QString PathOf(const QString& Name) const { return Folder.filePath(Name); }

    // ASSERT_TRUE returns only from this helper, so the test goes on after a failed open. The
    // bytes are flushed when the QFile is destroyed at the end of the scope.
    void Write(const QString& Path, const QByteArray& Bytes) const {
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
    }

    // A failed open is recorded and readAll then gives an empty array, so later comparisons fail
    // as well instead of the test stopping here.
    QByteArray Read(const QString& Path) const {
        QFile file(Path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir Folder;
};

// The file's text without its "modified" line, the one line a second save changes.
QByteArray WithoutModifiedTime(QByteArray Text) {
    // Works line by line because the writer indents, putting each member on its own line, as the
    // next test checks. removeIf drops every line that holds the key.
    QList<QByteArray> lines = Text.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.contains("\"modified\":"); });
    return lines.join('\n');
}

TEST_F(CaseFileTest, EveryFieldIsReadBackAsWrittenAndWrittenAgainToTheSameBytes) {
    const QString path = PathOf(QStringLiteral("Press shop.aircase"));
    TCase written = FullCase();
    written.ProgramVersion = QStringLiteral("1.99");
    QString error;
    ASSERT_TRUE(WriteCaseFile(path, written, error)) << error.toStdString();
    const QByteArray first = Read(path);

    const std::optional<TCase> read = ReadCaseFile(path, error);
    ASSERT_TRUE(read) << error.toStdString();
    // Saving stamps the time and this program; everything else comes back as it was.
    EXPECT_EQ(read->Created, written.Created);
    // The save stamps the current UTC time, so the read time lies after the sample's time and no
    // later than now.
    EXPECT_GT(read->Modified, written.Modified);
    EXPECT_LE(read->Modified, QDateTime::currentDateTimeUtc());
    EXPECT_EQ(read->ProgramVersion, ProgramVersionNumber());
    // Copies the stamped fields from what was read, so that one comparison covers every other
    // field of the case.
    TCase expected = written;
    expected.Modified = read->Modified;
    expected.ProgramVersion = ProgramVersionNumber();
    EXPECT_EQ(*read, expected);

    ASSERT_TRUE(WriteCaseFile(path, *read, error)) << error.toStdString();
    const QByteArray second = Read(path);
    EXPECT_EQ(WithoutModifiedTime(second), WithoutModifiedTime(first));
    // Proves that the filter removed a line. Without this check, the comparison above would pass
    // even if WithoutModifiedTime did nothing.
    EXPECT_NE(WithoutModifiedTime(first), first);
}

TEST_F(CaseFileTest, TheFileIsIndentedJsonWithNumbersAndTheNamesOfTheFormat) {
    const QByteArray text = CaseToJson(FullCase());
    // Four-space indentation with a member name on the first line, which WithoutModifiedTime
    // depends on.
    EXPECT_TRUE(text.startsWith("{\n    \""));
    const QJsonObject object = QJsonDocument::fromJson(text).object();
    EXPECT_EQ(object.value("format").toInt(), 1);
    EXPECT_EQ(object.value("edition").toString(), "US");
    EXPECT_EQ(object.value("created").toString(), "2026-12-01T09:30:15Z");
    const QJsonObject position = object.value("positions").toArray().at(0).toObject();
    EXPECT_EQ(position.value("series").toString(), "VAM");
    EXPECT_EQ(position.value("modelChoice").toString(), "New");
    // The value must be a JSON number, not a string.
    EXPECT_TRUE(position.value("oilFlow").toObject().value("value").isDouble());
    EXPECT_EQ(position.value("oilFlow").toObject().value("unit").toString(), "US gpm");
    EXPECT_EQ(position.value("heatLoad").toObject().value("specificHeat").toObject().value("unit"),
              "Btu/lb°F");
    EXPECT_EQ(position.value("results").toObject().value("texts").toObject().value("OilTempInStr"),
              "136 °F");
    const QJsonObject second = object.value("positions").toArray().at(1).toObject();
    EXPECT_EQ(second.value("series").toString(), "VCS");
    EXPECT_EQ(second.value("modelChoice").toString(), "Selected");
    // A position without a heat load has no such member at all.
    EXPECT_FALSE(second.contains("heatLoad"));
    const QJsonObject unsized = object.value("positions").toArray().at(2).toObject();
    // The third position has neither a model choice nor results, and both members are left out.
    EXPECT_FALSE(unsized.contains("modelChoice"));
    EXPECT_FALSE(unsized.contains("results"));
    // Two separate conversions of equal cases must agree byte for byte, which the second-save
    // comparison relies on.
    EXPECT_EQ(CaseToJson(FullCase()), text) << "the same case is written as the same bytes";
}

TEST_F(CaseFileTest, TheEuropeanEditionAndMetricUnitsComeBack) {
    TCase metric = FullCase();
    // Switches the edition and gives the first position metric units and a comma-decimal text. A
    // whole-case equality then shows that every one of them survives the trip through JSON.
    metric.Edition = TEdition::European;
    TCasePosition& position = metric.Positions[0];
    position.OilFlow = SampleEntry(100, "l/min", "100");
    position.MaxInletOilTemp = SampleEntry(60, "°C", "60");
    position.Altitude = SampleEntry(350, "m", "350");
    position.CoolingRequired = SampleEntry(20, "kW", "20");
    position.HeatLoad->Volume = SampleEntry(0.45, "m³", "0,45");
    QString error;
    const std::optional<TCase> read = CaseFromJson(CaseToJson(metric), error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(*read, metric);
}

// Members this version does not know, at every level of the file, as a newer version or a
// script might add them.
QJsonObject WithUnknownMembers(QJsonObject Case) {
    Case.insert("reviewedBy", "Ana Ruiz");
    // A member that is itself a list holding an object, to show that nested unknown values are
    // kept whole.
    Case.insert("attachments", QJsonArray{"drawing.pdf", QJsonObject{{"pages", 3}}});
    // Reading a nested object or array gives a copy, so each level is edited and then inserted
    // back into its parent, from the innermost level outwards.
    QJsonArray positions = Case.value("positions").toArray();
    QJsonObject position = positions[0].toObject();
    position.insert("priority", 2);
    QJsonObject flow = position.value("oilFlow").toObject();
    flow.insert("measured", true);
    position.insert("oilFlow", flow);
    QJsonObject heatLoad = position.value("heatLoad").toObject();
    heatLoad.insert("thermometer", "PT100");
    QJsonObject density = heatLoad.value("density").toObject();
    density.insert("source", "data sheet");
    heatLoad.insert("density", density);
    position.insert("heatLoad", heatLoad);
    QJsonObject results = position.value("results").toObject();
    results.insert("highlighted", QJsonArray{"OilTempInStr"});
    QJsonObject texts = results.value("texts").toObject();
    texts.insert("FutureResultStr", "12 dB(A)");
    results.insert("texts", texts);
    QJsonObject numbers = results.value("numbers").toObject();
    QJsonObject heat = numbers.value("HeatLoadStr").toObject();
    heat.insert("rounded", 68000);
    numbers.insert("HeatLoadStr", heat);
    results.insert("numbers", numbers);
    QJsonObject stamp = results.value("stamp").toObject();
    // Sixty-four characters, the length of a SHA-256 digest in hex, added beside the stamp's known
    // members.
    stamp.insert("motorDataSha256", QString(64, 'b'));
    results.insert("stamp", stamp);
    position.insert("results", results);
    // Only position 0 gets extra members, which the test below confirms by finding the Unknown of
    // position 1 empty.
    positions[0] = position;
    Case.insert("positions", positions);
    return Case;
}

TEST_F(CaseFileTest, MembersThisVersionDoesNotKnowAreKeptAtEveryLevel) {
    const QJsonObject extended =
        WithUnknownMembers(QJsonDocument::fromJson(CaseToJson(FullCase())).object());
    const QString path = PathOf(QStringLiteral("extended.aircase"));
    Write(path, QJsonDocument(extended).toJson());
    QString error;
    const std::optional<TCase> read = ReadCaseFile(path, error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->Unknown.value("reviewedBy").toString(), "Ana Ruiz");
    EXPECT_EQ(read->Positions[0].Unknown.value("priority").toInt(), 2);
    EXPECT_TRUE(read->Positions[0].OilFlow.Unknown.value("measured").toBool());
    EXPECT_TRUE(read->Positions[1].Unknown.isEmpty());

    ASSERT_TRUE(WriteCaseFile(path, *read, error)) << error.toStdString();
    QJsonObject saved = QJsonDocument::fromJson(Read(path)).object();
    // Only what saving stamps has changed.
    QJsonObject expected = extended;
    // Takes the modified time and the program version from the saved file itself, so the equality
    // checks every other member, known and unknown, at every level.
    for (const char* stamped : {"modified", "programVersion"})
        expected.insert(stamped, saved.value(stamped));
    EXPECT_EQ(saved, expected);
}

struct TBadCase {
    const char* Name;
    QByteArray Bytes;
    const char* Message; // after the quoted path
};

// Each helper below parses this text afresh, so every bad case starts from the same full sample.
QByteArray FullText() {
    return CaseToJson(FullCase());
}

// The full case with one member of its first position replaced, or removed when Value is
// undefined.
QByteArray WithPositionMember(const QString& Key, const QJsonValue& Value) {
    // Edits the element at index 1, which the expected messages name positions[1].
    QJsonObject object = QJsonDocument::fromJson(FullText()).object();
    QJsonArray positions = object.value("positions").toArray();
    QJsonObject position = positions[1].toObject();
    if (Value.isUndefined())
        position.remove(Key);
    else
        position.insert(Key, Value);
    positions[1] = position;
    object.insert("positions", positions);
    return QJsonDocument(object).toJson();
}

QByteArray WithMember(const QString& Key, const QJsonValue& Value) {
    QJsonObject object = QJsonDocument::fromJson(FullText()).object();
    object.insert(Key, Value);
    return QJsonDocument(object).toJson();
}

QByteArray WithEntryMember(const QString& Entry, const QString& Key, const QJsonValue& Value) {
    QJsonObject object = QJsonDocument::fromJson(FullText()).object();
    // Reads the current entry object so that only the one member changes. WithPositionMember then
    // parses the full text again and puts the edited entry in place.
    QJsonObject position = object.value("positions").toArray()[1].toObject();
    QJsonObject entry = position.value(Entry).toObject();
    entry.insert(Key, Value);
    return WithPositionMember(Entry, entry);
}

const QList<TBadCase>& BadCases() {
    // Built once on first use. In these cases, input that is no JSON object or has no numeric
    // format member gets the bare "is not a case file."; a numeric format brings a message that
    // names the field. Character positions count from 1: the second comma in Damaged is the 14th
    // character, and a text cut to 200 bytes fails at the 201st, just past its end.
    static const QList<TBadCase> cases{
        {"Empty", "", " is not a case file: it is empty."},
        {"OnlyBlanks", " \n\t\n", " is not a case file: it is empty."},
        {"Damaged", "{\"format\": 1,, \"positions\": []}",
         " cannot be read: the JSON is damaged at character 14 (unterminated object)."},
        {"Truncated", FullText().left(200),
         " cannot be read: the JSON is damaged at character 201 (unterminated string)."},
        {"Csv", "series,oil,flow\nVAM,ISO VG 46,26.4\n", " is not a case file."},
        {"SettingsFile", "[Brenvik Cooler US]\nVersion=2.03\n", " is not a case file."},
        {"JsonArray", "[{\"format\": 1}]", " is not a case file."},
        {"JsonWithoutFormat", "{\"series\": \"VAM\"}", " is not a case file."},
        {"FormatAsText", "{\"format\": \"1\"}", " is not a case file."},
        {"NewerFormat", WithMember("format", 2),
         " was made by a newer version of Air Oil Cooler Software (case format 2); this version "
         "reads format 1."},
        {"FormatZero", WithMember("format", 0),
         " is not a case file: the field \"format\" must be 1."},
        {"NoPositions", WithMember("positions", QJsonArray()),
         " is not a case file: the field \"positions\" must hold at least one position."},
        {"PositionsNoList", WithMember("positions", "Press line 4"),
         " is not a case file: the field \"positions\" must be a list in brackets []."},
        {"CreatedNoTime", WithMember("created", "yesterday"),
         " is not a case file: the field \"created\" must be a date and time such as "
         "\"2026-12-13T06:39:28Z\"."},
        {"CustomerNumber", WithMember("customer", 42),
         " is not a case file: the field \"customer\" must be a text."},
        {"UnknownEdition", WithMember("edition", "Asian"),
         " is not a case file: the field \"edition\" must be one of \"European\", \"US\"."},
        {"QuantityText", WithPositionMember("quantity", "2"),
         " is not a case file: the field \"positions[1].quantity\" must be a whole number."},
        {"QuantityFraction", WithPositionMember("quantity", 1.5),
         " is not a case file: the field \"positions[1].quantity\" must be a whole number."},
        {"QuantityZero", WithPositionMember("quantity", 0),
         " is not a case file: the field \"positions[1].quantity\" must be a whole number from 1 "
         "to 1000000."},
        {"NameMissing", WithPositionMember("name", QJsonValue::Undefined),
         " is not a case file: the field \"positions[1].name\" is missing."},
        {"UnknownSeries", WithPositionMember("series", "KVAM"),
         " is not a case file: the field \"positions[1].series\" must be one of \"VAM\", \"VDM\", "
         "\"VHM\", \"VCS\"."},
        {"UnknownModelChoice", WithPositionMember("modelChoice", "new"),
         " is not a case file: the field \"positions[1].modelChoice\" must be one of \"New\", "
         "\"Selected\"."},
        {"EntryMissing", WithPositionMember("altitude", QJsonValue::Undefined),
         " is not a case file: the field \"positions[1].altitude\" is missing."},
        {"EntryValueText", WithEntryMember("oilFlow", "value", "26,4"),
         " is not a case file: the field \"positions[1].oilFlow.value\" must be a number."},
        {"EntryUnitOfAnotherQuantity", WithEntryMember("altitude", "unit", "°F"),
         " is not a case file: the field \"positions[1].altitude.unit\" must be one of \"m\", "
         "\"ft\"."},
        {"ResultsNoObject", WithPositionMember("results", 7),
         " is not a case file: the field \"positions[1].results\" must be an object in braces "
         "{}."},
        // No double holds it, so it cannot be a number of the file.
        {"NumberBeyondDouble", "{\"format\": 1, \"notes\": 1e999}",
         " cannot be read: the JSON is damaged at character 28 (illegal number)."},
        {"LoneSurrogate", FullText().replace("\"Spare unit\"", "\"Spare \\ud800unit\""),
         " is not a case file: the field \"positions[1].name\" holds a character that is not "
         "valid Unicode."},
    };
    return cases;
}

// Reuses the fixture's temporary folder and adds a TBadCase parameter, giving one test per list
// entry.
class BadCaseFileTest : public CaseFileTest, public ::testing::WithParamInterface<TBadCase> {};

TEST_P(BadCaseFileTest, IsRefusedWithAMessageNamingTheFileAndTheField) {
    const TBadCase& bad = GetParam();
    // Each case gets its own file named after it, so the expected message can be built from the
    // path.
    const QString path = PathOf(QStringLiteral("%1.aircase").arg(bad.Name));
    Write(path, bad.Bytes);
    QString error;
    EXPECT_FALSE(ReadCaseFile(path, error));
    EXPECT_EQ(error, QLatin1Char('"') + path + QLatin1Char('"') + QString::fromUtf8(bad.Message));
    // Read from memory, the message speaks of the text instead.
    EXPECT_FALSE(CaseFromJson(bad.Bytes, error));
    EXPECT_EQ(error, QStringLiteral("The text") + QString::fromUtf8(bad.Message));
}

// Names each generated test after the case's Name, so every Name must stay a valid test name with
// no spaces.
INSTANTIATE_TEST_SUITE_P(Files, BadCaseFileTest, ::testing::ValuesIn(BadCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CaseFileTest, AMissingFileAFolderAndAnOversizedFileAreNamed) {
    QString error;
    const QString missing = PathOf(QStringLiteral("gone.aircase"));
    EXPECT_FALSE(ReadCaseFile(missing, error));
    EXPECT_EQ(error, QStringLiteral("\"%1\" cannot be read: there is no such file.").arg(missing));

    // Reading the temporary folder itself gives the folder message rather than a plain open
    // failure.
    EXPECT_FALSE(ReadCaseFile(Folder.path(), error));
    EXPECT_EQ(error, QStringLiteral("\"%1\" cannot be read: it is a folder.").arg(Folder.path()));

    const QString huge = PathOf(QStringLiteral("huge.aircase"));
    QByteArray padded = FullText();
    // Inserting MostCaseFileBytes spaces after the opening brace keeps the JSON valid. It also
    // makes the file larger than the limit by the size of the full text.
    padded.insert(1, QByteArray(MostCaseFileBytes, ' '));
    Write(huge, padded);
    EXPECT_FALSE(ReadCaseFile(huge, error));
    EXPECT_EQ(error,
              QStringLiteral("\"%1\" is not a case file: it is larger than 16 MB.").arg(huge));
    // Just at the limit it is still read.
    Write(huge, padded.left(1) + padded.right(MostCaseFileBytes - 1));
    // The rebuilt text is the brace plus the last MostCaseFileBytes - 1 bytes, that is fewer
    // padding spaces followed by the rest of the full text. The result is exactly
    // MostCaseFileBytes bytes and still valid JSON, as long as the full text is no longer than
    // that limit.
    EXPECT_TRUE(ReadCaseFile(huge, error)) << error.toStdString();
}

TEST_F(CaseFileTest, AFailedSaveLeavesThePreviousFileAsItWasAndSaysWhy) {
    const QString path = PathOf(QStringLiteral("kept.aircase"));
    QString error;
    ASSERT_TRUE(WriteCaseFile(path, FullCase(), error)) << error.toStdString();
    const QByteArray previous = Read(path);
    TCase changed = FullCase();
    // Four thousand characters of notes make the file larger than the 1000-byte limit set below.
    changed.Notes = QString(4000, QLatin1Char('x'));
    {
        // The limit is lifted when the block ends, before the checks below read the file.
        const TScopedFileSizeLimit limit(1000);
        EXPECT_FALSE(WriteCaseFile(path, changed, error));
    }
    EXPECT_EQ(error, QStringLiteral("\"%1\" cannot be saved: File too large.").arg(path));
    EXPECT_EQ(Read(path), previous);
    // The folder holds only the original file, so the failed save left no other file behind.
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList{"kept.aircase"});

    const QString nowhere = PathOf(QStringLiteral("no folder/new.aircase"));
    EXPECT_FALSE(WriteCaseFile(nowhere, FullCase(), error));
    // Only the prefix is compared, and the reason that follows is left open.
    EXPECT_TRUE(error.startsWith(QStringLiteral("\"%1\" cannot be saved: ").arg(nowhere)))
        << error.toStdString();
    EXPECT_FALSE(QFile::exists(nowhere));
}

TEST_F(CaseFileTest, TheDataStampHashesTheSeriesCatalogueAndTheOilFile) {
    // Adjacent string literals join, so the macro's path and the subfolder form one literal.
    const QString directory = QStringLiteral(AIRCOOLER_SHIPPED_DATA_DIR "/IniFiles/");
    // Hashes the file's bytes with SHA-256 and writes the digest as lowercase hex, the form in
    // which the stamp's hashes are compared.
    const auto sha256 = [this](const QString& path) {
        return QString::fromLatin1(
            QCryptographicHash::hash(Read(path), QCryptographicHash::Sha256).toHex());
    };
    QString error;
    const std::optional<TDataStamp> stamp = DataStampOf(directory, DcMotorSeries, error);
    ASSERT_TRUE(stamp) << error.toStdString();
    EXPECT_EQ(stamp->CatalogueSha256, sha256(directory + "CnfDcEur.ini"));
    EXPECT_EQ(stamp->OilSha256, sha256(directory + "IsoOils.ini"));
    // Catches a stamp that hashed the same file twice.
    EXPECT_NE(stamp->CatalogueSha256, stamp->OilSha256);
    EXPECT_EQ(stamp->ProgramVersion, ProgramVersionNumber());
    // A stamp is what a case file holds.
    TCase stamped = FullCase();
    // Stores the real stamp in the first position's results and checks that the JSON round trip
    // accepts it.
    stamped.Positions[0].Results->Stamp = *stamp;
    EXPECT_TRUE(CaseFromJson(CaseToJson(stamped), error)) << error.toStdString();

    const QString empty = Folder.path() + QLatin1Char('/');
    // In an empty folder the error names the missing catalogue file, followed by the system's
    // reason.
    EXPECT_FALSE(DataStampOf(empty, DcMotorSeries, error));
    EXPECT_EQ(
        error,
        QStringLiteral("\"%1CnfDcEur.ini\" cannot be read: No such file or directory.").arg(empty));
}

} // namespace
