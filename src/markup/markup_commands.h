// The markup commands: wrapping, lists, snippets, quick-format buttons, removing tags, the Repeater, clipboard and undo.
#pragma once

#include <QObject>

namespace corvel {

class MDIForm1;

class MarkupCommands : public QObject {
    Q_OBJECT
public:
    // Wires the commands to the form's menu items and buttons.
    explicit MarkupCommands(MDIForm1& form);

private:
    MDIForm1& form_;
};

} // namespace corvel
