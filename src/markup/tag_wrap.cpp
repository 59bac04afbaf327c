/*
 * Holds the table of fixed tag pairs used by the Format menu's wrapping commands, and applies one
 * pair around the current selection. WrapCommands builds its rows on the first call and returns
 * the same vector after that. WrapSelection checks the selection through the gate, builds the
 * wrapped text with WrapText and writes it back as a single replacement.
 */
#include "markup/tag_wrap.h"

#include "document/text_control.h"
#include "markup/selection_gate.h"

namespace corvel {

const std::vector<WrapCommand>& WrapCommands()
{
    // A function-local static, so it is initialised once in a thread-safe way and shared
    // afterwards; references to it stay valid for the whole run.
    static const std::vector<WrapCommand> rows = {
        {Cmd::Bold, QStringLiteral("<B>"), QStringLiteral("</B>"), WrapForm::Inline},
        {Cmd::Underline, QStringLiteral("<U>"), QStringLiteral("</U>"), WrapForm::Inline},
        {Cmd::Italic, QStringLiteral("<I>"), QStringLiteral("</I>"), WrapForm::Inline},
        {Cmd::Superscript, QStringLiteral("<SUP>"), QStringLiteral("</SUP>"), WrapForm::Inline},
        {Cmd::Subscript, QStringLiteral("<SUB>"), QStringLiteral("</SUB>"), WrapForm::Inline},
        {Cmd::Emphasis, QStringLiteral("<EM>"), QStringLiteral("</EM>"), WrapForm::Inline},
        {Cmd::Strong, QStringLiteral("<STRONG>"), QStringLiteral("</STRONG>"), WrapForm::Inline},
        {Cmd::Blink, QStringLiteral("<BLINK>"), QStringLiteral("</BLINK>"), WrapForm::Inline},
        {Cmd::Paragraph, QStringLiteral("<P>"), QStringLiteral("</P>"), WrapForm::Block},
        {Cmd::Preformatted, QStringLiteral("<PRE>"), QStringLiteral("</PRE>"), WrapForm::Block},
        {Cmd::Blockquote, QStringLiteral("<BLOCKQUOTE>"), QStringLiteral("</BLOCKQUOTE>"), WrapForm::Block},
        {Cmd::Address, QStringLiteral("<ADDRESS>"), QStringLiteral("</ADDRESS>"), WrapForm::Block},
        // The centring tag carries a space before its ">".
        {Cmd::Centered, QStringLiteral("<CENTER >"), QStringLiteral("</CENTER>"), WrapForm::Inline},
        // The comment's text sits between two spaces.
        {Cmd::Comments, QStringLiteral("<!-- "), QStringLiteral(" -->"), WrapForm::Inline},
    };
    return rows;
}

QString WrapText(QStringView text, QStringView open, QStringView close, WrapForm form)
{
    // For Inline the line break is empty, so both appends of it add nothing. Block puts CR LF on
    // each side: "<P>", "\r\n", "Hi", "\r\n", "</P>".
    const QStringView lineBreak = form == WrapForm::Block ? QStringView(u"\r\n") : QStringView();
    QString out;
    // Reserves the exact final length, so the chain of appends needs only one allocation.
    out.reserve(open.size() + text.size() + close.size() + 2 * lineBreak.size());
    out.append(open).append(lineBreak).append(text).append(lineBreak).append(close);
    return out;
}

bool WrapSelection(Services& services, TextControl* text, const WrapCommand& command)
{
    if (!SelectionGate(services, text))
        return false;
    // The selection is read before it is replaced. An empty selection never gets here, because the
    // gate has already returned false.
    text->setSelText(WrapText(text->selText(), command.open, command.close, command.form));
    return true;
}

} // namespace corvel
