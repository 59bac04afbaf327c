#include "builders/leading_number.h"

#include <QByteArray>
#include <QLocale>

#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace corvel {

namespace {

bool IsSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Digits of base 16 or 8 after "&H" / "&O", blanks skipped as in a decimal.
double RadixNumber(QStringView text, qsizetype i, int base)
{
    double value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IsSkipped(c))
            continue;
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c.unicode() - u'0';
        else if (base == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F')
            digit = c.toUpper().unicode() - u'A' + 10;
        if (digit < 0 || digit >= base)
            break;
        value = value * base + digit;
    }
    return value;
}

} // namespace

double LeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && IsSkipped(text.at(i)))
        ++i;
    if (i + 1 < text.size() && text.at(i) == u'&') {
        const QChar kind = text.at(i + 1).toUpper();
        if (kind == u'H')
            return RadixNumber(text, i + 2, 16);
        if (kind == u'O')
            return RadixNumber(text, i + 2, 8);
        return 0;
    }

    // Collect the characters that continue the number, blanks left out, and
    // let the C library convert them.
    QByteArray number;
    enum class Stage { Sign, Whole, Fraction, ExponentSign, Exponent };
    Stage stage = Stage::Sign;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (IsSkipped(c))
            continue;
        const bool digit = c >= u'0' && c <= u'9';
        if (stage == Stage::Sign && (c == u'+' || c == u'-')) {
            number += char(c.unicode());
            stage = Stage::Whole;
        } else if (digit) {
            number += char(c.unicode());
            if (stage == Stage::Sign)
                stage = Stage::Whole;
            else if (stage == Stage::ExponentSign)
                stage = Stage::Exponent;
        } else if (c == u'.' && (stage == Stage::Sign || stage == Stage::Whole)) {
            number += '.';
            stage = Stage::Fraction;
        } else if ((c == u'E' || c == u'e') && (stage == Stage::Whole || stage == Stage::Fraction)) {
            number += 'e';
            stage = Stage::ExponentSign;
        } else if (stage == Stage::ExponentSign && (c == u'+' || c == u'-')) {
            number += char(c.unicode());
            stage = Stage::Exponent;
        } else {
            break;
        }
    }
    // A dangling exponent mark ("1E", "1E+") reads as the number before it.
    if (stage == Stage::ExponentSign || (stage == Stage::Exponent && !(number.back() >= '0' && number.back() <= '9')))
        number.truncate(number.indexOf('e'));
    if (number.isEmpty())
        return 0;
    // The point is the decimal point whatever the user's locale says; a
    // number too large gives infinity, one too small 0.
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
    const double value = strtod_l(number.constData(), nullptr, cLocale);
    return value == 0 ? 0.0 : value; // no negative zero
}

bool IsUsableNumber(double value)
{
    return std::isfinite(value);
}

QString NumberText(double value)
{
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

} // namespace corvel
