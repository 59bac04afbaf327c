// Helpers shared by the markup tests: QString shown readably in failure
// messages (CR and LF spelled out), and "\r\n" written as "|" in expectations.
#pragma once

#include <QString>

#include <string>

namespace corvel::markup_test {

// The text as UTF-8 with CR and LF spelled out, so line breaks show.
inline std::string Visible(QString s)
{
    s.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    return s.toStdString();
}

// Every "|" becomes CR LF, so table rows stay on one line.
inline QString Crlf(const char* text)
{
    return QString::fromUtf8(text).replace(u'|', QStringLiteral("\r\n"));
}

} // namespace corvel::markup_test

// Compares two texts and shows both readably when they differ.
#define EXPECT_TEXT(actual, expected)                                                                                  \
    EXPECT_EQ(::corvel::markup_test::Visible(actual), ::corvel::markup_test::Visible(expected))
