#include "markup/list_builder.h"

#include "document/text_control.h"
#include "markup/selection_gate.h"

namespace corvel {

const std::vector<ListCommand>& ListCommands()
{
    static const std::vector<ListCommand> rows = {
        {Cmd::ListBullet, QStringLiteral("UL"), QStringLiteral("UL"), true},
        {Cmd::ListNumber, QStringLiteral("OL TYPE=1"), QStringLiteral("OL"), true},
        {Cmd::ListAlpha, QStringLiteral("OL TYPE=A"), QStringLiteral("OL"), true},
        {Cmd::ListSmallAlpha, QStringLiteral("OL TYPE=a"), QStringLiteral("OL"), false},
        {Cmd::ListRoman, QStringLiteral("OL TYPE=I"), QStringLiteral("OL"), true},
        {Cmd::ListSmallRoman, QStringLiteral("OL TYPE=i"), QStringLiteral("OL"), true},
    };
    return rows;
}

// One pass over the lines, appending to one buffer: the cost grows with the
// selection, however many lines it holds.
QString ListText(QStringView lines, QStringView open, QStringView close)
{
    const QStringView item = u"<LI> ";
    const QStringView lineBreak = u"\r\n";
    QString out;
    // Room for an item mark on every line at once.
    out.reserve(open.size() + close.size() + 10 + lines.size() + (lines.count(u'\r') + 1) * item.size());
    out.append(u'<').append(open).append(QStringView(u"> ")).append(lineBreak);
    const qsizetype end = lines.size();
    qsizetype pos = 0;
    bool anyItem = false;
    while (pos < end) {
        const qsizetype cr = lines.indexOf(u'\r', pos);
        const qsizetype lineEnd = cr < 0 ? end : cr;
        if (lineEnd > pos) {
            out.append(item).append(lines.mid(pos, lineEnd - pos)).append(lineBreak);
            anyItem = true;
        }
        // The CR and the character after it (its LF) are dropped.
        pos = cr < 0 ? end : cr + 2;
    }
    // The last item's line break gives way to the one before the closing tag.
    if (anyItem)
        out.chop(lineBreak.size());
    out.append(lineBreak).append(QStringView(u"</")).append(close).append(u'>');
    return out;
}

void BuildList(TextControl& text, QStringView open, QStringView close)
{
    text.setSelText(ListText(text.selText(), open, close));
}

void RunListCommand(Services& services, TextControl* text, const ListCommand& command)
{
    if (command.gated && !SelectionGate(services, text))
        return;
    if (text)
        BuildList(*text, command.open, command.close);
}

} // namespace corvel
