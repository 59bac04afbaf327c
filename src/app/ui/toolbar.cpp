#include "app/ui/toolbar.h"

#include "app/command_table.h"
#include "app/ui/command_set.h"
#include "app/ui/icons.h"
#include "platform/ui/twips.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace corvel {

namespace {

// The raised and sunken edges of a grey button face.
const QColor kFace(0xC0, 0xC0, 0xC0);
const QColor kLight(0xFF, 0xFF, 0xFF);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kDark(0x00, 0x00, 0x00);

// Drawings are made for 16 by 16 pixels.
constexpr int kIconSize = 16;

// Lines one pixel wide as filled rectangles: at a device pixel ratio of 2
// they are two device pixels wide, as sharp as at 1.
void HLine(QPainter& p, int x, int y, int length, const QColor& c)
{
    p.fillRect(QRect(x, y, length, 1), c);
}
void VLine(QPainter& p, int x, int y, int length, const QColor& c)
{
    p.fillRect(QRect(x, y, 1, length), c);
}

} // namespace

ToolbarButton::ToolbarButton(const char* iconName, QWidget* parent)
    : QAbstractButton(parent), icon_(new QSvgRenderer(ToolbarIconPath(iconName), this))
{
    // The document keeps the keyboard focus; every command of the toolbar
    // is also in a menu or has a key of its own.
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

void ToolbarButton::setPicture(Picture picture)
{
    if (picture_ == picture)
        return;
    picture_ = picture;
    update();
}

QSize ToolbarButton::sizeHint() const
{
    return {TwipsToPixelsX(360), TwipsToPixelsY(330)};
}

QImage ToolbarButton::render(Picture picture, qreal devicePixelRatio) const
{
    QImage image(size() * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter, picture);
    return image;
}

void ToolbarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(painter, picture_);
}

void ToolbarButton::draw(QPainter& p, Picture picture) const
{
    const int w = width();
    const int h = height();
    p.fillRect(QRect(0, 0, w, h), kFace);
    const bool down = picture == Picture::Down;
    // Outer edge: light above and left, dark below and right when up; the
    // other way round when down. Inner edge: the shadow.
    HLine(p, 0, 0, w - 1, down ? kDark : kLight);
    VLine(p, 0, 0, h - 1, down ? kDark : kLight);
    HLine(p, 0, h - 1, w, down ? kLight : kDark);
    VLine(p, w - 1, 0, h, down ? kLight : kDark);
    if (down) {
        HLine(p, 1, 1, w - 2, kShadow);
        VLine(p, 1, 1, h - 2, kShadow);
    } else {
        HLine(p, 1, h - 2, w - 2, kShadow);
        VLine(p, w - 2, 1, h - 2, kShadow);
    }
    if (icon_->isValid()) {
        // Pressed, the drawing moves one pixel down and right.
        const int shift = down ? 1 : 0;
        const QRect target((w - kIconSize) / 2 + shift, (h - kIconSize) / 2 + shift, kIconSize, kIconSize);
        p.setRenderHint(QPainter::Antialiasing);
        icon_->render(&p, target);
    }
}

bool Toolbar::VisibleFromStart(int index)
{
    return index <= 1 || index >= kFirstRightHandButton;
}

Toolbar::Toolbar(QWidget& strip, CommandSet& commands, std::function<void()> afterClick) : QObject(&strip)
{
    const std::vector<ToolbarButtonRow>& rows = ToolbarLayout();
    const double screenWidth = ScreenWidthTwips();
    for (int i = 0; i < int(rows.size()); ++i) {
        const ToolbarButtonRow& row = rows[size_t(i)];
        const CommandRow& command = Command(row.id);
        auto* b = new ToolbarButton(command.icon, &strip);
        b->setObjectName(QStringLiteral("Thebutton%1").arg(i));
        b->setToolTip(command.tooltipText());
        b->setAccessibleName(command.tooltipText());
        const double left = ToolbarButtonLeftTwips(i, screenWidth);
        const int x = TwipsToPixelsX(left);
        b->setGeometry(x, TwipsToPixelsY(kTopTwips), TwipsToPixelsX(left + row.widthTwips) - x,
                       TwipsToPixelsY(kHeightTwips));
        b->setVisible(VisibleFromStart(i));
        connect(b, &QAbstractButton::pressed, b, [b] { b->setPicture(ToolbarButton::Picture::Down); });
        // Released outside the button there is no click: the down picture stays.
        connect(b, &QAbstractButton::clicked, this, [b, &commands, id = row.id, afterClick] {
            b->setPicture(ToolbarButton::Picture::Up);
            b->repaint();
            commands.run(id);
            afterClick();
        });
        buttons_ << b;
    }
}

void Toolbar::showDocumentButtons()
{
    for (ToolbarButton* b : buttons_)
        b->show();
}

} // namespace corvel
