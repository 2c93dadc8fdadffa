/*
 * Reads one JSON object of a case file, checking each member's type as it is asked for and turning
 * the first wrong or missing member into a TCaseFieldFault that names its dotted path. Has records
 * every key asked about in Known, and every typed read goes through Member and so through Has, so
 * Unknown can later return exactly the members no read touched. Fail is the one place faults are
 * thrown for a member; RequireValidTexts throws its own for the whole tree. CaseDateTimeText
 * writes times in the form DateTime reads back.
 */
#include "pages/case/CaseFields.h"

#include <QJsonValue>
#include <QStringView>

#include <cmath>

TCaseFields::TCaseFields(const QJsonObject& Object, const QString& Path)
    : Fields(Object), Path(Path) {}

QString TCaseFields::PathOf(const QString& Key) const {
    // Nested paths join with a dot: key "quantity" in an object with Path "positions[1]" gives
    // "positions[1].quantity"; the top object, whose Path is empty, gives the bare key.
    return Path.isEmpty() ? Key : Path + QLatin1Char('.') + Key;
}

bool TCaseFields::Has(const QString& Key) {
    // The key is marked known even when it is absent, so an optional member that was asked about
    // never lands in Unknown.
    Known.insert(Key);
    return Fields.contains(Key);
}

void TCaseFields::Fail(const QString& Key, const QString& Fault) const {
    // Fail always throws, so callers that call it inside an if need no return after it.
    throw TCaseFieldFault{PathOf(Key), Fault};
}

QJsonValue TCaseFields::Member(const QString& Key) {
    if (!Has(Key))
        Fail(Key, QStringLiteral("is missing"));
    return Fields.value(Key);
}

QString TCaseFields::Text(const QString& Key) {
    const QJsonValue value = Member(Key);
    if (!value.isString())
        Fail(Key, QStringLiteral("must be a text"));
    return value.toString();
}

QString TCaseFields::OptionalText(const QString& Key) {
    // An absent member gives a null QString, but a present one must still be a text: a number here
    // throws instead of being skipped.
    return Has(Key) ? Text(Key) : QString();
}

double TCaseFields::Number(const QString& Key) {
    const QJsonValue value = Member(Key);
    if (!value.isDouble())
        Fail(Key, QStringLiteral("must be a number"));
    return value.toDouble();
}

int TCaseFields::WholeNumber(const QString& Key, int Least, int Most) {
    const QJsonValue value = Member(Key);
    const double number = value.toDouble();
    if (!value.isDouble() || std::floor(number) != number)
        Fail(Key, QStringLiteral("must be a whole number"));
    // E.g. with Least 1 and Most 1000000: 2.5 fails the first check, 0 and 1000001 fail this one,
    // 3 is returned.
    if (number < Least || number > Most)
        Fail(Key, QStringLiteral("must be a whole number from %1 to %2").arg(Least).arg(Most));
    return static_cast<int>(number);
}

QString TCaseFields::OneOf(const QString& Key, const QStringList& Choices) {
    const QString text = Text(Key);
    if (!Choices.contains(text)) {
        QStringList quoted;
        for (const QString& choice : Choices)
            quoted.append(QLatin1Char('"') + choice + QLatin1Char('"'));
        // The fault lists every choice quoted, e.g. "must be one of "New", "Selected"".
        Fail(Key, QStringLiteral("must be one of %1").arg(quoted.join(QStringLiteral(", "))));
    }
    return text;
}

QDateTime TCaseFields::DateTime(const QString& Key) {
    const QDateTime time = QDateTime::fromString(Text(Key), Qt::ISODateWithMs);
    // The file writes times in UTC, which must stay within the years ISO 8601 writes.
    const int year = time.toUTC().date().year();
    // An unparsable text gives an invalid QDateTime, which this check throws for just as it does
    // for a year outside 1 to 9999 in UTC.
    if (!time.isValid() || year < 1 || year > 9999)
        Fail(Key, QStringLiteral("must be a date and time such as \"2026-12-13T06:39:28Z\""));
    return time;
}

QJsonObject TCaseFields::Object(const QString& Key) {
    const QJsonValue value = Member(Key);
    if (!value.isObject())
        Fail(Key, QStringLiteral("must be an object in braces {}"));
    return value.toObject();
}

QJsonArray TCaseFields::Array(const QString& Key) {
    const QJsonValue value = Member(Key);
    if (!value.isArray())
        Fail(Key, QStringLiteral("must be a list in brackets []"));
    return value.toArray();
}

QJsonObject TCaseFields::Unknown() const {
    QJsonObject unknown;
    for (auto member = Fields.constBegin(); member != Fields.constEnd(); ++member) {
        // Members keep QJsonObject's key order.
        if (!Known.contains(member.key()))
            unknown.insert(member.key(), member.value());
    }
    return unknown;
}

namespace {

void RequireValidTexts(const QJsonValue& Value, const QString& Path) {
    const auto invalid = [&Path]() {
        throw TCaseFieldFault{Path, QStringLiteral("holds a character that is not valid Unicode")};
    };
    // isValidUtf16 rejects a lone surrogate, which JSON can carry as an escape.
    if (Value.isString() && !QStringView(Value.toString()).isValidUtf16())
        invalid();
    if (Value.isArray()) {
        const QJsonArray items = Value.toArray();
        for (qsizetype i = 0; i < items.size(); ++i)
            RequireValidTexts(items[i], QStringLiteral("%1[%2]").arg(Path).arg(i));
    }
    if (Value.isObject()) {
        const QJsonObject members = Value.toObject();
        for (auto member = members.constBegin(); member != members.constEnd(); ++member) {
            const QString path =
                Path.isEmpty() ? member.key() : Path + QLatin1Char('.') + member.key();
            // A bad name cannot be shown, so the fault names the object that holds it, or "(top)"
            // for the file's top object.
            if (!QStringView(member.key()).isValidUtf16())
                throw TCaseFieldFault{
                    Path.isEmpty() ? QStringLiteral("(top)") : Path,
                    QStringLiteral("has a member whose name is not valid Unicode")};
            RequireValidTexts(member.value(), path);
        }
    }
}

} // namespace

void RequireValidTexts(const QJsonObject& Object) {
    RequireValidTexts(QJsonValue(Object), QString());
}

QString CaseDateTimeText(const QDateTime& Time) {
    const QDateTime utc = Time.toUTC();
    // A time with milliseconds keeps them ("…T06:39:28.250Z"); one without is written without a
    // fraction ("…T06:39:28Z").
    return utc.toString(utc.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs);
}
