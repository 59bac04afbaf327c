// Keystroke strings as the browser settings store them: "+" holds Shift, "^"
// Ctrl and "%" Alt for the next key or for a group in parentheses ("%(VR)"
// types V and then R with Alt held), named keys stand in braces ("{Enter}",
// "{F5}", "{tab}", "{End}", "{Left 3}"), "~" is Enter, and every other
// character is typed as it is. Parsed into what is sent one at a time: key
// chords ("alt+v") and runs of plain text.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace corvel {

struct KeyStroke {
    // A chord: `modifiers` ("ctrl", "alt", "shift") held while `key` (an X
    // key name such as "v", "Return", "F5") is pressed. Text: `text` typed.
    enum class Kind { Chord, Text };
    Kind kind = Kind::Chord;
    QStringList modifiers;
    QString key;
    QString text;

    // The chord as "ctrl+alt+v"; the text itself for text.
    QString toString() const;
    bool operator==(const KeyStroke& o) const
    {
        return kind == o.kind && modifiers == o.modifiers && key == o.key && text == o.text;
    }
};

// nullopt for a malformed string (an unclosed group or brace, an unknown key
// name, a modifier with no key after it): then nothing at all is sent.
std::optional<std::vector<KeyStroke>> ParseKeyNotation(const QString& notation);

} // namespace corvel
