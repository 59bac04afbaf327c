#include "markup/quick_format.h"

#include "document/text_control.h"

namespace corvel {

namespace {

QuickFormatButton Heading(int level, const char* caption, double width, const char* tip)
{
    return {QString::fromLatin1(caption), false, width, QString::fromLatin1(tip),
            QStringLiteral("<H%1>").arg(level), QStringLiteral("</H%1>").arg(level)};
}

} // namespace

const std::vector<QuickFormatButton>& QuickFormatButtons()
{
    static const std::vector<QuickFormatButton> rows = {
        // The centring tag has no space here, unlike the Centered command's.
        {QStringLiteral("C"), false, 330, QStringLiteral("Center"), QStringLiteral("<CENTER>"), QStringLiteral("</CENTER>")},
        {QStringLiteral("B"), false, 330, QStringLiteral("Bold"), QStringLiteral("<B>"), QStringLiteral("</B>")},
        {QStringLiteral("I"), true, 330, QStringLiteral("Italic"), QStringLiteral("<I>"), QStringLiteral("</I>")},
        {QStringLiteral("E"), false, 300, QStringLiteral("Emphasis"), QStringLiteral("<EM>"), QStringLiteral("</EM>")},
        Heading(1, "H1", 405, "Heading X-Large"),
        Heading(2, "2", 270, "Heading - Large"),
        Heading(3, "3", 270, "Heading Medium"),
        Heading(4, "4", 270, "Heading Medium Small"),
        Heading(5, "5", 270, "Heading Small"),
        Heading(6, "6", 270, "Heading X-Small"),
    };
    return rows;
}

void QuickFormat(TextControl& text, int index)
{
    if (index < 0 || index >= kQuickFormatButtons)
        return;
    const QuickFormatButton& b = QuickFormatButtons()[size_t(index)];
    const QString selected = text.selText();
    if (!selected.isEmpty()) {
        text.setSelText(b.open + selected + b.close);
        return;
    }
    const int caret = text.selStart();
    text.setSelText(b.open + b.close);
    text.setSelStart(caret + int(b.open.size()));
}

} // namespace corvel
