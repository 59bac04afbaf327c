#include "preview/ui/preview_commands.h"

#include "app/command_table.h"
#include "app/remembered_folders.h"
#include "app/settings.h"
#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/services.h"
#include "preview/ui/preview_engine.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPluginLoader>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <unistd.h>

namespace corvel {

namespace {

const QString kModuleName = QStringLiteral("corvel_webpreview.so");
// The name an untitled document has in its address.
const QString kUntitledName = QStringLiteral("untitled.html");

QString OnOff(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

PreviewCommands::PreviewCommands(FeatureHost& host) : QObject(&host.window()), host_(host)
{
    startFacts = [this] { return realStartFacts(); };
    host_.commands().setHandler(Cmd::LivePreview,
                                [this] { setLivePreview(host_.commands().action(Cmd::LivePreview)->isChecked()); });
    host_.commands().action(Cmd::LivePreview)->setChecked(host_.values().livePreview);
    host_.commands().setHandler(Cmd::PreviewJavaScript, [this] {
        setJavaScript(host_.commands().action(Cmd::PreviewJavaScript)->isChecked());
    });
    host_.commands().action(Cmd::PreviewJavaScript)->setChecked(host_.values().previewJavaScript);
    host_.commands().setHandler(Cmd::PreviewRemoteContent, [this] {
        setRemoteContent(host_.commands().action(Cmd::PreviewRemoteContent)->isChecked());
    });
    host_.commands().action(Cmd::PreviewRemoteContent)->setChecked(host_.values().previewRemote);

    pause_ = new QTimer(this);
    pause_->setSingleShot(true);
    connect(pause_, &QTimer::timeout, this, &PreviewCommands::update);

    connect(&host_.registry(), &DocumentRegistry::windowMade, this, &PreviewCommands::watch);
    connect(&host_.workspace(), &QMdiArea::subWindowActivated, this, &PreviewCommands::followFront);

    // On at start: the pane opens once the window is on screen at its full
    // size, so the engine's start does not hold back the editor's first
    // paint, and the pane does not resize a window the window manager has
    // not yet maximized.
    if (host_.values().livePreview) {
        openAtStart_ = true;
        host_.window().installEventFilter(this);
    }
}

PreviewCommands::~PreviewCommands()
{
    // The engine's view goes before the windows it lives in.
    view_.reset();
}

QString PreviewCommands::moduleFile(const QString& appDir)
{
    return appDir + QStringLiteral("plugins/") + kModuleName;
}

PreviewStartFacts PreviewCommands::realStartFacts() const
{
    PreviewStartFacts facts;
    facts.moduleFile = moduleFile(host_.values().appDir);
    facts.moduleFound = QFileInfo(facts.moduleFile).isFile();
    facts.platform = QGuiApplication::platformName();
    facts.runningAsRoot = ::geteuid() == 0;
    facts.sandboxSwitchedOff =
        !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")
        || qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QLatin1String("--no-sandbox"));
    facts.sharedContexts = QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts);
    return facts;
}

void PreviewCommands::setLivePreview(bool on)
{
    if (host_.values().livePreview != on)
        setSwitch(Cmd::LivePreview, host_.values().livePreview, kLivePreviewKey, on);
    else
        host_.commands().action(Cmd::LivePreview)->setChecked(on);
    if (!on) {
        pause_->stop();
        if (pane_)
            pane_->hide();
        return;
    }
    if (!pane_)
        buildPane();
    pane_->show();
    if (!engineTried_)
        startEngine();
    // The document may have changed while the pane was closed.
    shown_ = nullptr;
    followFront();
}

void PreviewCommands::setSwitch(Cmd id, bool& value, const char* key, bool on)
{
    host_.commands().action(id)->setChecked(on);
    value = on;
    host_.services().writeSetting(QString::fromLatin1(kPreview), QString::fromLatin1(key), OnOff(on));
}

void PreviewCommands::setJavaScript(bool on)
{
    setSwitch(Cmd::PreviewJavaScript, host_.values().previewJavaScript, kPreviewJavaScriptKey, on);
    if (view_)
        view_->setJavaScript(on);
}

void PreviewCommands::setRemoteContent(bool on)
{
    setSwitch(Cmd::PreviewRemoteContent, host_.values().previewRemote, kPreviewRemoteKey, on);
    if (view_)
        view_->setRemoteResources(on);
}

void PreviewCommands::buildPane()
{
    pane_ = new QWidget;
    pane_->setObjectName(QStringLiteral("previewPane"));
    auto* layout = new QVBoxLayout(pane_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    toolbar_ = new QToolBar(pane_);
    toolbar_->setObjectName(QStringLiteral("previewToolbar"));
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The pane is named after the command that shows it.
    auto* title = new QLabel(u' ' + Command(Cmd::LivePreview).captionWords() + u' ', toolbar_);
    toolbar_->addWidget(title);
    toolbar_->addSeparator();
    // The View menu's switches, shown on the pane too; on a pane already
    // named for the preview their button says only what they switch.
    for (Cmd id : {Cmd::PreviewJavaScript, Cmd::PreviewRemoteContent}) {
        QAction* a = host_.commands().action(id);
        a->setIconText(Command(id).captionWords().remove(QStringLiteral("Preview ")));
        a->setToolTip(Command(id).tooltipText());
        toolbar_->addAction(a);
    }
    message_ = new QLabel(pane_);
    message_->setObjectName(QStringLiteral("previewMessage"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    message_->setMargin(12);
    message_->setTextFormat(Qt::PlainText);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(toolbar_);
    layout->addWidget(message_, 1);
    host_.placeBesideWorkspace(*pane_);
}

void PreviewCommands::startEngine()
{
    engineTried_ = true;
    const PreviewStartFacts facts = startFacts();
    if (const QString problem = PreviewStartProblem(facts); !problem.isEmpty()) {
        showMessage(problem);
        return;
    }
    QPluginLoader loader(facts.moduleFile);
    QObject* root = loader.instance();
    auto* engine = qobject_cast<PreviewEngine*>(root);
    if (!engine) {
        showMessage(PreviewModuleLoadProblem(
            facts.moduleFile, root ? QStringLiteral("it is not Corvel's preview module") : loader.errorString()));
        return;
    }
    // The module stays loaded for the rest of the run.
    view_.reset(engine->createView(pane_));
    view_->setJavaScript(host_.values().previewJavaScript);
    view_->setRemoteResources(host_.values().previewRemote);
    view_->onShown = [this](qint64 ms) {
        lastUpdateMs_ = ms;
        updating_ = false;
        if (changedMeanwhile_) {
            changedMeanwhile_ = false;
            pause_->start(PreviewUpdatePauseMs(lastUpdateMs_));
        }
    };
    view_->onFailed = [this](const QString& why) {
        showMessage(why
                    + QStringLiteral(" Turn %1 off and on again to restart it; the editor is not affected.")
                          .arg(Command(Cmd::LivePreview).captionWords()));
    };
    // The engine draws with OpenGL: its view makes the toolkit remake the
    // program's window, which comes back unmaximized; its state is put back
    // once the new window exists, and so is the keyboard focus (the remade
    // window starts without one, and keys would reach no document).
    windowState_ = host_.window().windowState();
    focusBefore_ = host_.window().focusWidget();
    host_.window().installEventFilter(this);
    static_cast<QVBoxLayout*>(pane_->layout())->addWidget(view_->widget(), 1);
}

// The window is remade when the engine's view first shows in it: once the
// new window is on screen (the window manager has mapped it as a normal
// window), the state it had is asked for again.
bool PreviewCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (openAtStart_) {
        if (watched == &host_.window() && event->type() == QEvent::Show && host_.window().windowHandle()) {
            host_.window().removeEventFilter(this);
            host_.window().windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && watched == host_.window().windowHandle()
                   && host_.window().windowHandle()->isExposed()) {
            openAtStart_ = false;
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                if (host_.values().livePreview)
                    setLivePreview(true);
            });
        }
        return QObject::eventFilter(watched, event);
    }
    if (watched == &host_.window() && event->type() == QEvent::WinIdChange) {
        host_.window().removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            if (QWindow* handle = host_.window().windowHandle()) {
                if (handle->isExposed())
                    restoreWindowState();
                else
                    handle->installEventFilter(this);
            }
        });
    } else if (event->type() == QEvent::Expose && watched == host_.window().windowHandle()
               && host_.window().windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] { restoreWindowState(); });
    }
    return QObject::eventFilter(watched, event);
}

void PreviewCommands::restoreWindowState()
{
    QWidget& window = host_.window();
    window.setWindowState(Qt::WindowNoState);
    window.setWindowState(windowState_);
    if (focusBefore_ && focusBefore_->isVisible())
        focusBefore_->setFocus(Qt::OtherFocusReason);
}

QString PreviewCommands::message() const
{
    return message_ && !message_->isHidden() ? message_->text() : QString();
}

void PreviewCommands::showMessage(const QString& text)
{
    message_->setText(text);
    message_->show();
    if (view_)
        view_->widget()->hide();
}

void PreviewCommands::watch(DocumentWindow* doc)
{
    ScintillaTextControl* text = doc->textbox();
    QPointer<DocumentWindow> window(doc);
    // Every edit, by key or by command, is announced before it happens.
    connect(text, &QsciScintillaBase::SCN_MODIFIED, this, [this, window] { textChanged(window); });
    // Saved under another name: relative paths now start from its folder.
    connect(doc, &DocumentWindow::fileNoted, this, [this, window] {
        if (window && window == shown_)
            update();
    });
    connect(doc, &DocumentWindow::closed, this, [this] { QTimer::singleShot(0, this, [this] { followFront(); }); });
}

void PreviewCommands::followFront()
{
    if (!pane_ || pane_->isHidden() || !view_)
        return;
    DocumentWindow* front = host_.registry().documentInFront();
    if (!front) {
        // The last document closed: nothing of it stays on show.
        shown_ = nullptr;
        pause_->stop();
        showMessage(QStringLiteral("There is no document to preview. Open or start one, and it shows here."));
        return;
    }
    if (front == shown_)
        return;
    shown_ = front;
    pause_->stop();
    update();
}

void PreviewCommands::textChanged(DocumentWindow* doc)
{
    if (!doc || doc != shown_ || !view_ || pane_->isHidden())
        return;
    if (updating_) {
        changedMeanwhile_ = true;
        return;
    }
    pause_->start(PreviewUpdatePauseMs(lastUpdateMs_));
}

void PreviewCommands::update()
{
    if (!shown_ || !view_ || pane_->isHidden())
        return;
    PreviewPage page;
    page.key = shown_->number();
    if (shown_->fileName.isEmpty()) {
        page.folder = host_.folders().lastDocFolder;
        page.name = kUntitledName;
    } else {
        const QFileInfo file(shown_->fileName);
        page.folder = file.absolutePath();
        page.name = file.fileName();
    }
    const QByteArrayView text = shown_->textbox()->savedUtf8View();
    page.utf8 = QByteArray(text.data(), text.size());
    message_->hide();
    view_->widget()->show();
    updating_ = true;
    changedMeanwhile_ = false;
    view_->showPage(page);
}

} // namespace corvel
