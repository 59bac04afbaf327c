/*
 * Checks the toolbar pictures and the application icon. The toolbar layout, mapped through the
 * command table, must name the pictures in a fixed order. Each named picture must load as valid
 * SVG on a 16-unit view box and paint at least one opaque pixel. The application icon must offer
 * every listed square size.
 */
#include "app/command_table.h"
#include "app/ui/icons.h"

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// The toolbar's pictures, left to right.
const QStringList kToolbarPictures = {
    "new",  "open", "save",    "cut",    "copy",      "paste", "heading", "anchor",  "bullet",
    "rule", "link", "graphic", "rotate", "paragraph", "break", "help",    "browser",
};

TEST(ToolbarPictures, TheToolbarLayoutNamesThemInOrder)
{
    QStringList named;
    // The picture name comes from each row's command entry, so a reordered layout or a changed
    // icon field both fail the comparison.
    for (const ToolbarButtonRow& row : ToolbarLayout())
        named << QString::fromLatin1(Command(row.id).icon);
    EXPECT_EQ(named, kToolbarPictures);
}

// Each picture is compiled in, is valid SVG on the 16-unit grid the buttons
// draw it on, and draws something inside it.
TEST(ToolbarPictures, EachLoadsAndDrawsOnTheSixteenPixelGrid)
{
    for (const QString& name : kToolbarPictures) {
        SCOPED_TRACE(name.toStdString());
        QSvgRenderer renderer(ToolbarIconPath(name.toLatin1().constData()));
        ASSERT_TRUE(renderer.isValid());
        EXPECT_EQ(renderer.viewBoxF(), QRectF(0, 0, 16, 16));
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        // Only a pixel with alpha 255 counts, so an SVG that paints nothing solid fails; the loops
        // stop at the first such pixel.
        bool drawn = false;
        for (int y = 0; y < 16 && !drawn; ++y)
            for (int x = 0; x < 16 && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) == 255;
        EXPECT_TRUE(drawn);
    }
}

TEST(ApplicationIcon, ComesFromTheSvgAtEveryWindowSize)
{
    const QIcon icon = ApplicationIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

} // namespace
} // namespace corvel
