// The table builder: its window, reading a selected table, writing it, pasting a spreadsheet.
#pragma once

#include <QObject>
#include <QPointer>

namespace corvel {

class MDIForm1;
class Tableform;

class TableCommands : public QObject {
    Q_OBJECT
public:
    // Wires the commands to the form's menu items and buttons.
    explicit TableCommands(MDIForm1& form);
    ~TableCommands() override;

    // Insert > Tables: opens the Table Builder on the active document's
    // selection, or brings the open one to the front as it is.
    void openBuilder();
    // The open Table Builder, or null.
    Tableform* builder() const;

private:
    MDIForm1& form_;
    QPointer<Tableform> builder_;
};

} // namespace corvel
