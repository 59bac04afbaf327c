// The spelling dialog of the MS Word Speller command: it works through a
// spelling session, showing each misspelled word in its line, the
// dictionary's suggestions and the answers Change, Change All, Ignore,
// Ignore All, Add to dictionary and Cancel. The check runs in slices between
// events, so a long page keeps the window alive, and the dialog offers the
// first misspelling as soon as it is found.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

namespace corvel {

class SpellSession;

class SpellingDialog : public QDialog {
    Q_OBJECT
public:
    SpellingDialog(SpellSession& session, QWidget* parent = nullptr);

    // Shows the dialog until the check ends (true) or the user cancels.
    bool run();

private:
    void checkOn();
    void offerWord();
    void setAnswering(bool answering);
    void answered();

    SpellSession& session_;
    QLabel* statusLabel_;
    QTextBrowser* contextView_;
    QLineEdit* changeToBox_;
    QListWidget* suggestionsList_;
    QPushButton* changeButton_;
    QPushButton* changeAllButton_;
    QPushButton* ignoreButton_;
    QPushButton* ignoreAllButton_;
    QPushButton* addButton_;
    QPushButton* cancelButton_;
    bool scheduled_ = false;
};

} // namespace corvel
