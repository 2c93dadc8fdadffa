#pragma once

#include "report/ReportFormat.h"

#include <QDate>
#include <QPageSize>
#include <QString>

class QTextDocument;

// A file name of a stem, the date and an extension (with its dot), e.g.
// "KVAM 300-B 2026-12-10.odt". Every character of the stem other than a letter, a digit, a
// blank, "-", "_" and "." becomes "_", so a model name such as "KVHM 30 1500 U/min" names no
// folder.
QString DatedFileName(const QString& Stem, const QDate& Date, const QString& Extension);

// The first path in Folder that no file has: DatedFileName, or with " (2)", " (3)", ... before
// the extension when that exists. It is only a proposal: nothing is created.
QString UnusedDatedPath(const QString& Folder, const QString& Stem, const QDate& Date,
                        const QString& Extension);

// The report's file name: the model, the date and the format's extension (DatedFileName).
QString ReportFileName(const QString& ModelName, const QDate& Date, TReportFormat Format);

// The user's documents folder, created when missing; empty when there is none to be had.
QString ReportFolder();

// The first name in Folder that no file has: the report's file name, or with " (2)", " (3)",
// ... before the extension when that exists. It is only a proposal: nothing is created.
QString UnusedReportPath(const QString& Folder, const QString& ModelName, const QDate& Date,
                         TReportFormat Format);

// Claims a new file for the report in Folder, named as UnusedReportPath names it. The file is
// created empty so that no other writer takes the name; an existing file is never touched.
// Empty, with the reason in Error, when no file can be created there.
QString ClaimReportFile(const QString& Folder, const QString& ModelName, const QDate& Date,
                        TReportFormat Format, QString& Error);

// Writes the document to Path as a whole or not at all (core/WholeFileWriter.h), so a failed
// write leaves the file as it was. A PDF is laid out on `Paper` (EditionPaper); an
// OpenDocument report leaves the paper to the word processor. False with the system's reason
// in Error.
bool SaveReport(const QTextDocument& Document, const QString& Path, TReportFormat Format,
                const QPageSize& Paper, QString& Error);
