#pragma once

#include "core/CoolerTypes.h"
#include "report/ReportFormat.h"
#include "report/ReportReferences.h"
#include "report/ReportTexts.h"

// What the user chose in the print setup: the language the report is written in, the report's
// texts in that language, the two references, the format, and whether the user picks the
// file ("Save as") or the report goes into the documents folder under a new name.
struct TPrintSetupChoice {
    TLanguageType ReportLanguage = ENGLISH;
    TReportTexts Texts;
    TReportReferences References;
    TReportFormat Format = TReportFormat::Odf;
    bool SaveAs = false;
};
