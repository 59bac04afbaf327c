// Other programs' windows on an X11 display: bringing one to the front by
// its title or by its process, and sending it keystrokes, through libxdo on
// a connection of our own. Without an X11 display (a Wayland-only session,
// no DISPLAY) every call fails, which callers take as "not running". X
// errors (a window that closed meanwhile) are ignored, never fatal.
#pragma once

#include "platform/key_notation.h"

#include <QString>

#include <vector>

namespace corvel {

class X11Desktop {
public:
    // The program's one connection to the display DISPLAY names, opened on first use.
    static X11Desktop& instance();
    // A connection to `display` (":0"); none when it is empty or cannot be opened.
    explicit X11Desktop(const QString& display);
    ~X11Desktop();
    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    bool available() const { return xdo_ != nullptr; }
    // The visible window titled exactly `title`, else one whose title
    // begins with it (letter case counts).
    bool activateTitle(const QString& title);
    // A visible window of the process `pid`.
    bool activateProcess(qint64 pid);
    // Sends the strokes one at a time to the window that has the focus;
    // with `wait`, returns once the display has processed them.
    bool send(const std::vector<KeyStroke>& strokes, bool wait);

private:
    bool activate(unsigned long window);

    void* xdo_ = nullptr;
};

} // namespace corvel
