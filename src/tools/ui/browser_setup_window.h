// Browser Setup: the browser program and the four keystroke elements that
// reload the preview or open it in that browser. Modeless; made when shown
// and gone when closed.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;

namespace corvel {

class Services;
struct ProgramValues;

class BrowserSetupWindow : public QDialog {
    Q_OBJECT
public:
    BrowserSetupWindow(Services& services, ProgramValues& values, QWidget* parent);

    // OK writes the empty preview page when there is no preview file yet.
    std::function<void()> writeEmptyPreview;

    void browse();
    void ok();
    void instructions();

    QLineEdit* exeField() const { return exeField_; }
    QLineEdit* keysField() const { return keysField_; }
    QLabel* instructionsLabel() const { return instructions_; }

private:
    // Both fields trimmed into the program values and the settings.
    void takeOver();

    Services& services_;
    ProgramValues& values_;
    QLineEdit* exeField_;
    QLineEdit* keysField_;
    QLabel* instructions_;
};

} // namespace corvel
