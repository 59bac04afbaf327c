/*
 * Checks and reads plain decimal numbers typed into the number boxes. Both public functions skip
 * leading spaces with SkipSpaces and measure the number with NumberLength. IsNumericEntry then
 * requires nothing but spaces after the number, while LeadingNumberValue ignores whatever follows
 * and converts only the measured span.
 */
#include "dialogs/number_entry.h"

namespace corvel {

namespace {

bool IsDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Length of the number at `from` (sign, digits, decimal part), 0 for none.
qsizetype NumberLength(const QString& text, qsizetype from)
{
    qsizetype i = from;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == u'.') {
        qsizetype j = i + 1;
        qsizetype fraction = 0;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
            ++fraction;
        }
        // A point with no digits on either side is not part of the number: "+." gives length 0,
        // while ".5" and "5." are both taken whole.
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    // A sign with no digits counts as no number, so "-" and "-x" both give 0.
    return digits > 0 ? i - from : 0;
}

qsizetype SkipSpaces(const QString& text, qsizetype from)
{
    // Only the space character is skipped; a tab ends the run.
    while (from < text.size() && text[from] == u' ')
        ++from;
    return from;
}

} // namespace

bool IsNumericEntry(const QString& text)
{
    const qsizetype start = SkipSpaces(text, 0);
    const qsizetype length = NumberLength(text, start);
    return length > 0 && SkipSpaces(text, start + length) == text.size();
}

double LeadingNumberValue(const QString& text)
{
    const qsizetype start = SkipSpaces(text, 0);
    const qsizetype length = NumberLength(text, start);
    if (length == 0)
        return 0.0;
    QString number = text.mid(start, length);
    // A trailing point is dropped, so "5." is converted as "5".
    if (number.endsWith(u'.'))
        number.chop(1);
    return number.toDouble();
}

} // namespace corvel
