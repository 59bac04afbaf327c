// The markup of the link dialogs: hypertext link, anchor, e-mail link,
// author signature and copyright notice.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

#include <optional>

namespace corvel {

inline const QString kVisibleTextMessage = QStringLiteral("You must enter the visible text.");
inline const QString kHypertextTitle = QStringLiteral("Hypertext");

// The link of the Hypertext Link dialog. Nothing (the dialog refuses) when
// the visible text is blank. Otherwise the address and anchor are trimmed,
// the anchor gains a leading "#" when it has none, and the markup is
//   with an address:  <A HREF="address#anchor">visible</A>
//   with an anchor only:  <A HREF= #anchor> visible </A>
//   with neither:  an empty text (nothing to insert).
// The visible text is written as typed.
std::optional<QString> HypertextLinkMarkup(const QString& address, const QString& anchor, const QString& visible);

// ` <A NAME = "name"></A>` for the trimmed name; empty when it is blank.
QString AnchorMarkup(const QString& name);

// ` <A HREF = mailto:address>address</A>` for the trimmed address; empty when blank.
QString EmailMarkup(const QString& address);

// The signature date "dd-mmm-yy" (08-Apr-97), the month abbreviated in `locale`.
QString SignatureDate(const QDate& date, const QLocale& locale);

// The Address block with "Last Updated <date>" and the mail-to link, three
// lines each ending in CR LF; empty when the trimmed address is blank.
QString SignatureMarkup(const QString& address, const QDate& date, const QLocale& locale);

// "Copyright &copy; " and the text as typed; empty when the text is blank.
QString CopyrightMarkup(const QString& text);

} // namespace corvel
