// The table builder: its window, reading a selected table, writing it, pasting a spreadsheet.
#pragma once

#include <QObject>

namespace corvel {

class MDIForm1;

class TableCommands : public QObject {
    Q_OBJECT
public:
    // Wires the commands to the form's menu items and buttons.
    explicit TableCommands(MDIForm1& form);

private:
    MDIForm1& form_;
};

} // namespace corvel
