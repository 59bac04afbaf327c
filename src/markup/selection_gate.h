// The selection gate of the commands that work on selected text.
#pragma once

#include <QString>

namespace corvel {

class Services;
class TextControl;

inline const QString kSelectFirstMessage = QStringLiteral("Please select (highlight) the text first.");

// True when `text` has a selection. Otherwise (also when there is no document
// to read, `text` null) shows "Please select (highlight) the text first."
// with an OK button and the exclamation icon, titled "Corvel", and gives false.
bool SelectionGate(Services& services, const TextControl* text);

} // namespace corvel
