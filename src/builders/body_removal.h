// The Frames command turns the active document into a frameset page: the
// page's body goes, and the frameset is later inserted where it stood.
#pragma once

#include <QString>

namespace corvel {

struct BodyRemoval {
    bool removed = false; // false: no "<BODY>" … "</BODY>" pair, the text stays
    QString text;         // the text without the pair and what stands between
    int caret = 0;        // where the caret goes
};

// Removes the first "<BODY>" (any letter case, no attributes), the first
// "</BODY>" after it and everything between. A caret that stood inside the
// removed text (after the first character of "<BODY>", at most one character
// after the first character of "</BODY>") goes to where it was; any other
// caret goes to the start of the text, as replacing the whole text leaves it.
BodyRemoval RemoveBody(const QString& text, int caret);

} // namespace corvel
