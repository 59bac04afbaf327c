#include "markup/tag_remover.h"

#include "document/text_control.h"
#include "markup/selection_gate.h"
#include "platform/services.h"

namespace corvel {

bool HoldsDeclaration(QStringView text)
{
    return text.contains(QStringView(u"<!"));
}

// Cutting a tag out of the text and searching again from the start would
// copy the text once per tag. Since everything before a removed tag has no
// "<" left, the next search may go on where the last tag ended: the kept
// stretches are copied once, in order.
TagRemoval StripTags(QStringView text)
{
    TagRemoval result;
    result.text.reserve(text.size());
    qsizetype pos = 0;
    while (true) {
        if (result.removed == kMaxTagRemovals) {
            result.limitReached = true;
            break;
        }
        const qsizetype open = text.indexOf(u'<', pos);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'>', open);
        if (close < 0)
            break;
        result.text.append(text.mid(pos, open - pos));
        pos = close + 1;
        ++result.removed;
    }
    result.text.append(text.mid(pos));
    return result;
}

RemoveTagsOutcome RemoveTags(Services& services, TextControl* text)
{
    if (!SelectionGate(services, text))
        return RemoveTagsOutcome::NotRun;
    const QString selected = text->selText();
    if (HoldsDeclaration(selected)) {
        services.messageBox(kRemoveTagsRefusal, MbIconExclamation, kRemoveTagsTitle);
        return RemoveTagsOutcome::NotRun;
    }
    const TagRemoval stripped = StripTags(selected);
    if (stripped.limitReached)
        services.messageBox(kSelectionTooLarge, MbOk);
    text->setSelText(stripped.text);
    return RemoveTagsOutcome::Replaced;
}

} // namespace corvel
