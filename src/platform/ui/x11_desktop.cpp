#include "platform/ui/x11_desktop.h"

#include "platform/window_titles.h"

#include <QElapsedTimer>
#include <QThread>

#include <X11/Xlib.h>
extern "C" {
#include <xdo.h>
}

namespace corvel {

namespace {

// Delay between the keys of one stroke, in microseconds.
constexpr useconds_t kKeyDelay = 12000;
// Characters outside the keyboard map need a longer one to arrive.
constexpr useconds_t kWideTextDelay = 100000;

int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

xdo_t* Xdo(void* p)
{
    return static_cast<xdo_t*>(p);
}

QString WindowName(const xdo_t* xdo, Window w)
{
    unsigned char* name = nullptr;
    int length = 0;
    int type = 0;
    if (xdo_get_window_name(xdo, w, &name, &length, &type) != 0 || !name)
        return {};
    const QString title = QString::fromUtf8(reinterpret_cast<const char*>(name), length);
    XFree(name);
    return title;
}

// Visible windows matching `search`, with their titles.
void Search(const xdo_t* xdo, xdo_search_t& search, std::vector<Window>& windows, QStringList& titles)
{
    search.max_depth = -1;
    search.only_visible = 1;
    search.require = xdo_search::SEARCH_ALL;
    search.searchmask |= SEARCH_ONLYVISIBLE;
    Window* list = nullptr;
    unsigned int count = 0;
    if (xdo_search_windows(xdo, &search, &list, &count) != 0 || !list)
        return;
    for (unsigned int i = 0; i < count; ++i) {
        windows.push_back(list[i]);
        titles << WindowName(xdo, list[i]);
    }
    free(list);
}

} // namespace

X11Desktop& X11Desktop::instance()
{
    static X11Desktop desktop(qEnvironmentVariable("DISPLAY"));
    return desktop;
}

X11Desktop::X11Desktop(const QString& display)
{
    if (display.isEmpty())
        return;
    XSetErrorHandler(IgnoreXError);
    xdo_t* xdo = xdo_new(display.toLocal8Bit().constData());
    if (!xdo)
        return;
    xdo->quiet = 1;
    xdo_ = xdo;
}

X11Desktop::~X11Desktop()
{
    if (xdo_)
        xdo_free(Xdo(xdo_));
}

bool X11Desktop::activateTitle(const QString& title)
{
    if (!xdo_ || title.isEmpty())
        return false;
    // The pattern finds the candidates, without regard to letter case;
    // the choice between them is made on the exact titles.
    const QByteArray pattern = (u'^' + EscapeForPosixRegex(title)).toUtf8();
    xdo_search_t search{};
    search.winname = pattern.constData();
    search.searchmask = SEARCH_NAME;
    std::vector<Window> windows;
    QStringList titles;
    Search(Xdo(xdo_), search, windows, titles);
    const qsizetype pick = PickWindowByTitle(titles, title);
    return pick >= 0 && activate(windows[size_t(pick)]);
}

bool X11Desktop::activateProcess(qint64 pid)
{
    if (!xdo_ || pid <= 0)
        return false;
    xdo_search_t search{};
    search.pid = int(pid);
    search.searchmask = SEARCH_PID;
    std::vector<Window> windows;
    QStringList titles;
    Search(Xdo(xdo_), search, windows, titles);
    // The program's main window is one that carries a title.
    for (size_t i = 0; i < windows.size(); ++i)
        if (!titles[qsizetype(i)].isEmpty())
            return activate(windows[i]);
    return false;
}

bool X11Desktop::activate(unsigned long window)
{
    const xdo_t* xdo = Xdo(xdo_);
    // A window manager activates on request; without one the window is
    // raised and given the focus directly.
    if (xdo_activate_window(xdo, window) != 0) {
        xdo_raise_window(xdo, window);
        if (xdo_focus_window(xdo, window) != 0)
            return false;
        XSync(xdo->xdpy, False);
        return true;
    }
    // Keys sent before the window has the focus would go elsewhere.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000) {
        Window active = 0;
        if (xdo_get_active_window(xdo, &active) == 0 && active == window)
            return true;
        QThread::msleep(20);
    }
    return true;
}

bool X11Desktop::send(const std::vector<KeyStroke>& strokes, bool wait)
{
    if (!xdo_)
        return false;
    const xdo_t* xdo = Xdo(xdo_);
    for (const KeyStroke& k : strokes) {
        if (k.kind == KeyStroke::Kind::Text) {
            bool ascii = true;
            for (QChar c : k.text)
                ascii = ascii && c.unicode() < 0x80;
            xdo_enter_text_window(xdo, CURRENTWINDOW, k.text.toUtf8().constData(), ascii ? kKeyDelay : kWideTextDelay);
        } else {
            xdo_send_keysequence_window(xdo, CURRENTWINDOW, k.toString().toUtf8().constData(), kKeyDelay);
        }
    }
    if (wait)
        XSync(xdo->xdpy, False);
    else
        XFlush(xdo->xdpy);
    return true;
}

} // namespace corvel
