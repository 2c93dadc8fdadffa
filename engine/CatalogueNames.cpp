/*
 * Turns series and model names into catalogue file names, section names and data-sheet file names,
 * each cut to at most 255 characters. Hydraulic-motor names are shortened first: a section name
 * ends at the last digit, a data-sheet name before the last underscore. The class holds no state,
 * so any instance gives the same answers.
 */
#include "engine/CatalogueNames.h"

namespace {
constexpr int MaxText = 255;
}

// Only three series are named here; every other value, CoolingSystemSeries included, gets the
// cooling-system file.
QString TCatalogueNames::CatalogueFileName(TCoolerType CoolerType) const {
    switch (CoolerType) {
    case AcMotorSeries:
        return QStringLiteral("CnfAcEur.ini");
    case DcMotorSeries:
        return QStringLiteral("CnfDcEur.ini");
    case HydraulicMotorSeries:
        return QStringLiteral("CnfCsEur.ini");
    default:
        return QStringLiteral("CnfVcEur.ini");
    }
}

QString TCatalogueNames::SectionName(const QString& InName, TCoolerType Series) const {
    if (Series == HydraulicMotorSeries)
        return RemoveCharsAfterLastDigit(InName);
    return InName.left(MaxText);
}

// Each character that is not an ASCII letter or digit becomes an underscore: "ISO VG-46" gives
// "ISO_VG_46".
QString TCatalogueNames::ValidFileName(const QString& Filename) const {
    QString text = Filename.left(MaxText);
    for (QChar& c : text) {
        const char16_t u = c.unicode();
        const bool valid =
            (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
        if (!valid)
            c = QLatin1Char('_');
    }
    return text;
}

// Scans back from the end: "AB12cd" gives "AB12". A name with no digit gives an empty string.
QString TCatalogueNames::RemoveCharsAfterLastDigit(const QString& InString) const {
    for (qsizetype i = InString.size() - 1; i >= 0; --i) {
        if (InString[i] >= QLatin1Char('0') && InString[i] <= QLatin1Char('9'))
            return InString.left(std::min<qsizetype>(i + 1, MaxText));
    }
    return QString();
}

// "A_B_C" gives "A_B", dropping the underscore. A name without one gives an empty string.
QString TCatalogueNames::RemoveCharsAfterLastUnderscore(const QString& InString) const {
    const qsizetype last = InString.lastIndexOf(QLatin1Char('_'));
    return last < 0 ? QString() : InString.left(std::min<qsizetype>(last, MaxText));
}

QString TCatalogueNames::ImageFileName(const QString& CoolerName, const QString& Extension,
                                       TCoolerType CoolerType) const {
    const QString name = CoolerType == HydraulicMotorSeries
                             ? RemoveCharsAfterLastUnderscore(CoolerName)
                             : CoolerName;
    // The extension is appended after the name is made valid, so it is kept as given; the final
    // cut can shorten it.
    return (ValidFileName(name) + Extension).left(MaxText);
}
