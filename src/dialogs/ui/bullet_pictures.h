// The six bullet pictures of the Colored Bullets dialog, drawn by the program:
// a shaded ball in blue, red, green, yellow, orange or purple.
#pragma once

#include <QColor>
#include <QPixmap>

namespace corvel {

// The colour of bullet `index` (0 blue to 5 purple, as the image files).
QColor BulletColor(int index);

// A ball `size` pixels across in the bullet's colour, on a transparent ground.
QPixmap BulletPicture(int index, int size);

} // namespace corvel
