// Modified CAPS: the selection in capitals, the first letter of every word
// one font size larger than the rest.
#pragma once

#include <QString>
#include <QStringView>

namespace corvel {

class Services;
class TextControl;

// The three sizes of the submenu, by index: 0 "Font 4-5", 1 "Font 5-6",
// 2 "Font 6-7".
inline constexpr int kModifiedCapsSizes = 3;

// Each space-separated word W of the upper-cased text becomes
// "<FONT SIZE=big>" first-letter "<FONT SIZE=small>" rest "</FONT></FONT> ".
// Runs of spaces between words give no empty word, spaces at the start give
// one. Line breaks and tabs belong to the word they stand in. The first
// letter is a whole character: a surrogate pair and the combining marks that
// follow it stay together. `index` outside 0..2 gives an empty text.
QString ModifiedCapsText(QStringView selected, int index);

// The command on a document: the selection gate, then the selection replaced.
void ModifiedCaps(Services& services, TextControl* text, int index);

} // namespace corvel
