// The browser preview: Tools > Open Browser (F4) drives the browser the user
// set up from outside, by window titles and keystrokes; Tools > Preview in
// Default Browser hands the same preview file to the desktop's default
// browser; the toolbar's Browser button does the first when a supported
// browser is set up and the second otherwise; Tools > Select Browser opens
// Browser Setup.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QUrl;

namespace corvel {

class BrowserSetupWindow;
class FeatureHost;

class BrowserCommands : public QObject {
    Q_OBJECT
public:
    explicit BrowserCommands(FeatureHost& host);

    void openBrowser();
    void previewInDefaultBrowser();
    void browserButton();
    void showSetup();

    QString previewFilePath() const;
    qint64 browserTask() const { return browserTask_; }
    BrowserSetupWindow* setupWindow() const;

    // Hands a file to the desktop's default browser (QDesktopServices).
    std::function<bool(const QUrl&)> openUrl;

private:
    // Writes the preview page of the document in front; returns the file's
    // length, 0 when it could not be written or read.
    qint64 writePreview();
    void startBrowser(qint64 previewLength);
    // Element `open` of the reload keys, the preview file's path and Enter.
    void openFileInBrowser(const QString& openKeys);

    FeatureHost& host_;
    qint64 browserTask_ = 0;
    QPointer<BrowserSetupWindow> setup_;
};

} // namespace corvel
