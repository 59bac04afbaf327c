#include "document/ui/document_io.h"

#include "document/ui/scintilla_text_control.h"

namespace corvel {

ReadResult LoadDocument(const QString& path, ScintillaTextControl& text)
{
    text.beginLoad();
    const ReadResult r = ReadDocumentFile(
        path, [&text](QByteArrayView piece) { text.appendLoad(piece); },
        [&text](qint64 bytes) { text.reserveLoad(bytes); });
    if (!r.ok)
        text.beginLoad(); // a read that failed part way leaves nothing behind
    text.endLoad();
    if (r.ok && r.format.mixedLineBreaks)
        text.keepFileLineBreaks(r.format.lineBreaks);
    return r;
}

WriteResult SaveDocumentText(const QString& path, const ScintillaTextControl& text, FileFormat format)
{
    return WriteDocumentFile(path, text.utf8View(), format);
}

} // namespace corvel
