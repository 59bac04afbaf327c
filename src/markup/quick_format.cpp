/*
 * Holds the quick-format tag table and applies one entry to a text control, either wrapping the
 * selection or inserting an empty pair.
 */
#include "markup/quick_format.h"

#include "document/text_control.h"

namespace corvel {

const std::vector<QuickFormatButton>& QuickFormatButtons()
{
    // The table is a function-local static, built once on the first call.
    static const std::vector<QuickFormatButton> rows = {
        // The centring tag has no space here, unlike the Centered command's.
        {QStringLiteral("<CENTER>"), QStringLiteral("</CENTER>")}, {QStringLiteral("<B>"), QStringLiteral("</B>")},
        {QStringLiteral("<I>"), QStringLiteral("</I>")},           {QStringLiteral("<EM>"), QStringLiteral("</EM>")},
        {QStringLiteral("<H1>"), QStringLiteral("</H1>")},         {QStringLiteral("<H2>"), QStringLiteral("</H2>")},
        {QStringLiteral("<H3>"), QStringLiteral("</H3>")},         {QStringLiteral("<H4>"), QStringLiteral("</H4>")},
        {QStringLiteral("<H5>"), QStringLiteral("</H5>")},         {QStringLiteral("<H6>"), QStringLiteral("</H6>")},
    };
    return rows;
}

void QuickFormat(TextControl& text, int index)
{
    // An index outside 0..9 is ignored without a message.
    if (index < 0 || index >= kQuickFormatButtons)
        return;
    const QuickFormatButton& b = QuickFormatButtons()[size_t(index)];
    const QString selected = text.selText();
    if (!selected.isEmpty()) {
        text.setSelText(b.open + selected + b.close);
        return;
    }
    // The caret is read before the insert moves it. For example, a caret at 10 with <B> inserts
    // "<B></B>" at 10 and then sets the caret to 13, between the tags.
    const int caret = text.selStart();
    text.setSelText(b.open + b.close);
    text.setSelStart(caret + int(b.open.size()));
}

} // namespace corvel
