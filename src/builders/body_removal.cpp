#include "builders/body_removal.h"

namespace corvel {

namespace {
const QString kBodyOpen = QStringLiteral("<BODY>");
const QString kBodyClose = QStringLiteral("</BODY>");
} // namespace

BodyRemoval RemoveBody(const QString& text, int caret)
{
    const qsizetype b = text.indexOf(kBodyOpen, 0, Qt::CaseInsensitive);
    if (b < 0)
        return {false, text, caret};
    // The closing tag is looked for after the opening one: one standing
    // before it would make the text around them come out twice.
    const qsizetype e = text.indexOf(kBodyClose, b + kBodyOpen.size(), Qt::CaseInsensitive);
    if (e < 0)
        return {false, text, caret};
    BodyRemoval r;
    r.removed = true;
    r.text = text.left(b) + text.mid(e + kBodyClose.size());
    r.caret = (caret >= b + 1 && caret <= e + 1) ? int(b) : 0;
    return r;
}

} // namespace corvel
