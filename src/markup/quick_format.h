// The ten quick-format buttons of the toolbar: each wraps the selection in
// its tag pair or, with nothing selected, puts the empty pair at the caret
// and leaves the caret between the two tags.
#pragma once

#include <QString>

#include <vector>

namespace corvel {

class TextControl;

struct QuickFormatButton {
    QString open;
    QString close;
};

inline constexpr int kQuickFormatButtons = 10;

// Index 0 to 9, left to right: C, B, I, E, H1, 2, 3, 4, 5, 6.
const std::vector<QuickFormatButton>& QuickFormatButtons();

// Button `index` on a document: the selection wrapped (caret behind the
// closing tag), or the empty pair inserted with the caret between its tags.
void QuickFormat(TextControl& text, int index);

} // namespace corvel
