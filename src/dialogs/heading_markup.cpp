/*
 * Formats the one-line heading and horizontal rule markup, each ending in CR LF, and filters the
 * keys typed into the rule's width box.
 */
#include "dialogs/heading_markup.h"

#include "dialogs/number_entry.h"

namespace corvel {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

std::optional<QString> HeadingMarkup(const QString& text, int level, const QString& alignment)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    QString body = text;
    // Only CR characters gain the break, so "a\r\nb" becomes "a<br>\r\nb"; a lone LF gets no
    // "<br>".
    body.replace(u'\r', QStringLiteral("<br>\r"));
    const QString n = QString::number(level);
    return QStringLiteral("<H") + n + QStringLiteral(" ALIGN = ") + alignment + QStringLiteral("> ") + body
           + QStringLiteral(" </H") + n + QStringLiteral("> ") + kCrLf;
}

std::optional<QString> RuleMarkup(int size, const QString& width, const QString& alignment, bool noShade)
{
    QString widthAttribute;
    const QString trimmed = width.trimmed();
    if (!trimmed.isEmpty()) {
        // One trailing "%" is dropped for the check only. The untrimmed entry is then written, so
        // " 50%" yields " WIDTH= 50%", and "50%%" fails the check.
        const QString number = trimmed.endsWith(u'%') ? trimmed.chopped(1) : trimmed;
        if (!IsNumericEntry(number))
            return std::nullopt;
        widthAttribute = QStringLiteral(" WIDTH=") + width;
    }
    QString line =
        QStringLiteral("<HR SIZE=") + QString::number(size) + widthAttribute + QStringLiteral(" ALIGN=") + alignment;
    if (noShade)
        line += QStringLiteral(" NOSHADE");
    return line + u'>' + kCrLf;
}

bool RuleWidthKeyAccepted(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == QChar(8) || c == u'.' || c == u'%';
}

} // namespace corvel
