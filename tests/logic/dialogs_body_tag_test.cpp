// Finding, reading and rewriting the BODY tag, over tables of tags.
#include "dialogs/body_tag.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

// Holds one double-quote character, so expected tags can be joined from pieces without escaping
// every quote.
const QString q = QStringLiteral("\"");

// FindBodyTag takes either a QStringView or a QByteArrayView and returns a BodyTagSpan with a
// status and two positions. The match ignores case and needs the "<" before BODY. The first BODY
// tag wins, even when other tags come before it.
TEST(FindBodyTag, LocatesTheFirstTagInEitherUnits)
{
    struct Case {
        const char* name;
        QString text;
        BodyTagSpan::Status status;
        // start is the index of the "<". end is the index just past the ">". For example, in
        // "plain", "<HTML>\r\n" is 8 units long and "<BODY>" is 6, which gives 8 and 14. Missing
        // sets both to -1. Unclosed keeps start and sets end to -1.
        qsizetype start; // UTF-16 units
        qsizetype end;
    };
    // 394 filler characters. "<BODY " (6) + 394 + ">" makes 401 characters, the longest tag still
    // Found. The "402_tooLong" case adds one "x" and gets TooLong, but it still reports where the
    // tag starts and ends.
    const QString pad400 = QString(400 - 6, u'x');
    const Case cases[] = {
        {"plain", "<HTML>\r\n<BODY>\r\nx", BodyTagSpan::Found, 8, 14},
        {"anyCase", "<html><BoDy bgcolor=x>", BodyTagSpan::Found, 6, 22},
        {"firstOfTwo", "<body a><BODY b>", BodyTagSpan::Found, 0, 8},
        {"otherTagsFirst", "<B>bold</B><BR><BODY>", BodyTagSpan::Found, 15, 21},
        {"none", "<HTML><HEAD></HEAD></HTML>", BodyTagSpan::Missing, -1, -1},
        {"empty", "", BodyTagSpan::Missing, -1, -1},
        {"bodyWithoutBracket", "BODY>", BodyTagSpan::Missing, -1, -1},
        {"unclosed", "x<BODY bgcolor=", BodyTagSpan::Unclosed, 1, -1},
        {"atTheVeryEnd_unclosed", "x<BODY", BodyTagSpan::Unclosed, 1, -1},
        {"exactly401_accepted", "<BODY " + pad400 + ">", BodyTagSpan::Found, 0, 401},
        {"402_tooLong", "<BODY x" + pad400 + ">", BodyTagSpan::TooLong, 0, 402},
        {"nonAsciiBefore_countsUtf16", QStringLiteral("caf\u00e9 \u65e5 \U0001F600 <BODY>"), BodyTagSpan::Found, 10,
         16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The UTF-16 overload, whose positions count code units: the non-ASCII case reaches 10
        // because the emoji takes two units.
        const BodyTagSpan s = FindBodyTag(QStringView(c.text));
        EXPECT_EQ(s.status, c.status);
        EXPECT_EQ(s.start, c.start);
        EXPECT_EQ(s.end, c.end);

        // The same search on UTF-8 bytes gives byte positions of the same places.
        const QByteArray utf8 = c.text.toUtf8();
        // The byte overload gets the same text encoded as UTF-8, so each case checks that both
        // overloads agree on the status.
        const BodyTagSpan b = FindBodyTag(QByteArrayView(utf8));
        EXPECT_EQ(b.status, c.status);
        // The expected byte position is the UTF-8 length of the text before the UTF-16 position.
        // For example, the non-ASCII case's start of 10 units becomes 15 bytes: "é" takes 2 bytes,
        // the CJK character 3 and the emoji 4. A -1 stays -1.
        EXPECT_EQ(b.start, c.start < 0 ? -1 : c.text.left(c.start).toUtf8().size());
        EXPECT_EQ(b.end, c.end < 0 ? -1 : c.text.left(c.end).toUtf8().size());
    }
}

// On bytes, the 401 limit still counts UTF-16 units, not bytes. A tag of two-byte characters
// passes at 401 units and fails at 402, and a character outside the BMP counts as two units in
// both overloads.
TEST(FindBodyTag, LengthLimitCountsCharactersNotBytes)
{
    // 399 two-byte characters: 401 characters with the brackets, 805 bytes.
    const QString wide = "<BODY" + QString(395, QChar(0xe9)) + ">";
    // Checks the arithmetic the test depends on: 5 for "<BODY" + 395 + 1 for ">" = 401 units.
    ASSERT_EQ(wide.size(), 401);
    EXPECT_EQ(FindBodyTag(QByteArrayView(wide.toUtf8())).status, BodyTagSpan::Found);
    const QString wider = "<BODY" + QString(396, QChar(0xe9)) + ">";
    EXPECT_EQ(FindBodyTag(QByteArrayView(wider.toUtf8())).status, BodyTagSpan::TooLong);
    // Characters outside the BMP count two.
    QString pairs = "<BODY";
    // Each emoji adds two units. 197 of them reach only 399, so 198 are appended, making 401, and
    // the ">" brings the total to 402.
    while (pairs.size() < 400)
        pairs += QStringLiteral("\U0001F600");
    pairs += ">"; // 402 units
    EXPECT_EQ(FindBodyTag(QStringView(pairs)).status, BodyTagSpan::TooLong);
    EXPECT_EQ(FindBodyTag(QByteArrayView(pairs.toUtf8())).status, BodyTagSpan::TooLong);
    // Removes the last surrogate pair, at indices 399 and 400. That leaves 400 units, with ">"
    // still the last character.
    pairs.remove(pairs.size() - 3, 2); // 400 units
    // Found even though the UTF-8 form is 5 + 197 × 4 + 1 = 794 bytes, far past 401.
    EXPECT_EQ(FindBodyTag(QByteArrayView(pairs.toUtf8())).status, BodyTagSpan::Found);
}

// Builds the six boxes in row order: background colour, text, link, active link, visited link and
// background image. This is the same order as BGCOLOR, TEXT, LINK, ALINK, VLINK and BACKGROUND in
// the "allSix" case.
BodyValues Values(QString bg, QString text, QString link, QString alink, QString vlink, QString image)
{
    return {bg, text, link, alink, vlink, image};
}

// ReadBodyAttributes matches whole attribute names in any case, and only where an attribute can
// stand, never inside another value. Colours lose a leading "#" and are upper-cased. The image
// path keeps its case but loses leading spaces. Quoted values may use double or single quotes. An
// unquoted value ends at a space or ">", and an unclosed quote stops at the tag's end. A name with
// no value reads as empty.
TEST(ReadBodyAttributes, EachRowWithItsKey)
{
    struct Case {
        const char* name;
        QString tag;
        BodyValues values;
    };
    const Case cases[] = {
        {"lowerCaseTag", "<body bgcolor=" + q + "#ffffff" + q + ">", Values("FFFFFF", "", "", "", "", "")},
        {"allSix",
         "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#800080\" "
         "BACKGROUND=\"back.gif\">",
         Values("FFFFFF", "000000", "0000FF", "FF0000", "800080", "back.gif")},
        {"linkNotTakenFromAlinkOrVlink", "<BODY ALINK=\"#111111\" VLINK=\"#222222\">",
         Values("", "", "", "111111", "222222", "")},
        {"noHash_losesFirstDigit", "<BODY BGCOLOR=\"ffffff\">", Values("FFFFF", "", "", "", "", "")},
        {"spacesAroundEquals", "<BODY TEXT = \"#00ff00\">", Values("", "00FF00", "", "", "", "")},
        {"imageKeepsItsCase", "<BODY BACKGROUND=\"Images/Back.GIF\">", Values("", "", "", "", "", "Images/Back.GIF")},
        {"imageLeadingSpacesDropped", "<BODY BACKGROUND=\"  a.gif\">", Values("", "", "", "", "", "a.gif")},
        {"breakBeforeAttribute", "<BODY\r\nTEXT=\"#000000\"\r\nLINK=\"#0000FF\">",
         Values("", "000000", "0000FF", "", "", "")},
        {"unquotedLast_noBracketInBox", "<BODY BGCOLOR=#ffffff>", Values("FFFFFF", "", "", "", "", "")},
        {"unquotedThenQuoted", "<BODY BGCOLOR=#ffffff TEXT=\"#000000\">", Values("FFFFFF", "000000", "", "", "", "")},
        {"unquotedImage", "<BODY BACKGROUND=back.gif TEXT=\"#000000\">", Values("", "000000", "", "", "", "back.gif")},
        {"emptyQuotes_empty", "<BODY BGCOLOR=\"\" TEXT=\"#000000\">", Values("", "000000", "", "", "", "")},
        {"unclosedQuote_stopsAtTagEnd", "<BODY BGCOLOR=\"#ffffff>", Values("FFFFFF", "", "", "", "", "")},
        {"nameWithoutValue_empty", "<BODY BACKGROUND TEXT=\"#000000\">", Values("", "000000", "", "", "", "")},
        {"longerNameIsNotTheKey", "<BODY TEXTURE=\"x\" LINKS=\"y\">", Values("", "", "", "", "", "")},
        {"nameInsideImagePath_notTheAttribute", "<BODY BACKGROUND=\"img/alink/bg.gif\" ALINK=\"#FF0000\">",
         Values("", "", "", "FF0000", "", "img/alink/bg.gif")},
        {"nameInsideOtherValue_notTheAttribute", "<BODY onload=\"bgcolor=1\" BGCOLOR=\"#00ff00\">",
         Values("00FF00", "", "", "", "", "")},
        {"singleQuotedValues", "<BODY BGCOLOR='#ffffff' BACKGROUND='my text/bg.gif'>",
         Values("FFFFFF", "", "", "", "", "my text/bg.gif")},
        {"noSpaceAfterQuotedValue", "<BODY TEXT=\"#000000\"LINK=\"#0000FF\">",
         Values("", "000000", "0000FF", "", "", "")},
        {"bare", "<BODY>", Values("", "", "", "", "", "")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BodyValues v = ReadBodyAttributes(c.tag);
        // Every row is compared on its own, so a failure names the row index rather than the whole
        // set.
        for (int r = 0; r < kBodyRowCount; ++r)
            EXPECT_EQ(v[size_t(r)], c.values[size_t(r)]) << "row " << r;
    }
}

// RewriteBodyTag replaces an attribute where it stands and removes it when its box is empty. New
// attributes go right after "BODY", in the fixed order and ahead of any kept attributes, as
// "newBeforeKept" and "longerNameNotReplaced" show. Colours get a "#", runs of spaces shrink to
// one, box values are trimmed and the tag name comes out upper-case.
TEST(RewriteBodyTag, WritesSixAttributesInFixedOrder)
{
    struct Case {
        const char* name;
        QString tag;
        BodyValues boxes;
        QString expected;
    };
    // Six empty boxes, which remove all six attributes.
    const BodyValues none = Values("", "", "", "", "", "");
    const Case cases[] = {
        {"example_allNew", "<BODY>", Values("FFFFFF", "000000", "0000FF", "FF0000", "800080", "back.gif"),
         "<BODY BGCOLOR=" + q + "#FFFFFF" + q + " TEXT=" + q + "#000000" + q + " LINK=" + q + "#0000FF" + q + " ALINK="
             + q + "#FF0000" + q + " VLINK=" + q + "#800080" + q + " BACKGROUND=" + q + "back.gif" + q + ">"},
        {"allCleared_bareTag", "<BODY BGCOLOR=\"#FFFFFF\">", none, "<BODY>"},
        {"allClearedLowerCase_becomesUpper", "<body bgcolor=\"#FFFFFF\">", none, "<BODY>"},
        {"textRewrittenInPlace_othersStay", "<BODY TEXT=\"#111111\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\">",
         Values("FFFFFF", "222222", "0000FF", "", "", ""),
         "<BODY TEXT=\"#222222\" BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\">"},
        {"newBeforeKept", "<BODY LINK=\"#0000FF\" onload=\"go()\">", Values("FFFFFF", "", "0000FF", "", "", ""),
         "<BODY BGCOLOR=\"#FFFFFF\" LINK=\"#0000FF\" onload=\"go()\">"},
        {"linkKeyDoesNotHitAlink", "<BODY ALINK=\"#FF0000\" VLINK=\"#800080\">",
         Values("", "", "0000FF", "FF0000", "800080", ""),
         "<BODY LINK=\"#0000FF\" ALINK=\"#FF0000\" VLINK=\"#800080\">"},
        {"doubleSpaceInValueReduced", "<BODY onload=\"a  b\">", none, "<BODY onload=\"a b\">"},
        {"manySpacesReduced", "<BODY     >", none, "<BODY>"},
        {"valueTrimmed", "<BODY>", Values(" FFFFFF ", "", "", "", "", " a.gif "),
         "<BODY BGCOLOR=\"#FFFFFF\" BACKGROUND=\"a.gif\">"},
        // The box of a colour written without "#" shows five digits; left so,
        // the attribute stays as written; changed, it is written as typed.
        {"noHashUntouched_keptAsWritten", "<BODY BGCOLOR=\"ffffff\">", Values("FFFFF", "", "", "", "", ""),
         "<BODY BGCOLOR=\"ffffff\">"},
        {"noHashChanged_writtenAsTyped", "<BODY BGCOLOR=\"ffffff\">", Values("FFFFF0", "", "", "", "", ""),
         "<BODY BGCOLOR=\"#FFFFF0\">"},
        // A name inside another attribute's value is no attribute: nothing is
        // removed from the value, the real attribute is the one replaced.
        {"textInsideImagePath_valueKept", "<BODY BACKGROUND=\"my text/bg.gif\">",
         Values("000000", "", "", "", "", "my text/bg.gif"),
         "<BODY BGCOLOR=\"#000000\" BACKGROUND=\"my text/bg.gif\">"},
        {"alinkInsideImagePath_realOneReplaced", "<BODY BACKGROUND=\"img/alink/bg.gif\" ALINK=\"#FF0000\">",
         Values("", "", "", "00FF00", "", "img/alink/bg.gif"),
         "<BODY BACKGROUND=\"img/alink/bg.gif\" ALINK=\"#00FF00\">"},
        {"singleQuotedValueReplacedWhole", "<BODY BGCOLOR='#ffffff' TEXT=\"#000000\">",
         Values("000000", "000000", "", "", "", ""), "<BODY BGCOLOR=\"#000000\" TEXT=\"#000000\">"},
        {"restOfDocumentUntouched", "<BODY>\r\n<P>  two  </P>", Values("000000", "", "", "", "", ""),
         "<BODY BGCOLOR=\"#000000\">\r\n<P>  two  </P>"},
        {"keyMatchesAnyCase", "<BODY bgColor=\"#000000\">", Values("FFFFFF", "", "", "", "", ""),
         "<BODY BGCOLOR=\"#FFFFFF\">"},
        {"breakBeforeAttribute_replacedNotDoubled", "<BODY\r\nTEXT=\"#000000\">", Values("", "FFFFFF", "", "", "", ""),
         "<BODY\r\n TEXT=\"#FFFFFF\">"},
        // A value without quotes: only the value goes, never the tag's end or what follows.
        {"unquotedLast_stopsAtBracket", "<BODY BGCOLOR=#ffffff>\r\n<P class=\"x\">y</P>",
         Values("000000", "", "", "", "", ""), "<BODY BGCOLOR=\"#000000\">\r\n<P class=\"x\">y</P>"},
        {"unquotedThenQuoted_secondKept", "<BODY BGCOLOR=#ffffff TEXT=\"#000000\">",
         Values("111111", "000000", "", "", "", ""), "<BODY BGCOLOR=\"#111111\" TEXT=\"#000000\">"},
        {"unquotedCleared", "<BODY BGCOLOR=white TEXT=\"#000000\">", Values("", "000000", "", "", "", ""),
         "<BODY TEXT=\"#000000\">"},
        {"unclosedQuote_stopsAtBracket", "<BODY BGCOLOR=\"#ffffff>\r\n<P>\"x\"</P>",
         Values("000000", "", "", "", "", ""), "<BODY BGCOLOR=\"#000000\">\r\n<P>\"x\"</P>"},
        {"nameWithoutValue_nameReplaced", "<BODY BACKGROUND TEXT=\"#000000\">",
         Values("", "000000", "", "", "", "b.gif"), "<BODY BACKGROUND=\"b.gif\" TEXT=\"#000000\">"},
        {"longerNameNotReplaced", "<BODY TEXTURE=\"x\">", Values("", "000000", "", "", "", ""),
         "<BODY TEXT=\"#000000\" TEXTURE=\"x\">"},
    };
    // Only the tag itself, up to its first ">", is passed in. Whatever follows it in the case text
    // is appended afterwards, so the expected strings can show that the rewrite never reaches past
    // the tag.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rewrite sees the tag only; what follows its ">" comes back as it was.
        const qsizetype end = c.tag.indexOf(u'>') + 1;
        EXPECT_EQ(RewriteBodyTag(QStringView(c.tag).left(end), c.boxes) + c.tag.mid(end), c.expected);
    }
}

// Round trip: boxes read from a tag already in the written form produce exactly that tag again.
TEST(RewriteBodyTag, ReadThenWriteKeepsAWrittenTag)
{
    const QString tag = "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\" ALINK=\"#FF0000\" "
                        "VLINK=\"#800080\" BACKGROUND=\"Back.gif\">";
    EXPECT_EQ(RewriteBodyTag(tag, ReadBodyAttributes(tag)), tag);
}

// OK without touching a box gives back the tag as it was, however its
// attributes are written.
TEST(RewriteBodyTag, OkWithoutChangesGivesTheTagBack)
{
    // Each of these tags uses some spelling the writer would not produce: lower case, no quotes,
    // single quotes, colours without "#", spaces around "=", or names hidden inside a path. Boxes
    // read from them and left untouched still give the text back unchanged.
    const struct {
        const char* name;
        QString tag;
    } cases[] = {
        {"alinkInsideImagePath", "<BODY BACKGROUND=\"img/alink/bg.gif\" ALINK=\"#FF0000\">"},
        {"textInsideImagePath", "<BODY BACKGROUND=\"my text/bg.gif\" TEXT=\"#000000\">"},
        {"colourWithoutHash", "<BODY BGCOLOR=\"FFFFFF\" LINK=\"0000ff\">"},
        {"unquotedLowerCase", "<body bgcolor=#ffffff text=black>"},
        {"singleQuoted", "<BODY BGCOLOR='#FFFFFF' BACKGROUND='a b.gif'>"},
        {"spacesAroundEquals", "<BODY TEXT = \"#00ff00\" VLINK=\"#800080\">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RewriteBodyTag(c.tag, ReadBodyAttributes(c.tag)), c.tag);
    }
}

// The third argument, EmptyBoxes::KeepAttribute, makes empty boxes leave their attributes alone
// instead of removing them. Filled boxes still insert (BGCOLOR in the first call) or replace (TEXT
// in the second).
TEST(RewriteBodyTag, UnreadTagKeepsWhatTheBoxesDoNotSay)
{
    // A tag too long to read leaves its boxes empty: writing must not take
    // away attributes the user never saw.
    const QString tag = "<BODY TEXT=\"#000000\" LINK=\"#0000FF\">";
    EXPECT_EQ(RewriteBodyTag(tag, Values("FFFFFF", "", "", "", "", ""), EmptyBoxes::KeepAttribute),
              "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\">");
    EXPECT_EQ(RewriteBodyTag(tag, Values("", "111111", "", "", "", ""), EmptyBoxes::KeepAttribute),
              "<BODY TEXT=\"#111111\" LINK=\"#0000FF\">");
}

TEST(RewriteBodyTag, ValueHoldingBracketDoesNotCutTheTagShort)
{
    // A ">" typed into a box does not end the tag for the attributes written
    // after it: BGCOLOR is still found and replaced, not written twice.
    const QString tag = "<BODY BGCOLOR=\"#FFFFFF\">";
    // The new BACKGROUND is inserted right after "BODY", ahead of the existing BGCOLOR, which is
    // replaced in place. The ">" inside the inserted value does not stop the later search for
    // BGCOLOR.
    EXPECT_EQ(RewriteBodyTag(tag, Values("000000", "", "", "", "", "a>b.gif")),
              "<BODY BACKGROUND=\"a>b.gif\" BGCOLOR=\"#000000\">");
}

} // namespace
} // namespace corvel
