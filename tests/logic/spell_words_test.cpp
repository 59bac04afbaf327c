/*
 * Tests which words a spell check looks at on an HTML page, how the page language and the user's
 * locale pick one of the installed dictionaries, and how a SpellSession walks through a page's
 * misspelled words. The session asks a Dictionary about each word, and WordList stands in for one
 * with a fixed word set and a count of look-ups. Between calls to advance, which checks at most
 * the given number of words, the session takes answers such as change, ignore or add, and text()
 * returns the edited page.
 */
#include "tools/spell_session.h"
#include "tools/spell_words.h"

#include <QSet>

#include <gtest/gtest.h>

namespace corvel {
namespace {

TEST(SpellWords, WordsCheckedOnAPage)
{
    // The rows expect visible text, alt, title and placeholder values, button values and a
    // Description meta's content to be checked. Tag names, other attributes, comments, scripts,
    // styles and declarations are skipped. A word touching a character reference, a digit or an
    // underscore is dropped whole, as are URLs and e-mail addresses, while apostrophes stay inside
    // words and hyphens split them.
    const struct {
        const char* name;
        const char* page;
        QStringList words;
    } cases[] = {
        {"text_betweenTags", "<P>One <B>two</B>\r\nthree.</P>", {"One", "two", "three"}},
        {"tagNames_andOtherAttributes_skipped", "<a href=\"page.htm\" class=\"nav\" id=mispeled>Home</a>", {"Home"}},
        {"readableAttributes_checked",
         "<img src=a.gif alt=\"A red kitten\"><p title='Hello there'>x</p>",
         {"A", "red", "kitten", "Hello", "there", "x"}},
        {"placeholder_checked", "<input name=q placeholder=\"Search here\">", {"Search", "here"}},
        {"valueOfButtons_checked",
         "<input type=\"Submit\" value=\"Send now\"><input type=button value=Go>",
         {"Send", "now", "Go"}},
        {"valueOfTextField_skipped", "<input type=text value=\"qwxz\"><input value=abcq>", {}},
        {"metaDescription_checked", "<meta content=\"A fine page\" name=\"Description\">", {"A", "fine", "page"}},
        {"otherMeta_skipped", "<meta name=keywords content=\"qwxz\"><meta http-equiv=refresh content=5>", {}},
        {"comments_skipped", "a<!-- hidden\r\ntext -->b<!--x-->", {"a", "b"}},
        {"unclosedComment_skipsTheRest", "a <!-- b c", {"a"}},
        {"scriptAndStyle_skipped",
         "<SCRIPT>var wrod = 1;</SCRIPT>one<style type=text/css>p { colr: red }</STYLE>two",
         {"one", "two"}},
        {"unclosedScript_skipsTheRest", "one<script>var x", {"one"}},
        {"doctypeAndProcessing_skipped", "<!DOCTYPE html><?xml version=\"1.0\"?>Hi", {"Hi"}},
        {"characterReferences_skipped", "Tom &amp; Jerry &#169; &#x2014; cafe&eacute; don&rsquo;t", {"Tom", "Jerry"}},
        {"urlsAndEmail_skipped",
         "see http://exmple.com/pth or www.exmple.org, mail jo@exmple.com now",
         {"see", "or", "mail", "now"}},
        {"digitsAndUnderscores_glue", "mp3 3rd snake_case 2 ok", {"ok"}},
        {"apostrophes_inside", "don't 'quoted' it\u2019s", {"don't", "quoted", "it\u2019s"}},
        {"hyphens_split", "well-known", {"well", "known"}},
        {"lessThanNotATag_isText", "a < b <3 c", {"a", "b", "c"}},
        {"quotedGreaterThan_staysInTheTag", "<img alt=\"a > b\" src=x>c", {"a", "b", "c"}},
        {"nonAscii_letters", "na\u00efve \u00fcber", {"na\u00efve", "\u00fcber"}},
        {"closingTag_skipped", "</p title=\"xyz\">a", {"a"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckedWords(QString::fromUtf8(c.page)), c.words) << c.name;
}

TEST(SpellWords, PageLanguageAndDictionary)
{
    // Only the lang attribute of the html element counts, matched without regard to case; a lang
    // on a later element, or on a tag that merely starts with html, gives an empty string.
    EXPECT_EQ(PageLanguage(u"<!DOCTYPE html>\n<html lang=\"en\">"), "en");
    EXPECT_EQ(PageLanguage(u"<HTML xml:lang='de-AT' LANG=de-AT>"), "de-AT");
    EXPECT_EQ(PageLanguage(u"<html><p lang=fr>"), "");
    EXPECT_EQ(PageLanguage(u"<htmlx lang=fr>"), "");

    const QStringList installed{"de_DE", "en_GB", "en_US", "fr"};
    const struct {
        const char* name;
        const char* page;
        const char* locale;
        const char* dictionary;
    } cases[] = {
        {"page_withRegion", "en-GB", "de_DE.UTF-8", "en_GB"},
        {"page_withoutRegion_takesLocaleRegion", "en", "en_GB", "en_GB"},
        {"page_withoutRegion_ownNameAsRegion", "de", "C", "de_DE"},
        {"page_languageOnlyDictionary", "fr-CA", "C", "fr"},
        {"page_missingRegion_sameLanguage", "en-AU", "de_DE", "en_GB"},
        {"page_notInstalled_locale", "nl", "de_DE@euro", "de_DE"},
        {"noPage_locale", "", "en_US.UTF-8", "en_US"},
        {"posixLocale_enUS", "", "C", "en_US"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseDictionary(c.page, c.locale, installed), c.dictionary) << c.name;
    // With no dictionaries installed there is nothing to choose, so the answer is empty.
    EXPECT_EQ(ChooseDictionary("en", "en_US", {}), "");
}

// A dictionary that knows a fixed list of words and counts its look-ups.
class WordList : public Dictionary {
public:
    // The list is copied into a set, so duplicate words collapse and look-ups do not depend on
    // order.
    explicit WordList(QStringList words) : words_(words.begin(), words.end()) {}
    bool check(const QString& word) override
    {
        // Every call is counted, so the session test can tell how many look-ups were made.
        ++checks;
        return words_.contains(word);
    }
    QStringList suggest(const QString& word) override { return {word.toUpper()}; }
    void add(const QString& word) override
    {
        words_.insert(word);
        // Added words go into the set, so later checks accept them, and into added for the test to
        // read.
        added << word;
    }
    int checks = 0;
    QStringList added;

private:
    QSet<QString> words_;
};

TEST(SpellWords, SessionAnswers)
{
    WordList dictionary({"the", "cat", "sat"});
    // The first misspelling sits in the title attribute, so attribute words are checked in page
    // order along with the text.
    SpellSession session("<p title=\"teh cat\">teh cat sta</p> teh sta xyz qq xyz qq", dictionary);
    using S = SpellSession::State;

    EXPECT_EQ(session.advance(100), S::Misspelled);
    EXPECT_EQ(session.word(), "teh"); // in the title
    // The span is a position and length in the page text: the t of "teh" in the title is at 10.
    EXPECT_EQ(session.span(), (WordSpan{10, 3}));
    // Change All replaces this and every later "teh" with "the" as the session reaches them, so
    // none is reported again.
    session.changeAll("the");
    EXPECT_EQ(session.advance(100), S::Misspelled);
    EXPECT_EQ(session.word(), "sta"); // the later "teh"s changed on the way
    session.change("sat");
    EXPECT_EQ(session.advance(100), S::Misspelled);
    EXPECT_EQ(session.word(), "sta"); // Change is for one place only
    // Ignore passes over only this "sta", which stays in the final text.
    session.ignore();
    EXPECT_EQ(session.advance(100), S::Misspelled);
    EXPECT_EQ(session.word(), "xyz");
    // Ignore All keeps the later "xyz" from being reported.
    session.ignoreAll();
    EXPECT_EQ(session.advance(100), S::Misspelled);
    EXPECT_EQ(session.word(), "qq");
    session.addToDictionary();
    EXPECT_EQ(session.advance(100), S::Finished);
    // The final text shows each answer: every "teh" changed, one "sta" changed and one kept, and
    // both "xyz" and "qq" untouched.
    EXPECT_EQ(session.text(), "<p title=\"the cat\">the cat sat</p> the sta xyz qq xyz qq");
    EXPECT_TRUE(session.changed());
    EXPECT_EQ(dictionary.added, QStringList{"qq"});
    EXPECT_EQ(dictionary.checks, 5); // each distinct word looked up once
}

TEST(SpellWords, SessionStopsAfterItsWordBudget)
{
    WordList dictionary({"a"});
    SpellSession session("a a a a b", dictionary);
    // advance(2) checks at most two words per call: the first two calls each pass two known "a"s
    // and report Checking, and the third reaches "b".
    EXPECT_EQ(session.advance(2), SpellSession::State::Checking);
    EXPECT_EQ(session.advance(2), SpellSession::State::Checking);
    EXPECT_EQ(session.advance(2), SpellSession::State::Misspelled);
    session.change("b"); // the same word: nothing changes
    EXPECT_FALSE(session.changed());
    // With the last word done, the session reports Finished.
    EXPECT_EQ(session.advance(2), SpellSession::State::Finished);
}

} // namespace
} // namespace corvel
