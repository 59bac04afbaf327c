// The BODY tag of a document window's text, found in the control's own UTF-8
// bytes: a large page is searched in place, never copied, and only the tag
// itself is read or replaced.
#pragma once

#include "dialogs/body_tag.h"

namespace corvel {

class ScintillaTextControl;

// Where the tag is, in byte positions of the control.
BodyTagSpan LocateBodyTag(const ScintillaTextControl& text);

// Opening the Background dialog: on a tag found within the length limit,
// selects it and reads its rows into `values`; otherwise leaves the
// selection and `values` as they are. Gives how the search ended.
BodyTagSpan::Status OpenBodyTag(ScintillaTextControl& text, BodyValues& values);

// OK of the Background dialog: writes the boxes into the tag (as one edit,
// the caret ending behind the tag). False when there is no tag to write
// (no "<BODY", or no ">" after it); the document is then left alone.
bool WriteBodyTag(ScintillaTextControl& text, const BodyValues& values, EmptyBoxes empty);

} // namespace corvel
