/*
 * Parses a selected tag pair into an opening and a closing part, asks whether to keep it, and
 * later wraps selections in it. SetRepeater checks for a selection, parses the text, and shows
 * either the parse error or the confirmation. It overwrites the caller's stored pair only on Yes.
 * UseRepeater applies whatever pair is stored.
 */
#include "markup/repeater.h"

#include "document/text_control.h"
#include "markup/selection_gate.h"
#include "platform/services.h"
#include "text/trim_spaces.h"

namespace corvel {

RepeaterParse ParseRepeater(QStringView selected)
{
    const QStringView t = TrimSpaces(selected);
    if (!t.startsWith(u'<') || !t.endsWith(u'>'))
        return {std::nullopt, kRepeaterBadEnds};
    // The first "</" splits the text. For example, "<B><I>x</I></B>" gives the opening part
    // "<B><I>" and the closing part "</I></B>".
    const qsizetype closing = t.indexOf(QStringView(u"</"));
    if (closing < 0)
        return {std::nullopt, kRepeaterNoClosingTag};
    QStringView open = t.left(closing + 1);
    // Text between the last '>' and the "</", like the "x" above, is dropped.
    if (const qsizetype gt = open.lastIndexOf(u'>'); gt >= 0)
        open = open.left(gt + 1);
    return {RepeaterPair{open.toString(), t.mid(closing).toString()}, QString()};
}

QString RepeaterConfirmation(const RepeaterPair& pair)
{
    return QStringLiteral("Repeater Template is:\r\n\r\n") + pair.open + QStringLiteral("\r\n\r\n") + pair.close;
}

void SetRepeater(Services& services, const TextControl* text, RepeaterPair& stored)
{
    if (!SelectionGate(services, text))
        return;
    const RepeaterParse parsed = ParseRepeater(text->selText());
    if (!parsed.pair) {
        services.messageBox(parsed.error, MbIconExclamation);
        return;
    }
    // No and Cancel both keep the pair stored before.
    if (services.messageBox(RepeaterConfirmation(*parsed.pair), MbYesNoCancel + MbIconQuestion) == IdYes)
        stored = *parsed.pair;
}

void UseRepeater(TextControl& text, const RepeaterPair& stored)
{
    // With nothing selected, the empty pair goes in at the caret.
    text.setSelText(stored.open + text.selText() + stored.close);
}

} // namespace corvel
