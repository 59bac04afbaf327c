/*
 * Builds a new document's starting page and places its caret.
 */
#include "document/page_skeleton.h"

namespace corvel {

QString PageSkeleton(const QString& title)
{
    return QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>") + title
           + QStringLiteral("</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<A NAME = \"TOP\"> </A> \r\n\r\n</BODY> \r\n</HTML>\r\n");
}

int SkeletonCaret(const QString& text)
{
    const qsizetype at = text.indexOf(QStringLiteral("</BODY>"), 0, Qt::CaseSensitive);
    // Two steps back cross the CR LF before "</BODY>", so the caret lands at the empty line's
    // start.
    return at < 0 ? -1 : int(at) - 2;
}

bool SkeletonMarksChanged(const QString& text)
{
    return text.size() > 110;
}

} // namespace corvel
