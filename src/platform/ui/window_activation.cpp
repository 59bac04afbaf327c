#include "platform/ui/window_activation.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace corvel {

WindowActivation::WindowActivation(QWidget& window, std::function<void()> activated)
    : QObject(&window), window_(window), activated_(std::move(activated))
{
    lastFocus_ = QGuiApplication::focusWindow();
    lastFocusModal_ = lastFocus_ && lastFocus_->modality() != Qt::NonModal;
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WindowActivation::focusWindowChanged);
}

void WindowActivation::focusWindowChanged(QWindow* focus)
{
    if (!focus)
        return; // another program has the focus
    const bool fromElsewhere = focus != lastFocus_ && !lastFocusModal_;
    lastFocus_ = focus;
    lastFocusModal_ = focus->modality() != Qt::NonModal;
    if (fromElsewhere && focus == window_.windowHandle())
        activated_();
}

} // namespace corvel
