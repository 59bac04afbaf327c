// The editor's own help viewer: shows the HTML help file that lies beside the
// program, with back/forward navigation between its pages and anchors.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace corvel {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Loads `path` (when it differs from what is shown) and brings the window
    // to the front. A missing file shows a page that says so.
    void showHelpFile(const QString& path);
    QString currentFile() const { return file_; }
    QTextBrowser* browser() const { return browser_; }

private:
    QTextBrowser* browser_;
    QString file_;
};

} // namespace corvel
