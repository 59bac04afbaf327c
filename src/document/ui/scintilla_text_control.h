// The document window's text control: a QScintilla editor that speaks the
// TextControl contract (UTF-16 code-unit positions, CR LF line breaks).
//
// The document is held as UTF-8 bytes with every line break CR LF. Positions
// are converted with Scintilla's UTF-16 line index, so no conversion walks the
// document, and text goes in and out with explicit byte lengths, so NUL
// characters survive.
//
// A file of mixed line-break styles is the exception: its breaks stay in the
// control as they were read, so each one is written back as it was. Positions
// and text still show every break as CR LF: a sorted list of the lines that
// end in a lone LF or CR, kept up to date from the before-edit events, adds
// the second unit of each such break to the line index. New breaks (Enter,
// pasting, assigned text) take the file's main style. Only the before-insert and before-delete modification
// events are reported (an edit near the end of a large document would
// otherwise walk it): textChanged() and linesChanged() do not fire; use
// SCN_MODIFIED (before-events), SCN_UPDATEUI or SCN_SAVEPOINTLEFT/REACHED.
//
// A very long line (a minified page on one line) is cut into rows when it is
// loaded: Scintilla lays out, styles and measures a line whole, so a line of
// megabytes would cost seconds on every paint and every key. Each row of such
// a line ends in a soft break, a lone LF, which a document without kept line
// breaks never holds otherwise (its breaks are all CR LF). Soft breaks count
// for nothing in positions and never leave the control: text(), selText(),
// the clipboard and savedUtf8View() leave them out. They are tracked through
// edits like kept breaks; Backspace and Delete step over them. Text put in
// later (pasted, inserted from a file, assigned) with such a line goes in as
// rows too.
//
// Colouring never holds the window up: Scintilla colours a page from its
// start up to what is shown, so a jump far ahead (Ctrl+End, a search that
// finds something near the end) would colour everything in between. Instead,
// a view more than kStyleJumpBytes beyond the coloured part is coloured from
// a line near it that lies in plain page text (HtmlStyleStart); the part
// skipped is coloured when it comes into view. Colouring after an edit or a
// short move goes on as Scintilla does it, and then in idle time only up to
// the view.
//
// The menus' shortcuts win over Scintilla's own key bindings: every binding
// equal to a main-menu shortcut is dropped, so the key reaches the window's
// QAction instead.
#pragma once

#include "document/text_control.h"
#include "text/line_breaks.h"

#include <Qsci/qsciscintilla.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

#include <functional>
#include <vector>

class QMimeData;
class QsciLexerHTML;

namespace corvel {

class ScintillaTextControl : public QsciScintilla, public TextControl {
    Q_OBJECT
public:
    explicit ScintillaTextControl(QWidget* parent = nullptr);

    // TextControl. length() counts UTF-16 code units (QsciScintilla::length()
    // would count bytes). Positions inside a character outside the BMP round
    // down to the start of that character. undo() and redo() leave the caret
    // after the restored text with nothing selected.
    QString text() const override;
    void setText(const QString& text) override;
    int length() const override;
    int selStart() const override;
    void setSelStart(int pos) override;
    int selLength() const override;
    void setSelLength(int len) override;
    QString selText() const override;
    void setSelText(const QString& text) override;
    bool canUndo() const override;
    void undo() override;
    bool canRedo() const override;
    void redo() override;

    // The caret's position (where a selection's moving end is), the text
    // between two positions, and conversions between positions and the
    // control's byte positions: each a lookup in the line index.
    int caretIndex() const;
    QString textRange(int from, int to) const;
    long positionOfIndex(int index) const { return toPosition(index); }
    int indexOfPosition(long position) const { return toIndex(position); }

    // The document's UTF-8 bytes as stored, without a copy (for a file of
    // mixed line breaks, with those breaks as read). Valid until the next edit.
    QByteArrayView utf8View() const;

    // The text as UTF-8 with every line break CR LF, so that UTF-16 counts
    // over it are positions: utf8View() itself, except for a file of mixed
    // line breaks or a document with soft breaks, where it is a copy kept
    // until the next edit.
    QByteArrayView crlfUtf8View() const;

    // The bytes a file gets: utf8View() without soft breaks (a file of mixed
    // line breaks keeps its own breaks).
    QByteArrayView savedUtf8View() const;

    // Whether a line was cut into rows when it was loaded (and rows remain).
    bool hasSoftBreaks() const { return softBreaks_; }

    // Keeps the line breaks now in the control as they are (a file of mixed
    // styles, just loaded): in positions and text a lone LF or CR counts as a
    // CR LF, and the breaks added from now on take `added`. setText() keeps
    // this; the next load ends it.
    void keepFileLineBreaks(LineBreakStyle added);
    bool keepsFileLineBreaks() const { return keepBreaks_; }

    // Loads UTF-8 bytes whose line breaks are already CR LF, as setText() does
    // but without a round trip through QString. (Bytes of a file with mixed
    // line breaks are loaded as they are, then keepFileLineBreaks().)
    void loadUtf8(const QByteArray& bytes);

    // The same load in pieces, so a large file is never held whole twice:
    // beginLoad() empties the document (and ends kept line breaks),
    // appendLoad() adds UTF-8 bytes with CR LF line breaks, or a mixed file's
    // own (a piece should end at a line break), endLoad() leaves no undo step,
    // the caret at the start and the save point set.
    void beginLoad();
    // Whether this load may cut very long lines into rows (true unless said).
    // A file of mixed line breaks may not: its lone LFs are its own.
    void allowSoftBreaks(bool allowed) { softAllowed_ = allowed; }
    // Makes room for `bytes` more bytes at once, so pieces that follow do not
    // make the document grow (and copy itself) again and again. Above
    // kReserveAsideBytes, given `whileWaiting`, the room is made off the
    // window's thread and `whileWaiting` is called every few milliseconds
    // meanwhile; once it answers false (the load is to stop) the room is not
    // kept and reserveLoad() answers false.
    bool reserveLoad(qint64 bytes, const std::function<bool()>& whileWaiting = {});
    void appendLoad(QByteArrayView bytes);
    void endLoad();

    // Gives every style of the HTML lexer, and the default style, this font on
    // a white background.
    void applyEditorFont(const QString& name, double pointSize, bool bold);

    // Clears each Scintilla key binding (primary or alternate) equal to one of
    // these QKeySequence texts (portable text), so the key reaches the
    // window's shortcuts. The constructor drops MainWindowShortcuts().
    void dropKeyBindings(const QStringList& shortcuts);

    // Pastes the clipboard's text as setSelText() puts text in (Shift+Insert
    // and Scintilla's own paste come here too).
    void paste() override;

    // Lines longer than this are cut into rows of about kRowBytes when loaded
    // or inserted.
    static constexpr qsizetype kLongLineBytes = 32 * 1024;
    static constexpr qsizetype kRowBytes = 160;
    // Loads larger than this keep the code-unit index up to date as they go.
    static constexpr qint64 kIndexAlongBytes = 256LL * 1024 * 1024;
    // Loads larger than this make their room on a worker thread (about an
    // eighth of a second's work on the window's thread at this size).
    static constexpr qint64 kReserveAsideBytes = 32LL * 1024 * 1024;

    // Colouring: how far beyond the coloured part a view may lie before the
    // colouring starts again near it, and how far back from a view the start
    // of colouring is judged.
    static constexpr long kStyleJumpBytes = 256 * 1024;
    static constexpr qsizetype kStyleLookBackBytes = 64 * 1024;

    // Input methods ask for the text around the caret after every key and
    // caret move. QScintilla answers with the caret's paragraph (up to the
    // nearest blank lines), which in a page without blank lines is the whole
    // document: copied and converted on each key. Here the surrounding text is
    // the caret's line, at most kSurroundingBytes either side of the caret,
    // and the current selection at most kSurroundingBytes.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    static constexpr long kSurroundingBytes = 1024;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // A middle click pastes the mouse selection where it is clicked, and text
    // dropped from elsewhere goes in where it is dropped, both as Paste puts
    // text in (long lines in rows): Scintilla's own insertion would turn the
    // breaks of rows into line breaks of the file. A drag within the control
    // is left to Scintilla (it moves the text): what it drops goes in whole,
    // a line longer than kLongLineBytes without rows.
    void mousePressEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    QMimeData* toMimeData(const QByteArray& text, bool rectangular) const override;

private:
    long toPosition(int index) const;
    int toIndex(long position) const;
    long positionInLine(unsigned long line, long lineIndex, int index) const;
    void loadBytes(const char* data, qsizetype size);
    void replaceSelectionBytes(const QByteArray& bytes);
    QByteArray inRows(QByteArray crlfBytes);
    char byteAt(long position) const;

    // Kept line breaks: the list of lone-break lines and how edits move it.
    void stopKeepingBreaks();
    void watchEdits();
    bool tracksLoneBreaks() const { return keepBreaks_ || softBreaks_; }
    // What each lone break adds to a position: one unit (kept LF or CR that
    // stands for CR LF) or minus one (a soft break, which stands for nothing).
    int loneBreakUnits() const { return keepBreaks_ ? 1 : -1; }
    void appendRaw(QByteArrayView bytes);
    bool reserveAside(unsigned long room, const std::function<bool()>& whileWaiting);
    void putTextAt(const QPoint& point, const QString& text);
    void appendRows(QByteArrayView lineBytes, bool lineEnds);
    bool stepOverSoftBreak(QKeyEvent* event);
    void noteEdit(int position, int modificationType, int length);
    void syncBreaks() const;
    int loneBreaksBefore(unsigned long line) const;
    void setSelTextKeepingBreaks(const QString& text);
    void tellAccessibilityOfCaret();
    void styleView();
    void colourFrom(long start, long end, bool plain);

    QsciLexerHTML* lexer_ = nullptr;
    bool loading_ = false; // between beginLoad() and endLoad()
    // Cutting long lines during a load: the start of the current line while
    // it is short (held back until it ends or turns out long), or, once it is
    // long, the part of it not yet cut into rows.
    bool softAllowed_ = true;
    bool longLine_ = false;
    QByteArray carry_;
    qint64 softBreaksAdded_ = 0;
    bool softBreaks_ = false;

    bool keepBreaks_ = false;
    LineBreakStyle addedBreaks_ = LineBreakStyle::CrLf;
    QMetaObject::Connection editWatch_;
    mutable LoneBreakLines loneBreaks_;
    // An edit announced but not yet counted: lines first..last (numbered as
    // before it) and the line count before it. Counted on the next question
    // or the next edit, once the edit has happened.
    struct PendingEdit {
        int first = -1;
        int last = 0;
        int lineCount = 0;
    };
    mutable PendingEdit pending_;
    mutable QByteArray crlfCopy_;
    mutable bool crlfCopyValid_ = false;
    int toldCaret_ = -1;
    // Parts before the coloured end that were skipped and are not coloured
    // yet: byte ranges, in order.
    struct Range {
        long start;
        long end;
    };
    std::vector<Range> uncoloured_;
};

} // namespace corvel
