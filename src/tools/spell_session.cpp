/*
 * Runs a spelling check over its own copy of a page. advance pulls words from the scanner,
 * replaces any word recorded by changeAll without asking, and stops at the first word the cached
 * dictionary lookup rejects. While the state is Misspelled, one answer method edits the text,
 * records the word, or both, and sets the state back to Checking so the next advance resumes. Each
 * edit of text_ is reported to the scanner so its later offsets stay in step.
 */
#include "tools/spell_session.h"

namespace corvel {

SpellSession::SpellSession(QString text, Dictionary& dictionary)
    : text_(std::move(text)), dictionary_(dictionary), scanner_(text_)
{
}

bool SpellSession::isCorrect(const QString& word)
{
    // The cache keeps each word's first answer, and ignoreAll and addToDictionary force it to
    // true, so the dictionary is asked once per distinct spelling.
    const auto it = known_.constFind(word);
    if (it != known_.constEnd())
        return *it;
    const bool correct = dictionary_.check(word);
    known_.insert(word, correct);
    return correct;
}

SpellSession::State SpellSession::advance(int words)
{
    if (state_ != State::Checking)
        return state_;
    for (int k = 0; k < words; ++k) {
        const std::optional<WordSpan> next = scanner_.next();
        if (!next) {
            state_ = State::Finished;
            return state_;
        }
        span_ = *next;
        const QString w = word();
        const auto change = changeAll_.constFind(w);
        // A word chosen for change-all is swapped without being checked, and its replacement is
        // not checked either.
        if (change != changeAll_.constEnd()) {
            replace(*change);
            continue;
        }
        if (!isCorrect(w)) {
            state_ = State::Misspelled;
            return state_;
        }
    }
    return state_;
}

void SpellSession::replace(const QString& replacement)
{
    if (replacement == word())
        return;
    // The scanner learns the size difference at once. For example, replacing "colour" at 10 with
    // "color" moves every later offset back by 1.
    text_.replace(span_.start, span_.length, replacement);
    scanner_.replaced(span_.start, span_.length, int(replacement.size()));
    span_.length = int(replacement.size());
    changed_ = true;
}

void SpellSession::change(const QString& replacement)
{
    if (state_ != State::Misspelled)
        return;
    replace(replacement);
    state_ = State::Checking;
}

void SpellSession::changeAll(const QString& replacement)
{
    if (state_ != State::Misspelled)
        return;
    changeAll_.insert(word(), replacement);
    change(replacement);
}

void SpellSession::ignore()
{
    if (state_ == State::Misspelled)
        state_ = State::Checking;
}

void SpellSession::ignoreAll()
{
    if (state_ != State::Misspelled)
        return;
    known_.insert(word(), true);
    state_ = State::Checking;
}

void SpellSession::addToDictionary()
{
    if (state_ != State::Misspelled)
        return;
    dictionary_.add(word());
    known_.insert(word(), true);
    state_ = State::Checking;
}

int SpellSession::position() const
{
    return state_ == State::Finished ? int(text_.size()) : scanner_.position();
}

} // namespace corvel
