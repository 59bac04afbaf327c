// A spelling check over a page held in memory: the words the page scanner
// gives are looked up one by one (each distinct word once), and the check
// stops at each misspelling until the user says what to do with it. Changes
// go into the session's copy of the text; the caller takes it at the end.
#pragma once

#include "tools/spell_words.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace corvel {

// A spelling dictionary: Enchant's in the program, a word list in tests.
class Dictionary {
public:
    virtual ~Dictionary() = default;
    virtual bool check(const QString& word) = 0;
    virtual QStringList suggest(const QString& word) = 0;
    // Adds the word to the user's own word list.
    virtual void add(const QString& word) = 0;
};

class SpellSession {
public:
    SpellSession(QString text, Dictionary& dictionary);
    SpellSession(const SpellSession&) = delete;
    SpellSession& operator=(const SpellSession&) = delete;

    enum class State { Checking, Misspelled, Finished };
    // Looks at up to `words` more words; stops at the next misspelling.
    State advance(int words);
    State state() const { return state_; }

    // The misspelled word offered, and where it stands in text().
    WordSpan span() const { return span_; }
    QString word() const { return text_.mid(span_.start, span_.length); }
    // The dictionary's suggestions for it.
    QStringList suggestions() { return dictionary_.suggest(word()); }

    // The answers to the word offered; each lets the check go on.
    void change(const QString& replacement);
    // Changes this word and every later one spelled the same way.
    void changeAll(const QString& replacement);
    void ignore();
    void ignoreAll();
    void addToDictionary();

    const QString& text() const { return text_; }
    bool changed() const { return changed_; }
    // How far the check has come, 0..text length.
    int position() const;

private:
    bool isCorrect(const QString& word);
    void replace(const QString& replacement);

    QString text_;
    Dictionary& dictionary_;
    PageWordScanner scanner_;
    State state_ = State::Checking;
    WordSpan span_;
    QHash<QString, bool> known_; // every word looked up, and the words ignored
    QHash<QString, QString> changeAll_;
    bool changed_ = false;
};

} // namespace corvel
