// Fixed snippets, the dates, the credit link, Modified CAPS and the
// quick-format buttons.
#include "app/settings.h"
#include "document/text_buffer.h"
#include "markup/modified_caps.h"
#include "markup/quick_format.h"
#include "markup/snippets.h"
#include "support/fake_services.h"

#include "markup_test_text.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

using markup_test::Crlf;

// With no selection ParagraphText gives a bare "<P>"; otherwise it wraps the text, line breaks
// included, and puts a space before "</P>".
TEST(Snippets, ParagraphAloneOrAroundSelection)
{
    EXPECT_EQ(ParagraphText(u""), "<P>");
    EXPECT_EQ(ParagraphText(u"x"), "<P>x </P>");
    EXPECT_TEXT(ParagraphText(Crlf("a|b")), Crlf("<P>a|b </P>"));
}

// kReturnToTopLink ends in a line break that pushes "b" onto the next line.
TEST(Snippets, ReturnToTopEndsTheLine)
{
    TextBuffer doc(Crlf("ab"));
    doc.setSelStart(1);
    doc.setSelText(kReturnToTopLink);
    EXPECT_TEXT(doc.text(), Crlf("a<A HREF=  #TOP> [Return to Top] </A>|b"));
    EXPECT_EQ(doc.selStart(), doc.length() - 1); // at the start of the next line
}

// DayMonthYearText gives a two-digit day, the locale's short month name and a two-digit year,
// joined by hyphens; 2000 gives "00", and the month follows the locale, French keeping its
// abbreviation dot.
TEST(Snippets, DayMonthYear)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    struct Case {
        const char* name;
        QDate date;
        QLocale locale;
        const char* text;
    };
    const Case cases[] = {
        {"english_dayPadded", QDate(1997, 4, 8), english, "08-Apr-97"},
        {"twoDigitYear_2005", QDate(2005, 12, 31), english, "31-Dec-05"},
        {"year2000_givesZeroZero", QDate(2000, 1, 1), english, "01-Jan-00"},
        {"monthInSystemLanguage_french", QDate(1997, 4, 8), QLocale(QLocale::French, QLocale::France), "08-avr.-97"},
        {"monthInSystemLanguage_german", QDate(1997, 3, 8), QLocale(QLocale::German, QLocale::Germany), "08-März-97"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT(DayMonthYearText(c.date, c.locale), QString::fromUtf8(c.text));
    }
}

// MediumDateText follows each locale's long date order without the weekday and with a short month,
// so American puts the month first, British and C the day, and literal words such as the Spanish
// "de" stay.
TEST(Snippets, MediumDateIsLongDateWithoutWeekdayAndShortMonth)
{
    struct Case {
        const char* name;
        QLocale locale;
        const char* text;
    };
    const Case cases[] = {
        {"american", QLocale(QLocale::English, QLocale::UnitedStates), "Apr 8, 1997"},
        {"british", QLocale(QLocale::English, QLocale::UnitedKingdom), "8 Apr 1997"},
        {"cLocale", QLocale::c(), "8 Apr 1997"},
        {"spanish_quotedWordsKept", QLocale(QLocale::Spanish, QLocale::Spain), "8 de abr de 1997"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT(MediumDateText(QDate(1997, 4, 8), c.locale), QString::fromUtf8(c.text));
    }
}

// The link puts the home page in double quotes, so a quote inside the address is written as %22
// and cannot end the attribute early.
TEST(Snippets, CreditLinkPointsAtHomePageSetting)
{
    EXPECT_EQ(CreditLinkText("https://example.org/x"),
              "This page was created with <A HREF= \"https://example.org/x\">Corvel</A>");
    EXPECT_EQ(CreditLinkText("http://a/\"b"), "This page was created with <A HREF= \"http://a/%22b\">Corvel</A>");

    struct Case {
        const char* name;
        std::optional<QString> stored;
        QString homePage;
    };
    const Case cases[] = {
        {"notStored_default", std::nullopt, kDefaultHomePage},
        {"stored_used", "http://my.site/", "http://my.site/"},
        {"blank_default", "   ", kDefaultHomePage},
        {"spacesAround_trimmed", " http://a.b/ ", "http://a.b/"},
    };
    // ReadSettings takes HomePage from the Defaults section, trims it, and falls back to
    // kDefaultHomePage when it is absent or blank.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        if (c.stored)
            fake.setStoredSetting("Defaults", "HomePage", *c.stored);
        ProgramValues v;
        ReadSettings(fake, v);
        EXPECT_EQ(v.homePage, c.homePage);
    }
    EXPECT_TRUE(kDefaultHomePage.startsWith("https://"));
}

// Each word is upper-cased and written as its first letter in size 5 + index, the rest nested in
// size 4 + index, then a space. Only spaces split words, so tabs and line breaks stay inside one;
// a run of spaces splits once, leading spaces give one empty group, trailing ones none. The first
// letter keeps a surrogate pair or combining mark whole, and upper-casing may lengthen a word, as
// straße shows.
TEST(ModifiedCaps, WordsInCapitalsFirstLetterLarger)
{
    struct Case {
        const char* name;
        QString selection;
        int index;
        const char* result;
    };
    const Case cases[] = {
        {"twoWords_size45", "hello world", 0,
         "<FONT SIZE=5>H<FONT SIZE=4>ELLO</FONT></FONT> <FONT SIZE=5>W<FONT SIZE=4>ORLD</FONT></FONT> "},
        {"size56", "ab", 1, "<FONT SIZE=6>A<FONT SIZE=5>B</FONT></FONT> "},
        {"oneLetter_size67", "a", 2, "<FONT SIZE=7>A<FONT SIZE=6></FONT></FONT> "},
        {"runOfSpaces_noEmptyGroup", "two  spaces", 0,
         "<FONT SIZE=5>T<FONT SIZE=4>WO</FONT></FONT> <FONT SIZE=5>S<FONT SIZE=4>PACES</FONT></FONT> "},
        {"leadingSpaces_oneEmptyGroup", "  x", 0,
         "<FONT SIZE=5><FONT SIZE=4></FONT></FONT> <FONT SIZE=5>X<FONT SIZE=4></FONT></FONT> "},
        {"trailingSpaces_noEmptyGroup", "x  ", 0, "<FONT SIZE=5>X<FONT SIZE=4></FONT></FONT> "},
        {"spacesOnly_oneEmptyGroup", "   ", 0, "<FONT SIZE=5><FONT SIZE=4></FONT></FONT> "},
        {"lineBreak_belongsToWord", Crlf("ab|cd e"), 0,
         "<FONT SIZE=5>A<FONT SIZE=4>B|CD</FONT></FONT> <FONT SIZE=5>E<FONT SIZE=4></FONT></FONT> "},
        {"tab_belongsToWord", "a\tb", 0, "<FONT SIZE=5>A<FONT SIZE=4>\tB</FONT></FONT> "},
        {"accented_upperCased", QString::fromUtf8("élan"), 0, "<FONT SIZE=5>\xc3\x89<FONT SIZE=4>LAN</FONT></FONT> "},
        {"sharpS_upperCasedToSS", QString::fromUtf8("straße"), 0, "<FONT SIZE=5>S<FONT SIZE=4>TRASSE</FONT></FONT> "},
        {"surrogatePair_notSplit", QString::fromUtf8("\xf0\x9d\x90\x80x"), 0,
         "<FONT SIZE=5>\xf0\x9d\x90\x80<FONT SIZE=4>X</FONT></FONT> "},
        {"combiningMark_staysWithLetter", QString::fromUtf8("e\xcc\x81t\xc3\xa9"), 0,
         "<FONT SIZE=5>E\xcc\x81<FONT SIZE=4>T\xc3\x89</FONT></FONT> "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TEXT(ModifiedCapsText(c.selection, c.index), Crlf(c.result));
    }
}

TEST(ModifiedCaps, GateThenReplaceSelection)
{
    FakeServices fake;
    fake.answerMessage(IdOk);
    TextBuffer doc("say hi now");
    doc.setSelStart(4);
    // With nothing selected the gate message appears and the text stays as it was.
    ModifiedCaps(fake, &doc, 0);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "Please select (highlight) the text first.");
    EXPECT_EQ(doc.text(), "say hi now");

    // Selecting "hi" replaces it with its group and leaves the caret after the group, with no
    // second message.
    doc.setSelLength(2);
    ModifiedCaps(fake, &doc, 0);
    const QString group = "<FONT SIZE=5>H<FONT SIZE=4>I</FONT></FONT> ";
    EXPECT_EQ(doc.text(), "say " + group + " now");
    EXPECT_EQ(doc.selStart(), 4 + group.size());
    EXPECT_EQ(fake.messages().size(), 1);

    FakeServices noDocument;
    noDocument.answerMessage(IdOk);
    // A missing document also shows one message.
    ModifiedCaps(noDocument, nullptr, 1);
    EXPECT_EQ(noDocument.messages().size(), 1);
}

TEST(QuickFormat, EmptyPairLeavesCaretBetweenTags)
{
    struct Case {
        const char* name;
        int index;
        const char* pair;
        int caret; // after the button, with the caret at 10 before
    };
    const Case cases[] = {
        {"center_noSpace", 0, "<CENTER></CENTER>", 18},
        {"bold", 1, "<B></B>", 13},
        {"italic", 2, "<I></I>", 13},
        {"emphasis", 3, "<EM></EM>", 14},
        {"h1", 4, "<H1></H1>", 14},
        {"h2", 5, "<H2></H2>", 14},
        {"h3", 6, "<H3></H3>", 14},
        {"h4", 7, "<H4></H4>", 14},
        {"h5", 8, "<H5></H5>", 14},
        {"h6", 9, "<H6></H6>", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBuffer doc("0123456789abc");
        doc.setSelStart(10);
        QuickFormat(doc, c.index);
        EXPECT_EQ(doc.text(), "0123456789" + QString::fromLatin1(c.pair) + "abc");
        EXPECT_EQ(doc.selStart(), c.caret);
        EXPECT_EQ(doc.selLength(), 0);
    }
}

// A selection is wrapped and the caret put after the close tag: 2 + 4 + 4 + 5 = 15 for
// <H6>Note</H6>. The next press has no selection, so <CENTER></CENTER> goes in at 15 and the caret
// ends at 15 + 8 = 23.
TEST(QuickFormat, SelectionWrappedCaretBehind)
{
    TextBuffer doc("a Note b");
    doc.setSelStart(2);
    doc.setSelLength(4);
    QuickFormat(doc, 9);
    EXPECT_EQ(doc.text(), "a <H6>Note</H6> b");
    EXPECT_EQ(doc.selStart(), 15);
    // A second press on the now empty selection puts a pair at the caret.
    QuickFormat(doc, 0);
    EXPECT_EQ(doc.text(), "a <H6>Note</H6><CENTER></CENTER> b");
    EXPECT_EQ(doc.selStart(), 23);
}

} // namespace
} // namespace corvel
