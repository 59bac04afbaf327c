/*
 * Lets a selected-text command proceed only when a document has a non-empty selection; otherwise
 * it tells the user why.
 */
#include "markup/selection_gate.h"

#include "document/text_control.h"
#include "platform/services.h"

namespace corvel {

bool SelectionGate(Services& services, const TextControl* text)
{
    if (text && text->selLength() > 0)
        return true;
    services.messageBox(kSelectFirstMessage, MbIconExclamation, QStringLiteral("Corvel"));
    return false;
}

} // namespace corvel
