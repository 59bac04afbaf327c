/*
 * Keeps one in-memory document whose text arrives from the clipboard and leaves through it. Every
 * call except fileNew fails while no document is open. allSelected_ decides whether a paste
 * replaces or appends and whether a copy is allowed, and each paste, new file and close resets it.
 * copied_ keeps the last copied text, so the caller can compare it with the clipboard.
 */
#include "tools/word_basic.h"

#include "platform/services.h"

namespace corvel {

WordBasic::WordBasic(Services& services, std::unique_ptr<Dictionary> dictionary, SpellingDialog dialog)
    : services_(services), dictionary_(std::move(dictionary)), dialog_(std::move(dialog))
{
}

bool WordBasic::fileNew()
{
    open_ = true;
    text_.clear();
    allSelected_ = false;
    return true;
}

bool WordBasic::editPaste()
{
    if (!open_)
        return false;
    const QString pasted = services_.clipboardText();
    text_ = allSelected_ ? pasted : text_ + pasted;
    allSelected_ = false;
    return true;
}

bool WordBasic::toolsSpelling()
{
    if (!open_ || !dictionary_ || !dialog_)
        return false;
    SpellSession session(text_, *dictionary_);
    // The text is replaced only after a finished check, so a cancelled one leaves text_ as pasted.
    if (!dialog_(session))
        return false;
    text_ = session.text();
    return true;
}

bool WordBasic::editSelectAll()
{
    if (!open_)
        return false;
    allSelected_ = true;
    return true;
}

bool WordBasic::editCopy()
{
    if (!open_ || !allSelected_)
        return false;
    services_.clearClipboard();
    services_.setClipboardText(text_);
    copied_ = text_;
    return true;
}

bool WordBasic::fileClose(int saveOption)
{
    if (!open_ || saveOption != 2)
        return false;
    open_ = false;
    text_.clear();
    allSelected_ = false;
    return true;
}

} // namespace corvel
