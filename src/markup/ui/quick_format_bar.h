// The ten quick-format buttons `Thebutton2` 0 to 9 in the toolbar strip, and
// the spare text box `Utility` below the strip's visible height that takes
// the keyboard focus for a moment so the document receives it anew.
#pragma once

#include <QObject>

#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;

namespace corvel {

class QuickFormatBar : public QObject {
    Q_OBJECT
public:
    // Twips from the strip's left edge to button 0: the toolbar buttons 0 to
    // 14 (360 twips each, from 60 twips) and a gap of 120 twips.
    static constexpr double kFirstLeftTwips = 60 + 15 * 360 + 120;
    static constexpr double kTopTwips = 45;
    static constexpr double kHeightTwips = 315;

    // Makes the buttons, hidden, in `strip`; a click on button i calls
    // `clicked(i)`.
    QuickFormatBar(QWidget& strip, std::function<void(int)> clicked);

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
