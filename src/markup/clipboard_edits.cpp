#include "markup/clipboard_edits.h"

#include "document/text_control.h"
#include "platform/services.h"

namespace corvel {

void CutText(Services& services, TextControl& text)
{
    CopyText(services, text);
    text.setSelText(QString());
}

void CopyText(Services& services, TextControl& text)
{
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
