/*
 * Paints the bullet balls. BulletColor maps an index to a fixed colour, and BulletPicture fills a
 * transparent square with a radially shaded circle in that colour, outlined in a darker shade.
 */
#include "dialogs/ui/bullet_pictures.h"

#include "dialogs/image_markup.h"

#include <QPainter>
#include <QRadialGradient>

namespace corvel {

QColor BulletColor(int index)
{
    static const QRgb colors[kBulletCount] = {0x0000FF, 0xFF0000, 0x008000, 0xFFFF00, 0xFF8000, 0x800080};
    // An index outside 0 to 5 falls back to blue rather than reading past the table.
    return QColor(colors[index >= 0 && index < kBulletCount ? index : 0]);
}

QPixmap BulletPicture(int index, int size)
{
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = BulletColor(index);
    // Lit from the upper left: a pale highlight fading to the colour, darker at the rim.
    const QRectF ball(1, 1, size - 2, size - 2);
    // The focal point sits 35% across and 30% down the ball, so the pale stop at 0.0 shows as an
    // upper-left highlight.
    QRadialGradient shade(ball.center(), ball.width() / 2,
                          ball.topLeft() + QPointF(ball.width() * 0.35, ball.height() * 0.3));
    shade.setColorAt(0.0, color.lighter(180));
    shade.setColorAt(0.6, color);
    shade.setColorAt(1.0, color.darker(160));
    // The outline is drawn darker than the rim stop, so the ball's edge stays visible.
    painter.setPen(QPen(color.darker(200), 1));
    painter.setBrush(shade);
    painter.drawEllipse(ball);
    return picture;
}

} // namespace corvel
