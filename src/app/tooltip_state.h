// The tooltip of the toolbar strip: which text the label shows, where, and
// when the show timer runs. The window drives it with mouse movements and
// timer ticks and copies the result onto the label and the timer; lengths are
// twips.
#pragma once

#include <QString>

#include <functional>

namespace corvel {

struct TooltipLabel {
    double left = 0;
    double width = 1;
    QString text;
    bool visible = false;
};

class TooltipState {
public:
    // The label is this much wider than its text.
    static constexpr double kPaddingTwips = 72;
    // Where the label goes when there is no text to show.
    static constexpr double kOutOfSightTwips = -2000;

    // `textWidthTwips` measures a text in the tooltip strip's font.
    explicit TooltipState(std::function<double(const QString&)> textWidthTwips);

    // The mouse moved over a button whose left edge is `leftTwips`. A label
    // already showing moves there at once; a hidden one shows at the next
    // tick of the show timer.
    void moveOverButton(const QString& tip, double leftTwips);
    // Show timer tick (every 600 ms while it runs).
    void showTick();
    // Hide timer tick (6000 ms after the last movement over a button).
    void hideTick() { hide(); }
    // The mouse left the buttons for a strip or a document, a menu opened,
    // or a button was clicked.
    void hide();

    const TooltipLabel& label() const { return label_; }
    bool showTimerRunning() const { return showTimer_; }
    const QString& tipText() const { return tipText_; }
    double tipLeft() const { return tipLeft_; }

private:
    void placeLabel();

    std::function<double(const QString&)> textWidth_;
    TooltipLabel label_;
    QString tipText_;
    double tipLeft_ = 0;
    bool showTimer_ = false;
};

} // namespace corvel
