/*
 * Connects the tooltip state to Qt. An application-wide event filter turns mouse movements and
 * enters into state changes, and two timers call showTick and hideTick. After each change, apply
 * copies the state's label text, position and visibility onto the Yellowbox label. The state works
 * in twips: button positions are converted from pixels on the way in and back to pixels on the way
 * out. The show timer follows the state's own flag, while the hide timer restarts on every
 * movement over a button.
 */
#include "app/ui/strip_tooltips.h"

#include "app/ui/strips.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>

namespace corvel {

StripTooltips::StripTooltips(QWidget& toolbarStrip, TooltipStrip& tooltipStrip, QMdiArea& workspace)
    : QObject(&toolbarStrip),
      toolbarStrip_(toolbarStrip),
      tooltipStrip_(tooltipStrip),
      workspace_(workspace),
      state_([&tooltipStrip](const QString& text) {
          // The state measures a text's width with the label's font and gets the result in twips.
          return PixelsToTwipsX(tooltipStrip.yellowbox()->fontMetrics().horizontalAdvance(text));
      })
{
    showTimer_.setInterval(kShowIntervalMs);
    hideTimer_.setInterval(kHideIntervalMs);
    connect(&showTimer_, &QTimer::timeout, this, &StripTooltips::showTick);
    connect(&hideTimer_, &QTimer::timeout, this, &StripTooltips::hideTick);
    // Movements over the strips themselves hide the tooltip.
    toolbarStrip_.setMouseTracking(true);
    tooltipStrip_.setMouseTracking(true);
    tooltipStrip_.yellowbox()->setMouseTracking(true);
    // A filter on the application sees the events of every widget, so buttons, strips and
    // documents are watched without installing a filter on each one.
    qApp->installEventFilter(this);
}

StripTooltips::~StripTooltips()
{
    qApp->removeEventFilter(this);
}

void StripTooltips::hide()
{
    state_.hide();
    apply();
}

void StripTooltips::moveOverButton(QWidget& button)
{
    // Further movements along the same button restart the hide timer too.
    button.setMouseTracking(true);
    hideTimer_.start();
    state_.moveOverButton(button.toolTip(), PixelsToTwipsX(button.x()));
    apply();
}

void StripTooltips::showTick()
{
    state_.showTick();
    apply();
}

void StripTooltips::hideTick()
{
    state_.hideTick();
    apply();
}

void StripTooltips::apply()
{
    QLabel* label = tooltipStrip_.yellowbox();
    const TooltipLabel& l = state_.label();
    label->setText(l.text);
    const int x = TwipsToPixelsX(l.left);
    // Both edges are converted to pixels and the width is taken as their difference, so rounding
    // cannot shift the right edge; the width never drops below one pixel.
    label->setGeometry(x, label->y(), std::max(1, TwipsToPixelsX(l.left + l.width) - x), label->height());
    label->setVisible(l.visible);
    // Starts the timer only when it is idle, so further movements do not push the 600 ms delay
    // back.
    if (state_.showTimerRunning() && !showTimer_.isActive())
        showTimer_.start();
    else if (!state_.showTimerRunning())
        showTimer_.stop();
}

bool StripTooltips::isButton(const QWidget* w) const
{
    return w && w->parentWidget() == &toolbarStrip_ && w->isVisible() && !w->toolTip().isEmpty();
}

QWidget* StripTooltips::buttonAt(const QPointF& pos) const
{
    QWidget* child = toolbarStrip_.childAt(pos.toPoint());
    return isButton(child) ? child : nullptr;
}

bool StripTooltips::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseMove && type != QEvent::Enter && type != QEvent::ToolTip)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    if (type == QEvent::ToolTip)
        // The strip shows these tooltips; no floating window of its own.
        return isButton(w);

    if (isButton(w)) {
        moveOverButton(*w);
        return false;
    }
    if (w == &toolbarStrip_) {
        // A movement over a button reaches the strip too; only the strip's
        // own area hides the tooltip.
        const QPointF pos = type == QEvent::MouseMove ? static_cast<QMouseEvent*>(event)->position()
                                                      : static_cast<QEnterEvent*>(event)->position();
        if (!buttonAt(pos))
            hide();
        return false;
    }
    const bool shown = state_.label().visible || state_.showTimerRunning();
    // Only while a tooltip is shown or pending do movements onto the tooltip strip, its label or a
    // document hide it, so ordinary movement elsewhere leaves the state alone.
    if (shown && (w == &tooltipStrip_ || tooltipStrip_.isAncestorOf(w) || workspace_.isAncestorOf(w)))
        hide();
    return false;
}

} // namespace corvel
