// A very long line is shown in rows: each row but the last ends in a soft
// break, an LF with no CR in front of it, which the text itself never holds
// (its own breaks are CR LF there). These are the byte rules for them.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace corvel {

// The bytes without soft breaks. `lfOfPairFirst`: the byte before `bytes`
// was a CR, so an LF at their start belongs to a CR LF pair.
QByteArray WithoutSoftBreaks(QByteArrayView bytes, bool lfOfPairFirst = false);
// The same into `out`, which has room for bytes.size() bytes; returns how
// many bytes it wrote.
qsizetype CopyWithoutSoftBreaks(QByteArrayView bytes, bool lfOfPairFirst, char* out);

// Where to end the row that starts `bytes` (longer than `row` bytes): after
// a tag or at a space in the last quarter of the row, else at the character
// boundary nearest `row`. Never inside a UTF-8 character or in front of the
// CR of the line's own break.
qsizetype RowCut(QByteArrayView bytes, qsizetype row);

// Text to be inserted into a line, `before` bytes from its start and `after`
// bytes from its end, with CR LF line breaks: each of its lines that, with
// the bytes of the line around it, is longer than `longLine` is cut into
// rows of about `row` bytes (RowCut) ending in soft breaks. A text with no
// such line comes back as it is.
QByteArray CutLongLines(QByteArray crlfBytes, qsizetype before, qsizetype after, qsizetype longLine, qsizetype row);

} // namespace corvel
