// Where the HTML colouring may start without colouring everything before it.
//
// The control colours a page from its start up to what is shown. After a jump
// far ahead (Ctrl+End on 100 MiB) that is seconds of work, so the colouring
// starts again near the view instead, at a line that, judged from the text
// shortly before it, lies in ordinary page text: not inside a tag, a comment,
// a script or a style sheet. The judgement reads only `window` bytes back: a
// comment, script or style sheet that opened further back is not seen, and
// its end is coloured as page text.
#pragma once

#include <QByteArrayView>

namespace corvel {

// The start of a line at or before `pos` in `text` from which colouring in
// the page's plain-text state gives the colours colouring from the start
// would, as far as the `window` bytes before `pos` tell. A construct that
// opened inside the window moves the start to the line where it opened, which
// may lie before the window.
qsizetype HtmlStyleStart(QByteArrayView text, qsizetype pos, qsizetype window);

} // namespace corvel
