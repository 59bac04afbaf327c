// View > Live Preview: a pane at the right of the workspace that shows the
// document in front as a browser shows it, as it is in the editor (not as
// saved), and follows it: after a pause in typing (at least as long as the
// last update took), when another document comes to the front, and when a
// file the page uses changes on disk. Two more View menu items, shown on the
// pane's toolbar too, turn JavaScript and remote resources in the page on and
// off; the three choices are remembered in the settings.
//
// The web engine lives in a module of its own (plugins/ beside the program),
// loaded the first time the pane opens; when it is missing or cannot run
// here, the pane says why and the editor goes on as usual.
#pragma once

#include "app/command_table.h"
#include "preview/preview_start.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QAction;
class QLabel;
class QTimer;
class QToolBar;
class QWidget;

namespace corvel {

class DocumentWindow;
class FeatureHost;
class PreviewView;

class PreviewCommands : public QObject {
    Q_OBJECT
public:
    explicit PreviewCommands(FeatureHost& host);
    ~PreviewCommands() override;

    // Turns the pane on or off (the View menu item), and remembers it.
    void setLivePreview(bool on);
    // Lets the page run its scripts, and load from the network; each a View
    // menu item also shown on the pane, remembered.
    void setJavaScript(bool on);
    void setRemoteContent(bool on);

    // The file of the preview module, in the program's folder.
    static QString moduleFile(const QString& appDir);

    QWidget* pane() const { return pane_; }
    // The pane's message; empty while it shows a page.
    QString message() const;
    bool hasView() const { return view_ != nullptr; }

    // The facts the start is decided on; tests put in their own.
    std::function<PreviewStartFacts()> startFacts;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Checks the item of a switch and keeps its value, in the program and in
    // the settings under `key`.
    void setSwitch(Cmd id, bool& value, const char* key, bool on);
    void buildPane();
    void startEngine();
    void showMessage(const QString& text);
    void restoreWindowState();
    void watch(DocumentWindow* doc);
    void followFront();
    void textChanged(DocumentWindow* doc);
    void update();
    PreviewStartFacts realStartFacts() const;

    FeatureHost& host_;
    QWidget* pane_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QLabel* message_ = nullptr;
    QTimer* pause_ = nullptr;
    bool engineTried_ = false;
    std::unique_ptr<PreviewView> view_;
    QPointer<DocumentWindow> shown_;
    bool updating_ = false; // an update is on its way to the page
    bool changedMeanwhile_ = false;
    qint64 lastUpdateMs_ = 0;
    Qt::WindowStates windowState_;
    QPointer<QWidget> focusBefore_; // the keyboard focus before the window was remade
    bool openAtStart_ = false;      // on in the settings: the pane opens once the window is on screen
};

} // namespace corvel
