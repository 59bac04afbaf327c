// View > Check Page (Shift+F6): checks the document in front on a worker
// thread and lists the findings in the Page Check pane under the workspace.
// Enter or a double-click on a finding puts the caret there and marks the
// place in the text; Esc closes the pane.
#pragma once

#include "tools/page_check.h"

#include <QObject>
#include <QPointer>

#include <vector>

class QDockWidget;
class QThread;
class QTreeWidget;
class QTreeWidgetItem;

namespace corvel {

class DocumentWindow;
class FeatureHost;

class PageCheckCommands : public QObject {
    Q_OBJECT
public:
    explicit PageCheckCommands(FeatureHost& host);
    ~PageCheckCommands() override;

    void checkPage();
    bool isChecking() const { return worker_ != nullptr; }

    QDockWidget* pane() const { return pane_; }
    QTreeWidget* list() const { return list_; }
    const std::vector<PageFinding>& findings() const { return findings_; }

    // The Scintilla indicator that marks the place of a finding.
    static constexpr int kFindingIndicator = 9;

signals:
    // A check ended and its findings are listed.
    void checked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPane();
    void showMessage(const QString& text);
    void showFindings(std::vector<PageFinding> findings);
    void jumpTo(QTreeWidgetItem* item);

    FeatureHost& host_;
    QDockWidget* pane_ = nullptr;
    QTreeWidget* list_ = nullptr;
    QThread* worker_ = nullptr;
    QPointer<DocumentWindow> checkedDoc_;
    std::vector<PageFinding> findings_;
};

} // namespace corvel
