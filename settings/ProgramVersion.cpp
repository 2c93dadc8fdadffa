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

void TProgramVersion::SetVersionWord(const QString& VersionStr) {
    VersionWord = VersionStr.left(MaxTextLength);
    ShortVersionWord = VersionWord.left(3);
}

QString TProgramVersion::GetVerNumber() const {
    return QLatin1Char(' ') + ProgramVersionNumber();
}

QString TProgramVersion::GetVersion() const {
    return (VersionWord + GetVerNumber()).left(MaxTextLength);
}

QString TProgramVersion::GetVer() const {
    return ShortVersionWord + GetVerNumber();
}
