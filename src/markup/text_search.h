// Finding text for the Search and Text Replace windows: the search itself,
// over UTF-16 text or over the UTF-8 bytes a document control holds, and the
// two windows' rules for where a search starts, what it selects and how a
// replacement moves on.
//
// Ignoring case compares characters by their simple Unicode case folding
// (CaseFolding.txt, statuses C and S; QChar::toCaseFolded), the same folding
// QString::indexOf uses with Qt::CaseInsensitive. One character always
// matches exactly one character, so an occurrence is as long as the search
// text. Consequences worth knowing: Σ, σ and ς match one another; ß matches ẞ
// but not "ss"; I matches i, while the Turkish İ and ı match only themselves
// (no language-specific folding); the Kelvin sign matches k and ſ matches s;
// letters outside the BMP (Deseret, Osage, Adlam...) fold as well.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>

namespace corvel {

class TextControl;

// The texts both windows share for the whole run: what is looked for and what
// replaces it. Each window copies its boxes into them before it searches.
struct SearchTexts {
    QString searchText;  // SearchText
    QString replaceText; // ReplaceText
};

// True when `text` is empty or holds nothing but spaces: such a search text is
// never searched for (other white space, a tab say, is).
bool IsBlankSearchText(QStringView text);

// The UTF-16 index of the first occurrence of `needle` in `text` that begins at
// index `from` (0 or more) or later; -1 when there is none. `cs` chooses exact
// comparison or comparison by simple case folding.
qsizetype FindText(QStringView text, QStringView needle, qsizetype from, Qt::CaseSensitivity cs);

// The same search over the UTF-8 bytes of a text, with `from` and the result
// counted in UTF-16 code units of that text, as a document control counts
// them. The bytes are not copied or converted: the time is one pass over the
// bytes up to the occurrence, and worst-case linear in them (no re-scanning,
// however the text and the search text repeat themselves). The bytes should
// be valid UTF-8, which a document control always holds; on other bytes the
// search still ends and gives an index within the text.
qsizetype FindTextUtf8(QByteArrayView text, QStringView needle, qsizetype from, Qt::CaseSensitivity cs);

// A document as the search rules see it: the text control they read the caret
// and selection of, select in and replace through, and optionally a cheap view
// of the control's whole text as UTF-8 bytes (valid until the next edit). With
// the view, a search reads the bytes in place; without it, control.text().
struct SearchDocument {
    TextControl& control;
    std::function<QByteArrayView()> utf8;

    qsizetype find(QStringView needle, qsizetype from, Qt::CaseSensitivity cs) const;
};

enum class SearchOutcome {
    Idle,     // nothing was searched (blank search text, empty document, nothing to replace)
    Found,    // the occurrence is now the document's selection
    NotFound, // caret and selection as the rule left them
};

// Find Next of the Search window: looks for `searchText` (unless blank) from
// the caret, or the start of the selection, plus one, forward only, and
// selects the occurrence. From the top (the caret at 0, nothing selected) it
// looks from 0, so an occurrence at the very start is found. When nothing is
// found, the caret and selection stay.
SearchOutcome SearchWindowFindNext(const SearchDocument& doc, const QString& searchText, Qt::CaseSensitivity cs);

// The modes of FindInDocument: the Text Replace window's button numbers.
enum class FindMode {
    Find = 0,    // Start/Next
    Replace = 2, // Replace
};

struct FindInDocumentResult {
    bool replaced = false; // the selection was replaced: the document changed
    SearchOutcome search = SearchOutcome::Idle;
};

// The Text Replace window's search (unless `texts.searchText` is blank).
// Find: the caret moves two characters on (not past the end, the selection
// dropped); from one character before it the next occurrence is looked for
// and selected; from the top (the caret at 0, nothing selected) it is looked
// for from 0. Replace: only with a selection; it gives way to
// `texts.replaceText`, whatever it holds, the caret moves one character past
// the inserted text, and Find runs.
FindInDocumentResult FindInDocument(const SearchDocument& doc, FindMode mode, const SearchTexts& texts,
                                    Qt::CaseSensitivity cs);

} // namespace corvel
