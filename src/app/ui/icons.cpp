#include "app/ui/icons.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// The resources live in a static library: nothing would pull their object file
// into the program unless it is named, which Q_INIT_RESOURCE does (it must be
// called outside any namespace).
static void InitIconsQrc()
{
    Q_INIT_RESOURCE(icons);
}

namespace corvel {

void LoadIconResources()
{
    static const bool loaded = (InitIconsQrc(), true);
    (void)loaded;
}

QIcon ApplicationIcon()
{
    LoadIconResources();
    QSvgRenderer renderer(QStringLiteral(":/icons/corvel.svg"));
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QString ToolbarIconPath(const char* name)
{
    LoadIconResources();
    return QStringLiteral(":/toolbar/%1.svg").arg(QString::fromLatin1(name));
}

} // namespace corvel
