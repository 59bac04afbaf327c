// Colour values (red in the lowest byte) to and from QColor.
#pragma once

#include "platform/services.h"

#include <QColor>

namespace corvel {

QColor ToQColor(ColorValue value);
ColorValue ToColorValue(const QColor& color);

} // namespace corvel
