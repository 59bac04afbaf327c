// The text control every command works through: the whole text, the caret or
// selection, and the selection-replace step. Positions count UTF-16 code units
// (QString indexes); a line break is CR LF and counts 2.
#pragma once

#include <QString>

namespace corvel {

class TextControl {
public:
    virtual ~TextControl() = default;

    // The whole text. Setting it normalises line breaks to CR LF, puts the caret
    // at 0 with nothing selected and forgets the undo history.
    virtual QString text() const = 0;
    virtual void setText(const QString& text) = 0;

    // Length of the whole text in code units, without building it.
    virtual int length() const = 0;

    // Caret, or start of the selection. Setting it (clamped to 0..length)
    // moves the caret there and selects nothing.
    virtual int selStart() const = 0;
    virtual void setSelStart(int pos) = 0;

    // Selection length. Setting it selects from selStart() on, clamped to the end.
    virtual int selLength() const = 0;
    virtual void setSelLength(int len) = 0;

    // The selected text. Assigning it (line breaks normalised to CR LF)
    // replaces the selection or inserts at the caret; afterwards the caret
    // stands right after the inserted text and nothing is selected.
    virtual QString selText() const = 0;
    virtual void setSelText(const QString& text) = 0;

    virtual bool canUndo() const = 0;
    virtual void undo() = 0;
    virtual bool canRedo() const = 0;
    virtual void redo() = 0;
};

} // namespace corvel
