// The ten quick-format buttons `Thebutton2` 0 to 9 in the toolbar strip, made
// from the quick-format row of the toolbar table, and the spare text box
// `Utility` below the strip's visible height that takes the keyboard focus
// for a moment so the document receives it anew.
#pragma once

#include <QObject>

class QLineEdit;
class QPushButton;
class QWidget;

namespace corvel {

class CommandSet;

class QuickFormatBar : public QObject {
    Q_OBJECT
public:
    static constexpr double kTopTwips = 45;
    static constexpr double kHeightTwips = 315;

    // Makes the buttons, hidden, in `strip`; a click runs the button's command.
    QuickFormatBar(QWidget& strip, CommandSet& commands);

    QPushButton* button(int index) const;
    QLineEdit* utility() const { return utility_; }

    // Once a document exists the buttons stay visible for the rest of the run.
    void showButtons();

    // Gives the keyboard focus to `target` anew: first to `Utility`, then to
    // `target`, so it gets a focus-in even when it had the focus before.
    void handFocusTo(QWidget& target);

private:
    QList<QPushButton*> buttons_;
    QLineEdit* utility_;
};

} // namespace corvel
