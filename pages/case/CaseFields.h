#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// Reading one JSON object of a case file field by field. Each read names the field by its path
// in the file ("positions[1].quantity"), so the first field that is missing or wrong ends the
// reading with a TCaseFieldFault that says which and what it must be.

// A field of the file that is missing or holds what it must not. `Fault` completes the
// sentence "the field "<Field>" ...", e.g. "must be a whole number".
struct TCaseFieldFault {
    QString Field;
    QString Fault;
};

class TCaseFields {
public:
    // `Path` is the object's own path, empty for the file's top object.
    TCaseFields(const QJsonObject& Object, const QString& Path);

    // The path of member `Key` of this object.
    QString PathOf(const QString& Key) const;
    bool Has(const QString& Key);

    // Each throws TCaseFieldFault when the member is missing (unless it is optional, which
    // gives the empty or none value) or of another type.
    QString Text(const QString& Key);
    QString OptionalText(const QString& Key);
    double Number(const QString& Key);
    int WholeNumber(const QString& Key, int Least, int Most);
    // A text that must be one of `Choices`; the fault lists them.
    QString OneOf(const QString& Key, const QStringList& Choices);
    QDateTime DateTime(const QString& Key);
    QJsonObject Object(const QString& Key);
    QJsonArray Array(const QString& Key);

    // The members no read asked for, kept for writing the object again.
    QJsonObject Unknown() const;

    // The fault of member `Key` of this object.
    [[noreturn]] void Fail(const QString& Key, const QString& Fault) const;

private:
    QJsonValue Member(const QString& Key);

    QJsonObject Fields;
    QString Path;
    QSet<QString> Known;
};

// Throws the fault of the first member name or text anywhere in `Object` that is not valid
// Unicode, such as a lone surrogate escaped as "\ud800": it could not be written back as UTF-8.
void RequireValidTexts(const QJsonObject& Object);

// A date and time as a case file writes it: ISO 8601 in UTC, with milliseconds only when it has
// any ("2026-12-13T06:39:28Z").
QString CaseDateTimeText(const QDateTime& Time);
