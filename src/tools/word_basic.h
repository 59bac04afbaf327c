// The automation object "Word.Basic" of the MS Word Speller command, our
// own: a one-document word processor whose spelling check is the editor's
// spelling dialog. Text comes in and goes out through the clipboard, as the
// command expects. Each call returns false when it could not be done.
#pragma once

#include "tools/spell_session.h"

#include <QString>

#include <functional>
#include <memory>

namespace corvel {

class Services;

class WordBasic {
public:
    // Runs the spelling dialog over a session; true when the user went
    // through to the end, false when they cancelled.
    using SpellingDialog = std::function<bool(SpellSession&)>;

    WordBasic(Services& services, std::unique_ptr<Dictionary> dictionary, SpellingDialog dialog);

    // A new, empty document.
    bool fileNew();
    // The clipboard's text in place of the selection (or at the end).
    bool editPaste();
    // Checks the document's spelling; false when the user cancelled, and
    // then the document is as it was before.
    bool toolsSpelling();
    bool editSelectAll();
    // Puts the selection on the clipboard; false with nothing selected.
    bool editCopy();
    // Closes the document; 2 closes it without saving (the only way here).
    bool fileClose(int saveOption);

    // The document's text, and what the last editCopy put on the clipboard.
    const QString& text() const { return text_; }
    const QString& copied() const { return copied_; }

private:
    Services& services_;
    std::unique_ptr<Dictionary> dictionary_;
    SpellingDialog dialog_;
    bool open_ = false;
    QString text_;
    bool allSelected_ = false;
    QString copied_;
};

} // namespace corvel
