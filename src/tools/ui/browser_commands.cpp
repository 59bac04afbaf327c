/*
 * Implements the preview commands bound in the constructor. Each writes the document in front to a
 * preview file, then either drives the browser the user set up through window activation and
 * keystrokes, or passes the file to openUrl. The browser program and reload keys are read from the
 * host's program values on each call, so changes made in Browser Setup apply at once. browserTask_
 * remembers the last browser started so a later press can bring it forward instead of starting
 * another, and setup_ holds the setup window while it exists.
 */
#include "tools/ui/browser_commands.h"

#include "app/program_values.h"
#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "document/document_file.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/services.h"
#include "text/trim_spaces.h"
#include "tools/browser_preview.h"
#include "tools/ui/browser_setup_window.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace corvel {

// The object is parented to the main window. openUrl defaults to QDesktopServices but is a public
// member, so it can be replaced.
BrowserCommands::BrowserCommands(FeatureHost& host)
    : QObject(&host.window()), openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); }), host_(host)
{
    CommandSet& commands = host_.commands();
    commands.setHandler(Cmd::OpenBrowser, [this] { openBrowser(); });
    commands.setHandler(Cmd::PreviewInDefaultBrowser, [this] { previewInDefaultBrowser(); });
    commands.setHandler(Cmd::BrowserButton, [this] { browserButton(); });
    commands.setHandler(Cmd::SelectBrowser, [this] { showSetup(); });
}

QString BrowserCommands::previewFilePath() const
{
    const QString appDir = host_.values().appDir;
    // Whether the app directory or the cache location is used is left to PreviewFilePath, given
    // whether the app directory is writable.
    return PreviewFilePath(appDir, QFileInfo(appDir).isWritable(),
                           QStandardPaths::writableLocation(QStandardPaths::CacheLocation));
}

qint64 BrowserCommands::writePreview()
{
    const QString path = previewFilePath();
    // The folder is created first so the write can succeed on a fresh setup.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // With no document in front the file gets an empty line.
    const DocumentWindow* doc = host_.registry().documentInFront();
    const QString page = doc ? PreviewPage(doc->textbox()->text()) : QString();
    const QByteArray bytes = page.toUtf8();
    const FileFormat format = doc ? doc->format : kNewDocumentFormat;
    // A character the document's encoding cannot hold: the preview is ours,
    // so it is written in UTF-8 rather than not at all.
    if (WriteDocumentFile(path, bytes, format).status == WriteStatus::Unencodable) {
        FileFormat utf8 = format;
        utf8.encoding = TextEncoding::Utf8;
        WriteDocumentFile(path, bytes, utf8);
    }
    const QFileInfo written(path);
    // The length is read back from disk; a result of 0 makes startBrowser start the browser
    // without a file argument.
    return written.exists() ? written.size() : 0;
}

void BrowserCommands::openBrowser()
{
    Services& services = host_.services();
    const QString exe = TrimSpaces(host_.values().browserExe).toString();
    // With no browser program set, Browser Setup opens instead of a preview.
    if (exe.isEmpty()) {
        showSetup();
        return;
    }
    const qint64 length = writePreview();
    // The four elements come in Setup's order: reload and open for the first browser family, then
    // reload and open for the other.
    const std::array<QString, 4> keys = SplitReloadKeys(host_.values().reloadKeys);
    switch (BrowserFamilyOf(exe)) {
    case BrowserFamily::Netscape:
        // The steps are: reload if a window with the preview's title is found; otherwise activate
        // a known browser and type the path into it; start a new browser only when neither works.
        if (services.activateWindow(QStringLiteral("Netscape - [TEST]"))) {
            services.sendKeys(keys[0], false);
            return;
        }
        if (services.activateTask(browserTask_) || services.activateWindow(QStringLiteral("Netscape"))) {
            openFileInBrowser(keys[1]);
            return;
        }
        startBrowser(length);
        return;
    case BrowserFamily::Explorer:
        if (services.activateWindow(QStringLiteral("TEST - Microsoft"))) {
            services.sendKeys(keys[2], false);
            return;
        }
        if (services.activateTask(browserTask_)) {
            openFileInBrowser(keys[3]);
            return;
        }
        startBrowser(length);
        return;
    case BrowserFamily::Unsupported:
        services.messageBox(QStringLiteral("Only Netscape and Explorer browsers are supported."), MbIconExclamation);
        return;
    }
}

void BrowserCommands::openFileInBrowser(const QString& openKeys)
{
    Services& services = host_.services();
    services.sendKeys(openKeys, true);
    services.typeText(previewFilePath(), true);
    services.sendKeys(QStringLiteral("{Enter}"), true);
}

void BrowserCommands::startBrowser(qint64 previewLength)
{
    Services& services = host_.services();
    const QString exe = TrimSpaces(host_.values().browserExe).toString();
    qint64 task = 0;
    {
        BusyPointer busy(services);
        // An empty preview is not passed, so the browser starts bare; a task of 0 means the start
        // failed.
        task = services.startProgram(exe, previewLength > 0 ? previewFilePath() : QString());
        browserTask_ = task;
    }
    if (task == 0)
        services.messageBox(BrowserNotStartedMessage(exe, previewFilePath()), MbIconExclamation);
}

void BrowserCommands::previewInDefaultBrowser()
{
    writePreview();
    const QString path = previewFilePath();
    bool opened = false;
    {
        BusyPointer busy(host_.services());
        // The existence check comes first because writePreview reports no failure.
        opened = QFileInfo::exists(path) && openUrl(QUrl::fromLocalFile(path));
    }
    if (!opened)
        host_.services().messageBox(
            QStringLiteral("The preview %1 could not be opened in the default browser.").arg(path), MbIconExclamation);
}

// A supported browser set up: the keystroke-driven preview; otherwise the
// desktop's default browser, so the button previews whatever browser the
// user has.
void BrowserCommands::browserButton()
{
    const QString exe = TrimSpaces(host_.values().browserExe).toString();
    if (!exe.isEmpty() && BrowserFamilyOf(exe) != BrowserFamily::Unsupported)
        openBrowser();
    else
        previewInDefaultBrowser();
}

BrowserSetupWindow* BrowserCommands::setupWindow() const
{
    return setup_;
}

void BrowserCommands::showSetup()
{
    // QPointer clears setup_ when the window deletes itself on close, so the next call builds a
    // fresh one.
    if (!setup_) {
        setup_ = new BrowserSetupWindow(host_.services(), host_.values(), &host_.window());
        // This writes a placeholder only when no preview file exists, so an existing preview is
        // kept.
        setup_->writeEmptyPreview = [this] {
            const QString path = previewFilePath();
            if (QFileInfo::exists(path))
                return;
            QDir().mkpath(QFileInfo(path).absolutePath());
            WriteDocumentFile(path, kEmptyPreviewPage.toUtf8(), kNewDocumentFormat);
        };
    }
    setup_->show();
    setup_->raise();
    setup_->activateWindow();
}

} // namespace corvel
