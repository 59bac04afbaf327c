// The markup builders of the element dialogs, each over a table of inputs.
#include "app/settings.h"
#include "dialogs/browse_file_name.h"
#include "dialogs/font_markup.h"
#include "dialogs/heading_markup.h"
#include "dialogs/hex_triplet.h"
#include "dialogs/image_markup.h"
#include "dialogs/link_markup.h"
#include "dialogs/number_entry.h"
#include "document/text_buffer.h"
#include "support/fake_services.h"

#include <gtest/gtest.h>

#include <optional>

namespace corvel {
namespace {

// One double-quote character, used to assemble expected markup without escapes.
const QString q = QStringLiteral("\"");

// IsNumericEntry accepts an optional sign and digits with at most one point, either side of the
// point alone, and spaces around the whole entry. LeadingNumberValue reads the number at the front
// and stops at the first character that cannot continue it, so "1.2.3" gives 1.2, "1e3" gives 1
// and "50%" gives 50. It is 0 when there is no number.
TEST(NumberEntry, WhatCountsAsANumber)
{
    struct Case {
        const char* name;
        QString text;
        bool numeric;
        // The value of the leading part, which is filled in even when the entry as a whole is not
        // numeric.
        double leading;
    };
    const Case cases[] = {
        {"digits", "120", true, 120},
        {"decimal", "2.5", true, 2.5},
        {"leadingPoint", ".5", true, 0.5},
        {"trailingPoint", "5.", true, 5},
        {"signs", "+2", true, 2},
        {"minus", "-3", true, -3},
        {"spacesAround", " 80 ", true, 80},
        {"empty", "", false, 0},
        {"pointAlone", ".", false, 0},
        {"signAlone", "+", false, 0},
        {"percent_notANumber", "50%", false, 50},
        {"twoPoints", "1.2.3", false, 1.2},
        {"exponent_notAccepted", "1e3", false, 1},
        {"trailingLetters", "3x", false, 3},
        {"letters", "abc", false, 0},
        {"innerSpace", "1 2", false, 1},
        {"zero", "0", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsNumericEntry(c.text), c.numeric);
        EXPECT_DOUBLE_EQ(LeadingNumberValue(c.text), c.leading);
    }
}

// HeadingMarkup writes "<Hn ALIGN = align> text </Hn> \r\n" with a space inside each side and the
// text's own spaces kept. "<br>" goes before every CRLF. Text that is empty or holds only spaces
// and line breaks gives std::nullopt.
TEST(HeadingMarkup, LineFormatBreaksAndBlankText)
{
    struct Case {
        const char* name;
        QString text;
        int level;
        QString align;
        // std::nullopt here means no heading is produced at all.
        std::optional<QString> markup;
    };
    const Case cases[] = {
        {"example", "Welcome", 2, "Left", "<H2 ALIGN = Left> Welcome </H2> \r\n"},
        {"smallestRight", "x", 6, "Right", "<H6 ALIGN = Right> x </H6> \r\n"},
        {"spacesKept", "  a b  ", 1, "Center", "<H1 ALIGN = Center>   a b   </H1> \r\n"},
        {"twoLines_brBeforeBreak", "A\r\nB", 3, "Left", "<H3 ALIGN = Left> A<br>\r\nB </H3> \r\n"},
        {"endingInBreak_brBeforeIt", "A\r\n", 3, "Left", "<H3 ALIGN = Left> A<br>\r\n </H3> \r\n"},
        {"everyBreak", "A\r\n\r\nB", 4, "Left", "<H4 ALIGN = Left> A<br>\r\n<br>\r\nB </H4> \r\n"},
        {"blank_nothing", "   ", 2, "Left", std::nullopt},
        {"empty_nothing", "", 2, "Left", std::nullopt},
        {"onlyBreak_blank", "\r\n", 2, "Left", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HeadingMarkup(c.text, c.level, c.align), c.markup);
    }
}

// RuleMarkup writes SIZE, then WIDTH only when the width is not blank, then ALIGN exactly as
// typed, then NOSHADE last when set. A width must be a number, optionally followed by a single
// "%". "%", "50%%", "wide" and "." give std::nullopt.
TEST(RuleMarkup, AttributesInOrderAndWidthCheck)
{
    struct Case {
        const char* name;
        int size;
        QString width;
        QString align;
        bool noShade;
        std::optional<QString> markup;
    };
    const Case cases[] = {
        {"defaults", 3, "100%", "Center", false, "<HR SIZE=3 WIDTH=100% ALIGN=Center>\r\n"},
        {"percent", 3, "75%", "Center", false, "<HR SIZE=3 WIDTH=75% ALIGN=Center>\r\n"},
        {"pixels", 3, "300", "Center", false, "<HR SIZE=3 WIDTH=300 ALIGN=Center>\r\n"},
        {"decimalPercent", 3, "2.5%", "Left", false, "<HR SIZE=3 WIDTH=2.5% ALIGN=Left>\r\n"},
        {"emptyWidth_noAttribute", 3, "", "Center", false, "<HR SIZE=3 ALIGN=Center>\r\n"},
        {"blankWidth_noAttribute", 3, "   ", "Center", false, "<HR SIZE=3 ALIGN=Center>\r\n"},
        {"hairlineNoShade", 1, "", "Center", true, "<HR SIZE=1 ALIGN=Center NOSHADE>\r\n"},
        {"typedAlignWrittenAsIs", 6, "50%", "justify", false, "<HR SIZE=6 WIDTH=50% ALIGN=justify>\r\n"},
        {"percentAlone_invalid", 3, "%", "Center", false, std::nullopt},
        {"doublePercent_invalid", 3, "50%%", "Center", false, std::nullopt},
        {"letters_invalid", 3, "wide", "Center", false, std::nullopt},
        {"pointAlone_invalid", 3, ".", "Center", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RuleMarkup(c.size, c.width, c.align, c.noShade), c.markup);
    }
}

// Backspace, code 8, passes every filter. The rule-width box takes digits, "." and "%", and
// refuses signs, spaces, commas and letters, including "e".
TEST(KeyFilters, NumberBoxesDropWhatTheyMust)
{
    const QString accepted = QStringLiteral("0123456789.%") + QChar(8);
    for (const QChar c : accepted)
        EXPECT_TRUE(RuleWidthKeyAccepted(c)) << c.unicode();
    for (const QChar c : QStringLiteral("a-+ ,/eE"))
        EXPECT_FALSE(RuleWidthKeyAccepted(c)) << c.unicode();

    // The loop relies on the numeric image entries, from EntryWidth through EntryBorder, having
    // consecutive values.
    for (int entry = EntryWidth; entry <= EntryBorder; ++entry) {
        SCOPED_TRACE(entry);
        for (const QChar c : QStringLiteral("0123456789.") + QChar(8))
            EXPECT_TRUE(ImageEntryKeyAccepted(entry, c));
        for (const QChar c : QStringLiteral("a- x"))
            EXPECT_FALSE(ImageEntryKeyAccepted(entry, c));
        // Among the numeric image entries, only width and height take "%".
        EXPECT_EQ(ImageEntryKeyAccepted(entry, u'%'), entry == EntryWidth || entry == EntryHeight);
    }
    // The source and alt boxes take any character.
    for (const QChar c : QStringLiteral("a%- /"))
        EXPECT_TRUE(ImageEntryKeyAccepted(EntrySource, c) && ImageEntryKeyAccepted(EntryAlt, c));
}

// Packs the seven entries in entry order: source, alt, width, height, hspace, vspace and border.
// Alignment defaults to "Default" and centering to off.
ImageInputs Image(QString source, QString alt, QString width, QString height, QString hspace, QString vspace,
                  QString border, QString align = "Default", bool centered = false)
{
    ImageInputs in;
    in.entries = {source, alt, width, height, hspace, vspace, border};
    in.alignment = align;
    in.centered = centered;
    return in;
}

// ImageMarkup always writes SRC quoted and untrimmed, even when empty. ALT is quoted, trimmed and
// left out when blank. ALIGN is left out for "Default". The numeric attributes follow in a fixed
// order, trimmed and left out when empty. When centered, the tag is wrapped in CENTER with a space
// either side.
TEST(ImageMarkup, AttributeOrderCheckOrderAndCentering)
{
    struct Case {
        const char* name;
        ImageInputs in;
        QString markup;
        // The first bad entry, in order from width to border; for example, "x" in width is
        // reported ahead of "y" in border. When it is set, markup is empty. -1 means the markup
        // was built. "50%" is refused for width here, although the width key filter lets "%"
        // through.
        int invalid;
    };
    const Case cases[] = {
        {"example", Image("logo.gif", "Our logo", "120", "", "", "", "0", "Left"),
         "<IMG SRC=" + q + "logo.gif" + q + " ALT=" + q + "Our logo" + q + " ALIGN=Left WIDTH=120 BORDER=0>", -1},
        {"sourceOnly", Image("a.gif", "", "", "", "", "", ""), "<IMG SRC=" + q + "a.gif" + q + ">", -1},
        {"emptySource_quotedEmpty", Image("", "", "", "", "", "", ""), "<IMG SRC=" + q + q + ">", -1},
        {"sourceNotTrimmed", Image(" a.gif ", "", "", "", "", "", ""), "<IMG SRC=" + q + " a.gif " + q + ">", -1},
        {"everyAttribute_fixedOrder", Image("a.gif", " alt ", "1", "2", "3", "4", "5", "Absmiddle"),
         "<IMG SRC=" + q + "a.gif" + q + " ALT=" + q + "alt" + q
             + " ALIGN=Absmiddle WIDTH=1 HEIGHT=2 HSPACE=3 VSPACE=4 BORDER=5>",
         -1},
        {"valuesTrimmed", Image("a.gif", "", " 80 ", "", "", "", ""), "<IMG SRC=" + q + "a.gif" + q + " WIDTH=80>", -1},
        {"blankAlt_noAttribute", Image("a.gif", "   ", "", "", "", "", ""), "<IMG SRC=" + q + "a.gif" + q + ">", -1},
        {"centered", Image("a.gif", "", "", "", "", "", "", "Right", true),
         "<CENTER> <IMG SRC=" + q + "a.gif" + q + " ALIGN=Right> </CENTER>", -1},
        {"percentWidth_refused", Image("a.gif", "", "50%", "", "", "", ""), "", EntryWidth},
        {"widthAndBorderBad_widthReported", Image("a.gif", "", "x", "", "", "", "y"), "", EntryWidth},
        {"heightBeforeHspace", Image("a.gif", "", "", "..", "x", "", ""), "", EntryHeight},
        {"borderLast", Image("a.gif", "", "1", "2", "3", "4", "1.2.3"), "", EntryBorder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ImageMarkupResult r = ImageMarkup(c.in);
        EXPECT_EQ(r.invalidEntry, c.invalid);
        EXPECT_EQ(r.markup, c.markup);
    }
}

// Index k of the six bullets maps to its own image file. BulletMarkup writes an IMG with spaces
// around each "=" and ALT "-", then one space, then the text unchanged, including line breaks and
// when empty.
TEST(BulletMarkup, FilesAndText)
{
    const QStringList files = {"blue.gif", "red.gif", "green.gif", "yellow.gif", "orange.gif", "purple.gif"};
    for (int k = 0; k < kBulletCount; ++k)
        EXPECT_EQ(BulletImageFile(k), files[k]);
    EXPECT_EQ(BulletMarkup(1, "Item one"), "<IMG SRC = " + q + "red.gif" + q + " ALT = " + q + "-" + q + "> Item one");
    EXPECT_EQ(BulletMarkup(0, ""), "<IMG SRC = " + q + "blue.gif" + q + " ALT = " + q + "-" + q + "> ");
    EXPECT_EQ(BulletMarkup(5, "a\r\nb"), "<IMG SRC = " + q + "purple.gif" + q + " ALT = " + q + "-" + q + "> a\r\nb");
}

// HypertextLinkMarkup trims the address and anchor, and adds "#" to the anchor unless it already
// has one. The visible text is kept as typed. An anchor alone gives an unquoted HREF with spaces
// around the text.
TEST(LinkMarkup, HypertextLink)
{
    struct Case {
        const char* name;
        QString address, anchor, visible;
        // Two distinct failures. std::nullopt is returned when the visible text is blank. An empty
        // QString is returned when both address and anchor are blank.
        std::optional<QString> markup;
    };
    const Case cases[] = {
        {"example", "page2.htm", "top", "Next", "<A HREF=" + q + "page2.htm#top" + q + ">Next</A>"},
        {"defaultAddress", "http://www", "", "Home", "<A HREF=" + q + "http://www" + q + ">Home</A>"},
        {"anchorAlreadyHashed", "p.htm", "#top", "x", "<A HREF=" + q + "p.htm#top" + q + ">x</A>"},
        {"anchorOnly_unquoted", "", "top", "Up", QStringLiteral("<A HREF= #top> Up </A>")},
        {"addressAndAnchorTrimmed", "  p.htm ", " top ", "x", "<A HREF=" + q + "p.htm#top" + q + ">x</A>"},
        {"visibleNotTrimmed", "p.htm", "", " x ", "<A HREF=" + q + "p.htm" + q + "> x </A>"},
        {"neither_noMarkup", " ", " ", "x", QString()},
        {"blankVisible_refused", "p.htm", "", "   ", std::nullopt},
        {"emptyVisible_refused", "p.htm", "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HypertextLinkMarkup(c.address, c.anchor, c.visible), c.markup);
    }
}

TEST(LinkMarkup, AnchorEmailSignatureCopyright)
{
    EXPECT_EQ(AnchorMarkup("top"), " <A NAME = " + q + "top" + q + "></A>");
    EXPECT_EQ(AnchorMarkup("  top "), " <A NAME = " + q + "top" + q + "></A>");
    EXPECT_EQ(AnchorMarkup("  "), "");

    EXPECT_EQ(EmailMarkup(" me@x.org "), " <A HREF = mailto:me@x.org>me@x.org</A>");
    EXPECT_EQ(EmailMarkup(""), "");

    // A fixed English locale makes the month abbreviations independent of the machine running the
    // test. SignatureDate writes day-month-year as two digits, abbreviation, two digits.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(SignatureDate(QDate(1998, 3, 1), english), "01-Mar-98");
    EXPECT_EQ(SignatureDate(QDate(1997, 4, 8), english), "08-Apr-97");
    EXPECT_EQ(SignatureDate(QDate(2005, 12, 31), english), "31-Dec-05");
    // The signature joins "Last Updated", the date, two spaces and the email link inside ADDRESS
    // lines, each ended by CRLF. A blank address gives nothing.
    EXPECT_EQ(SignatureMarkup(" me@x.org ", QDate(1998, 3, 1), english),
              "<Address>\r\nLast Updated 01-Mar-98  <A HREF = mailto:me@x.org>me@x.org</A>\r\n</Address>\r\n");
    EXPECT_EQ(SignatureMarkup(" ", QDate(1998, 3, 1), english), "");

    EXPECT_EQ(CopyrightMarkup("1997 Example Ltd."), "Copyright &copy; 1997 Example Ltd.");
    EXPECT_EQ(CopyrightMarkup(" 1997 "), "Copyright &copy;  1997 ");
    EXPECT_EQ(CopyrightMarkup("  "), "");
}

// FontSizeMarkup with the text "word". Insert wraps it in FONT SIZE, with italic outside bold.
// Invalid covers "3x", whose leading value is not zero but the whole entry is not a number. Every
// Nothing case has a leading value of 0: "0", "", "big" and "0x".
TEST(FontMarkup, SizeOutcomes)
{
    struct Case {
        const char* name;
        QString size;
        bool bold, italic;
        FontSizeResult::Outcome outcome;
        QString markup;
    };
    const Case cases[] = {
        {"bothChecks_italicOutside", "+2", true, true, FontSizeResult::Insert,
         "<FONT SIZE = +2> <I><B>word</B></I> </FONT>"},
        {"boldAlone", "+1", true, false, FontSizeResult::Insert, "<FONT SIZE = +1> <B>word</B> </FONT>"},
        {"plain", "-3", false, false, FontSizeResult::Insert, "<FONT SIZE = -3> word </FONT>"},
        {"typedSeven", "7", false, false, FontSizeResult::Insert, "<FONT SIZE = 7> word </FONT>"},
        {"trailingLetter_invalid", "3x", false, false, FontSizeResult::Invalid, ""},
        {"zero_nothing", "0", false, false, FontSizeResult::Nothing, ""},
        {"empty_nothing", "", true, true, FontSizeResult::Nothing, ""},
        {"letters_nothing", "big", false, false, FontSizeResult::Nothing, ""},
        {"zeroWithTail_nothing", "0x", false, false, FontSizeResult::Nothing, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "word" stands for the selected text that the markup wraps.
        const FontSizeResult r = FontSizeMarkup(c.size, c.bold, c.italic, "word");
        EXPECT_EQ(r.outcome, c.outcome);
        EXPECT_EQ(r.markup, c.markup);
    }
}

TEST(FontMarkup, ColorAndSpecialCharacters)
{
    // The colour is trimmed and given a "#". Empty input still produces a FONT tag, with just "#".
    EXPECT_EQ(FontColorMarkup(" FF0000 ", "Warning"), "<FONT COLOR=" + q + "#FF0000" + q + ">Warning</FONT>");
    EXPECT_EQ(FontColorMarkup("", ""), "<FONT COLOR=" + q + "#" + q + "></FONT>");

    // A list item index maps to a character code. The shown item is two spaces and the character,
    // with a double quote shown as two single quotes. The markup is the numeric reference with a
    // space either side.
    struct Case {
        int item;
        int code;
        QString shown;
        QString markup;
    };
    const Case cases[] = {
        {0, 60, "  <", " &#60; "},
        {1, 62, "  >", " &#62; "},
        {2, 38, "  &", " &#38; "},
        {3, 34, "  ''", " &#34; "},
        {4, 161, QStringLiteral("  \u00a1"), " &#161; "},
        {12, 169, QStringLiteral("  \u00a9"), " &#169; "},
        {98, 255, QStringLiteral("  \u00ff"), " &#255; "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(SpecialCharacterCode(c.item), c.code);
        EXPECT_EQ(SpecialCharacterItem(c.item), c.shown);
        EXPECT_EQ(SpecialCharacterMarkup(c.code), c.markup);
    }
    // Indexes outside 0 to kSpecialCharacterCount - 1 give -1.
    EXPECT_EQ(SpecialCharacterCode(-1), -1);
    EXPECT_EQ(SpecialCharacterCode(kSpecialCharacterCount), -1);
}

// ColorValue keeps red in its low byte and blue in its high byte, so the triplet reverses the byte
// order. For example, 0x010203 becomes "030201", and red, 0x0000FF, is padded to six digits before
// the swap, giving "FF0000". HexTripletToColor takes exactly six hex digits in either case, with
// no "#", and otherwise gives std::nullopt.
TEST(HexTriplet, BothWays)
{
    struct Case {
        const char* name;
        ColorValue color;
        QString triplet;
    };
    const Case cases[] = {
        {"pureRed_paddedBeforeSwap", 0x0000FF, "FF0000"},
        {"pureGreen", 0x00FF00, "00FF00"},
        {"pureBlue", 0xFF0000, "0000FF"},
        {"midGrey", 0x808080, "808080"},
        {"orange", 0x0080FF, "FF8000"},
        {"black", 0x000000, "000000"},
        {"white", 0xFFFFFF, "FFFFFF"},
        {"smallBlue", 0x010203, "030201"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColorToHexTriplet(c.color), c.triplet);
        EXPECT_EQ(HexTripletToColor(c.triplet), c.color);
    }
    // The top byte, 0xFF, is dropped, and the rest converts as pure red.
    EXPECT_EQ(ColorToHexTriplet(0xFF0000FFu), "FF0000") << "only the low 24 bits count";
    EXPECT_EQ(HexTripletToColor("ff8000"), ColorValue(0x0080FF)) << "lower case reads too";
    EXPECT_EQ(HexTripletToColor("FFFFF"), std::nullopt) << "five digits: no preview";
    EXPECT_EQ(HexTripletToColor("FFFFFFF"), std::nullopt);
    EXPECT_EQ(HexTripletToColor("GG0000"), std::nullopt) << "not hexadecimal: no preview";
    EXPECT_EQ(HexTripletToColor("#FFFFF"), std::nullopt);
}

// BrowseForFileName opens one file dialog through the services with the given filter and pattern,
// starting in the remembered folder. It returns the picked name without its folder, keeping its
// case. It updates the folder from the picked path: "/" for a file at the root, and unchanged when
// the path has no folder part.
TEST(BrowseForFileName, NameKeepsItsCaseFolderRemembered)
{
    struct Case {
        const char* name;
        QString picked;
        QString folderBefore;
        QString box;
        QString folderAfter;
    };
    const Case cases[] = {
        {"caseKept", "/web/Images/Logo.GIF", "", "Logo.GIF", "/web/Images"},
        {"rootFile_slashFolder", "/Page.htm", "/old", "Page.htm", "/"},
        {"bareName_folderKept", "page.htm", "/old", "page.htm", "/old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fake for each case, so fileDialogs() holds only this case's request.
        FakeServices fake;
        fake.answerOpenFile(c.picked);
        QString folder = c.folderBefore;
        EXPECT_EQ(BrowseForFileName(fake, kImageFileFilter, kImageFilePattern, folder), c.box);
        EXPECT_EQ(folder, c.folderAfter);
        ASSERT_EQ(fake.fileDialogs().size(), 1);
        const FileDialogRequest& r = fake.fileDialogs()[0].request;
        EXPECT_EQ(r.filter, "GIF(*.gif)|*.gif|JPEG(*.jpg)|*.jpg");
        EXPECT_EQ(r.fileName, "*.gif;*.jpg");
        EXPECT_EQ(r.initialFolder, c.folderBefore);
    }
    FakeServices fake;
    // A cancelled dialog gives std::nullopt and leaves the remembered folder as it was.
    fake.cancelNextFileDialog();
    QString folder = "/kept";
    EXPECT_EQ(BrowseForFileName(fake, kLinkFileFilter, kLinkFilePattern, folder), std::nullopt);
    EXPECT_EQ(folder, "/kept");
    // The link pattern asks for every file.
    EXPECT_EQ(fake.fileDialogs()[0].request.fileName, "*.*");
}

// ReadSettings takes three values from the "Defaults" group. Both example values are trimmed and
// fall back to their defaults when missing or blank. The signature address falls back to
// "webmaster@" only when missing, and a stored empty value stays empty.
TEST(LinkDialogSettings, ExamplesAndSignatureStartFromTheStore)
{
    {
        FakeServices fake;
        ProgramValues v;
        ReadSettings(fake, v);
        EXPECT_EQ(v.exampleWebAddress, kDefaultExampleWebAddress);
        EXPECT_EQ(v.exampleEmail, kDefaultExampleEmail);
        EXPECT_EQ(v.signatureAddress, "webmaster@");
    }
    {
        FakeServices fake;
        // The spaces around the stored web address test the trimming, shown by the expected value
        // without them.
        fake.setStoredSetting("Defaults", "ExampleWebAddress", " http://www.acme.com/ ");
        fake.setStoredSetting("Defaults", "ExampleEmail", "info@acme.com");
        fake.setStoredSetting("Defaults", "SignatureAddress", "jo@");
        ProgramValues v;
        ReadSettings(fake, v);
        EXPECT_EQ(v.exampleWebAddress, "http://www.acme.com/");
        EXPECT_EQ(v.exampleEmail, "info@acme.com");
        EXPECT_EQ(v.signatureAddress, "jo@");
    }
    {
        // A blank example would read "for example: ."; a blank start address is the user's choice.
        FakeServices fake;
        fake.setStoredSetting("Defaults", "ExampleWebAddress", "  ");
        fake.setStoredSetting("Defaults", "ExampleEmail", "");
        fake.setStoredSetting("Defaults", "SignatureAddress", "");
        ProgramValues v;
        ReadSettings(fake, v);
        EXPECT_EQ(v.exampleWebAddress, kDefaultExampleWebAddress);
        EXPECT_EQ(v.exampleEmail, kDefaultExampleEmail);
        EXPECT_EQ(v.signatureAddress, "");
    }
}

} // namespace
} // namespace corvel
