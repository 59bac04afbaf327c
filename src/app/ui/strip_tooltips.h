// The tooltips of the toolbar strip's buttons, shown in the label
// `Yellowbox` of the tooltip strip rather than as floating windows: the
// label appears 600 ms after the mouse moves over a button, follows the
// mouse from button to button at once, and goes away 6 s after the last
// movement over a button, when the mouse moves onto the strips or a
// document, when a menu opens and after every toolbar click.
#pragma once

#include "app/tooltip_state.h"

#include <QObject>
#include <QTimer>

class QMdiArea;

namespace corvel {

class TooltipStrip;

class StripTooltips : public QObject {
    Q_OBJECT
public:
    static constexpr int kShowIntervalMs = 600;
    static constexpr int kHideIntervalMs = 6000;

    // Watches every button of `toolbarStrip` that has a tooltip, the two
    // strips and the documents in `workspace`.
    StripTooltips(QWidget& toolbarStrip, TooltipStrip& tooltipStrip, QMdiArea& workspace);
    ~StripTooltips() override;

    void hide();
    // The mouse moved over `button` (a button of the toolbar strip).
    void moveOverButton(QWidget& button);
    void showTick();
    void hideTick();

    const TooltipState& state() const { return state_; }
    bool showTimerRunning() const { return showTimer_.isActive(); }
    bool hideTimerRunning() const { return hideTimer_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The tooltip button under `pos` of the toolbar strip, if any.
    QWidget* buttonAt(const QPointF& pos) const;
    bool isButton(const QWidget* w) const;
    // Copies the state onto the label and the show timer.
    void apply();

    QWidget& toolbarStrip_;
    TooltipStrip& tooltipStrip_;
    QMdiArea& workspace_;
    TooltipState state_;
    QTimer showTimer_;
    QTimer hideTimer_;
};

} // namespace corvel
