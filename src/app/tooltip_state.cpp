/*
 * Tracks one tooltip: moveOverButton records the tip and its rounded left edge and arms the show
 * timer, showTick reveals the label once, and hide stops both. placeLabel copies the text and
 * sizes the label to the measured width plus padding.
 */
#include "app/tooltip_state.h"

#include <cmath>
#include <utility>

namespace corvel {

TooltipState::TooltipState(std::function<double(const QString&)> textWidthTwips) : textWidth_(std::move(textWidthTwips))
{
}

void TooltipState::moveOverButton(const QString& tip, double leftTwips)
{
    showTimer_ = true;
    tipText_ = tip;
    tipLeft_ = std::round(leftTwips);
    // A repeated move over the same button leaves the label as it is.
    if (label_.left == tipLeft_)
        return;
    if (tipText_.isEmpty()) {
        label_.left = kOutOfSightTwips;
        return;
    }
    placeLabel();
}

void TooltipState::showTick()
{
    if (!showTimer_)
        return;
    if (tipText_.isEmpty()) {
        label_.width = 1;
        label_.visible = false;
        return;
    }
    if (label_.visible)
        return;
    placeLabel();
    label_.visible = true;
}

void TooltipState::hide()
{
    label_.visible = false;
    showTimer_ = false;
}

void TooltipState::placeLabel()
{
    label_.left = tipLeft_;
    label_.width = textWidth_(tipText_) + kPaddingTwips;
    label_.text = tipText_;
}

} // namespace corvel
