#include "document/ui/scintilla_text_control.h"

#include "document/ui/text_control_accessible.h"

#include "text/html_style_start.h"
#include "text/soft_rows.h"

#include "app/command_table.h"
#include "text/line_breaks.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexerhtml.h>

#include <QAccessible>
#include <QClipboard>
#include <QColor>
#include <QDropEvent>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QMouseEvent>
#include <QVariant>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

namespace corvel {

namespace {

using Sci = QsciScintillaBase;

constexpr unsigned long kUtf16 = Sci::SC_LINECHARACTERINDEX_UTF16;

QsciScintilla::EolMode EolModeFor(LineBreakStyle style)
{
    switch (style) {
    case LineBreakStyle::Lf:
        return QsciScintilla::EolUnix;
    case LineBreakStyle::Cr:
        return QsciScintilla::EolMac;
    case LineBreakStyle::CrLf:
        break;
    }
    return QsciScintilla::EolWindows;
}

// The HTML lexer knows the elements and attributes of HTML 4 and paints any
// other as unknown (red): a page written to today's HTML would be red with
// <main>, <section> and loading="lazy". These are added to its list.
constexpr char kNewerHtmlWords[] =
    " article aside audio bdi canvas data datalist details dialog figcaption figure footer header hgroup"
    " main mark menu meter nav output picture progress rp rt ruby search section slot source summary"
    " template time track video wbr svg math"
    " allow allowfullscreen as async autocapitalize autocomplete autofocus autoplay blocking contenteditable"
    " controls crossorigin decoding defer dirname download draggable enterkeyhint fetchpriority form"
    " formaction formenctype formmethod formnovalidate formtarget hidden high imagesizes imagesrcset inert"
    " inputmode integrity is itemid itemprop itemref itemscope itemtype kind list loading loop low max"
    " min minlength muted nonce novalidate open optimum pattern ping placeholder playsinline popover"
    " popovertarget popovertargetaction poster preload referrerpolicy required reversed role sandbox"
    " sizes slot spellcheck srcdoc srclang srcset step translate wrap"
    " aria-atomic aria-busy aria-checked aria-controls aria-current aria-describedby aria-disabled"
    " aria-expanded aria-haspopup aria-hidden aria-label aria-labelledby aria-live aria-modal"
    " aria-pressed aria-selected";

class HtmlLexer : public QsciLexerHTML {
public:
    using QsciLexerHTML::QsciLexerHTML;

    const char* keywords(int set) const override
    {
        if (set != 1)
            return QsciLexerHTML::keywords(set);
        static const QByteArray words = QByteArray(QsciLexerHTML::keywords(1)) + kNewerHtmlWords;
        return words.constData();
    }
};

// Contrast of a colour against white, 1 (none) to 21 (black), as the web
// accessibility guidelines define it.
double ContrastOnWhite(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    const double luminance = 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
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

// Documents for large loads are made on a worker thread, through a hidden
// editor: Scintilla makes a document through an editor, and that call also
// resets the editor's own record of hidden lines, so it must not be one in
// use on the window's thread. One editor serves the whole program, one
// document at a time; it is made on the window's thread and kept to the end.
QsciScintillaBase& DocumentMaker()
{
    static QsciScintillaBase* const maker = new QsciScintillaBase;
    return *maker;
}

std::mutex& DocumentMakerInUse()
{
    static std::mutex inUse;
    return inUse;
}

// What the worker and the window share of one document being made. A load
// stopped meanwhile does not wait for the worker: it marks the making
// abandoned, and the worker lets go of what it made.
struct DocumentMaking {
    std::mutex lock;
    std::condition_variable madeSignal;
    bool made = false;
    bool abandoned = false;
    void* doc = nullptr;
};

void MakeDocument(const std::shared_ptr<DocumentMaking>& making, unsigned long room)
{
    QsciScintillaBase& maker = DocumentMaker();
    void* doc = nullptr;
    {
        const std::lock_guard<std::mutex> oneAtATime(DocumentMakerInUse());
        try {
            doc = reinterpret_cast<void*>(
                maker.SendScintilla(Sci::SCI_CREATEDOCUMENT, room, long(Sci::SC_DOCUMENTOPTION_DEFAULT)));
        } catch (const std::bad_alloc&) {
            doc = nullptr;
        }
    }
    const std::lock_guard<std::mutex> hold(making->lock);
    if (making->abandoned) {
        if (doc)
            maker.SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL, doc);
        return;
    }
    making->doc = doc;
    making->made = true;
    making->madeSignal.notify_one();
}

} // namespace

ScintillaTextControl::ScintillaTextControl(QWidget* parent) : QsciScintilla(parent)
{
    QsciScintilla::setUtf8(true);
    setEolMode(EolWindows);
    // Pasted text takes the document's line breaks (CR LF).
    SendScintilla(Sci::SCI_SETPASTECONVERTENDINGS, 1UL);

    lexer_ = new HtmlLexer(this);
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

    // Scrolling far colours a little at once and the rest up to the view in
    // idle time; paintEvent() then starts the colouring near the view.
    SendScintilla(Sci::SCI_SETIDLESTYLING, static_cast<unsigned long>(Sci::SC_IDLESTYLING_TOVISIBLE));

    // Assistive technology reads the document through an accessible that
    // converts positions in a lookup (see text_control_accessible.h).
    TextControlAccessible::install();
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &ScintillaTextControl::tellAccessibilityOfCaret);
}

void ScintillaTextControl::tellAccessibilityOfCaret()
{
    if (!QAccessible::isActive())
        return;
    const int caret = caretIndex();
    if (caret == toldCaret_)
        return;
    toldCaret_ = caret;
    QAccessibleTextCursorEvent event(this, caret);
    QAccessible::updateAccessibility(&event);
}

// --- positions ---------------------------------------------------------------

long ScintillaTextControl::toPosition(int index) const
{
    if (index <= 0)
        return 0;
    if (index >= length())
        return SendScintilla(Sci::SCI_GETLENGTH);
    if (!tracksLoneBreaks()) {
        const unsigned long i = static_cast<unsigned long>(index);
        const unsigned long line = SendScintilla(Sci::SCI_LINEFROMINDEXPOSITION, i, long(kUtf16));
        return positionInLine(line, SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, long(kUtf16)), index);
    }
    // The last line whose start, counting each lone break as two (kept) or
    // as nothing (soft), is at or before the index.
    const int units = loneBreakUnits();
    auto start = [this, units](unsigned long line) {
        return SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, long(kUtf16)) + units * loneBreaksBefore(line);
    };
    unsigned long lo = 0;
    unsigned long hi = SendScintilla(Sci::SCI_GETLINECOUNT) - 1;
    while (lo < hi) {
        const unsigned long mid = lo + (hi - lo + 1) / 2;
        if (start(mid) <= index)
            lo = mid;
        else
            hi = mid - 1;
    }
    const unsigned long line = lo;
    const long lineIndex = SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line, long(kUtf16));
    long unit = lineIndex + (index - start(line));
    // Between the two halves of a lone break there is nothing: before it.
    if (keepBreaks_ && loneBreaks_.contains(int(line)))
        unit = std::min(unit, SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, line + 1, long(kUtf16)) - 1);
    return positionInLine(line, lineIndex, int(unit));
}

// The position of code unit `index` of the control's own bytes, on `line`,
// which begins at unit `lineIndex`.
long ScintillaTextControl::positionInLine(unsigned long line, long lineIndex, int index) const
{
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
    const long index = lineIndex + SendScintilla(Sci::SCI_COUNTCODEUNITS, lineStart, position);
    return int(tracksLoneBreaks() ? index + loneBreakUnits() * loneBreaksBefore(line) : index);
}

int ScintillaTextControl::length() const
{
    const unsigned long lines = SendScintilla(Sci::SCI_GETLINECOUNT);
    const long units = SendScintilla(Sci::SCI_INDEXPOSITIONFROMLINE, lines, long(kUtf16));
    if (!tracksLoneBreaks())
        return int(units);
    syncBreaks();
    return int(units + loneBreakUnits() * loneBreaks_.total());
}

char ScintillaTextControl::byteAt(long position) const
{
    return char(SendScintilla(Sci::SCI_GETCHARAT, static_cast<unsigned long>(position)));
}

// --- kept line breaks -------------------------------------------------------------

void ScintillaTextControl::keepFileLineBreaks(LineBreakStyle added)
{
    keepBreaks_ = true;
    addedBreaks_ = added;
    setEolMode(EolModeFor(added));
    pending_ = PendingEdit();
    crlfCopy_.clear();
    crlfCopyValid_ = false;
    std::vector<int> lines;
    FindLoneBreakLines(utf8View(), 0, lines);
    loneBreaks_.assign(std::move(lines));
    watchEdits();
}

void ScintillaTextControl::watchEdits()
{
    if (!editWatch_)
        editWatch_ = connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
                             [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                                 noteEdit(position, type, length);
                             });
}

void ScintillaTextControl::stopKeepingBreaks()
{
    if (!tracksLoneBreaks())
        return;
    disconnect(editWatch_);
    editWatch_ = {};
    keepBreaks_ = false;
    softBreaks_ = false;
    addedBreaks_ = LineBreakStyle::CrLf;
    setEolMode(EolWindows);
    loneBreaks_.clear();
    pending_ = PendingEdit();
    crlfCopy_.clear();
    crlfCopyValid_ = false;
}

// Before an edit: the one announced before it has happened by now, so it is
// counted first; this one is noted with the lines it can touch, from the line
// before it (a lone CR there may pair with an LF it inserts) to the line after.
void ScintillaTextControl::noteEdit(int position, int modificationType, int length)
{
    const bool deleting = modificationType & Sci::SC_MOD_BEFOREDELETE;
    if (!deleting && !(modificationType & Sci::SC_MOD_BEFOREINSERT))
        return;
    syncBreaks();
    crlfCopy_.clear();
    crlfCopyValid_ = false;
    const long lines = SendScintilla(Sci::SCI_GETLINECOUNT);
    const long end = deleting ? position + length : position;
    const long first = SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
    const long last = SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(end));
    pending_.first = int(std::max(0L, first - 1));
    pending_.last = int(std::min(lines - 1, last + 1));
    pending_.lineCount = int(lines);
}

void ScintillaTextControl::syncBreaks() const
{
    if (pending_.first < 0)
        return;
    const PendingEdit edit = pending_;
    pending_ = PendingEdit();
    const int lines = int(SendScintilla(Sci::SCI_GETLINECOUNT));
    const int delta = lines - edit.lineCount;
    const int last = std::min(edit.last + delta, lines - 1);
    const long from = SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(edit.first));
    const long to = last + 1 < lines ? SendScintilla(Sci::SCI_POSITIONFROMLINE, static_cast<unsigned long>(last + 1))
                                     : SendScintilla(Sci::SCI_GETLENGTH);
    QByteArray bytes(to - from + 1, Qt::Uninitialized);
    SendScintilla(Sci::SCI_GETTEXTRANGE, from, to, bytes.data());
    bytes.chop(1);
    std::vector<int> found;
    FindLoneBreakLines(bytes, edit.first, found);
    loneBreaks_.replace(edit.first, edit.last, delta, found);
}

int ScintillaTextControl::loneBreaksBefore(unsigned long line) const
{
    syncBreaks();
    return loneBreaks_.before(int(line));
}

// Enter adds a break in the file's main style, unless it would pair with the
// break beside it (an LF after a lone CR, a CR before an LF) and vanish into
// one CR LF: that break is CR LF.
void ScintillaTextControl::keyPressEvent(QKeyEvent* event)
{
    if (softBreaks_ && stepOverSoftBreak(event))
        return;
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (keepBreaks_ && enter && addedBreaks_ != LineBreakStyle::CrLf) {
        const long start = SendScintilla(Sci::SCI_GETSELECTIONSTART);
        const long end = SendScintilla(Sci::SCI_GETSELECTIONEND);
        const bool pairs = addedBreaks_ == LineBreakStyle::Lf
                               ? start > 0 && byteAt(start - 1) == '\r'
                               : end < SendScintilla(Sci::SCI_GETLENGTH) && byteAt(end) == '\n';
        if (pairs) {
            setEolMode(EolWindows);
            QsciScintilla::keyPressEvent(event);
            setEolMode(EolModeFor(addedBreaks_));
            return;
        }
    }
    QsciScintilla::keyPressEvent(event);
}

void ScintillaTextControl::paintEvent(QPaintEvent* event)
{
    styleView();
    QsciScintilla::paintEvent(event);
}

void ScintillaTextControl::styleView()
{
    const long styled = SendScintilla(Sci::SCI_GETENDSTYLED);
    // An edit makes everything after it uncoloured again.
    while (!uncoloured_.empty() && uncoloured_.back().start >= styled)
        uncoloured_.pop_back();
    if (!uncoloured_.empty())
        uncoloured_.back().end = std::min(uncoloured_.back().end, styled);

    const unsigned long top = SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE));
    const long first = SendScintilla(Sci::SCI_POSITIONFROMLINE, top);
    const unsigned long bottom = top + SendScintilla(Sci::SCI_LINESONSCREEN) + 1;
    const long last = SendScintilla(Sci::SCI_GETLINEENDPOSITION, bottom);
    auto startNear = [this](long pos, long notBefore) {
        const long from = std::max(notBefore, pos - long(kStyleLookBackBytes));
        QByteArray window(pos - from + 1, Qt::Uninitialized);
        SendScintilla(Sci::SCI_GETTEXTRANGE, from, pos, window.data());
        window.chop(1);
        return from + long(HtmlStyleStart(window, window.size(), kStyleLookBackBytes));
    };
    if (first - styled > kStyleJumpBytes) {
        const long skipped = SendScintilla(
            Sci::SCI_POSITIONFROMLINE, SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(styled)));
        const long start = startNear(first, styled);
        if (start > skipped) {
            uncoloured_.push_back({skipped, start});
            colourFrom(start, start, true);
        }
        return;
    }
    // A skipped part in view: coloured from its own start when that is near,
    // else from a line near the view.
    std::vector<Range> left;
    for (const Range& r : uncoloured_) {
        if (r.end <= first || r.start > last) {
            left.push_back(r);
            continue;
        }
        const bool far = first - r.start > kStyleJumpBytes;
        const long start = far ? startNear(first, r.start) : r.start;
        const long end = std::min(r.end, SendScintilla(Sci::SCI_POSITIONFROMLINE, bottom + 1));
        colourFrom(start, end, far);
        if (start > r.start)
            left.push_back({r.start, start});
        if (end < r.end)
            left.push_back({end, r.end});
    }
    uncoloured_ = std::move(left);
}

// Colours [start, end), from the plain page text state when `plain` (else
// from the colours before `start`), keeping what is coloured beyond. With
// end == start, only moves the coloured end there, so that the next paint
// colours on from it.
void ScintillaTextControl::colourFrom(long start, long end, bool plain)
{
    // The state the HTML lexer gives the line before a page's first:
    // JavaScript as the script language of the page and of server pages,
    // nothing open.
    constexpr long kPlainLineState = (1 << 8) | (1 << 4);
    const long line = SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    if (plain && line > 0)
        SendScintilla(Sci::SCI_SETLINESTATE, static_cast<unsigned long>(line - 1), kPlainLineState);
    const long styled = SendScintilla(Sci::SCI_GETENDSTYLED);
    if (end > start)
        SendScintilla(Sci::SCI_COLOURISE, static_cast<unsigned long>(start), end);
    SendScintilla(Sci::SCI_STARTSTYLING, static_cast<unsigned long>(std::max(end, styled)), 0L);
}

// Backspace at the start of a row and Delete at its end would take the soft
// break, which is no character: they take the character beyond it.
bool ScintillaTextControl::stepOverSoftBreak(QKeyEvent* event)
{
    const bool backspace = event->key() == Qt::Key_Backspace;
    const bool del = event->key() == Qt::Key_Delete;
    if ((!backspace && !del) || event->modifiers() != Qt::NoModifier)
        return false;
    const long caret = SendScintilla(Sci::SCI_GETCURRENTPOS);
    if (caret != SendScintilla(Sci::SCI_GETANCHOR))
        return false;
    const long length = SendScintilla(Sci::SCI_GETLENGTH);
    const long lf = backspace ? caret - 1 : caret;
    if (lf < 0 || lf >= length || byteAt(lf) != '\n' || (lf > 0 && byteAt(lf - 1) == '\r'))
        return false;
    SendScintilla(Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(backspace ? lf : lf + 1));
    QsciScintilla::keyPressEvent(event);
    return true;
}

QVariant ScintillaTextControl::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query != Qt::ImSurroundingText && query != Qt::ImCursorPosition && query != Qt::ImAnchorPosition
        && query != Qt::ImCurrentSelection)
        return QsciScintilla::inputMethodQuery(query);
    const long caret = SendScintilla(Sci::SCI_GETCURRENTPOS);
    const long anchor = SendScintilla(Sci::SCI_GETANCHOR);
    // The start of the character that holds byte `pos` (or `pos` at the end).
    auto characterStart = [this](long pos) {
        return pos >= SendScintilla(Sci::SCI_GETLENGTH)
                   ? pos
                   : SendScintilla(Sci::SCI_POSITIONBEFORE, static_cast<unsigned long>(pos + 1));
    };
    auto bytesText = [this](long from, long to) {
        const auto* data = reinterpret_cast<const char*>(
            SendScintilla(Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
        return QString::fromUtf8(data, to - from);
    };
    if (query == Qt::ImCurrentSelection) {
        const long start = std::min(caret, anchor);
        const long end = std::max(caret, anchor);
        return bytesText(start, characterStart(std::min(end, start + kSurroundingBytes)));
    }
    const unsigned long line = SendScintilla(Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const long lineStart = SendScintilla(Sci::SCI_POSITIONFROMLINE, line);
    const long lineEnd = SendScintilla(Sci::SCI_GETLINEENDPOSITION, line);
    const long from = caret - lineStart > kSurroundingBytes ? characterStart(caret - kSurroundingBytes) : lineStart;
    const long to = lineEnd - caret > kSurroundingBytes ? characterStart(caret + kSurroundingBytes) : lineEnd;
    if (query == Qt::ImSurroundingText)
        return bytesText(from, to);
    // Offsets into the surrounding text, in UTF-16 units.
    const long at = query == Qt::ImCursorPosition ? caret : std::clamp(anchor, from, to);
    return int(SendScintilla(Sci::SCI_COUNTCODEUNITS, static_cast<unsigned long>(from), at));
}

QMimeData* ScintillaTextControl::toMimeData(const QByteArray& text, bool rectangular) const
{
    if (!softBreaks_)
        return QsciScintilla::toMimeData(text, rectangular);
    return QsciScintilla::toMimeData(WithoutSoftBreaks(text), rectangular);
}

// --- whole text ----------------------------------------------------------------

QByteArrayView ScintillaTextControl::utf8View() const
{
    const auto* data = static_cast<const char*>(SendScintillaPtrResult(Sci::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(data, SendScintilla(Sci::SCI_GETLENGTH));
}

QByteArrayView ScintillaTextControl::crlfUtf8View() const
{
    if (!tracksLoneBreaks())
        return utf8View();
    syncBreaks();
    if (!crlfCopyValid_) {
        crlfCopy_ = keepBreaks_ ? ToCrLfBytes(utf8View()) : WithoutSoftBreaks(utf8View());
        crlfCopyValid_ = true;
    }
    return crlfCopy_;
}

QByteArrayView ScintillaTextControl::savedUtf8View() const
{
    return softBreaks_ ? crlfUtf8View() : utf8View();
}

QString ScintillaTextControl::text() const
{
    const QByteArrayView bytes = crlfUtf8View();
    return QString::fromUtf8(bytes.data(), bytes.size());
}

void ScintillaTextControl::setText(const QString& text)
{
    const bool keep = keepBreaks_;
    const LineBreakStyle added = addedBreaks_;
    QByteArray bytes = ToCrLf(text).toUtf8();
    if (keep)
        bytes = CrLfBytesInStyle(bytes, added);
    allowSoftBreaks(!keep);
    loadBytes(bytes.constData(), bytes.size());
    if (keep)
        keepFileLineBreaks(added);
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
// piece by piece costs more than counting the whole document once. Above
// kIndexAlongBytes it is kept up to date along the load all the same (about a
// tenth more time): counting at the end would hold the window for seconds
// after the last progress report.
void ScintillaTextControl::beginLoad()
{
    stopKeepingBreaks();
    SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0UL);
    SendScintilla(Sci::SCI_CLEARALL);
    if (!loading_) {
        SendScintilla(Sci::SCI_RELEASELINECHARACTERINDEX, kUtf16);
        loading_ = true;
    }
    longLine_ = false;
    carry_.clear();
    softBreaksAdded_ = 0;
}

// A little more than asked (soft breaks included): room for exactly the
// size would make the last piece grow the buffer once more, and the document
// then costs twice the memory.
bool ScintillaTextControl::reserveLoad(qint64 bytes, const std::function<bool()>& whileWaiting)
{
    if (bytes > 0) {
        const auto room = static_cast<unsigned long>(bytes + bytes / (kRowBytes / 2) + 4096);
        if (bytes <= kReserveAsideBytes || !whileWaiting)
            SendScintilla(Sci::SCI_ALLOCATE, room);
        else if (!reserveAside(room, whileWaiting))
            return false;
    }
    if (bytes > kIndexAlongBytes && loading_) {
        SendScintilla(Sci::SCI_ALLOCATELINECHARACTERINDEX, kUtf16);
        loading_ = false;
    }
    return true;
}

// Making room zero-fills the text and its colouring bytes: seconds for a
// gigabyte, during which the window would not paint nor take a Cancel. So the
// room is made in a new, empty document on a worker thread (see
// MakeDocument()), while `whileWaiting` keeps the window alive; the new
// document then takes the place of this one, which is empty at this point of
// a load.
//
// QScintilla's document handle (document()) is not told of the exchange and
// must not be used with this control.
bool ScintillaTextControl::reserveAside(unsigned long room, const std::function<bool()>& whileWaiting)
{
    DocumentMaker(); // made here, on the window's thread
    auto making = std::make_shared<DocumentMaking>();
    std::thread([making, room] { MakeDocument(making, room); }).detach();
    std::unique_lock<std::mutex> hold(making->lock);
    while (!making->madeSignal.wait_for(hold, std::chrono::milliseconds(20), [&] { return making->made; })) {
        hold.unlock();
        const bool goOn = whileWaiting();
        hold.lock();
        if (!goOn) {
            if (making->made && making->doc)
                SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL, making->doc);
            making->abandoned = true;
            return false;
        }
    }
    void* doc = making->doc;
    hold.unlock();
    if (!doc)
        return true; // no room at once: the pieces make the document grow
    // The new document has Scintilla's defaults: what this control sets on a
    // document (rather than on the view) is set again.
    const long eolMode = SendScintilla(Sci::SCI_GETEOLMODE);
    SendScintilla(Sci::SCI_SETDOCPOINTER, 0UL, doc);
    SendScintilla(Sci::SCI_RELEASEDOCUMENT, 0UL, doc);
    SendScintilla(Sci::SCI_SETEOLMODE, static_cast<unsigned long>(eolMode));
    QsciScintilla::setUtf8(true);
    SendScintilla(Sci::SCI_SETUNDOCOLLECTION, 0UL);
    setLexer(lexer_);
    // A new document has no code-unit index: as after beginLoad(), it is made
    // at endLoad() (or at once, below, for a load that keeps it along).
    loading_ = true;
    return true;
}

void ScintillaTextControl::appendRaw(QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        SendScintilla(Sci::SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.data());
}

// Pieces go in as they come, except the start of a line that has not ended
// yet: it is held back until it ends (as it is) or passes kLongLineBytes,
// from when on the line goes in as rows.
void ScintillaTextControl::appendLoad(QByteArrayView bytes)
{
    if (!softAllowed_) {
        appendRaw(bytes);
        return;
    }
    while (!bytes.isEmpty()) {
        const qsizetype lf = bytes.indexOf('\n');
        if (longLine_) {
            const qsizetype end = lf < 0 ? bytes.size() : lf;
            appendRows(bytes.first(end), lf >= 0);
            if (lf < 0)
                return;
            longLine_ = false;
            appendRaw("\n");
            bytes = bytes.sliced(lf + 1);
            continue;
        }
        const qsizetype firstEnd = lf < 0 ? bytes.size() : lf;
        if (carry_.size() + firstEnd >= kLongLineBytes) {
            longLine_ = true;
            continue;
        }
        if (lf < 0) {
            carry_.append(bytes);
            return;
        }
        // The held line ends short: it and the short lines behind it go in at once.
        qsizetype cut = lf + 1;
        for (;;) {
            const qsizetype next = bytes.indexOf('\n', cut);
            const qsizetype end = next < 0 ? bytes.size() : next;
            if (next < 0 || end - cut >= kLongLineBytes)
                break;
            cut = next + 1;
        }
        appendRaw(carry_);
        carry_.clear();
        appendRaw(bytes.first(cut));
        bytes = bytes.sliced(cut);
    }
}

// Bytes of a long line (without its LF): cut into rows, each but the last
// ending in a soft break; a row not yet complete waits in carry_ unless the
// line ends here.
void ScintillaTextControl::appendRows(QByteArrayView lineBytes, bool lineEnds)
{
    carry_.append(lineBytes);
    QByteArray out;
    out.reserve(carry_.size() + carry_.size() / (kRowBytes / 2) + 16);
    QByteArrayView rest(carry_);
    while (rest.size() > kRowBytes) {
        const qsizetype cut = RowCut(rest, kRowBytes);
        out.append(rest.first(cut));
        out.append('\n');
        ++softBreaksAdded_;
        rest = rest.sliced(cut);
    }
    if (lineEnds) {
        out.append(rest);
        carry_.clear();
    } else {
        carry_ = rest.toByteArray();
    }
    appendRaw(out);
}

void ScintillaTextControl::endLoad()
{
    appendRaw(carry_);
    carry_.clear();
    longLine_ = false;
    softAllowed_ = true;
    if (softBreaksAdded_ > 0) {
        softBreaksAdded_ = 0;
        softBreaks_ = true;
        std::vector<int> lines;
        FindLoneBreakLines(utf8View(), 0, lines);
        loneBreaks_.assign(std::move(lines));
        watchEdits();
    }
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

int ScintillaTextControl::caretIndex() const
{
    return toIndex(SendScintilla(Sci::SCI_GETCURRENTPOS));
}

QString ScintillaTextControl::textRange(int from, int to) const
{
    const long start = toPosition(std::max(0, from));
    const long end = toPosition(to < 0 ? length() : to);
    if (end <= start)
        return QString();
    const QByteArrayView bytes(reinterpret_cast<const char*>(SendScintilla(
                                   Sci::SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start)),
                               end - start);
    if (softBreaks_)
        return QString::fromUtf8(WithoutSoftBreaks(bytes, start > 0 && byteAt(start - 1) == '\r'));
    return QString::fromUtf8(keepBreaks_ ? ToCrLfBytes(bytes) : bytes.toByteArray());
}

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
    if (softBreaks_)
        return QString::fromUtf8(
            WithoutSoftBreaks(QByteArrayView(data, end - start), start > 0 && byteAt(start - 1) == '\r'));
    if (!keepBreaks_)
        return QString::fromUtf8(data, end - start);
    // Lone breaks become CR LF; a selection edge between the CR and the LF of
    // a pair leaves that half as it is.
    QByteArrayView bytes(data, end - start);
    const bool lfOfPair = bytes.startsWith('\n') && start > 0 && byteAt(start - 1) == '\r';
    if (lfOfPair)
        bytes = bytes.sliced(1);
    const bool crOfPair = bytes.endsWith('\r') && byteAt(end) == '\n';
    if (crOfPair)
        bytes.chop(1);
    return (lfOfPair ? QStringLiteral("\n") : QString()) + QString::fromUtf8(ToCrLfBytes(bytes))
           + (crOfPair ? QStringLiteral("\r") : QString());
}

void ScintillaTextControl::setSelText(const QString& text)
{
    if (keepBreaks_)
        setSelTextKeepingBreaks(text);
    else
        replaceSelectionBytes(inRows(ToCrLf(text).toUtf8()));
}

void ScintillaTextControl::paste()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (!text.isEmpty())
        setSelText(text);
}

void ScintillaTextControl::putTextAt(const QPoint& point, const QString& text)
{
    const long position = SendScintilla(Sci::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(std::max(0, point.x())),
                                        long(std::max(0, point.y())));
    SendScintilla(Sci::SCI_SETEMPTYSELECTION, static_cast<unsigned long>(position));
    if (!text.isEmpty())
        setSelText(text);
}

void ScintillaTextControl::mousePressEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection()) {
        QsciScintilla::mousePressEvent(event);
        return;
    }
    putTextAt(event->position().toPoint(), clipboard->text(QClipboard::Selection));
    event->accept();
}

void ScintillaTextControl::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (event->source() == this || data->hasUrls() || !data->hasText()) {
        QsciScintilla::dropEvent(event);
        return;
    }
    // Scintilla's mark of where the text would go is taken away, as its own
    // drop does.
    QDragLeaveEvent leave;
    QsciScintilla::dragLeaveEvent(&leave);
    event->setDropAction(Qt::CopyAction);
    event->accept();
    putTextAt(event->position().toPoint(), data->text());
    setFocus(Qt::MouseFocusReason);
}

// Bytes to go in place of the selection with a line that would be longer than
// kLongLineBytes (with the rest of the line they go into): that line goes in
// as rows, as a load puts it, and soft breaks are followed from now on.
QByteArray ScintillaTextControl::inRows(QByteArray crlfBytes)
{
    if (crlfBytes.size() < kRowBytes)
        return crlfBytes; // nothing to cut, and typing stays as cheap as it is
    const unsigned long start = SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const unsigned long end = SendScintilla(Sci::SCI_GETSELECTIONEND);
    const long before =
        long(start) - SendScintilla(Sci::SCI_POSITIONFROMLINE, SendScintilla(Sci::SCI_LINEFROMPOSITION, start));
    const long after =
        SendScintilla(Sci::SCI_GETLINEENDPOSITION, SendScintilla(Sci::SCI_LINEFROMPOSITION, end)) - long(end);
    const qsizetype size = crlfBytes.size();
    QByteArray rows = CutLongLines(std::move(crlfBytes), before, after, kLongLineBytes, kRowBytes);
    if (rows.size() != size && !softBreaks_) {
        softBreaks_ = true;
        loneBreaks_.clear();
        pending_ = PendingEdit();
        watchEdits();
    }
    return rows;
}

void ScintillaTextControl::setSelTextKeepingBreaks(const QString& text)
{
    const long start = SendScintilla(Sci::SCI_GETSELECTIONSTART);
    const long end = SendScintilla(Sci::SCI_GETSELECTIONEND);
    if (text.isEmpty() && start == end)
        return;
    const char before = start > 0 ? byteAt(start - 1) : '\0';
    const char after = end < SendScintilla(Sci::SCI_GETLENGTH) ? byteAt(end) : '\0';
    const KeptBreaksReplacement r = ReplacementKeepingBreaks(ToCrLf(text).toUtf8(), addedBreaks_, before, after);
    if (!r.takesFollowingLf) {
        replaceSelectionBytes(r.bytes);
        return;
    }
    // The break behind the deleted text stays, as CR LF: the caret goes in
    // front of it, where the text was.
    SendScintilla(Sci::SCI_SETSEL, static_cast<unsigned long>(start), end + 1);
    replaceSelectionBytes(r.bytes);
    SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(start));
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
