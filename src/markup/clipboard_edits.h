// Cut, Copy, Paste and Select All on a text control, exchanging plain text
// with the clipboard through the services (which make line breaks LF on the
// way out and CR LF on the way in).
#pragma once

namespace corvel {

class Services;
class TextControl;

// Clears the clipboard, puts the selected text on it and deletes the
// selection. With nothing selected: nothing at all (the clipboard stays).
void CutText(Services& services, TextControl& text);
// Clears the clipboard and puts the selected text on it. With nothing
// selected the clipboard stays as it is.
void CopyText(Services& services, TextControl& text);
// Replaces the selection by the clipboard's text (an empty clipboard deletes
// the selection); the caret ends behind the pasted text.
void PasteText(Services& services, TextControl& text);
// Selects the whole text (on an empty text: nothing, caret at 0).
void SelectAllText(TextControl& text);

} // namespace corvel
