/*
 * Checks the case file format from several sides. The JSON block of the format document must read
 * as a case and be written back unchanged. What the program writes must pass an external JSON
 * Schema validator run through Python against the schema file. Each file the reader refuses must
 * be refused by the validator too. The schema's enum lists must equal the program's own lists of
 * series, oils and unit labels. The validator helper writes the files to a temporary folder, runs
 * one process on all of them and returns its exit code and merged output.
 */
#include "CaseSamples.h"

#include "pages/case/CaseJson.h"
#include "pages/selection/SelectionPageItems.h"
#include "units/UnitLabels.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QByteArray FileBytes(const QString& Path) {
    QFile file(Path);
    // EXPECT and not ASSERT, because the helper returns bytes; an unopened file gives empty bytes,
    // which the callers' checks then catch.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << Path.toStdString();
    return file.readAll();
}

// The example of docs/case-format.md: its one block of JSON.
QByteArray DocumentedExample() {
    const QByteArray page = FileBytes(QStringLiteral(AIRCOOLER_CASE_FORMAT_DOC));
    const QByteArray opening = "```json\n";
    // The example starts just past the opening fence and runs up to the next fence after it.
    const qsizetype start = page.indexOf(opening) + opening.size();
    return page.mid(start, page.indexOf("```", start) - start);
}

QJsonObject Schema() {
    return QJsonDocument::fromJson(FileBytes(QStringLiteral(AIRCOOLER_CASE_SCHEMA))).object();
}

struct TValidation {
    // Stays -1 when the validator did not exit normally.
    int Status = -1;
    QString Output;
};

// The files as a JSON Schema validator judges them against docs/case.schema.json.
TValidation ValidateAgainstSchema(const QList<QByteArray>& Files) {
    // The folder and its files are deleted when the function returns, after the validator has
    // finished with them.
    QTemporaryDir folder;
    QStringList arguments{QStringLiteral(AIRCOOLER_SCHEMA_VALIDATOR),
                          QStringLiteral(AIRCOOLER_CASE_SCHEMA)};
    for (qsizetype i = 0; i < Files.size(); ++i) {
        // Files are named by their place in the list, such as 0.aircase and 1.aircase.
        const QString path = folder.filePath(QStringLiteral("%1.aircase").arg(i));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Files[i]);
        arguments.append(path);
    }
    QProcess validator;
    // Merged so that readAll holds the validator's errors as well as its normal output.
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start(QStringLiteral(AIRCOOLER_PYTHON), arguments);
    // Waits at most 60000 ms, so a validator that hangs fails the test instead of blocking it.
    EXPECT_TRUE(validator.waitForFinished(60000));
    // The exit code counts only after a normal exit.
    return {validator.exitStatus() == QProcess::NormalExit ? validator.exitCode() : -1,
            QString::fromUtf8(validator.readAll())};
}

TEST(CaseSchemaTest, TheDocumentedExampleIsACaseAsTheProgramWritesIt) {
    const QByteArray example = DocumentedExample();
    ASSERT_FALSE(example.isEmpty());
    QString error;
    const std::optional<TCase> read = CaseFromJson(example, error);
    ASSERT_TRUE(read) << error.toStdString();
    EXPECT_EQ(read->Positions.size(), 1);
    // The example's one position carries a heat load of 25 minutes.
    EXPECT_EQ(read->Positions[0].HeatLoad->Minutes.Value, 25);
    // Writing the read case must give the example text exactly, so the document shows the
    // program's own layout.
    EXPECT_EQ(QString::fromUtf8(CaseToJson(*read)), QString::fromUtf8(example));
}

TEST(CaseSchemaTest, WhatTheProgramWritesMatchesTheSchema) {
    TCase european = FullCase();
    european.Edition = TEdition::European;
    european.Positions[0].OilFlow = SampleEntry(100, "l/min", "100");
    // The shown text keeps a decimal comma while the value is a number.
    european.Positions[0].HeatLoad->Volume = SampleEntry(0.45, "m³", "0,45");
    const TValidation validation =
        ValidateAgainstSchema({CaseToJson(FullCase()), CaseToJson(european), DocumentedExample()});
    EXPECT_EQ(validation.Status, 0) << validation.Output.toStdString();
}

// The full case with one member of its first position replaced.
QByteArray WithPositionMember(const QString& Key, const QJsonValue& Value) {
    // Works on the parsed JSON, so a member can be given a value of any type, even one TCase could
    // not hold.
    QJsonObject object = QJsonDocument::fromJson(CaseToJson(FullCase())).object();
    QJsonArray positions = object.value("positions").toArray();
    QJsonObject position = positions[0].toObject();
    position.insert(Key, Value);
    positions[0] = position;
    object.insert("positions", positions);
    return QJsonDocument(object).toJson();
}

TEST(CaseSchemaTest, TheSchemaRefusesEachFileTheProgramRefuses) {
    // Each entry breaks one rule: a zero or fractional quantity, a series, oil or choice value the
    // reader refuses, a temperature unit on the altitude, a flow value given as text without its
    // shown text, another format number and an upper-case hash; the two replace calls depend on
    // CaseToJson writing exactly these texts.
    const QList<QByteArray> refused{
        WithPositionMember("quantity", 0),
        WithPositionMember("quantity", 1.5),
        WithPositionMember("series", "KVAM"),
        WithPositionMember("oil", "SAE 30"),
        WithPositionMember("modelChoice", "new"),
        WithPositionMember("altitude", QJsonObject{{"value", 0}, {"unit", "°F"}, {"shown", "0"}}),
        WithPositionMember("oilFlow", QJsonObject{{"value", "26.4"}, {"unit", "l/min"}}),
        CaseToJson(FullCase()).replace("\"format\": 1", "\"format\": 2"),
        CaseToJson(FullCase()).replace(QByteArray(64, 'a'), QByteArray(64, 'A')),
    };
    for (const QByteArray& file : refused) {
        QString error;
        EXPECT_FALSE(CaseFromJson(file, error)) << file.toStdString();
        const TValidation validation = ValidateAgainstSchema({file});
        // Status 1 together with output naming an .aircase file; a validator that crashed or could
        // not read the schema does not count as a refusal.
        EXPECT_EQ(validation.Status, 1) << validation.Output.toStdString();
        EXPECT_TRUE(validation.Output.contains(QLatin1String(".aircase: "))) << error.toStdString();
    }
}

QStringList EnumOf(const QJsonObject& Property) {
    // Gives an empty list when the property has no "enum" member.
    QStringList names;
    for (const QJsonValue& name : Property.value("enum").toArray())
        names.append(name.toString());
    return names;
}

// The schema spells out the names and unit labels the program takes from its own lists; they
// must stay the same lists.
TEST(CaseSchemaTest, TheSchemaListsTheNamesAndUnitsOfTheProgram) {
    const QJsonObject definitions = Schema().value("$defs").toObject();
    const QJsonObject position =
        definitions.value("position").toObject().value("properties").toObject();
    // QStringList equality also compares order, so the schema must list the names in the program's
    // order.
    EXPECT_EQ(EnumOf(position.value("series").toObject()), SeriesNames());
    EXPECT_EQ(EnumOf(position.value("oil").toObject()), OilGradeItems());
    // Follows the path properties, then the entry, then its properties, then unit, then enum.
    const auto units = [](const QJsonObject& Properties, const char* Entry) {
        return EnumOf(Properties.value(Entry)
                          .toObject()
                          .value("properties")
                          .toObject()
                          .value("unit")
                          .toObject());
    };
    EXPECT_EQ(units(position, "oilFlow"), UnitItems(TSelectionEntry::OilFlow));
    EXPECT_EQ(units(position, "maxInletOilTemp"), UnitItems(TSelectionEntry::MaxTemp));
    EXPECT_EQ(units(position, "ambientAirTemp"), UnitItems(TSelectionEntry::AirTemp));
    EXPECT_EQ(units(position, "altitude"), UnitItems(TSelectionEntry::Altitude));
    EXPECT_EQ(units(position, "coolingRequired"), UnitItems(TSelectionEntry::HeatDiss));
    const QJsonObject heatLoad =
        definitions.value("heatLoad").toObject().value("properties").toObject();
    EXPECT_EQ(units(heatLoad, "volume"), VolumeUnitLabels());
    EXPECT_EQ(units(heatLoad, "firstTemp"), TempUnitLabels());
    EXPECT_EQ(units(heatLoad, "finalTemp"), TempUnitLabels());
    EXPECT_EQ(units(heatLoad, "minutes"), TimeUnitLabels());
    EXPECT_EQ(units(heatLoad, "density"), DensityUnitLabels());
    EXPECT_EQ(units(heatLoad, "specificHeat"), HeatCapacityUnitLabels());
}

} // namespace
