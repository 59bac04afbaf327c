// A line edit of a builder's child window (the frame builder's layout
// window), seen as a text control, so that Undo, Cut, Copy and Paste treat
// it as they treat a document while that window is in front.
#pragma once

#include "document/text_control.h"

#include <QLineEdit>

namespace corvel {

class LineEditText : public TextControl {
public:
    explicit LineEditText(QLineEdit& edit) : edit_(edit) {}
    QString text() const override { return edit_.text(); }
    void setText(const QString& text) override { edit_.setText(text); }
    int length() const override { return int(edit_.text().size()); }
    int selStart() const override { return edit_.hasSelectedText() ? edit_.selectionStart() : edit_.cursorPosition(); }
    void setSelStart(int pos) override { edit_.setCursorPosition(pos); }
    int selLength() const override { return edit_.selectionLength(); }
    void setSelLength(int len) override { edit_.setSelection(selStart(), len); }
    QString selText() const override { return edit_.selectedText(); }
    void setSelText(const QString& text) override { edit_.insert(text); }
    bool canUndo() const override { return edit_.isUndoAvailable(); }
    void undo() override { edit_.undo(); }
    bool canRedo() const override { return edit_.isRedoAvailable(); }
    void redo() override { edit_.redo(); }

private:
    QLineEdit& edit_;
};

} // namespace corvel
