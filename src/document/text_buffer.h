// A text control held in a QString: the reference implementation of
// TextControl, used by tests and by builders that compose text off screen.
#pragma once

#include "document/text_control.h"

#include <vector>

namespace corvel {

class TextBuffer : public TextControl {
public:
    TextBuffer() = default;
    explicit TextBuffer(const QString& text) { setText(text); }

    QString text() const override { return text_; }
    void setText(const QString& text) override;
    int length() const override { return int(text_.size()); }

    int selStart() const override { return start_; }
    void setSelStart(int pos) override;
    int selLength() const override { return length_; }
    void setSelLength(int len) override;

    QString selText() const override { return text_.mid(start_, length_); }
    void setSelText(const QString& text) override;

    bool canUndo() const override { return !undo_.empty(); }
    void undo() override;
    bool canRedo() const override { return !redo_.empty(); }
    void redo() override;

private:
    // One replacement: at `pos`, `removed` gave way to `inserted`.
    struct Edit {
        int pos;
        QString removed;
        QString inserted;
    };
    QString text_;
    int start_ = 0;
    int length_ = 0;
    std::vector<Edit> undo_;
    std::vector<Edit> redo_;
};

} // namespace corvel
