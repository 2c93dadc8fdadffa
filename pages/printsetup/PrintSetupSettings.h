#pragma once

#include "core/CodePoints.h"
#include "report/ReportFormat.h"
#include "settings/SettingsStore.h"

#include <QString>

#include <cstdint>
#include <optional>

// The print setup's stored values under "\PrintPage": the report language ("LocalLaguage", a
// language ordinal), the two references ("YourRef", "OurRef", at most 50 characters), the
// format ("ReportFormat": 0 OpenDocument text, 1 PDF) and the folder the user last saved a
// report in through "Save as" ("SaveAsFolder"). The
// window keeps them in the user's settings store; the command-line tool and the tests in
// memory, so they never touch a user's settings. Reads that fail give nothing or empty texts;
// failed writes leave the stored values as they were, without a word.
class TPrintSetupSettings {
public:
    static constexpr int MaxReferenceLength = 50;

    virtual ~TPrintSetupSettings() = default;
    virtual std::optional<int32_t> ReportLanguage() const = 0;
    virtual QString YourRef() const = 0;
    virtual QString OurRef() const = 0;
    virtual TReportFormat Format() const = 0;
    virtual QString SaveAsFolder() const = 0;
    // The language first, then our reference, then yours, then the format.
    virtual void Store(int32_t Language, const QString& OurRef, const QString& YourRef,
                       TReportFormat Format) = 0;
    virtual void StoreSaveAsFolder(const QString& Folder) = 0;
};

// The user's settings store (TSettingsStore), in the files `Roots` names.
class TStorePrintSetupSettings : public TPrintSetupSettings {
public:
    explicit TStorePrintSetupSettings(const TSettingsRoots& Roots) : Reg(Roots) {}

    std::optional<int32_t> ReportLanguage() const override;
    QString YourRef() const override;
    QString OurRef() const override;
    TReportFormat Format() const override;
    QString SaveAsFolder() const override;
    void Store(int32_t Language, const QString& OurRef, const QString& YourRef,
               TReportFormat Format) override;
    void StoreSaveAsFolder(const QString& Folder) override;

private:
    TSettingsStore Reg;
};

class TMemoryPrintSetupSettings : public TPrintSetupSettings {
public:
    std::optional<int32_t> ReportLanguage() const override { return Language; }
    QString YourRef() const override { return LeftCodePoints(Your, MaxReferenceLength); }
    QString OurRef() const override { return LeftCodePoints(Our, MaxReferenceLength); }
    TReportFormat Format() const override { return StoredFormat; }
    QString SaveAsFolder() const override { return Folder; }
    void Store(int32_t Language, const QString& OurRef, const QString& YourRef,
               TReportFormat Format) override;
    void StoreSaveAsFolder(const QString& Folder) override { this->Folder = Folder; }

    std::optional<int32_t> Language;
    QString Your;
    QString Our;
    TReportFormat StoredFormat = TReportFormat::Odf;
    QString Folder;
};
