/*
 * Turns a TCase into JSON text and back. CaseFromJson first strips a byte order mark, refuses
 * empty text and text that does not open with a brace, parses it, and checks the "format" member
 * before anything else, so another kind of file, a newer format and a damaged case each get their
 * own message. Reading builds a TCaseFields for each nested object with its path, and each
 * object's Unknown gathers what was not asked for. Writing mirrors this: each object starts from
 * its kept Unknown members and sets its own over them. The PointEntries and MeasurementInputs
 * tables serve both directions, so keys are read and written with the same names.
 */
#include "pages/case/CaseJson.h"

#include "core/VisibleText.h"
#include "pages/case/CaseFields.h"
#include "pages/selection/OperatingPointTable.h"
#include "pages/selection/SelectionPageItems.h"
#include "units/UnitLabels.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

// Any more than this many items of a case is a fault of the file, not an inquiry.
constexpr int MostQuantity = 1000000;

const QString FormatKey = QStringLiteral("format");
const QString PositionsKey = QStringLiteral("positions");
// Readers cast a name's index in these lists to the enum and writers index them by the enum's
// value, so each list must keep the order of its enum.
const QStringList ModelChoiceNames{QStringLiteral("New"), QStringLiteral("Selected")};
const QStringList EditionNames{QStringLiteral("European"), QStringLiteral("US")};

// The five entries of the selection page, each with its member name.
using TEntryMember = TCaseEntry TCasePosition::*;
// ReadPosition pairs PointEntries[i] with SelectionEntries[i] to get the allowed units, so both
// must list the entries in the same order; the size is tied to SelectionEntries.
const std::array<std::pair<const char*, TEntryMember>, SelectionEntries.size()> PointEntries{{
    {"oilFlow", &TCasePosition::OilFlow},
    {"maxInletOilTemp", &TCasePosition::MaxInletOilTemp},
    {"ambientAirTemp", &TCasePosition::AmbientAirTemp},
    {"altitude", &TCasePosition::Altitude},
    {"coolingRequired", &TCasePosition::CoolingRequired},
}};

// The six inputs of the capacity calculation page, each with its unit list.
using TMeasurementMember = TCaseEntry THeatLoadMeasurement::*;
struct TMeasurementInput {
    const char* Key;
    TMeasurementMember Member;
    // Called at each read to get the labels that input's unit must be one of.
    const QStringList& (*Units)();
};
// Both ReadMeasurement and MeasurementJson walk this table, so the six members are read and
// written in this order under these keys.
const std::array<TMeasurementInput, 6> MeasurementInputs{{
    {"volume", &THeatLoadMeasurement::Volume, VolumeUnitLabels},
    {"firstTemp", &THeatLoadMeasurement::FirstTemp, TempUnitLabels},
    {"finalTemp", &THeatLoadMeasurement::FinalTemp, TempUnitLabels},
    {"minutes", &THeatLoadMeasurement::Minutes, TimeUnitLabels},
    {"density", &THeatLoadMeasurement::Density, DensityUnitLabels},
    {"specificHeat", &THeatLoadMeasurement::SpecificHeat, HeatCapacityUnitLabels},
}};

// ---- reading

TCaseEntry ReadEntry(TCaseFields& Parent, const QString& Key, const QStringList& Units) {
    // Each nested object gets its own TCaseFields with its own path, so a fault reads e.g.
    // "positions[0].oilFlow.unit".
    TCaseFields fields(Parent.Object(Key), Parent.PathOf(Key));
    TCaseEntry entry;
    entry.Value = fields.Number(QStringLiteral("value"));
    // The unit must be one of the given labels, e.g. a TempUnitLabels label for "firstTemp"; any
    // other text throws with the list.
    entry.Unit = fields.OneOf(QStringLiteral("unit"), Units);
    entry.Shown = fields.Text(QStringLiteral("shown"));
    // Unknown is taken only after every read, since only then does Known hold every member that
    // was asked for.
    entry.Unknown = fields.Unknown();
    return entry;
}

THeatLoadMeasurement ReadMeasurement(TCaseFields& Position, const QString& Key) {
    TCaseFields fields(Position.Object(Key), Position.PathOf(Key));
    THeatLoadMeasurement measurement;
    for (const TMeasurementInput& input : MeasurementInputs)
        measurement.*input.Member = ReadEntry(fields, QLatin1String(input.Key), input.Units());
    measurement.Unknown = fields.Unknown();
    return measurement;
}

QString ReadSha256(TCaseFields& Fields, const QString& Key) {
    const QString text = Fields.Text(Key);
    // Only lowercase digits pass: an uppercase digest fails, as does one of 63 or 65 characters.
    const bool hex = text.size() == 64 && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
                         return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
                     });
    if (!hex)
        Fields.Fail(Key, QStringLiteral("must be 64 hexadecimal digits 0-9, a-f"));
    return text;
}

TDataStamp ReadStamp(TCaseFields& Results, const QString& Key) {
    TCaseFields fields(Results.Object(Key), Results.PathOf(Key));
    TDataStamp stamp;
    stamp.CatalogueSha256 = ReadSha256(fields, QStringLiteral("catalogueSha256"));
    stamp.OilSha256 = ReadSha256(fields, QStringLiteral("oilSha256"));
    stamp.ProgramVersion = fields.Text(QStringLiteral("programVersion"));
    stamp.Unknown = fields.Unknown();
    return stamp;
}

TSavedResults ReadResults(TCaseFields& Position, const QString& Key) {
    TCaseFields fields(Position.Object(Key), Position.PathOf(Key));
    TSavedResults results;
    const QString textsKey = QStringLiteral("texts");
    const QJsonObject textsObject = fields.Object(textsKey);
    TCaseFields texts(textsObject, fields.PathOf(textsKey));
    // Every key of "texts" is read through Text and so marked known; a value that is not a text
    // throws with a path such as "positions[0].results.texts.<key>".
    for (const QString& key : textsObject.keys())
        results.Texts.insert(key, texts.Text(key));
    const QString numbersKey = QStringLiteral("numbers");
    const QJsonObject numbersObject = fields.Object(numbersKey);
    TCaseFields numbers(numbersObject, fields.PathOf(numbersKey));
    for (const QString& key : numbersObject.keys()) {
        TCaseFields number(numbers.Object(key), numbers.PathOf(key));
        TSavedNumber saved;
        saved.Value = number.Number(QStringLiteral("value"));
        // Unlike an entry's unit, a saved number's unit is not checked against a list.
        saved.Unit = number.Text(QStringLiteral("unit"));
        saved.Unknown = number.Unknown();
        results.Numbers.insert(key, saved);
    }
    results.Stamp = ReadStamp(fields, QStringLiteral("stamp"));
    results.Unknown = fields.Unknown();
    return results;
}

TCasePosition ReadPosition(const QJsonValue& Value, const QString& Path) {
    if (!Value.isObject())
        throw TCaseFieldFault{Path, QStringLiteral("must be an object in braces {}")};
    TCaseFields fields(Value.toObject(), Path);
    TCasePosition position;
    position.Name = fields.Text(QStringLiteral("name"));
    // A quantity of 0 or of 1000001 throws; anything from 1 to MostQuantity is kept.
    position.Quantity = fields.WholeNumber(QStringLiteral("quantity"), 1, MostQuantity);
    position.Notes = fields.OptionalText(QStringLiteral("notes"));
    // The checked name's index in SeriesNames() becomes the TCoolerType value, e.g. its first name
    // becomes 0.
    position.Series = static_cast<TCoolerType>(
        SeriesNames().indexOf(fields.OneOf(QStringLiteral("series"), SeriesNames())));
    position.OilGrade = fields.OneOf(QStringLiteral("oil"), OilGradeItems());
    for (std::size_t i = 0; i < PointEntries.size(); ++i) {
        const auto& [key, member] = PointEntries[i];
        position.*member = ReadEntry(fields, QLatin1String(key), UnitItems(SelectionEntries[i]));
    }
    const QString heatLoadKey = QStringLiteral("heatLoad");
    // Has marks "heatLoad" as known and tells whether it is there; an absent one leaves HeatLoad
    // empty.
    if (fields.Has(heatLoadKey))
        position.HeatLoad = ReadMeasurement(fields, heatLoadKey);
    position.Model = fields.OptionalText(QStringLiteral("model"));
    const QString choiceKey = QStringLiteral("modelChoice");
    if (fields.Has(choiceKey))
        position.ModelChoice = static_cast<TModelChoice>(
            ModelChoiceNames.indexOf(fields.OneOf(choiceKey, ModelChoiceNames)));
    const QString resultsKey = QStringLiteral("results");
    if (fields.Has(resultsKey))
        position.Results = ReadResults(fields, resultsKey);
    position.Unknown = fields.Unknown();
    return position;
}

TCase ReadCase(const QJsonObject& Object) {
    TCaseFields fields(Object, QString());
    fields.Has(FormatKey); // checked before; written again by this version
    TCase file;
    file.Customer = fields.OptionalText(QStringLiteral("customer"));
    file.Project = fields.OptionalText(QStringLiteral("project"));
    file.YourReference = fields.OptionalText(QStringLiteral("yourReference"));
    file.OurReference = fields.OptionalText(QStringLiteral("ourReference"));
    file.Revision = fields.OptionalText(QStringLiteral("revision"));
    file.Notes = fields.OptionalText(QStringLiteral("notes"));
    // Unlike the texts before them, both times are required and must parse.
    file.Created = fields.DateTime(QStringLiteral("created"));
    file.Modified = fields.DateTime(QStringLiteral("modified"));
    file.ProgramVersion = fields.Text(QStringLiteral("programVersion"));
    file.Edition = static_cast<TEdition>(
        EditionNames.indexOf(fields.OneOf(QStringLiteral("edition"), EditionNames)));
    const QJsonArray positions = fields.Array(PositionsKey);
    // An empty list throws, since a case holds at least one position.
    if (positions.isEmpty())
        fields.Fail(PositionsKey, QStringLiteral("must hold at least one position"));
    for (qsizetype i = 0; i < positions.size(); ++i)
        file.Positions.append(
            ReadPosition(positions[i], QStringLiteral("%1[%2]").arg(PositionsKey).arg(i)));
    file.Unknown = fields.Unknown();
    return file;
}

// ---- writing: each object starts from the members it keeps and sets its own over them

QJsonObject EntryJson(const TCaseEntry& Entry) {
    // Starting from Unknown keeps members this version does not read; the inserts below replace
    // any of the same name.
    QJsonObject object = Entry.Unknown;
    object.insert(QStringLiteral("value"), Entry.Value);
    object.insert(QStringLiteral("unit"), Entry.Unit);
    object.insert(QStringLiteral("shown"), Entry.Shown);
    return object;
}

QJsonObject MeasurementJson(const THeatLoadMeasurement& Measurement) {
    QJsonObject object = Measurement.Unknown;
    for (const TMeasurementInput& input : MeasurementInputs)
        object.insert(QLatin1String(input.Key), EntryJson(Measurement.*input.Member));
    return object;
}

QJsonObject ResultsJson(const TSavedResults& Results) {
    QJsonObject texts;
    // Texts have no Unknown of their own: every key of "texts" was read into the map, so all are
    // written back.
    for (auto text = Results.Texts.cbegin(); text != Results.Texts.cend(); ++text)
        texts.insert(text.key(), text.value());
    QJsonObject numbers;
    for (auto number = Results.Numbers.cbegin(); number != Results.Numbers.cend(); ++number) {
        QJsonObject saved = number->Unknown;
        saved.insert(QStringLiteral("value"), number->Value);
        saved.insert(QStringLiteral("unit"), number->Unit);
        numbers.insert(number.key(), saved);
    }
    QJsonObject stamp = Results.Stamp.Unknown;
    stamp.insert(QStringLiteral("catalogueSha256"), Results.Stamp.CatalogueSha256);
    stamp.insert(QStringLiteral("oilSha256"), Results.Stamp.OilSha256);
    stamp.insert(QStringLiteral("programVersion"), Results.Stamp.ProgramVersion);

    QJsonObject object = Results.Unknown;
    object.insert(QStringLiteral("texts"), texts);
    object.insert(QStringLiteral("numbers"), numbers);
    object.insert(QStringLiteral("stamp"), stamp);
    return object;
}

QJsonObject PositionJson(const TCasePosition& Position) {
    QJsonObject object = Position.Unknown;
    object.insert(QStringLiteral("name"), Position.Name);
    object.insert(QStringLiteral("quantity"), Position.Quantity);
    // Notes and, below, the model are written even when empty, though the reader treats them as
    // optional.
    object.insert(QStringLiteral("notes"), Position.Notes);
    object.insert(QStringLiteral("series"), SeriesName(Position.Series));
    object.insert(QStringLiteral("oil"), Position.OilGrade);
    for (const auto& [key, member] : PointEntries)
        object.insert(QLatin1String(key), EntryJson(Position.*member));
    // Optional members are left out when empty, so a position without a measurement reads back
    // with HeatLoad empty.
    if (Position.HeatLoad)
        object.insert(QStringLiteral("heatLoad"), MeasurementJson(*Position.HeatLoad));
    object.insert(QStringLiteral("model"), Position.Model);
    if (Position.ModelChoice)
        object.insert(QStringLiteral("modelChoice"),
                      ModelChoiceNames[static_cast<int>(*Position.ModelChoice)]);
    if (Position.Results)
        object.insert(QStringLiteral("results"), ResultsJson(*Position.Results));
    return object;
}

QString Subject(const QString& Source) {
    // A null Source gives "The text"; a file path is shown quoted, with its control characters
    // made visible.
    return Source.isNull()
               ? QStringLiteral("The text")
               : QLatin1Char('"') + WithVisibleControlCharacters(Source) + QLatin1Char('"');
}

// A text that does not even begin as a JSON object is some other kind of file (a table, a
// settings file), not a damaged case; its JSON fault would only confuse.
bool BeginsAsObject(const QByteArray& Json) {
    // The first byte that is not a space, tab or line break decides: "  {" gives true, "[1,2]"
    // false, and text of only whitespace falls through to false.
    for (const char c : Json) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return c == '{';
    }
    return false;
}

} // namespace

std::optional<TCase> CaseFromJson(const QByteArray& Json, QString& Error, const QString& Source) {
    const QString subject = Subject(Source);
    const QString notACase = QStringLiteral("%1 is not a case file").arg(subject);
    // Editors on some systems begin a UTF-8 file with a byte order mark, which JSON has no place
    // for.
    const QByteArray text = Json.startsWith("\xEF\xBB\xBF") ? Json.mid(3) : Json;
    // Checked after the mark is removed, so a file holding only a mark and whitespace counts as
    // empty.
    if (text.trimmed().isEmpty()) {
        Error = notACase + QStringLiteral(": it is empty.");
        return std::nullopt;
    }
    if (!BeginsAsObject(text)) {
        Error = notACase + QLatin1Char('.');
        return std::nullopt;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    if (parse.error != QJsonParseError::NoError) {
        Error = QStringLiteral("%1 cannot be read: the JSON is damaged at character %2 (%3).")
                    .arg(subject)
                    .arg(parse.offset)
                    .arg(parse.errorString());
        return std::nullopt;
    }
    // BeginsAsObject has already seen '{', so a document that parsed without error holds an object
    // here.
    const QJsonObject object = document.object();
    const QJsonValue format = object.value(FormatKey);
    // A JSON object without a numeric "format" member is another kind of file, not a damaged case.
    if (!format.isDouble()) {
        Error = notACase + QLatin1Char('.');
        return std::nullopt;
    }
    const double number = format.toDouble();
    // Only a whole number above CaseFormat counts as a newer format; a fraction above it, or any
    // lower number, falls to the fault below.
    if (number > CaseFormat && std::floor(number) == number) {
        Error = QStringLiteral("%1 was made by a newer version of Air Oil Cooler Software (case "
                               "format %2); this version reads format %3.")
                    .arg(subject)
                    .arg(number)
                    .arg(CaseFormat);
        return std::nullopt;
    }
    if (number != CaseFormat) {
        Error = notACase +
                QStringLiteral(": the field \"%1\" must be %2.").arg(FormatKey).arg(CaseFormat);
        return std::nullopt;
    }
    try {
        // Texts are checked across the whole object before any field is read, so an invalid text
        // is refused even in a member that would only be kept in Unknown.
        RequireValidTexts(object);
        return ReadCase(object);
    } catch (const TCaseFieldFault& fault) {
        // The path of the failing field completes the message, e.g. "…is not a case file: the
        // field "positions[0].quantity" must be a whole number from 1 to 1000000."
        Error = notACase +
                QStringLiteral(": the field \"%1\" %2.").arg(EchoedValue(fault.Field), fault.Fault);
        return std::nullopt;
    }
}

QByteArray CaseToJson(const TCase& Case) {
    QJsonArray positions;
    for (const TCasePosition& position : Case.Positions)
        positions.append(PositionJson(position));
    QJsonObject object = Case.Unknown;
    // Set after Unknown is copied in, so this version's format is what is written.
    object.insert(FormatKey, CaseFormat);
    object.insert(QStringLiteral("customer"), Case.Customer);
    object.insert(QStringLiteral("project"), Case.Project);
    object.insert(QStringLiteral("yourReference"), Case.YourReference);
    object.insert(QStringLiteral("ourReference"), Case.OurReference);
    object.insert(QStringLiteral("revision"), Case.Revision);
    object.insert(QStringLiteral("notes"), Case.Notes);
    object.insert(QStringLiteral("created"), CaseDateTimeText(Case.Created));
    object.insert(QStringLiteral("modified"), CaseDateTimeText(Case.Modified));
    object.insert(QStringLiteral("programVersion"), Case.ProgramVersion);
    object.insert(QStringLiteral("edition"), EditionNames[static_cast<int>(Case.Edition)]);
    object.insert(PositionsKey, positions);
    // Indented output keeps the file readable for people, as the times written in whole seconds
    // do.
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}
