#include "markup/clipboard_edits.h"

#include "document/text_control.h"
#include "platform/services.h"

namespace corvel {

void CutText(Services& services, TextControl& text)
{
    if (text.selLength() == 0)
        return;
    CopyText(services, text);
    text.setSelText(QString());
}

void CopyText(Services& services, TextControl& text)
{
    // With nothing selected the clipboard keeps what it holds, which may
    // have come from another program: one stray key must not lose it.
    if (text.selLength() == 0)
        return;
    services.clearClipboard();
    services.setClipboardText(text.selText());
}

void PasteText(Services& services, TextControl& text)
{
    text.setSelText(services.clipboardText());
}

void SelectAllText(TextControl& text)
{
    text.setSelStart(0);
    text.setSelLength(text.length());
}

} // namespace corvel
