/*
 * Provides the grey strips of the main window. Their heights are given in twips and become fixed
 * pixel heights. TooltipStrip adds the hidden yellow label that the tooltips use and paints the
 * slogan, centred on the screen width. StatusStrip adds a plain-text status label.
 */
#include "app/ui/strips.h"

#include "platform/ui/twips.h"

#include <QPainter>

namespace corvel {

Strip::Strip(const QString& objectName, double heightTwips, QWidget* parent)
    : QWidget(parent), heightTwips_(heightTwips)
{
    setObjectName(objectName);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kStripGrey);
    setPalette(pal);
    // A fixed height keeps the layout from stretching the strip; heightTwips_ keeps the unrounded
    // twips value.
    setFixedHeight(TwipsToPixelsY(heightTwips));
}

void Strip::setHeightTwips(double twips)
{
    heightTwips_ = twips;
    setFixedHeight(TwipsToPixelsY(twips));
}

TooltipStrip::TooltipStrip(QWidget* parent)
    : Strip(QStringLiteral("Picture2"), 300, parent), yellowbox_(new QLabel(this))
{
    // The tooltip label: light yellow, single-line border, centred text, hidden.
    yellowbox_->setObjectName(QStringLiteral("Yellowbox"));
    yellowbox_->setTextFormat(Qt::PlainText);
    yellowbox_->setAlignment(Qt::AlignCenter);
    yellowbox_->setFrameShape(QFrame::Box);
    yellowbox_->setLineWidth(1);
    yellowbox_->setAutoFillBackground(true);
    QPalette pal = yellowbox_->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 128));
    yellowbox_->setPalette(pal);
    // Starts one pixel wide, 15 twips from the top and 240 twips high; StripTooltips sets its left
    // edge and width for each text.
    yellowbox_->setGeometry(0, TwipsToPixelsY(15), 1, TwipsToPixelsY(240));
    yellowbox_->hide();
}

void TooltipStrip::setSlogan(const QString& slogan)
{
    slogan_ = slogan;
    update();
}

QPoint TooltipStrip::sloganOrigin() const
{
    const int textWidth = fontMetrics().horizontalAdvance(slogan_);
    const int screenWidth = TwipsToPixelsX(ScreenWidthTwips());
    // Centring uses the screen width, not the strip width, so the slogan keeps its place when the
    // window is narrower. For example, a 1920-pixel screen and a 400-pixel text put it at x = 760.
    return QPoint((screenWidth - textWidth) / 2, TwipsToPixelsY(30));
}

void TooltipStrip::paintEvent(QPaintEvent* event)
{
    Strip::paintEvent(event);
    if (slogan_.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::WindowText));
    const QPoint origin = sloganOrigin();
    // The origin is the top of the text, as printing into a picture box places it.
    painter.drawText(origin.x(), origin.y() + fontMetrics().ascent(), slogan_);
}

StatusStrip::StatusStrip(QWidget* parent) : Strip(QStringLiteral("Picture3"), 315, parent), statusbar_(new QLabel(this))
{
    statusbar_->setObjectName(QStringLiteral("Statusbar"));
    statusbar_->setTextFormat(Qt::PlainText);
    // The label starts 60 twips in and is 9000 twips wide; it takes the strip's height as it
    // stands at construction.
    statusbar_->setGeometry(TwipsToPixelsX(60), 0, TwipsToPixelsX(9000), height());
}

} // namespace corvel
