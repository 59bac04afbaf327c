/*
 * Packs QColor channels into, and unpacks them from, values laid out as 0x00BBGGRR.
 */
#include "platform/ui/color_value.h"

namespace corvel {

QColor ToQColor(ColorValue value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

ColorValue ToColorValue(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // toRgb converts other specs first, and alpha is dropped.
    return ColorValue(rgb.red()) | (ColorValue(rgb.green()) << 8) | (ColorValue(rgb.blue()) << 16);
}

} // namespace corvel
