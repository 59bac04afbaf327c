#include "document/text_buffer.h"

#include "document/line_breaks.h"

#include <algorithm>

namespace corvel {

void TextBuffer::setText(const QString& text)
{
    text_ = ToCrLf(text);
    start_ = 0;
    length_ = 0;
    undo_.clear();
    redo_.clear();
}

void TextBuffer::setSelStart(int pos)
{
    start_ = std::clamp(pos, 0, length());
    length_ = 0;
}

void TextBuffer::setSelLength(int len)
{
    length_ = std::clamp(len, 0, length() - start_);
}

void TextBuffer::setSelText(const QString& text)
{
    const QString inserted = ToCrLf(text);
    undo_.push_back({start_, text_.mid(start_, length_), inserted});
    redo_.clear();
    text_.replace(start_, length_, inserted);
    start_ += int(inserted.size());
    length_ = 0;
}

// Undo and redo leave the caret after the restored text, nothing selected.
void TextBuffer::undo()
{
    if (undo_.empty())
        return;
    Edit e = undo_.back();
    undo_.pop_back();
    text_.replace(e.pos, e.inserted.size(), e.removed);
    start_ = e.pos + int(e.removed.size());
    length_ = 0;
    redo_.push_back(std::move(e));
}

void TextBuffer::redo()
{
    if (redo_.empty())
        return;
    Edit e = redo_.back();
    redo_.pop_back();
    text_.replace(e.pos, e.removed.size(), e.inserted);
    start_ = e.pos + int(e.inserted.size());
    length_ = 0;
    undo_.push_back(std::move(e));
}

} // namespace corvel
