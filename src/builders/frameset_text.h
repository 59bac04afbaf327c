// The frameset markup the frame builder keeps while the layout is split: one
// FRAME line per cell, a nested FRAMESET in place of each divided cell's line,
// and the file names filled in when the layout is finished.
//
//   <FRAMESET COLS=30%,*>
//   	<FRAME SRC=xxxxx.html NAME=Frame11>
//   	<FRAMESET ROWS=100,*>
//   		<FRAME SRC=xxxxx.html NAME=Frame121>
//   		<FRAME SRC=xxxxx.html NAME=Frame122>
//   	</FRAMESET>
//   </FRAMESET>
//
// Opening and closing lines stand at their frameset's level in Tabs, frame
// lines one Tab deeper; lines end in CR LF except the last closing line.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace corvel {

enum class FrameOrientation { Columns, Rows };

// The file name of every frame until the layout is finished.
inline const QString kFramePlaceholder = QStringLiteral("xxxxx.html");
// What follows a file name filled in by the finish.
inline const QString kFrameMarginAttributes = QStringLiteral(" MARGINWIDTH=10 MARGINHEIGHT=10 SCROLLING=AUTO ");

// The nesting level of the frameset holding the frame `name`: its length
// less 7 ("Frame11" is 0, "Frame121" is 1).
int FrameLevel(const QString& name);

// "<FRAME SRC=xxxxx.html NAME=" name ">", without indentation or line break.
QString FrameTag(const QString& name);

// Where the FRAME line of the frame `name` stands in `text`: the text before
// it less the line's last Tab, and the text after its tag (which starts with
// the line break that ended it). Not found: `found` is false, head and tail
// are empty.
struct FrameLineSplice {
    bool found = false;
    QString head;
    QString tail;
};
FrameLineSplice LocateFrameLine(const QString& text, const QString& name);

// The nested frameset one split builds: its opening line (kind and size list
// from the split), a FRAME line per part, and its closing line.
class FramesetPiece {
public:
    FramesetPiece(FrameOrientation orientation, const QStringList& sizes);

    // Appends the FRAME line of the part named `name` (the opening line
    // first, when the piece is empty) and gives the part's level.
    int AppendFrameLine(const QString& name);
    // The piece with its closing line, at the level of the last frame line.
    QString closed() const;

private:
    FrameOrientation orientation_;
    QStringList sizes_;
    QString text_;
    int lastLevel_ = 0;
};

// `text` with every placeholder file name filled in: the frame's name is
// read from the "NAME=Frame" that follows the placeholder, and
// `fileNameOf(frame name)` gives the name typed for it. A name that is blank
// leaves the placeholder as it is; any other replaces it, exactly as typed,
// followed by kFrameMarginAttributes. Text filled in is not scanned again.
QString FillFrameFileNames(const QString& text, const std::function<QString(const QString&)>& fileNameOf);

} // namespace corvel
