/*
 * Builds the markup strings of the Font Size, Font Colors and Special Characters dialogs, and maps
 * positions in the special character list to character codes.
 */
#include "dialogs/font_markup.h"

#include "dialogs/number_entry.h"

namespace corvel {

FontSizeResult FontSizeMarkup(const QString& size, bool bold, bool italic, const QString& selected)
{
    FontSizeResult result;
    const double leading = LeadingNumberValue(size);
    // A zero leading value (empty text, zero or no number) gives Nothing. A size that only begins
    // with a number has a nonzero lead but fails the whole-entry check, giving Invalid.
    if (leading == 0.0)
        return result;
    if (!IsNumericEntry(size)) {
        result.outcome = FontSizeResult::Invalid;
        return result;
    }
    QString text = selected;
    if (bold)
        text = QStringLiteral("<B>") + text + QStringLiteral("</B>");
    // Bold wraps first, so choosing both gives "<I><B>text</B></I>".
    if (italic)
        text = QStringLiteral("<I>") + text + QStringLiteral("</I>");
    result.outcome = FontSizeResult::Insert;
    result.markup = QStringLiteral("<FONT SIZE = ") + size + QStringLiteral("> ") + text + QStringLiteral(" </FONT>");
    return result;
}

QString FontColorMarkup(const QString& triplet, const QString& selected)
{
    return QStringLiteral("<FONT COLOR=\"#") + triplet.trimmed() + QStringLiteral("\">") + selected
           + QStringLiteral("</FONT>");
}

int SpecialCharacterCode(int item)
{
    static constexpr int first[] = {60, 62, 38, 34};
    if (item < 0 || item >= kSpecialCharacterCount)
        return -1;
    // Item 4 maps to 161 and item 98 to 255; items 0 to 3 come from the table.
    return item < 4 ? first[item] : item + 157;
}

QString SpecialCharacterItem(int item)
{
    const int code = SpecialCharacterCode(item);
    if (code < 0)
        return QString();
    // Codes 161 to 255 are the same characters in Windows-1252 and Unicode.
    const QString shown = code == 34 ? QStringLiteral("''") : QString(QChar(code));
    return QStringLiteral("  ") + shown;
}

QString SpecialCharacterMarkup(int code)
{
    return QStringLiteral(" &#") + QString::number(code) + QStringLiteral("; ");
}

} // namespace corvel
