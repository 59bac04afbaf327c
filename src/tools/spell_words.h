// Which words of a page the speller checks: the text between the tags and
// the attribute values a reader sees (alt, title, placeholder, the value of
// an input button, the content of the meta description). Tag names, other
// attributes, comments, script and style content, character references,
// URLs and e-mail addresses are passed over. The scan runs forward only, so
// a whole page costs one pass however it is taken in steps.
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <deque>
#include <optional>

namespace corvel {

// A word of the page: its position and length in code units.
struct WordSpan {
    int start = 0;
    int length = 0;
    bool operator==(const WordSpan& o) const { return start == o.start && length == o.length; }
};

class PageWordScanner {
public:
    // Reads `page`, which must outlive the scanner; it may be edited between
    // calls at or before a word the scanner has given, if seek() follows.
    explicit PageWordScanner(const QString& page);

    // The next word to check; nullopt at the end of the page.
    std::optional<WordSpan> next();

    // After the word given last, [start, start + oldLength), was replaced by
    // `newLength` code units: goes on behind the replacement.
    void replaced(int start, int oldLength, int newLength);

    // How far the scan has come (for showing progress).
    int position() const { return pos_; }

private:
    void scanTag();
    void scanChunk(int from, int to);
    void skipRawText(QLatin1StringView closingTag);

    const QString& page_;
    int pos_ = 0;
    std::deque<WordSpan> pending_;
};

// Every word of `page` the scanner gives, as text (for tests and tools).
QStringList CheckedWords(const QString& page);

// The `lang` (or `xml:lang`) of the page's html element; empty when none.
QString PageLanguage(QStringView page);

// The dictionary to use, from the tags `installed` (such as "en_US"): the
// page's language, else the user's locale ("de_DE", "C"), else en_US. A
// language without a region ("en", "en-gb" is "en_GB") takes the locale's
// region, or its own name as region ("de" gives "de_DE"), or the first
// installed dictionary of that language. Empty when none is installed.
QString ChooseDictionary(const QString& pageLanguage, const QString& locale, const QStringList& installed);

// The word at `span` and the text around it on its line, at most `reach`
// code units each side.
struct WordInContext {
    QString before;
    QString word;
    QString after;
};
WordInContext ContextOf(const QString& text, WordSpan span, int reach = 60);

} // namespace corvel
