#include "markup/tag_wrap.h"

#include "document/text_control.h"
#include "markup/selection_gate.h"

namespace corvel {

const std::vector<WrapCommand>& WrapCommands()
{
    static const std::vector<WrapCommand> rows = {
        {"mnuBold", QStringLiteral("<B>"), QStringLiteral("</B>"), WrapForm::Inline},
        {"mnuUnderline", QStringLiteral("<U>"), QStringLiteral("</U>"), WrapForm::Inline},
        {"mnuItalic", QStringLiteral("<I>"), QStringLiteral("</I>"), WrapForm::Inline},
        {"mnuSuperscript", QStringLiteral("<SUP>"), QStringLiteral("</SUP>"), WrapForm::Inline},
        {"mnuSubscript", QStringLiteral("<SUB>"), QStringLiteral("</SUB>"), WrapForm::Inline},
        {"mnuEmpahsis", QStringLiteral("<EM>"), QStringLiteral("</EM>"), WrapForm::Inline},
        {"mnuStrong", QStringLiteral("<STRONG>"), QStringLiteral("</STRONG>"), WrapForm::Inline},
        {"mnuBlink", QStringLiteral("<BLINK>"), QStringLiteral("</BLINK>"), WrapForm::Inline},
        {"mnuParagraph", QStringLiteral("<P>"), QStringLiteral("</P>"), WrapForm::Block},
        {"mnuPreformatted", QStringLiteral("<PRE>"), QStringLiteral("</PRE>"), WrapForm::Block},
        {"mnuOffset", QStringLiteral("<BLOCKQUOTE>"), QStringLiteral("</BLOCKQUOTE>"), WrapForm::Block},
        {"mnuAddress2", QStringLiteral("<ADDRESS>"), QStringLiteral("</ADDRESS>"), WrapForm::Block},
        // The centring tag carries a space before its ">".
        {"mnuCentered", QStringLiteral("<CENTER >"), QStringLiteral("</CENTER>"), WrapForm::Inline},
        // The comment's text sits between two spaces.
        {"mnuComments", QStringLiteral("<!-- "), QStringLiteral(" -->"), WrapForm::Inline},
    };
    return rows;
}

QString WrapText(QStringView text, QStringView open, QStringView close, WrapForm form)
{
    const QStringView lineBreak = form == WrapForm::Block ? QStringView(u"\r\n") : QStringView();
    QString out;
    out.reserve(open.size() + text.size() + close.size() + 2 * lineBreak.size());
    out.append(open).append(lineBreak).append(text).append(lineBreak).append(close);
    return out;
}

bool WrapSelection(Services& services, TextControl* text, const WrapCommand& command)
{
    if (!SelectionGate(services, text))
        return false;
    text->setSelText(WrapText(text->selText(), command.open, command.close, command.form));
    return true;
}

} // namespace corvel
