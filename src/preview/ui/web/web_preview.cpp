// The preview module: the only part of Corvel that links Qt WebEngine. It
// shows documents through a URL scheme of its own instead of setHtml(), which
// shows a blank page above about 1 MB and adds a history entry per update:
// "corvel-preview://doc<key>/<name>" answers with the document's text as it
// is in the editor, every other path of that address with a file of the
// document's folder (see preview/preview_paths.h for what is refused).
//
// Updates keep the scroll position: it is read from the page before the
// update and put back by a script that runs when the new document is ready,
// and once more when it has loaded (images change the height). A stylesheet
// or image the page used that changes on disk reloads the page past the cache.
// Pages run in an off-the-record profile; JavaScript and network resources
// are off until the user turns them on, and while off, a request interceptor
// blocks every address that is not the preview's own.

#include "preview/preview_paths.h"
#include "preview/ui/preview_engine.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMimeDatabase>
#include <QPointer>
#include <QTimer>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include <atomic>
#include <map>

namespace corvel {

namespace {

const QByteArray kScheme = QByteArrayLiteral("corvel-preview");
const QString kScrollScriptName = QStringLiteral("corvel-keep-scroll");

QUrl PageUrl(const PreviewPage& page)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(kScheme));
    url.setHost(QStringLiteral("doc%1").arg(page.key));
    url.setPath(u'/' + page.name);
    return url;
}

// The pages being shown, by document key, and the files each one was served.
struct PageStore {
    std::map<int, PreviewPage> pages;
    std::function<void(int key, const QString& file)> onFileServed;
};

class PreviewSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    PreviewSchemeHandler(PageStore& store, QObject* parent) : QWebEngineUrlSchemeHandler(parent), store_(store) {}

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        const QUrl url = job->requestUrl();
        const QString host = url.host();
        bool ok = false;
        const int key = host.startsWith(QLatin1String("doc")) ? host.mid(3).toInt(&ok) : 0;
        const auto it = store_.pages.find(key);
        if (!ok || it == store_.pages.end() || job->requestMethod() != "GET") {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        const PreviewPage& page = it->second;
        const PreviewTarget target = ResolvePreviewPath(page.folder, page.name, url.path(QUrl::FullyEncoded));
        if (target.kind == PreviewTarget::Document) {
            auto* buffer = new QBuffer(job);
            buffer->setData(page.utf8);
            buffer->open(QIODevice::ReadOnly);
            job->reply(QByteArrayLiteral("text/html;charset=utf-8"), buffer);
            return;
        }
        if (target.kind == PreviewTarget::Refused || !FileInsidePreviewFolder(page.folder, target.filePath)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        auto* file = new QFile(target.filePath, job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        if (store_.onFileServed)
            store_.onFileServed(key, target.filePath);
        const QString mime = QMimeDatabase().mimeTypeForFile(target.filePath, QMimeDatabase::MatchExtension).name();
        job->reply(mime.toUtf8(), file);
    }

private:
    PageStore& store_;
};

// Lets through the preview's own addresses and what a page makes in memory
// (data:, blob:, about:), and the network (http, https, ws, wss) only while
// remote resources are on; everything else, file: addresses above all, is
// blocked. The engine's own setting for local pages keeps the network closed
// too; this also covers what that setting leaves open.
class RequestGate : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QString scheme = info.requestUrl().scheme();
        for (const char* own : {"corvel-preview", "data", "blob", "about"})
            if (scheme == QLatin1String(own))
                return;
        if (allowRemote.load())
            for (const char* remote : {"http", "https", "ws", "wss"})
                if (scheme == QLatin1String(remote))
                    return;
        info.block(true);
    }

    std::atomic<bool> allowRemote{false};
};

// Links followed in the preview would leave the document: only the
// document's own address loads (anchors inside it move within it).
class PreviewPageObject : public QWebEnginePage {
public:
    using QWebEnginePage::QWebEnginePage;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override
    {
        if (!isMainFrame || type == NavigationTypeReload || type == NavigationTypeTyped)
            return true;
        return url.adjusted(QUrl::RemoveFragment) == QWebEnginePage::url().adjusted(QUrl::RemoveFragment);
    }
};

class WebPreviewView : public PreviewView {
public:
    explicit WebPreviewView(QWidget* parent)
    {
        store_.onFileServed = [this](int key, const QString& file) { watchFile(key, file); };
        profile_ = new QWebEngineProfile(); // off the record: nothing of the pages is kept on disk
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        handler_ = new PreviewSchemeHandler(store_, profile_);
        profile_->installUrlSchemeHandler(kScheme, handler_);
        blocker_ = new RequestGate(profile_);
        profile_->setUrlRequestInterceptor(blocker_);

        view_ = new QWebEngineView(parent);
        view_->setObjectName(QStringLiteral("previewView"));
        view_->setContextMenuPolicy(Qt::NoContextMenu);
        page_ = new PreviewPageObject(profile_);
        QWebEngineSettings* s = page_->settings();
        s->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
        view_->setPage(page_);

        QObject::connect(page_, &QWebEnginePage::loadFinished, view_, [this](bool ok) { loaded(ok); });
        QObject::connect(page_, &QWebEnginePage::renderProcessTerminated, view_,
                         [this](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                             if (status == QWebEnginePage::NormalTerminationStatus)
                                 return;
                             if (onFailed)
                                 onFailed(QStringLiteral("The preview's page process ended unexpectedly (exit "
                                                         "code %1).")
                                              .arg(code));
                         });

        watcher_ = new QFileSystemWatcher(view_);
        QObject::connect(watcher_, &QFileSystemWatcher::fileChanged, view_, [this](const QString& file) {
            // Saved by renaming a new file over it: the watch went with the old one.
            if (!watcher_->files().contains(file) && QFileInfo::exists(file))
                watcher_->addPath(file);
            fileChangeTimer_->start();
        });
        // A program that saves a stylesheet may write it in several steps.
        fileChangeTimer_ = new QTimer(view_);
        fileChangeTimer_->setSingleShot(true);
        fileChangeTimer_->setInterval(100);
        QObject::connect(fileChangeTimer_, &QTimer::timeout, view_, [this] { reloadPastCache(); });
    }

    ~WebPreviewView() override
    {
        // The page goes before its profile, as the engine requires.
        delete page_;
        delete view_;
        delete profile_;
    }

    QWidget* widget() override { return view_; }

    void showPage(const PreviewPage& page) override
    {
        if (!view_)
            return;
        const bool sameDocument = page.key == shownKey_ && store_.pages.count(page.key)
                                  && store_.pages[page.key].folder == page.folder
                                  && store_.pages[page.key].name == page.name;
        store_.pages[page.key] = page;
        // Only the shown document's text is kept.
        for (auto it = store_.pages.begin(); it != store_.pages.end();)
            it = it->first == page.key ? std::next(it) : store_.pages.erase(it);
        clock_.start();
        if (!sameDocument) {
            shownKey_ = page.key;
            if (!watcher_->files().isEmpty())
                watcher_->removePaths(watcher_->files());
            scrollY_ = 0;
            setScrollScript();
            page_->load(PageUrl(page));
            return;
        }
        const QUrl url = PageUrl(page);
        rememberScrollThen([this, url] { page_->load(url); });
    }

    void setJavaScript(bool on) override
    {
        page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, on);
        reloadPastCache();
    }

    void setRemoteResources(bool on) override
    {
        blocker_->allowRemote = on;
        page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, on);
        reloadPastCache();
    }

private:
    // Reads where the page is scrolled to, then runs `next` (also when the
    // page cannot say: it then starts at the top).
    void rememberScrollThen(std::function<void()> next)
    {
        QPointer<QWebEngineView> alive(view_);
        page_->runJavaScript(QStringLiteral("window.scrollY"), QWebEngineScript::ApplicationWorld,
                             [this, alive, next = std::move(next)](const QVariant& y) {
                                 if (!alive)
                                     return;
                                 if (y.isValid())
                                     scrollY_ = y.toDouble();
                                 setScrollScript();
                                 next();
                             });
    }

    // The script that puts the scroll position back as soon as the new
    // document is ready, before it is first painted.
    void setScrollScript()
    {
        QWebEngineScriptCollection& scripts = page_->scripts();
        for (const QWebEngineScript& old : scripts.find(kScrollScriptName))
            scripts.remove(old);
        if (scrollY_ <= 0)
            return;
        QWebEngineScript script;
        script.setName(kScrollScriptName);
        script.setInjectionPoint(QWebEngineScript::DocumentReady);
        script.setWorldId(QWebEngineScript::ApplicationWorld);
        script.setSourceCode(QStringLiteral("window.scrollTo(0, %1);").arg(scrollY_));
        scripts.insert(script);
    }

    void loaded(bool ok)
    {
        // Images loaded after the document was ready may have moved the end.
        if (scrollY_ > 0)
            page_->runJavaScript(QStringLiteral("window.scrollTo(0, %1);").arg(scrollY_),
                                 QWebEngineScript::ApplicationWorld);
        // One entry, whatever the number of updates.
        page_->history()->clear();
        // Also when the load failed: the editor then stops waiting for it.
        Q_UNUSED(ok);
        if (onShown)
            onShown(clock_.isValid() ? clock_.elapsed() : 0);
    }

    void reloadPastCache()
    {
        if (shownKey_ < 0)
            return;
        clock_.start();
        rememberScrollThen([this] { page_->triggerAction(QWebEnginePage::ReloadAndBypassCache); });
    }

    void watchFile(int key, const QString& file)
    {
        if (key == shownKey_ && !watcher_->files().contains(file))
            watcher_->addPath(file);
    }

    PageStore store_;
    QWebEngineProfile* profile_ = nullptr;
    PreviewSchemeHandler* handler_ = nullptr;
    RequestGate* blocker_ = nullptr;
    QPointer<QWebEngineView> view_;
    PreviewPageObject* page_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* fileChangeTimer_ = nullptr;
    int shownKey_ = -1;
    double scrollY_ = 0;
    QElapsedTimer clock_;
};

} // namespace

class WebPreviewEngine : public QObject, public PreviewEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CorvelPreviewEngine_iid)
    Q_INTERFACES(corvel::PreviewEngine)
public:
    WebPreviewEngine()
    {
        // The scheme must be known before the engine's first object exists,
        // so that its addresses have a host and relative paths resolve.
        QWebEngineUrlScheme scheme(kScheme);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
        // Local: its pages reach the network only when allowed. Local access:
        // it may load its own addresses (stylesheets, images), which are local
        // too; file: addresses stay closed (see the page settings).
        scheme.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::LocalScheme
                        | QWebEngineUrlScheme::LocalAccessAllowed);
        QWebEngineUrlScheme::registerScheme(scheme);
    }

    PreviewView* createView(QWidget* parent) override { return new WebPreviewView(parent); }
};

} // namespace corvel

#include "web_preview.moc"
