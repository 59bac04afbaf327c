// The table builder: its window, reading a selected table, writing it, pasting a spreadsheet.
#pragma once

#include <QObject>
#include <QPointer>

namespace corvel {

class FeatureHost;
class TableBuilderWindow;

class TableCommands : public QObject {
    Q_OBJECT
public:
    // Wires the commands to the form's menu items and buttons.
    explicit TableCommands(FeatureHost& host);
    ~TableCommands() override;

    // Insert > Tables: opens the Table Builder on the active document's
    // selection, or brings the open one to the front as it is.
    void openBuilder();
    // The open Table Builder, or null.
    TableBuilderWindow* builder() const;

private:
    FeatureHost& host_;
    QPointer<TableBuilderWindow> builder_;
};

} // namespace corvel
