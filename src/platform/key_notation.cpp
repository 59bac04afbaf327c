/*
 * Parses keystroke notation into a list of chords and text runs. A single Parser walks the string
 * once, and its index i_ is shared by the recursive one() and by named(), chord() and text().
 * one() gathers leading modifier signs, then reads a group, a brace name, "~" or a plain
 * character. Chords take their key names from NamedKeys or CharacterKey. Characters typed with no
 * modifiers go through text(), which joins neighbouring text into one stroke. Any failure ends the
 * whole parse with nullopt, so a partial list is never returned.
 */
#include "platform/key_notation.h"

#include <QHash>

namespace corvel {

namespace {

// Named keys, by their name in lower case.
const QHash<QString, QString>& NamedKeys()
{
    // The table is built once, on first use, and F1 to F16 are added by the loop.
    static const QHash<QString, QString> keys = [] {
        QHash<QString, QString> k = {
            {"enter", "Return"},     {"return", "Return"},
            {"tab", "Tab"},          {"end", "End"},
            {"home", "Home"},        {"up", "Up"},
            {"down", "Down"},        {"left", "Left"},
            {"right", "Right"},      {"esc", "Escape"},
            {"escape", "Escape"},    {"bs", "BackSpace"},
            {"bksp", "BackSpace"},   {"backspace", "BackSpace"},
            {"del", "Delete"},       {"delete", "Delete"},
            {"ins", "Insert"},       {"insert", "Insert"},
            {"pgup", "Prior"},       {"pgdn", "Next"},
            {"break", "Break"},      {"capslock", "Caps_Lock"},
            {"numlock", "Num_Lock"}, {"scrolllock", "Scroll_Lock"},
            {"prtsc", "Print"},      {"help", "Help"},
        };
        for (int i = 1; i <= 16; ++i)
            k.insert(QStringLiteral("f%1").arg(i), QStringLiteral("F%1").arg(i));
        return k;
    }();
    return keys;
}

// The X key name of a character pressed as part of a chord.
QString CharacterKey(QChar c)
{
    static const QHash<QChar, QString> punctuation = {
        {u' ', "space"},      {u',', "comma"},     {u'.', "period"},      {u'/', "slash"},       {u'-', "minus"},
        {u'=', "equal"},      {u';', "semicolon"}, {u'\'', "apostrophe"}, {u'[', "bracketleft"}, {u']', "bracketright"},
        {u'\\', "backslash"}, {u'`', "grave"},     {u'+', "plus"},        {u'^', "asciicircum"}, {u'%', "percent"},
        {u'~', "asciitilde"}, {u'(', "parenleft"}, {u')', "parenright"},  {u'{', "braceleft"},   {u'}', "braceright"},
    };
    // ASCII letters and digits are lowered, so "^O" gives "ctrl+o" and a capital implies no Shift.
    // A non-ASCII "é" (0xE9) falls through to "U00E9".
    if (c.unicode() < 0x80 && c.isLetterOrNumber())
        return QString(c.toLower());
    const auto it = punctuation.find(c);
    if (it != punctuation.end())
        return *it;
    // X names any other character by its code point: "U20AC".
    return QStringLiteral("U") + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
}

class Parser {
public:
    explicit Parser(const QString& s) : s_(s) {}

    std::optional<std::vector<KeyStroke>> run()
    {
        // Each successful call of one() consumes at least one character here, because the loop
        // only runs while i_ < size, so the loop ends.
        while (i_ < s_.size()) {
            if (!one(QStringList()))
                return std::nullopt;
        }
        return out_;
    }

private:
    // One key, group or character, with `held` modifiers already pressed.
    bool one(QStringList held)
    {
        while (i_ < s_.size()) {
            const QChar c = s_[i_];
            // Repeated signs count once, and the order is kept as written: "+^a" gives
            // "shift+ctrl+a", and "^^a" gives "ctrl+a".
            const char* modifier = c == u'+' ? "shift" : c == u'^' ? "ctrl" : c == u'%' ? "alt" : nullptr;
            if (!modifier)
                break;
            if (!held.contains(QLatin1String(modifier)))
                held << QLatin1String(modifier);
            ++i_;
        }
        // Modifier signs at the end of the string with no key after them fail.
        if (i_ >= s_.size())
            return held.isEmpty();
        const QChar c = s_[i_++];
        // Each item in the group gets the outer modifiers. held is passed by value, so signs
        // inside the group do not leak to later items: "%(+VR)" gives "alt+shift+v" then "alt+r".
        if (c == u'(') {
            if (held.isEmpty())
                return false; // a group belongs to the modifiers before it
            while (i_ < s_.size() && s_[i_] != u')')
                if (!one(held))
                    return false;
            // The string ran out before ")", so the group is unclosed.
            if (i_ >= s_.size())
                return false;
            ++i_;
            return true;
        }
        // A stray closing ")" or "}" with no opener is malformed.
        if (c == u')' || c == u'}')
            return false;
        if (c == u'{')
            return named(held);
        // "~" is always a Return chord, even with no modifiers held.
        if (c == u'~')
            return chord(held, QStringLiteral("Return"));
        if (held.isEmpty()) {
            text(QString(c));
            return true;
        }
        return chord(held, CharacterKey(c));
    }

    // A name in braces, optionally with a repeat count: "{Left 3}". A brace,
    // parenthesis or modifier sign in braces stands for itself: "{+}", "{}}".
    bool named(const QStringList& held)
    {
        // The search starts one past the opening, so the first character inside can be "}": "{}}"
        // names "}". A "{" at the very end finds nothing and fails.
        qsizetype end = s_.indexOf(u'}', i_ == s_.size() ? i_ : i_ + 1);
        if (end < 0)
            return false;
        const QString inside = s_.mid(i_, end - i_);
        i_ = end + 1;
        QString name = inside;
        int count = 1;
        // A space at index 0 is not a count separator: "{ }" is the single character " " and types
        // a space. "{Left 3}" gives the name "Left" with a count of 3, and a count of 0 succeeds
        // but sends nothing.
        const qsizetype space = inside.lastIndexOf(u' ');
        if (space > 0) {
            bool ok = false;
            count = inside.mid(space + 1).toInt(&ok);
            if (!ok || count < 0 || count > 255)
                return false;
            name = inside.left(space);
        }
        QString key;
        // A one-character name is taken literally. Longer names are looked up in lower case, so
        // "{tab}" and "{TAB}" both give "Tab".
        if (name.size() == 1)
            key = CharacterKey(name[0]);
        else
            key = NamedKeys().value(name.toLower());
        if (key.isEmpty())
            return false;
        for (int n = 0; n < count; ++n) {
            // A single character with no modifiers is typed as text ("{+}" types "+"). With
            // modifiers, or for a named key, it is sent as a chord.
            if (name.size() == 1 && held.isEmpty())
                text(name);
            else
                chord(held, key);
        }
        return true;
    }

    bool chord(const QStringList& held, const QString& key)
    {
        KeyStroke k;
        k.modifiers = held;
        k.key = key;
        out_.push_back(k);
        return true;
    }

    void text(const QString& t)
    {
        // Consecutive text is merged: "ab{+}c" becomes one text stroke "ab+c".
        if (!out_.empty() && out_.back().kind == KeyStroke::Kind::Text) {
            out_.back().text += t;
            return;
        }
        KeyStroke k;
        k.kind = KeyStroke::Kind::Text;
        k.text = t;
        out_.push_back(k);
    }

    // This refers to the caller's string, so a Parser must not outlive it. ParseKeyNotation uses
    // it within one expression.
    const QString& s_;
    qsizetype i_ = 0;
    std::vector<KeyStroke> out_;
};

} // namespace

QString KeyStroke::toString() const
{
    if (kind == Kind::Text)
        return text;
    // The modifiers are kept in the order they were written: {"ctrl", "alt"} with "v" gives
    // "ctrl+alt+v".
    QStringList parts = modifiers;
    parts << key;
    return parts.join(u'+');
}

std::optional<std::vector<KeyStroke>> ParseKeyNotation(const QString& notation)
{
    return Parser(notation).run();
}

} // namespace corvel
