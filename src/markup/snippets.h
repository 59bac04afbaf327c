// Fixed pieces of HTML put at the caret (or over the selection): line break,
// paragraph, the link back to the top, the current date in two forms and the
// credit link.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

namespace corvel {

inline const QString kLineBreakTag = QStringLiteral("<BR>");
// Points at the anchor TOP that the new-page skeleton places after BODY.
inline const QString kReturnToTopLink = QStringLiteral("<A HREF=  #TOP> [Return to Top] </A>\r\n");

inline const QString kThankYouText =
    QStringLiteral("Thank you for creating a link to our web page!\r\nThe folks at Delvix Inc.");
inline const QString kThankYouTitle = QStringLiteral("Thank You.");

// "<P>" alone when nothing is selected; otherwise "<P>", the text and " </P>"
// on one line.
QString ParagraphText(QStringView selected);

// "dd-mmm-yy": two-digit day, the month's abbreviated name in the locale's
// language, two-digit year ("08-Apr-97").
QString DayMonthYearText(const QDate& date, const QLocale& locale);

// The locale's medium date: its long date without the weekday and with the
// month's abbreviated name ("Apr 8, 1997" in American English, "8 Apr 1997"
// in British English).
QString MediumDateText(const QDate& date, const QLocale& locale);

// "This page was created with <A HREF= "HOME">Corvel</A>"; a double quote
// in the address is written %22 so it cannot end the attribute.
QString CreditLinkText(const QString& homePage);

} // namespace corvel
