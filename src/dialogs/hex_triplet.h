// Colours as the colour boxes hold them: a hexadecimal RGB triplet, six
// digits, red first, without "#" (FF8000 is orange).
#pragma once

#include "platform/services.h"

#include <QString>

#include <optional>

namespace corvel {

// The triplet of a colour value (red in the lowest byte, blue in the third);
// only the low 24 bits count. Capital letters, always six digits: pure red
// (255) gives "FF0000".
QString ColorToHexTriplet(ColorValue color);

// The colour of a triplet: digits 1-2 red, 3-4 green, 5-6 blue. Letters of
// either case count. Nothing when the text is not exactly six hexadecimal
// digits (such a box gets no preview).
std::optional<ColorValue> HexTripletToColor(const QString& triplet);

} // namespace corvel
