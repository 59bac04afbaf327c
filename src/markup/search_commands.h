// Search and Search and Replace: the two modeless windows and their commands.
#pragma once

#include <QObject>

namespace corvel {

class MDIForm1;

class SearchCommands : public QObject {
    Q_OBJECT
public:
    // Wires the commands to the form's menu items and buttons.
    explicit SearchCommands(MDIForm1& form);

private:
    MDIForm1& form_;
};

} // namespace corvel
