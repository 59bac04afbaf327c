// Remove Tags: every stretch from a "<" to the next ">" is cut out of the
// selected text, at most 999 of them in one run. A selection holding "<!"
// (a comment, a DOCTYPE) is refused.
#pragma once

#include <QString>
#include <QStringView>

namespace corvel {

class Services;
class TextControl;

inline constexpr int kMaxTagRemovals = 999;

inline const QString kRemoveTagsRefusal =
    QStringLiteral("For system security reasons, Corvel does not remove tags if the text includs 'comments'.");
inline const QString kRemoveTagsTitle = QStringLiteral("Remove Tags");
inline const QString kSelectionTooLarge = QStringLiteral("Selected text is too large.");

struct TagRemoval {
    QString text;
    int removed = 0;
    // 999 stretches were removed: the limit was reached, whether or not a
    // tag is left.
    bool limitReached = false;
};

// True when the text holds "<!" anywhere.
bool HoldsDeclaration(QStringView text);

// Cuts out, from the start, each "<" with everything up to and including
// the next ">"; stops at a "<" with no ">" after it (that "<" and the rest
// stay) or after 999 cuts. A ">" with no "<" before it stays. One pass over
// the text, however many tags it holds.
TagRemoval StripTags(QStringView text);

enum class RemoveTagsOutcome {
    NotRun,   // no selection (the gate's message was shown) or refused ("<!")
    Replaced, // the selection was written back, stripped; mark the document changed
};

// The command on a document (null when no document window is in front):
// the gate, the refusal, the limit message, the selection replaced.
RemoveTagsOutcome RemoveTags(Services& services, TextControl* text);

} // namespace corvel
