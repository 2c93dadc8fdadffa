/*
 * Converts between numbers and text that uses the regional decimal separator. FormatFixed expands
 * a double into 18 significant decimal digits, rounds them first to the asked decimals and then to
 * the asked significant digits, and switches to scientific notation when the integer part has more
 * digits than the precision allows. ParseRegionalNumber accepts only a complete number with
 * optional blanks, sign, fraction and exponent. ThousandsReadings offers both readings of a number
 * typed with one group separator, and DataValueToFloat reads data-file numbers written with either
 * point or comma.
 */
#include "units/NumericText.h"

#include "core/ConvertError.h"
#include "core/RegionalSettings.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

// to_chars with 17 digits after the point writes 18 significant digits, the most Digits holds
// besides the carry slot.
constexpr int ExpandedDigits = 18;

// A non-negative number as decimal digits d0 d1 d2 ... with the decimal point after
// `IntegerDigits` of them (which may be zero or negative for values below 0.1). The digits live
// in the object itself: every result text passes here, and the heap would cost more than the
// arithmetic.
struct TDecimalDigits {
    std::array<char, ExpandedDigits + 1> Digits{}; // room for a carry in front
    int Count = 0;
    int IntegerDigits = 0;

    static TDecimalDigits Zero() {
        TDecimalDigits zero;
        zero.Digits[0] = '0';
        zero.Count = 1;
        zero.IntegerDigits = 1;
        return zero;
    }

    static TDecimalDigits Expand(double magnitude) {
        // The digits printf's "%.17e" writes ("d.ddd...e+XX"), without its cost.
        char buffer[64];
        const std::to_chars_result written =
            std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                          ExpandedDigits - 1);
        // Every digit before the 'e' except the point at buffer[1]: 1234.5 is written
        // 1.23450000000000000e+03, giving 18 digits.
        const char* e = std::find(buffer, written.ptr, 'e');
        TDecimalDigits result;
        result.Digits[result.Count++] = buffer[0];
        for (const char* digit = buffer + 2; digit < e; ++digit)
            result.Digits[result.Count++] = *digit;
        const char* exponent = e + 1;
        const bool negative = *exponent == '-';
        int magnitudeOfTen = 0;
        std::from_chars(exponent + 1, written.ptr, magnitudeOfTen);
        // An exponent of x puts the point after x+1 digits: 1234.5 (e+03) gets 4, while 0.0123
        // (e-02) gets -1, meaning one zero between the point and the first digit.
        result.IntegerDigits = (negative ? -magnitudeOfTen : magnitudeOfTen) + 1;
        return result;
    }

    // Keeps `count` leading digits, rounding on the first dropped digit. A count of zero or
    // less rounds everything away (possibly up to a single 1 in front of the digits).
    void RoundToDigits(int count) {
        if (count >= Count)
            return;
        // A negative count means the kept place lies above the first digit, so nothing is kept and
        // the number counts as zero.
        if (count < 0) {
            Count = 0;
            return;
        }
        // Rounding looks at the first dropped digit only; a 5 there rounds up whatever follows.
        const bool up = Digits[count] >= '5';
        Count = count;
        if (!up)
            return;
        int i = count - 1;
        while (i >= 0 && Digits[i] == '9') {
            Digits[i] = '0';
            --i;
        }
        if (i >= 0) {
            ++Digits[i];
        } else {
            // All kept digits were 9: they shift right behind a new leading 1 and the point moves
            // one place. 9.96 kept to two digits becomes digits 100 with two integer digits,
            // written 10.0.
            std::copy_backward(Digits.begin(), Digits.begin() + Count, Digits.begin() + Count + 1);
            Digits[0] = '1';
            ++Count;
            ++IntegerDigits;
        }
    }

    // Positions outside the kept digits read as zeros: before the first digit for the zeros after
    // the point, after the last for places removed by rounding.
    char DigitAt(int index) const { return index >= 0 && index < Count ? Digits[index] : '0'; }

    bool IsZero() const {
        return std::all_of(Digits.begin(), Digits.begin() + Count, [](char d) { return d == '0'; });
    }
};

// Rounds the unrounded digits to precision, drops trailing zeros from the mantissa and appends E
// with the power of ten: 123456 at precision 3 gives 1.23E5, and a mantissa of one digit has no
// separator.
QString Scientific(TDecimalDigits number, int precision, bool negative) {
    number.RoundToDigits(precision);
    int mantissa = number.Count;
    while (mantissa > 1 && number.Digits[mantissa - 1] == '0')
        --mantissa;
    QString text = negative ? QStringLiteral("-") : QString();
    text += QLatin1Char(number.Digits[0]);
    if (mantissa > 1) {
        text += Regional().DecimalSeparator;
        text += QLatin1String(number.Digits.data() + 1, mantissa - 1);
    }
    text += QLatin1Char('E') + QString::number(number.IntegerDigits - 1);
    return text;
}

} // namespace

QString FormatFixed(double value, int precision, int decimals) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    decimals = std::max(decimals, 0);
    precision = std::clamp(precision, 1, ExpandedDigits);

    TDecimalDigits number =
        value == 0 ? TDecimalDigits::Zero() : TDecimalDigits::Expand(std::fabs(value));
    const TDecimalDigits expanded = number;

    // Decimals first, then the cap on significant digits: 1234.5678 with 2 decimals keeps 123457;
    // at precision 5 it is rounded again to 12346 and the last decimal reads as 0, giving 1234.60.
    // 0.7 with no decimals rounds to a single 1, giving 1.
    number.RoundToDigits(number.IntegerDigits + decimals);
    if (number.Count > precision)
        number.RoundToDigits(precision);

    // A value that rounds away drops its sign: -0.004 with two decimals writes 0.00.
    const bool negative = value < 0 && !number.IsZero();
    // The test runs on the rounded digits, the notation on the unrounded ones: 1234567 at
    // precision 5 gives 1.2346E6, and 99999.6 at precision 5 with no decimals rounds up to six
    // integer digits and gives 1E5.
    if (number.IntegerDigits > precision)
        return Scientific(expanded, precision, value < 0);

    // Sized once and filled in place: every result text passes here.
    const int integerDigits = std::max(number.IntegerDigits, 1);
    // Length: the sign, at least one integer digit (a lone 0 below 1), then the separator and the
    // decimals when any are asked for.
    QString text((negative ? 1 : 0) + integerDigits + (decimals > 0 ? 1 + decimals : 0),
                 Qt::Uninitialized);
    QChar* out = text.data();
    if (negative)
        *out++ = QLatin1Char('-');
    if (number.IntegerDigits <= 0) {
        *out++ = QLatin1Char('0');
    } else {
        for (int i = 0; i < number.IntegerDigits; ++i)
            *out++ = QLatin1Char(number.DigitAt(i));
    }
    if (decimals > 0) {
        *out++ = Regional().DecimalSeparator;
        for (int i = 0; i < decimals; ++i)
            *out++ = QLatin1Char(number.DigitAt(number.IntegerDigits + i));
    }
    return text;
}

// With a comma as the regional separator, "1,5" gives 1.5 while "1.5" stops at the point and gives
// no value.
std::optional<double> ParseRegionalNumber(const QString& text) {
    const QChar separator = Regional().DecimalSeparator;
    // Rebuilt as plain ASCII with a point so the standard conversion does the arithmetic.
    std::string ascii;
    ascii.reserve(text.size());
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto isDigit = [&](qsizetype at) {
        return at < n && text[at] >= QLatin1Char('0') && text[at] <= QLatin1Char('9');
    };
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ascii += static_cast<char>(text[i++].unicode());
    int mantissaDigits = 0;
    while (isDigit(i)) {
        ascii += static_cast<char>(text[i++].unicode());
        ++mantissaDigits;
    }
    if (i < n && text[i] == separator) {
        ascii += '.';
        ++i;
        while (isDigit(i)) {
            ascii += static_cast<char>(text[i++].unicode());
            ++mantissaDigits;
        }
    }
    // A sign or separator with no digit at all, such as "-" or ",", is no number.
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < n && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < n && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            ascii += static_cast<char>(text[i++].unicode());
        // An exponent must have digits: "2e" and "2e+" give no value.
        if (!isDigit(i))
            return std::nullopt;
        while (isDigit(i))
            ascii += static_cast<char>(text[i++].unicode());
    }
    while (i < n && text[i] == QLatin1Char(' '))
        ++i;
    if (i != n)
        return std::nullopt;

    const char* first = ascii.data();
    if (*first == '+')
        ++first; // from_chars takes no leading plus
    double value = 0;
    const auto [end, error] = std::from_chars(first, ascii.data() + ascii.size(), value);
    // The whole rebuilt text must convert to a finite value; "1e999" overflows and gives no value.
    if (error != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Only one to three digits with no leading zero, the separator, then exactly three digits qualify.
// With '.', "1.250" reads as 1250 or as 1,25 with trailing zeros dropped, and "2.000" as 2000 or
// 2; "0.500" and "12.34" give no readings.
std::optional<TThousandsReadings> ThousandsReadings(const QString& typed, QChar groupSeparator) {
    const QChar point = QLatin1Char('.');
    const QChar comma = QLatin1Char(',');
    // Point and comma are the only group separators this knows; any other gives no readings.
    if (groupSeparator != point && groupSeparator != comma)
        return std::nullopt;
    // Blanks around a number are the only ones the reader skips.
    qsizetype first = 0;
    qsizetype end = typed.size();
    while (first < end && typed[first] == QLatin1Char(' '))
        ++first;
    while (end > first && typed[end - 1] == QLatin1Char(' '))
        --end;
    const QString text = typed.mid(first, end - first);
    const QString sign = text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))
                             ? text.left(1)
                             : QString();
    const qsizetype separator = text.indexOf(groupSeparator);
    if (separator < 0)
        return std::nullopt;
    const QString whole = text.mid(sign.size(), separator - sign.size());
    const QString thousandths = text.mid(separator + 1);
    const auto allDigits = [](const QString& digits) {
        return std::all_of(digits.cbegin(), digits.cend(),
                           [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
    };
    if (whole.isEmpty() || whole.size() > 3 || whole[0] == QLatin1Char('0') || !allDigits(whole) ||
        thousandths.size() != 3 || !allDigits(thousandths))
        return std::nullopt;

    QString fraction = thousandths;
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    TThousandsReadings readings;
    readings.Thousands = sign + whole + thousandths;
    readings.Decimal = sign + whole;
    if (!fraction.isEmpty())
        readings.Decimal += (groupSeparator == point ? comma : point) + fraction;
    return readings;
}

// Both point and comma become the regional separator, so "1.5" and "1,5" read alike, while
// "1,000.5" gets two separators and does not parse.
QString WithRegionalSeparator(const QString& text) {
    const QChar separator = Regional().DecimalSeparator;
    QString regional = text;
    for (QChar& c : regional) {
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            c = separator;
    }
    return regional;
}

// Reads the first 255 characters at most; text that does not parse throws EConvertError carrying
// those characters.
double DataValueToFloat(const QString& valueText) {
    const QString text = valueText.left(255);
    const std::optional<double> value = ParseRegionalNumber(WithRegionalSeparator(text));
    if (!value)
        throw EConvertError(text);
    return *value;
}
