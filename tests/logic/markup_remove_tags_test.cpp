// Remove Tags: what is cut out, the "<!" refusal, the limit of 999 removals.
#include "document/text_buffer.h"
#include "markup/tag_remover.h"
#include "support/fake_services.h"

#include "markup_test_text.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

using markup_test::Crlf;

// Builds n tags, each behind an "a" and numbered from 0, then a final "z"; Tags(2) is "a<0>a<1>z",
// so n letters a and n tags.
QString Tags(int n)
{
    QString s;
    for (int i = 0; i < n; ++i)
        s += QStringLiteral("a<%1>").arg(i);
    return s + u'z';
}

// A tag runs from a '<' to the first '>' after it, whatever lies between, line breaks included; a
// '<' with no later '>' and any '>' outside a tag stay, as do text, spaces and line breaks between
// tags.
TEST(RemoveTags, StretchesFromLessThanToNextGreaterThan)
{
    struct Case {
        const char* name;
        QString text;
        const char* result;
        int removed;
    };
    const Case cases[] = {
        {"boldAndItalic", "<B>bold</B> and <I>italic</I>", "bold and italic", 4},
        {"lessThanWithoutGreater_unchanged", "a < b", "a < b", 0},
        {"secondGreaterThan_stays", "x <y> z>", "x  z>", 1},
        {"greaterThanFirst_stays", "a > b <c>d", "a > b d", 1},
        {"notATag_removedAnyway", "1 <3 and 4> 5", "1  5", 1},
        {"nestedLessThan_toFirstGreater", "a<b<c>d>e", "ad>e", 1},
        {"unclosedAfterTags_restStays", "<B>x</B> y <z", "x y <z", 2},
        {"lineBreaksAndSpaces_kept", Crlf("<P>|  a  |</P>"), "|  a  |", 2},
        {"characterReferences_untouched", "&amp;<B>&lt;</B>", "&amp;&lt;", 2},
        {"tagAcrossLines_removed", Crlf("a<A|HREF=x>b"), "ab", 1},
        {"noTags", "plain", "plain", 0},
        {"onlyTags", "<a><b></c>", "", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TagRemoval r = StripTags(c.text);
        EXPECT_TEXT(r.text, Crlf(c.result));
        EXPECT_EQ(r.removed, c.removed);
        EXPECT_FALSE(r.limitReached);
    }
}

// At most 999 tags are removed, and limitReached is set once the count reaches 999, so exactly 999
// tags already set it though none are left.
TEST(RemoveTags, LimitOf999Removals)
{
    struct Case {
        const char* name;
        int tags;
        int removed;
        bool limit;
        int tagsLeft;
    };
    const Case cases[] = {
        {"tags998_allGoNoMessage", 998, 998, false, 0},
        {"tags999_allGoWithMessage", 999, 999, true, 0},
        {"tags1000_lastOneStays", 1000, 999, true, 1},
        {"tags1500_501Stay", 1500, 999, true, 501},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TagRemoval r = StripTags(Tags(c.tags));
        EXPECT_EQ(r.removed, c.removed);
        EXPECT_EQ(r.limitReached, c.limit);
        EXPECT_EQ(r.text.count(u'<'), c.tagsLeft);
        EXPECT_EQ(r.text.count(u'a'), c.tags); // the text between the tags is all kept
        // Past the limit the last tags stay: for 1000 tags the text ends "a<999>z", for 1500 it
        // ends "a<1499>z".
        EXPECT_TRUE(r.text.endsWith(c.tagsLeft ? QStringLiteral("a<%1>z").arg(c.tags - 1) : QStringLiteral("az")));
    }
}

// RemoveTags first needs a selection, then refuses a selection with "<!" anywhere in it and
// changes nothing; otherwise it writes the stripped text back even when nothing changed. Over the
// limit the too-large message comes first and the partly stripped text still replaces the
// selection.
TEST(RemoveTags, CommandOnDocument)
{
    struct Case {
        const char* name;
        QString selection;
        QString result;       // the document afterwards
        QStringList messages; // text|style|title
        RemoveTagsOutcome outcome;
    };
    const QString gate = "Please select (highlight) the text first.|48|Corvel";
    const QString refusal =
        "For system security reasons, Corvel does not remove tags if the text includs 'comments'.|48|Remove Tags";
    const QString tooLarge = "Selected text is too large.|0|Corvel Win95 ";
    const Case cases[] = {
        {"stripped", "<B>bold</B>", "[bold]", {}, RemoveTagsOutcome::Replaced},
        {"noTags_writtenBackStillReplaced", "a < b", "[a < b]", {}, RemoveTagsOutcome::Replaced},
        {"nothingSelected_gate", "", "[]", {gate}, RemoveTagsOutcome::NotRun},
        {"comment_refused", "<B>x</B><!-- note -->", "[<B>x</B><!-- note -->]", {refusal}, RemoveTagsOutcome::NotRun},
        {"doctype_refused", "<!DOCTYPE HTML><P>", "[<!DOCTYPE HTML><P>]", {refusal}, RemoveTagsOutcome::NotRun},
        {"lessThanBang_anywhere_refused", "a <! b", "[a <! b]", {refusal}, RemoveTagsOutcome::NotRun},
        {"tags1000_messageThenPartlyStripped",
         Tags(1000),
         "[" + StripTags(Tags(1000)).text + "]",
         {tooLarge},
         RemoveTagsOutcome::Replaced},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        // Scripts one OK answer for each message the case expects to show.
        for (qsizetype i = 0; i < c.messages.size(); ++i)
            fake.answerMessage(IdOk);
        // The brackets around the selection show that nothing outside it is touched.
        TextBuffer doc("[" + c.selection + "]");
        doc.setSelStart(1);
        doc.setSelLength(int(c.selection.size()));
        EXPECT_EQ(RemoveTags(fake, &doc), c.outcome);
        EXPECT_TEXT(doc.text(), c.result);
        QStringList shown;
        for (const FakeServices::Message& m : fake.messages())
            shown << m.text + u'|' + QString::number(m.style) + u'|' + m.title;
        EXPECT_EQ(shown, c.messages);
        if (c.outcome == RemoveTagsOutcome::Replaced) {
            // After a replacement the caret sits right after the new text, just before the closing
            // bracket, with nothing selected.
            EXPECT_EQ(doc.selStart(), doc.length() - 1);
            EXPECT_EQ(doc.selLength(), 0);
        } else {
            EXPECT_EQ(doc.selLength(), c.selection.size()); // selection left as it was
        }
    }

    FakeServices noDocument;
    noDocument.answerMessage(IdOk);
    // Without a document the command shows one message and returns NotRun.
    EXPECT_EQ(RemoveTags(noDocument, nullptr), RemoveTagsOutcome::NotRun);
    EXPECT_EQ(noDocument.messages().size(), 1);
}

} // namespace
} // namespace corvel
