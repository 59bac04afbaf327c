// Tells a modeless window when the user comes back to it from another window
// of the program. Coming back from one of the program's own modal boxes (a
// message the window showed) or from another program is not such a return.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

namespace corvel {

class WindowActivation : public QObject {
    Q_OBJECT
public:
    // Calls `activated` each time `window` gets the focus back that way.
    WindowActivation(QWidget& window, std::function<void()> activated);

private:
    void focusWindowChanged(QWindow* focus);

    QWidget& window_;
    std::function<void()> activated_;
    // The window of the program that last had the focus, and whether it was modal.
    QPointer<QWindow> lastFocus_;
    bool lastFocusModal_ = false;
};

} // namespace corvel
