/*
 * Converts between colour values that hold red in the low byte and the six-digit RGB text of the
 * colour boxes.
 */
#include "dialogs/hex_triplet.h"

namespace corvel {

namespace {

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

QString ColorToHexTriplet(ColorValue color)
{
    // The value reads BBGGRR in hexadecimal; the triplet is its pairs swapped.
    const QString bgr = QString::number(color & 0xFFFFFFu, 16).toUpper().rightJustified(6, u'0');
    // Worked case: value 0x0080FF prints as "0080FF", and swapping its pairs gives "FF8000".
    // Padding to six digits keeps the pair positions fixed for small values.
    return bgr.mid(4, 2) + bgr.mid(2, 2) + bgr.mid(0, 2);
}

std::optional<ColorValue> HexTripletToColor(const QString& triplet)
{
    if (triplet.size() != 6)
        return std::nullopt;
    ColorValue channels[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        const int high = HexDigit(triplet[2 * k]);
        const int low = HexDigit(triplet[2 * k + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        channels[k] = ColorValue(high * 16 + low);
    }
    // Channel 0 holds digits 1-2 (red) and goes into the low byte, the inverse of
    // ColorToHexTriplet.
    return channels[0] | (channels[1] << 8) | (channels[2] << 16);
}

} // namespace corvel
