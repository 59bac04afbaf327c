/*
 * Builds the HTML text that the link dialogs insert. Each function trims its input and returns an
 * empty text when there is nothing to make; HypertextLinkMarkup instead returns nullopt when the
 * visible text is blank. Otherwise each one joins fixed tag pieces around the typed values, and
 * SignatureMarkup reuses SignatureDate for its date line.
 */
#include "dialogs/link_markup.h"

namespace corvel {

std::optional<QString> HypertextLinkMarkup(const QString& address, const QString& anchor, const QString& visible)
{
    if (visible.trimmed().isEmpty())
        return std::nullopt;
    const QString href = address.trimmed();
    QString name = anchor.trimmed();
    // An anchor typed as "top" becomes "#top", while "#top" is kept as typed, so the hash is never
    // doubled.
    if (!name.isEmpty() && !name.startsWith(u'#'))
        name.prepend(u'#');
    // With an address, the anchor follows it directly: "page.htm" and "top" give
    // HREF="page.htm#top".
    if (!href.isEmpty())
        return QStringLiteral("<A HREF=\"") + href + name + QStringLiteral("\">") + visible + QStringLiteral("</A>");
    if (!name.isEmpty())
        return QStringLiteral("<A HREF= ") + name + QStringLiteral("> ") + visible + QStringLiteral(" </A>");
    // With neither address nor anchor, the result is an empty text, which differs from the nullopt
    // kept for a blank visible text.
    return QString();
}

QString AnchorMarkup(const QString& name)
{
    const QString n = name.trimmed();
    if (n.isEmpty())
        return QString();
    return QStringLiteral(" <A NAME = \"") + n + QStringLiteral("\"></A>");
}

QString EmailMarkup(const QString& address)
{
    const QString a = address.trimmed();
    if (a.isEmpty())
        return QString();
    return QStringLiteral(" <A HREF = mailto:") + a + u'>' + a + QStringLiteral("</A>");
}

QString SignatureDate(const QDate& date, const QLocale& locale)
{
    // Day and year are zero-padded to two digits, and the year keeps only its last two: 8 April
    // 2005 gives "08-Apr-05" when the locale's short month name is "Apr".
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QChar(u'0'))
        .arg(locale.monthName(date.month(), QLocale::ShortFormat))
        .arg(date.year() % 100, 2, 10, QChar(u'0'));
}

QString SignatureMarkup(const QString& address, const QDate& date, const QLocale& locale)
{
    const QString a = address.trimmed();
    if (a.isEmpty())
        return QString();
    return QStringLiteral("<Address>\r\nLast Updated ") + SignatureDate(date, locale)
           + QStringLiteral("  <A HREF = mailto:") + a + u'>' + a + QStringLiteral("</A>\r\n</Address>\r\n");
}

QString CopyrightMarkup(const QString& text)
{
    if (text.trimmed().isEmpty())
        return QString();
    return QStringLiteral("Copyright &copy; ") + text;
}

} // namespace corvel
