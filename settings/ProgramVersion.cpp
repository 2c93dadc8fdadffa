/*
 * Builds the program's version texts around one fixed number, and adds the edition for the
 * command-line line.
 */
#include "settings/ProgramVersion.h"

#include "settings/Edition.h"

QString ProgramVersionNumber() {
    return QStringLiteral("2.03");
}

QString ProgramVersionLine(const QString& Program) {
    return QStringLiteral("%1 %2 (%3 edition)")
        .arg(Program, ProgramVersionNumber(),
             BuildIsUSEdition() ? QStringLiteral("US") : QStringLiteral("European"));
}

void TProgramVersion::SetVersionWord(const QString& Word) {
    // The word is cut to MaxTextLength before it is stored.
    VersionWord = Word.left(MaxTextLength);
}

QString TProgramVersion::VersionNumberText() const {
    return QLatin1Char(' ') + ProgramVersionNumber();
}

QString TProgramVersion::VersionText() const {
    // The whole text is cut again, so a word at full length loses the number.
    return (VersionWord + VersionNumberText()).left(MaxTextLength);
}
