#include "document/ui/scintilla_text_control.h"

#include "app/command_table.h"
#include "text/line_breaks.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>

#include <QColor>
#include <QFont>
#include <QKeySequence>

#include <cmath>

namespace corvel {

namespace {

using Sci = QsciScintillaBase;

constexpr unsigned long kUtf16 = Sci::SC_LINECHARACTERINDEX_UTF16;

// Contrast of a colour against white, 1 (none) to 21 (black), as the web
// accessibility guidelines define it.
double ContrastOnWhite(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double luminance =
        0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    return 1.05 / (luminance + 0.05);
}

// A few of the HTML lexer's colours (PHP numbers and comments) are too pale to
// read on white: darken every colour below 3:1.
void DarkenPaleColours(QsciLexer& lexer)
{
    for (int style = 0; style <= Sci::STYLE_MAX; ++style) {
        if (lexer.description(style).isEmpty())
            continue;
        QColor colour = lexer.color(style);
        if (ContrastOnWhite(colour) >= 3.0)
            continue;
        while (ContrastOnWhite(colour) < 3.0)
            colour = colour.darker(120);
        lexer.setColor(colour, style);
    }
}

} // namespace

ScintillaTextControl::ScintillaTextControl(QWidget* parent)
    : QsciScintilla(parent)
{
    QsciScintilla::setUtf8(true);
    setEolMode(EolWindows);
    // Pasted text takes the document's line breaks (CR LF).
    SendScintilla(Sci::SCI_SETPASTECONVERTENDINGS, 1UL);

    lexer_ = new QsciLexerHTML(this);
    DarkenPaleColours(*lexer_);
    setLexer(lexer_);
    // The control's font until the editor font is applied.
    applyEditorFont(QStringLiteral("MS Sans Serif"), 9.75, true);

    // A plain text box: no margins, no border, a vertical scroll bar, a
    // horizontal one only when a line is wider than the view.
    for (int margin = 0; margin < SendScintilla(Sci::SCI_GETMARGINS); ++margin)
        setMarginWidth(margin, 0);
    setFrameShape(QFrame::NoFrame);
    SendScintilla(Sci::SCI_SETSCROLLWIDTH, 1UL);
    SendScintilla(Sci::SCI_SETSCROLLWIDTHTRACKING, 1UL);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The selection stays drawn when the focus moves elsewhere.
    SendScintilla(Sci::SCI_HIDESELECTION, 0UL);

    // Code-unit positions: Scintilla keeps a UTF-16 index per line, so a
    // conversion costs a line lookup instead of a walk from the start.
    SendScintilla(Sci::SCI_ALLOCATELINECHARACTERINDEX, kUtf16);
    // Every other modification event makes QScintilla's accessibility hook
    // walk the document from the start on each edit.
    SendScintilla(Sci::SCI_SETMODEVENTMASK,
                  static_cast<unsigned long>(Sci::SC_MOD_BEFOREINSERT | Sci::SC_MOD_BEFOREDELETE));

    dropKeyBindings(MainWindowShortcuts());
}

// --- positions ---------------------------------------------------------------

long ScintillaTextControl::toPosition(int index) const
{
    if (index <= 0)
        return 0;
    const unsigned long lines = SendScintilla(Sci::SCI_GETLINECOUNT);
    if (index >= SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, lines, long(kUtf16)))
        return SendScintilla(Sci::SCI_GETLENGTH);
    const unsigned long i = static_cast<unsigned long>(index);
    const unsigned long line = SendScintilla(Sci::SCI_LINEFROMINDEXPOSITION, i, long(kUtf16));
    const long lineIndex = SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, long(kUtf16));
    const unsigned long lineStart = SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    if (index == lineIndex)
        return long(lineStart);
    long pos = SendScintilla(Sci::SCI_POSITIONRELATIVECODEUNITS, lineStart, index - lineIndex);
    // 0 means the index falls inside a surrogate pair: take the character's start.
    if (pos == 0)
        pos = SendScintilla(Sci::SCI_POSITIONRELATIVECODEUNITS, lineStart, index - lineIndex - 1);
    return pos;
}

int ScintillaTextControl::toIndex(long position) const
{
    const unsigned long line = SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long lineIndex = SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, long(kUtf16));
    const unsigned long lineStart = SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    return int(lineIndex + SendScintilla(Sci::SCI_COUNTCODEUNITS, lineStart, position));
}

int ScintillaTextControl::length() const
{
    const unsigned long lines = SendScintilla(Sci::SCI_GETLINECOUNT);
    return int(SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, lines, long(kUtf16)));
}

// --- whole text ----------------------------------------------------------------

QByteArrayView ScintillaTextControl::utf8View() const
{
    const auto* data = static_cast<const char*>(SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, SendScintilla(Sci::SCI_GETLENGTH));
}

QString ScintillaTextControl::text() const
{
    const QByteArrayView bytes = utf8View();
    return QString::fromUtf8(bytes.data(), bytes.size());
}

void ScintillaTextControl::setText(const QString& text)
{
    const QByteArray bytes = ToCrLf(text).toUtf8();
    loadBytes(bytes.constData(), bytes.size());
}

void ScintillaTextControl::loadUtf8(const QByteArray& bytes)
{
    loadBytes(bytes.constData(), bytes.size());
}

// The load is not an edit: it leaves no undo step, the caret at the start and
// the document at its save point.
void ScintillaTextControl::loadBytes(const char* data, qsizetype size)
{
    beginLoad();
    appendLoad(QByteArrayView(data, size));
    endLoad();
}

// The code-unit index is built once after the load: keeping it up to date
// piece by piece costs more than counting the whole document once.
void ScintillaTextControl::beginLoad()
{
    SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(Sci::SCI_CLEARALL);
    if (!loading_) {
        SendScintilla(Sci::SCI_RELEASELINECHARACTERINDEX, kUtf16);
        loading_ = true;
    }
}

// A little more than asked: room for exactly the size would make the last
// piece grow the buffer once more, and the document then costs twice the memory.
void ScintillaTextControl::reserveLoad(qint64 bytes)
{
    if (bytes > 0)
        SendScintilla(Sci::SCI_ALLOCATE, static_cast<unsigned long>(bytes + 4096));
}

void ScintillaTextControl::appendLoad(QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        SendScintilla(Sci::SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.data());
}

void ScintillaTextControl::endLoad()
{
    if (loading_) {
        SendScintilla(Sci::SCI_ALLOCATELINECHARACTERINDEX, kUtf16);
        loading_ = false;
    }
    SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 1UL);
    SendScintilla(Sci::SCI_EMPTYUNDOBUFFER);
    SendScintilla(Sci::SCI_SETSAVEPOINT);
    SendScintilla(Sci::SCI_GOTOPOS, 0UL);
}

// --- selection -------------------------------------------------------------------

int ScintillaTextControl::selStart() const
{
    return toIndex(SendScintilla(Sci::SCI_GETSELECTIONSTART));
}

int ScintillaTextControl::selLength() const
{
    const long start = SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = SendScintilla(Sci::SCI_GETSELECTIONEND);
    return start == end ? 0 : toIndex(end) - toIndex(start);
}

void ScintillaTextControl::setSelStart(int pos)
{
    SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(toPosition(pos)));
}

void ScintillaTextControl::setSelLength(int len)
{
    const long start = SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = len <= 0 ? start : toPosition(toIndex(start) + len);
    SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(start), end);
}

QString ScintillaTextControl::selText() const
{
    const long start = SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = SendScintilla(Sci::SCI_GETSELECTIONEND);
    if (start == end)
        return QString();
    const auto* data = reinterpret_cast<const char*>(
        SendScintilla(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return QString::fromUtf8(data, end - start);
}

void ScintillaTextControl::setSelText(const QString& text)
{
    replaceSelectionBytes(ToCrLf(text).toUtf8());
}

// REPLACESEL stops at a NUL, so the selection is cleared by it and the bytes
// go in with ADDTEXT, which takes a length; together they are one undo step.
void ScintillaTextControl::replaceSelectionBytes(const QByteArray& bytes)
{
    SendScintilla(Sci::SCI_BEGINUNDOACTION);
    SendScintilla(Sci::SCI_REPLACESEL, "");
    if (!bytes.isEmpty())
        SendScintilla(Sci::SCI_ADDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
    SendScintilla(Sci::SCI_ENDUNDOACTION);
}

// --- undo --------------------------------------------------------------------------

bool ScintillaTextControl::canUndo() const
{
    return SendScintilla(Sci::SCI_CANUNDO) != 0;
}

void ScintillaTextControl::undo()
{
    SendScintilla(Sci::SCI_UNDO);
}

bool ScintillaTextControl::canRedo() const
{
    return SendScintilla(Sci::SCI_CANREDO) != 0;
}

void ScintillaTextControl::redo()
{
    SendScintilla(Sci::SCI_REDO);
}

// --- appearance and keys -------------------------------------------------------

void ScintillaTextControl::applyEditorFont(const QString& name, double pointSize, bool bold)
{
    QFont font(name);
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    font.setBold(bold);
    lexer_->setDefaultFont(font);
    lexer_->setFont(font, -1);
    lexer_->setDefaultPaper(Qt::white);
    lexer_->setPaper(Qt::white, -1);
}

void ScintillaTextControl::dropKeyBindings(const QStringList& shortcuts)
{
    QList<QsciCommand*> commands = standardCommands()->commands();
    for (const QString& shortcut : shortcuts) {
        const QKeySequence sequence = QKeySequence::fromString(shortcut, QKeySequence::PortableText);
        if (sequence.count() != 1)
            continue; // Scintilla binds single keys only
        const int key = sequence[0].toCombined();
        for (QsciCommand* command : commands) {
            if (command->key() == key)
                command->setKey(0);
            if (command->alternateKey() == key)
                command->setAlternateKey(0);
        }
    }
}

} // namespace corvel
