// What assistive technology sees of a document's text control: an editable
// text whose offsets are the control's own UTF-16 positions.
//
// QScintilla brings an accessible of its own, and Qt makes it for every
// widget an accessibility event names (shown, focused), screen reader or
// not. Once it exists, it turns the caret's byte position into a character
// offset by counting from the start of the document on every update of the
// view: each key at the end of 100 MB paid a walk over 100 MB. This one asks
// the control, whose line index answers in a lookup, and is installed ahead
// of QScintilla's so that one is never made for a document.
#pragma once

#include <QAccessibleWidget>

namespace corvel {

class ScintillaTextControl;

class TextControlAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextControlAccessible(ScintillaTextControl* control);

    // Makes documents use this accessible (once per program; later calls do
    // nothing).
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    ScintillaTextControl* control() const;
};

} // namespace corvel
