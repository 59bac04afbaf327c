/*
 * Connects the BODY-tag logic to a Scintilla control. LocateBodyTag runs FindBodyTag on the
 * control's UTF-8 view. The open and write steps select the located byte span before reading or
 * replacing only that text.
 */
#include "dialogs/ui/body_tag_document.h"

#include "document/ui/scintilla_text_control.h"

namespace corvel {

namespace {

// Selects bytes [start, end) of the control, the caret at the end.
void SelectBytes(ScintillaTextControl& text, qsizetype start, qsizetype end)
{
    // SCI_SETSEL takes the anchor first and the caret second, so the caret lands on `end`.
    text.SendScintilla(QsciScintillaBase::SCI_SETSEL, static_cast<unsigned long>(start), static_cast<long>(end));
}

} // namespace

BodyTagSpan LocateBodyTag(const ScintillaTextControl& text)
{
    return FindBodyTag(text.utf8View());
}

BodyTagSpan::Status OpenBodyTag(ScintillaTextControl& text, BodyValues& values)
{
    const BodyTagSpan span = LocateBodyTag(text);
    if (span.status == BodyTagSpan::Found) {
        SelectBytes(text, span.start, span.end);
        values = ReadBodyAttributes(text.selText());
    }
    return span.status;
}

bool WriteBodyTag(ScintillaTextControl& text, const BodyValues& values, EmptyBoxes empty)
{
    const BodyTagSpan span = LocateBodyTag(text);
    // Writing needs only located(), whereas opening reads the tag only on Found.
    if (!span.located())
        return false;
    SelectBytes(text, span.start, span.end);
    const QString tag = text.selText();
    const QString rewritten = RewriteBodyTag(tag, values, empty);
    // An unchanged tag is not replaced, so no edit is made and only the caret moves.
    if (rewritten == tag)
        SelectBytes(text, span.end, span.end); // nothing to change: the caret behind the tag
    else
        text.setSelText(rewritten);
    return true;
}

} // namespace corvel
