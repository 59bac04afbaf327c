/*
 * Builds the fixed HTML and date strings the editor inserts. Each function works only from its
 * arguments (the selection, a date and locale, or an address) and returns the text to insert.
 */
#include "markup/snippets.h"

#include <QRegularExpression>

namespace corvel {

QString ParagraphText(QStringView selected)
{
    if (selected.isEmpty())
        return QStringLiteral("<P>");
    QString out;
    out.reserve(selected.size() + 8);
    out.append(QStringView(u"<P>")).append(selected).append(QStringView(u" </P>"));
    return out;
}

QString DayMonthYearText(const QDate& date, const QLocale& locale)
{
    // Only the last two digits are kept: 1997 gives 97, and 2005 gives 5, which is padded to 05.
    // The sign of a negative year is dropped.
    const int year = date.year() % 100;
    return QStringLiteral("%1-%2-%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(locale.monthName(date.month(), QLocale::ShortFormat))
        .arg(year < 0 ? -year : year, 2, 10, QLatin1Char('0'));
}

QString MediumDateText(const QDate& date, const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::LongFormat);
    // The weekday goes with the separators that joined it to the rest.
    static const QRegularExpression weekdayFirst(QStringLiteral("^\\s*dddd[\\s,]*"));
    static const QRegularExpression weekdayElsewhere(QStringLiteral("[\\s,]*dddd"));
    // For example, a long format "dddd, MMMM d, yyyy" loses "dddd, " and then has MMMM shortened,
    // which gives "MMM d, yyyy".
    format.remove(weekdayFirst);
    format.remove(weekdayElsewhere);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(date, format);
}

QString CreditLinkText(const QString& homePage)
{
    // A double quote would end the attribute early; in an address it is %22.
    QString address = homePage;
    address.replace(u'"', QStringLiteral("%22"));
    return QStringLiteral("This page was created with <A HREF= \"") + address + QStringLiteral("\">Corvel</A>");
}

} // namespace corvel
