#pragma once

#include "core/Editions.h"
#include "settings/Edition.h"

#include <QString>

// The program's version number and edition. The main window creates the one instance before
// anything else, because the edition decides the settings-store key, the window title, the
// offered languages and several result units.
class TProgramVersion {
public:
    static constexpr int MaxTextLength = 255;

    // By default the edition this program was built as.
    explicit TProgramVersion(TEdition Edition = BuildEdition()) : TheEdition(Edition) {}

    TEdition Edition() const { return TheEdition; }

    // Takes the current language's word for "version".
    void SetVersionWord(const QString& Word);

    QString VersionNumberText() const; // " 2.03"
    QString VersionText() const;       // the word, a blank, "2.03"

private:
    TEdition TheEdition;
    QString VersionWord;
};

// The version number the installation's machine-wide settings carry as "Version".
QString ProgramVersionNumber();

// What `--version` prints for `Program`: its name, the version number and the edition.
QString ProgramVersionLine(const QString& Program);
