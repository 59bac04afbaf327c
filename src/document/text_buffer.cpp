#include "document/text_buffer.h"

#include "text/line_breaks.h"

#include <algorithm>

namespace corvel {

namespace {

// A position between the two halves of a surrogate pair moves to the start of
// the character, as in the document control, which cannot split a character.
int CharacterStart(const QString& text, int pos)
{
    if (pos > 0 && pos < text.size() && text.at(pos).isLowSurrogate() && text.at(pos - 1).isHighSurrogate())
        return pos - 1;
    return pos;
}

} // namespace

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
    start_ = CharacterStart(text_, std::clamp(pos, 0, length()));
    length_ = 0;
}

void TextBuffer::setSelLength(int len)
{
    length_ = CharacterStart(text_, start_ + std::clamp(len, 0, length() - start_)) - start_;
}

void TextBuffer::setSelText(const QString& text)
{
    const QString inserted = ToCrLf(text);
    if (length_ == 0 && inserted.isEmpty())
        return; // nothing changes, so nothing to undo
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
