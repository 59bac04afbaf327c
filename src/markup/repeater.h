// The Repeater: a tag pair the user teaches the editor by selecting a marked-up
// piece of text ("<FONT COLOR=red>Price</FONT>" gives "<FONT COLOR=red>" and
// "</FONT>"), then applies to further selections.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace corvel {

class Services;
class TextControl;

// The stored pair; both empty until the first confirmed Set Repeater. It
// lives for the run and is shared by every document.
struct RepeaterPair {
    QString open;
    QString close;
    bool operator==(const RepeaterPair& o) const { return open == o.open && close == o.close; }
};

inline const QString kRepeaterBadEnds = QStringLiteral("Text must start with a '<' and end with a '>'");
inline const QString kRepeaterNoClosingTag = QStringLiteral("Incorrect format.");

// The pair in a selection, or the message that rejects it. Only spaces are
// trimmed from the ends. The closing part runs from the first "</" to the
// end; the opening part is the text before that "</" cut behind its last
// ">" (whole, with that "<", when it holds no ">").
struct RepeaterParse {
    std::optional<RepeaterPair> pair;
    QString error;
};
RepeaterParse ParseRepeater(QStringView selected);

// The confirmation text: "Repeater Template is:", an empty line, the opening
// part, an empty line, the closing part.
QString RepeaterConfirmation(const RepeaterPair& pair);

// Set Repeater on a document (null when no document window is in front):
// the gate, the checks, the Yes/No/Cancel confirmation; `stored` changes only
// on Yes. The document is never changed.
void SetRepeater(Services& services, const TextControl* text, RepeaterPair& stored);

// Use Repeater: the selection (which may be empty) replaced by the stored
// opening part, the selection and the closing part.
void UseRepeater(TextControl& text, const RepeaterPair& stored);

} // namespace corvel
