// Pieces every element dialog is built from: a dialog of a size in twips
// with its OK and Close buttons, the multi-line text box that leaves Enter and
// Esc to the dialog, and the key filter of the number boxes.
#pragma once

#include <QDialog>
#include <QPlainTextEdit>

#include <functional>

class QLineEdit;
class QPushButton;

namespace corvel {

// Moves a window so it is centred on the primary screen.
void CenterOnScreen(QWidget& window);

// A dialog of a fixed size in twips. Its OK button (the default, Enter) runs
// okPressed(); its Close button (the cancel button, Esc) and the window's
// close box run reject(), which subclasses extend with what Close does. The
// controls, the two buttons among them, come from a table (dialog_layout.h).
class ElementDialog : public QDialog {
    Q_OBJECT
public:
    ElementDialog(QWidget* parent, const QString& name, const QString& caption, double widthTwips, double heightTwips);

    // After OK: the markup the dialog built, empty when there is nothing to insert.
    const QString& markup() const { return markup_; }

protected:
    // Ends the dialog with OK and the markup it built.
    void acceptWith(const QString& markup);
    // Makes `ok` the default button running okPressed() and `close` the
    // button running reject().
    void connectOkClose(QPushButton* ok, QPushButton* close);
    virtual void okPressed() = 0;

private:
    QString markup_;
};

// A multi-line text box in a dialog: Enter presses the dialog's default
// button and Esc its cancel button; Ctrl+Enter starts a new line; Tab moves
// on. Its text is read and written with CR LF line breaks.
class MultiLineBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineBox(QWidget* parent);

    QString text() const;              // line breaks as CR LF
    void setText(const QString& text); // any line breaks

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Leaves `box` with the caret after its text and nothing selected when its
// dialog opens: a dialog gives its first focus as if by Tab, and a line edit
// focused by Tab selects all it holds, which the next key would replace.
void KeepCaretAtEnd(QLineEdit* box);

// Drops every typed character `accepts` refuses before it reaches `box`
// (a line edit, or an editable combo box and its line edit). Keys that type nothing
// (arrows, Delete), control characters (Backspace, Enter, Esc) and shortcuts
// pass, so pasting is not filtered.
void InstallKeyFilter(QWidget* box, std::function<bool(QChar)> accepts);

} // namespace corvel
