// The search of the Search and Text Replace windows: finding with and without
// case, over UTF-16 text and over a control's UTF-8 bytes (both must agree),
// and the windows' rules for where a search starts and what it selects.

#include "document/text_buffer.h"
#include "markup/text_search.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include <iterator>
#include <vector>

// Case tables laid out by hand.
// clang-format off
namespace corvel {
namespace {

// CS and CI shorten the Qt case flags so that every table row fits on one line.
constexpr auto CS = Qt::CaseSensitive;
constexpr auto CI = Qt::CaseInsensitive;

// --- Finding ----------------------------------------------------------------

struct FindCase {
    // The name becomes the gtest parameter name through the generator in INSTANTIATE_TEST_SUITE_P,
    // so it must be unique in the table and made only of letters, digits and underscores.
    const char* name;
    QString text;
    QString needle;
    // A UTF-16 index where the search begins; an occurrence starting exactly there counts, as
    // occurrenceAtFrom_found shows with 3 in "abcabc".
    qsizetype from;
    Qt::CaseSensitivity cs;
    // The UTF-16 index of the first match at or after from, or -1; the UTF-8 search must return
    // this same UTF-16 index, not a byte offset.
    qsizetype expected;
};

// gtest calls PrintTo when it prints a parameter, so failure output shows only the case name
// instead of the QString fields.
void PrintTo(const FindCase& c, std::ostream* os)
{
    *os << c.name;
}

class Find : public ::testing::TestWithParam<FindCase> {};

TEST_P(Find, Utf16AndUtf8Agree)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(FindText(c.text, c.needle, c.from, c.cs), c.expected) << "UTF-16";
    // The bytes come from the same text and the needle and from stay as they are, so any
    // difference in case folding or in mapping byte positions back to UTF-16 indexes shows up as a
    // mismatch with expected.
    const QByteArray bytes = c.text.toUtf8();
    EXPECT_EQ(FindTextUtf8(bytes, c.needle, c.from, c.cs), c.expected) << "UTF-8";
}

// Worked rows: in "a\r\nb\r\nb" the indices run a=0, CR=1, LF=2, b=3, CR=4, LF=5, b=6, so from 4
// finds 6; each U+1F600 takes two UTF-16 units, so in the surrogate rows the second x is at 5, and
// a start of 1 on the low half moves on to the x at 2. The sharp-s, sigma and Kelvin rows expect
// one character to fold to one character only: capital sharp s matches the small one, but "SS"
// does not.
const FindCase kFindCases[] = {
    {"matchCase_passesOtherCase", "cat Cat cat", "cat", 1, CS, 8},
    {"ignoreCase_findsOtherCase", "cat Cat cat", "cat", 1, CI, 4},
    {"ignoreCase_upperNeedle", "a cat", "CAT", 0, CI, 2},
    {"occurrenceAtFrom_found", "abcabc", "abc", 3, CS, 3},
    {"pastLastOccurrence_notFound", "abcabc", "abc", 4, CI, -1},
    {"fromBeyondEnd_notFound", "abc", "a", 10, CI, -1},
    {"needleLongerThanRest_notFound", "xxab", "abc", 0, CS, -1},
    {"emptyText_notFound", "", "a", 0, CI, -1},
    {"overlapping_startsInsidePrevious", "aaaa", "aa", 2, CS, 2},
    {"crlf_countsTwo", "a\r\nb\r\nb", "b", 4, CS, 6},
    {"surrogatePairBefore_countsTwo", u"\U0001F600x\U0001F600x"_qs, "x", 3, CS, 5},
    {"surrogatePairBefore_countsTwo_ignoreCase", u"\U0001F600x\U0001F600X"_qs, "x", 3, CI, 5},
    {"fromInsideSurrogatePair_nextCharacter", u"\U0001F600x"_qs, "x", 1, CS, 2},
    {"needleOutsideBmp", u"a\U0001F600b\U0001F600"_qs, u"\U0001F600"_qs, 2, CI, 4},
    {"accentedNeedle_ignoreCase", u"Le CAF\u00c9, le caf\u00e9"_qs, u"caf\u00e9"_qs, 0, CI, 3},
    {"accentedNeedle_ignoreCase_fromAfterFirst", u"Le CAF\u00c9, le caf\u00e9"_qs, u"caf\u00e9"_qs, 4, CI, 12},
    {"accentedNeedle_matchCase", u"na\u00efve NA\u00cfVE"_qs, u"NA\u00cfVE"_qs, 0, CS, 6},
    {"cjkBefore_countsOnePerCharacter", u"\u65e5\u672c\u8a9e<B>"_qs, "<b>", 0, CI, 3},
    {"sharpS_matchesCapitalSharpS", u"STRA\u1e9eE"_qs, u"stra\u00dfe"_qs, 0, CI, 0},
    {"sharpS_doesNotMatchDoubleS", "STRASSE", u"stra\u00dfe"_qs, 0, CI, -1},
    {"sigma_finalSigmaMatchesCapital", u"x \u03bf\u03b4\u03bf\u03c2"_qs, u"\u039f\u0394\u039f\u03a3"_qs, 0, CI, 2},
    {"sigma_finalMatchesMedial", u"\u03c2"_qs, u"\u03c3"_qs, 0, CI, 0},
    {"sigma_matchCase_distinct", u"\u03c2\u03c3"_qs, u"\u03c3"_qs, 0, CS, 1},
    {"turkishDotlessI_onlyItself", u"I \u0131 \u0130 i"_qs, u"\u0131"_qs, 0, CI, 2},
    {"turkishDottedCapitalI_onlyItself", u"I \u0131 \u0130 i"_qs, u"\u0130"_qs, 0, CI, 4},
    {"latinI_matchesNeitherTurkishI", u"I \u0131 \u0130 i"_qs, "i", 1, CI, 6},
    {"kelvinSign_matchesK", u"the \u212aing"_qs, "KING", 0, CI, 4},
    {"longS_matchesS", u"\u017fun"_qs, "SUN", 0, CI, 0},
    {"deseret_foldsOutsideBmp", u"a\U0001F600\U00010400"_qs, u"\U00010428"_qs, 0, CI, 3},
    {"deseret_matchCase_distinct", u"a\U0001F600\U00010400"_qs, u"\U00010428"_qs, 0, CS, -1},
    {"partialMatchRestarts_aab", "aaaaab", "aab", 0, CI, 3},
    {"partialMatchRestarts_abab", "abababac", "ababac", 0, CI, 2},
    {"caseChangesInsidePartialMatch", "ABAB ABAC", "abac", 0, CI, 5},
    {"needleBeginsWithNonLetter", "<p><P>", "<P>", 1, CI, 3},
    {"needleWithSpaces_keptExactly", "ba a", " a", 0, CS, 2},
};

// The generator names each instance after its row, and gtest rejects duplicate parameter names, so
// two rows with the same name stop the suite.
INSTANTIATE_TEST_SUITE_P(Table, Find, ::testing::ValuesIn(kFindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A long text of every kind of character, with the sought word in all cases
// here and there: the UTF-8 search must give the UTF-16 search's answer from
// every starting point, across the chunks and blocks it counts in.
TEST(FindLongText, Utf8AgreesWithUtf16FromEveryKindOfStart)
{
    // The pieces mix one-, two-, three- and four-byte UTF-8 characters, CRLF, surrogate pairs,
    // near misses of the needles and characters whose case folds across scripts or into ASCII.
    const QString pieces[] = {"abc ",        "\r\n",     u"caf\u00e9 "_qs, u"\u20ac"_qs,     u"\u65e5\u672c"_qs,
                              u"\U0001F600"_qs, "<P>",     "Needle",       "nEEDLE",         u"N\u0113edle"_qs,
                              u"\u03a3\u03c2"_qs, "needl", u"\u212a"_qs,    "k"};
    // A fixed seed makes the text, and so any failing start, the same on every run.
    QRandomGenerator random(4711);
    QString text;
    // Pieces are appended until the text reaches 20000 UTF-16 units; no unit encodes to fewer than
    // one byte, so the bytes fill at least four whole 4096-byte chunks.
    while (text.size() < 20000)
        text += pieces[random.bounded(int(std::size(pieces)))];
    const QByteArray bytes = text.toUtf8();
    // Starts spread over the text, and every start near the places where the
    // byte counting changes pace (4 KB chunks, 16-byte blocks).
    std::vector<qsizetype> starts;
    // Starts every 37 units across the whole text.
    for (qsizetype from = 0; from <= text.size() + 1; from += 37)
        starts.push_back(from);
    for (qsizetype byte = 4096; byte < bytes.size(); byte += 4096) {
        // Decoding the first byte bytes and taking the length gives the UTF-16 index at that chunk
        // boundary; for example, if those 4096 bytes decode to 3000 units, starts 2980 to 3020 are
        // added.
        const qsizetype index = QString::fromUtf8(bytes.left(byte)).size();
        for (qsizetype from = index - 20; from <= index + 20; ++from)
            starts.push_back(from);
    }
    // The needles cover a plain word in both cases, a pair of three-byte characters, a four-byte
    // character followed by a tag that only matches "<P>" when case is ignored, a letter the
    // Kelvin sign also matches, and a small sigma, which the text holds only in its capital and
    // final forms.
    for (const QString& needle : {QString("needle"), QString("NEEDLE"), u"\u20ac\u65e5"_qs,
                                  u"\U0001F600<p>"_qs, QString("k"), u"\u03c3"_qs}) {
        for (Qt::CaseSensitivity cs : {CS, CI}) {
            for (qsizetype from : starts) {
                // A start inside a surrogate pair is the one place the two may
                // differ (UTF-16 could begin on the low half), and never matches.
                if (from > 0 && from < text.size() && text[from].isLowSurrogate())
                    continue;
                // ASSERT_EQ ends the test at the first disagreement, so one faulty path does not
                // flood the output with thousands of failures.
                ASSERT_EQ(FindTextUtf8(bytes, needle, from, cs), FindText(text, needle, from, cs))
                    << qPrintable(needle) << " from " << from << (cs == CI ? " ignoring case" : "");
            }
        }
    }
}

// Bytes that are not UTF-8 (a control never holds them, but a search must
// still end): the answer stays inside the text.
TEST(FindLongText, InvalidBytesStillEndInsideTheText)
{
    // The letters sit between sequences that are not valid UTF-8, so the search meets invalid
    // input before and after each candidate match.
    const char raw[] = "\x80\x80x\xE2\x82y\xF0\x9F\x98\xC0\x80zX\xFF";
    // sizeof raw counts the literal's terminating NUL, so one is taken off to keep only the listed
    // bytes.
    const QByteArray bytes(raw, sizeof raw - 1);
    for (const char* needle : {"x", "y", "z", "\xC3\xA9"})
        for (Qt::CaseSensitivity cs : {CS, CI})
            for (qsizetype from = 0; from < 16; ++from) {
                const qsizetype at = FindTextUtf8(bytes, QString::fromUtf8(needle), from, cs);
                // Only the range is checked: -1 or a position no greater than the byte length;
                // which occurrence is found in invalid input is not pinned down.
                EXPECT_GE(at, -1);
                EXPECT_LE(at, bytes.size());
            }
}

TEST(BlankSearchText, OnlySpacesAreBlank)
{
    // Only the empty string and runs of spaces count as blank; a tab or any other character makes
    // the text searchable.
    EXPECT_TRUE(IsBlankSearchText(u""));
    EXPECT_TRUE(IsBlankSearchText(u"   "));
    EXPECT_FALSE(IsBlankSearchText(u"\t"));
    EXPECT_FALSE(IsBlankSearchText(u" a "));
}

// --- The windows' rules ----------------------------------------------------------

// A TextBuffer searched either through its text() or through UTF-8 bytes, as
// the document control is.
struct Document {
    // The selection is set after the text is loaded so that selStart and selLength refer to
    // positions in it.
    explicit Document(const QString& text, int selStart = 0, int selLength = 0) : buffer(text)
    {
        buffer.setSelStart(selStart);
        buffer.setSelLength(selLength);
    }
    // Without UTF-8 the SearchDocument gets an empty byte source and searches the buffer's text;
    // with UTF-8 it gets a function that captures this, so the Document must stay alive and in
    // place while the view is used.
    SearchDocument view(bool viaUtf8)
    {
        if (!viaUtf8)
            return {buffer, {}};
        return {buffer, [this] {
                    // Re-encoding at every call keeps the bytes in step with the buffer after a
                    // replacement has changed its text.
                    bytes = buffer.text().toUtf8();
                    // The view points into the member bytes, so it stays valid only until the next
                    // call overwrites them or the Document goes away.
                    return QByteArrayView(bytes);
                }};
    }
    TextBuffer buffer;
    QByteArray bytes;
};

// operator== and the operator<< below let EXPECT_EQ compare selections and print them as (start,
// length) on failure.
struct Selection {
    int start;
    int length;
    bool operator==(const Selection& o) const { return start == o.start && length == o.length; }
};

std::ostream& operator<<(std::ostream& os, const Selection& s)
{
    return os << "(" << s.start << ", " << s.length << ")";
}

Selection SelectionOf(const TextControl& t)
{
    // The selection is read through the TextControl interface, to which the tests hand doc.buffer.
    return {t.selStart(), t.selLength()};
}

struct FindNextCase {
    const char* name;
    QString text;
    Selection before;
    QString searchText;
    Qt::CaseSensitivity cs;
    // outcome is what SearchWindowFindNext returns; after is the selection it must leave, whether
    // or not it found anything.
    SearchOutcome outcome;
    Selection after;
};

void PrintTo(const FindNextCase& c, std::ostream* os)
{
    *os << c.name;
}

class SearchWindowRule : public ::testing::TestWithParam<FindNextCase> {};

TEST_P(SearchWindowRule, FindNext)
{
    const FindNextCase& c = GetParam();
    for (bool viaUtf8 : {false, true}) {
        SCOPED_TRACE(viaUtf8 ? "UTF-8" : "UTF-16");
        // Each encoding gets a fresh Document, so the UTF-16 pass cannot leave a selection for the
        // UTF-8 pass to start from.
        Document doc(c.text, c.before.start, c.before.length);
        EXPECT_EQ(SearchWindowFindNext(doc.view(viaUtf8), c.searchText, c.cs), c.outcome);
        EXPECT_EQ(SelectionOf(doc.buffer), c.after);
        // The Search window only moves the selection; the text must come back unchanged.
        EXPECT_EQ(doc.buffer.text(), c.text);
    }
}

// The rows expect the search to start one past the selection's start, except from the top with
// nothing selected: {0,3} finds 4, {1,2} on "aaaa" finds 2, and a bare caret at 1 in "xaxa" passes
// the a at 1 and finds 3. There is no wrap-around, a failure leaves the selection as it was, a
// search text that is empty or all spaces searches nothing, and the new selection spans the search
// text's length, so "\r\n" selects two units.
const FindNextCase kFindNextCases[] = {
    {"fromTop_occurrenceAtZeroFound", "cat Cat cat", {0, 0}, "cat", CI, SearchOutcome::Found, {0, 3}},
    {"selectedOccurrenceAtZero_next", "cat Cat cat", {0, 3}, "cat", CI, SearchOutcome::Found, {4, 3}},
    {"fromSelectedOccurrence_next", "cat Cat cat", {4, 3}, "cat", CI, SearchOutcome::Found, {8, 3}},
    {"noWrapAround_selectionStays", "cat Cat cat", {8, 3}, "cat", CI, SearchOutcome::NotFound, {8, 3}},
    {"matchCase_firstExactOne", "cat Cat cat", {1, 0}, "cat", CS, SearchOutcome::Found, {8, 3}},
    {"overlapping_oneAfterAnother", "aaaa", {1, 2}, "aa", CS, SearchOutcome::Found, {2, 2}},
    {"caretAtOne_occurrenceAtOneSkipped", "xaxa", {1, 0}, "a", CS, SearchOutcome::Found, {3, 1}},
    {"caretAtEnd_notFound", "abc", {3, 0}, "c", CS, SearchOutcome::NotFound, {3, 0}},
    {"spacesOnly_nothingSearched", "a   b", {1, 0}, "  ", CS, SearchOutcome::Idle, {1, 0}},
    {"empty_nothingSearched", "abc", {0, 0}, "", CS, SearchOutcome::Idle, {0, 0}},
    {"spacesAround_searchedUnchanged", "ba a", {0, 0}, " a", CS, SearchOutcome::Found, {2, 2}},
    {"tab_isNotBlank", "a\tb", {0, 0}, "\t", CS, SearchOutcome::Found, {1, 1}},
    {"selectionLength_isSearchTextLength", u"x\u212a"_qs, {0, 0}, "k", CI, SearchOutcome::Found, {1, 1}},
    {"selectedPair_nextPairFound", u"\U0001F600\U0001F600"_qs, {0, 2}, u"\U0001F600"_qs, CS,
     SearchOutcome::Found, {2, 2}},
    {"crlf_selectedOverBothCharacters", "a\r\nb\r\n", {0, 0}, "\r\n", CS, SearchOutcome::Found, {1, 2}},
};

INSTANTIATE_TEST_SUITE_P(Table, SearchWindowRule, ::testing::ValuesIn(kFindNextCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FindInDocumentCase {
    const char* name;
    QString text;
    Selection before;
    FindMode mode;
    QString searchText;
    QString replaceText;
    Qt::CaseSensitivity cs;
    // replaced and outcome are kept apart because Replace can change the text and then fail to
    // find the next occurrence, as replace_lastOne_replacedThenNotFound expects.
    bool replaced;
    SearchOutcome outcome;
    QString textAfter;
    Selection after;
};

void PrintTo(const FindInDocumentCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReplaceWindowRule : public ::testing::TestWithParam<FindInDocumentCase> {};

TEST_P(ReplaceWindowRule, FindInDocument)
{
    const FindInDocumentCase& c = GetParam();
    for (bool viaUtf8 : {false, true}) {
        SCOPED_TRACE(viaUtf8 ? "UTF-8" : "UTF-16");
        Document doc(c.text, c.before.start, c.before.length);
        const FindInDocumentResult r = FindInDocument(doc.view(viaUtf8), c.mode, {c.searchText, c.replaceText}, c.cs);
        EXPECT_EQ(r.replaced, c.replaced);
        EXPECT_EQ(r.search, c.outcome);
        EXPECT_EQ(doc.buffer.text(), c.textAfter);
        EXPECT_EQ(SelectionOf(doc.buffer), c.after);
    }
}

// In Find mode the rows expect the caret to move two on and the search to run from one before it:
// "aaaa" with the caret at 1 passes the a at 1 and selects 2, and a failure keeps the moved caret,
// so "abcdef" with {1,2} ends at {3,0}. A caret moved past the end stops there, so "abcd" from 3
// still finds the "d" at 3. Replace needs a selection, replaces whatever it holds and searches
// beyond the inserted text: in "ab ab ab" the 9-unit insert passes the "ab" at 10 and selects 13.
const FindInDocumentCase kFindInDocumentCases[] = {
    {"find_caretTwoOn_searchFromOneBefore", "abcabc", {0, 0}, FindMode::Find, "b", "", CS, false,
     SearchOutcome::Found, "abcabc", {1, 1}},
    {"find_fromTop_occurrenceAtZeroFound", "aba", {0, 0}, FindMode::Find, "a", "", CS, false,
     SearchOutcome::Found, "aba", {0, 1}},
    {"find_selectedOccurrenceAtZero_next", "aba", {0, 1}, FindMode::Find, "a", "", CS, false,
     SearchOutcome::Found, "aba", {2, 1}},
    {"find_caretAtOne_occurrenceAtCaretPassedOver", "aaaa", {1, 0}, FindMode::Find, "a", "", CS, false,
     SearchOutcome::Found, "aaaa", {2, 1}},
    {"find_ignoreCase", "xx CAT", {0, 0}, FindMode::Find, "cat", "", CI, false, SearchOutcome::Found, "xx CAT",
     {3, 3}},
    {"find_matchCase", "xx CAT", {0, 0}, FindMode::Find, "cat", "", CS, false, SearchOutcome::NotFound,
     "xx CAT", {2, 0}},
    {"find_notFound_caretStaysMovedSelectionDropped", "abcdef", {1, 2}, FindMode::Find, "x", "", CS, false,
     SearchOutcome::NotFound, "abcdef", {3, 0}},
    {"find_caretClampedAtEnd_lastCharacterSearched", "abcd", {3, 0}, FindMode::Find, "d", "", CS, false,
     SearchOutcome::Found, "abcd", {3, 1}},
    {"find_emptyDocument_nothingAtAll", "", {0, 0}, FindMode::Find, "a", "b", CS, false, SearchOutcome::Idle, "",
     {0, 0}},
    {"find_blankSearchText_nothingAtAll", "a a", {0, 0}, FindMode::Find, "  ", "b", CS, false,
     SearchOutcome::Idle, "a a", {0, 0}},
    {"replace_nothingSelected_noSearchEither", "a a a", {2, 0}, FindMode::Replace, "a", "b", CS, false,
     SearchOutcome::Idle, "a a a", {2, 0}},
    {"replace_otherTextSelected_replacedAnyway", "xyz a", {0, 3}, FindMode::Replace, "a", "b", CS, true,
     SearchOutcome::Found, "b a", {2, 1}},
    {"replace_passesTwoCharactersAfterInsert", "aaaa", {0, 1}, FindMode::Replace, "a", "b", CS, true,
     SearchOutcome::Found, "baaa", {3, 1}},
    {"replace_lastOne_replacedThenNotFound", "a b", {2, 1}, FindMode::Replace, "b", "c", CS, true,
     SearchOutcome::NotFound, "a c", {3, 0}},
    {"replace_longerText_caretBehindIt", "ab ab ab", {0, 2}, FindMode::Replace, "ab", "<B>ab</B>", CS, true,
     SearchOutcome::Found, "<B>ab</B> ab ab", {13, 2}},
    {"replace_blankSearchText_nothingReplaced", "a a", {0, 1}, FindMode::Replace, " ", "b", CS, false,
     SearchOutcome::Idle, "a a", {0, 1}},
};

INSTANTIATE_TEST_SUITE_P(Table, ReplaceWindowRule, ::testing::ValuesIn(kFindInDocumentCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Start/Next, then Replace, Replace on "a a a" with the caret at 0: the
// search from the top finds the first "a". After a replacement the search
// moves two characters past the inserted text, so the middle "a" is passed
// over; the last search fails and leaves the caret at the end.
TEST(ReplaceWindowSequence, StartNextThenReplaceTwice)
{
    for (bool viaUtf8 : {false, true}) {
        SCOPED_TRACE(viaUtf8 ? "UTF-8" : "UTF-16");
        Document doc("a a a");
        const SearchTexts texts{"a", "b"};
        EXPECT_EQ(FindInDocument(doc.view(viaUtf8), FindMode::Find, texts, CI).search, SearchOutcome::Found);
        // Start/Next from the caret at 0 selects the first "a", so the Replace that follows has a
        // selection to replace.
        EXPECT_EQ(SelectionOf(doc.buffer), (Selection{0, 1}));

        FindInDocumentResult r = FindInDocument(doc.view(viaUtf8), FindMode::Replace, texts, CI);
        EXPECT_TRUE(r.replaced);
        EXPECT_EQ(r.search, SearchOutcome::Found);
        EXPECT_EQ(doc.buffer.text(), "b a a");
        // After "b" goes in at 0, the middle "a" at 2 is passed over and the one at 4 is selected.
        EXPECT_EQ(SelectionOf(doc.buffer), (Selection{4, 1}));

        r = FindInDocument(doc.view(viaUtf8), FindMode::Replace, texts, CI);
        EXPECT_TRUE(r.replaced);
        EXPECT_EQ(r.search, SearchOutcome::NotFound);
        EXPECT_EQ(doc.buffer.text(), "b a b");
        // Replacing the last "a" leaves nothing further, so the selection collapses to a caret at
        // the end, 5.
        EXPECT_EQ(SelectionOf(doc.buffer), (Selection{5, 0}));
        // Each replacement is one undo step.
        doc.buffer.undo();
        doc.buffer.undo();
        // Two undos take back both replacements and no more.
        EXPECT_EQ(doc.buffer.text(), "a a a");
    }
}

// Replacing from the top through a text whose occurrences stand further
// apart than that step: every one is replaced, the leading one included.
TEST(ReplaceWindowSequence, FromTheTopEveryOccurrenceReplaced)
{
    for (bool viaUtf8 : {false, true}) {
        SCOPED_TRACE(viaUtf8 ? "UTF-8" : "UTF-16");
        Document doc("cat, cat, cat");
        const SearchTexts texts{"cat", "dog"};
        EXPECT_EQ(FindInDocument(doc.view(viaUtf8), FindMode::Find, texts, CS).search, SearchOutcome::Found);
        SearchOutcome last = SearchOutcome::Found;
        int replacements = 0;
        // The cap of 5 turns a Replace that keeps reporting Found into a wrong count instead of an
        // endless loop.
        while (last == SearchOutcome::Found && replacements < 5) {
            last = FindInDocument(doc.view(viaUtf8), FindMode::Replace, texts, CS).search;
            ++replacements;
        }
        EXPECT_EQ(doc.buffer.text(), "dog, dog, dog");
        // The occurrences stand at 0, 5 and 10; the first two Replaces find the next one, and the
        // third replaces the last and reports NotFound, which gives 3.
        EXPECT_EQ(replacements, 3);
    }
}

// The Search window's sequence on "cat Cat cat" from the top: 0, 4, 8, then
// nothing, and the failure repeats while the caret stays.
TEST(SearchWindowSequence, NoWrapAroundAndTheFailureRepeats)
{
    Document doc("cat Cat cat");
    // One view serves all calls; its function re-encodes the buffer each time, so the bytes never
    // go stale.
    const SearchDocument view = doc.view(true);
    EXPECT_EQ(SearchWindowFindNext(view, "cat", CI), SearchOutcome::Found);
    EXPECT_EQ(doc.buffer.selStart(), 0);
    EXPECT_EQ(SearchWindowFindNext(view, "cat", CI), SearchOutcome::Found);
    EXPECT_EQ(doc.buffer.selStart(), 4);
    EXPECT_EQ(SearchWindowFindNext(view, "cat", CI), SearchOutcome::Found);
    EXPECT_EQ(doc.buffer.selStart(), 8);
    EXPECT_EQ(SearchWindowFindNext(view, "cat", CI), SearchOutcome::NotFound);
    // A second failure from the same place gives the same answer and leaves the selection on the
    // last match, {8,3}.
    EXPECT_EQ(SearchWindowFindNext(view, "cat", CI), SearchOutcome::NotFound);
    EXPECT_EQ(SelectionOf(doc.buffer), (Selection{8, 3}));
}

} // namespace
} // namespace corvel
// clang-format on
