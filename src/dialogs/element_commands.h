// The element dialogs (headings, rules, images, bullets, links, font size and colour, special characters) and the BODY attribute editor.
#pragma once

#include <QObject>

namespace corvel {

class MDIForm1;

class ElementCommands : public QObject {
    Q_OBJECT
public:
    // Wires the commands to the form's menu items and buttons.
    explicit ElementCommands(MDIForm1& form);

private:
    MDIForm1& form_;
};

} // namespace corvel
