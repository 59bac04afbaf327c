/*
 * Supplies Qt's accessible text interface for ScintillaTextControl through an accessibility
 * factory. MakeAccessible answers only for objects whose class name is exactly
 * ScintillaTextControl's, and returns null for anything else. Each text method maps onto the
 * control's selection, caret and index calls. Geometry goes through Scintilla messages after
 * positionOfIndex turns a UTF-16 offset into a document position, and offsetAtPoint converts back
 * with indexOfPosition. Only selection index 0 is ever reported or changed.
 */
#include "document/ui/text_control_accessible.h"

#include "document/ui/scintilla_text_control.h"

#include <algorithm>

namespace corvel {

namespace {

using Sci = QsciScintillaBase;

// The comparison is exact, so a subclass, whose class name differs, gets no accessible from this
// factory.
QAccessibleInterface* MakeAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String(ScintillaTextControl::staticMetaObject.className()))
        return nullptr;
    auto* control = qobject_cast<ScintillaTextControl*>(object);
    // Returning null leaves the object to the other installed factories.
    return control ? new TextControlAccessible(control) : nullptr;
}

} // namespace

TextControlAccessible::TextControlAccessible(ScintillaTextControl* control)
    : QAccessibleWidget(control, QAccessible::EditableText)
{
}

void TextControlAccessible::install()
{
    // The static flag makes every later call return at once, so the factory is registered only
    // once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Factories installed last are asked first.
    QAccessible::installFactory(MakeAccessible);
}

ScintillaTextControl* TextControlAccessible::control() const
{
    // widget() is the control given to the constructor, which only accepts a ScintillaTextControl,
    // so the downcast holds.
    return static_cast<ScintillaTextControl*>(widget());
}

void* TextControlAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // QAccessibleWidget does not know the text interface, so the request is answered here with
    // this object's QAccessibleTextInterface base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TextControlAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // The editable flag follows the control's read-only setting each time the state is asked for.
    s.editable = !control()->isReadOnly();
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void TextControlAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // Any index but 0, or an empty selection, yields 0..0. For example, selStart 4 with selLength
    // 3 gives 4..7.
    if (selectionIndex != 0 || control()->selLength() == 0)
        return;
    *startOffset = control()->selStart();
    *endOffset = *startOffset + control()->selLength();
}

int TextControlAccessible::selectionCount() const
{
    return control()->selLength() > 0 ? 1 : 0;
}

void TextControlAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void TextControlAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        control()->setSelLength(0);
}

void TextControlAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    // Reversed ends are accepted: 9 and 4 select from 4 with length 5.
    control()->setSelStart(std::min(startOffset, endOffset));
    control()->setSelLength(std::abs(endOffset - startOffset));
}

int TextControlAccessible::cursorPosition() const
{
    return control()->caretIndex();
}

void TextControlAccessible::setCursorPosition(int position)
{
    control()->setSelStart(position);
}

QString TextControlAccessible::text(int startOffset, int endOffset) const
{
    return control()->textRange(startOffset, endOffset);
}

int TextControlAccessible::characterCount() const
{
    return control()->length();
}

QRect TextControlAccessible::characterRect(int offset) const
{
    ScintillaTextControl* c = control();
    // The UTF-16 offset becomes a Scintilla position first, because the SCI_ messages take
    // positions.
    const unsigned long pos = static_cast<unsigned long>(c->positionOfIndex(offset));
    const long x = c->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, long(pos));
    const long y = c->SendScintilla(Sci::SCI_POINTYFROMPOSITION, 0UL, long(pos));
    const long next = c->SendScintilla(Sci::SCI_POSITIONAFTER, pos);
    // The width is the distance to the next character's x. Any distance below 1, as at a line end,
    // becomes 1 so the box is never empty.
    const long width = std::max(1L, c->SendScintilla(Sci::SCI_POINTXFROMPOSITION, 0UL, next) - x);
    const long height = c->SendScintilla(Sci::SCI_TEXTHEIGHT,
                                         static_cast<unsigned long>(c->SendScintilla(Sci::SCI_LINEFROMPOSITION, pos)));
    // Scintilla's coordinates are relative to the viewport, so the point is mapped to the screen
    // from there.
    const QPoint topLeft = c->viewport()->mapToGlobal(QPoint(int(x), int(y)));
    return QRect(topLeft, QSize(int(width), int(height)));
}

int TextControlAccessible::offsetAtPoint(const QPoint& point) const
{
    ScintillaTextControl* c = control();
    const QPoint p = c->viewport()->mapFromGlobal(point);
    // A negative x is clamped to 0 for the unsigned argument. The CLOSE variant returns -1 when no
    // character is near, and that is passed on as -1.
    const long pos =
        c->SendScintilla(Sci::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(std::max(0, p.x())), long(p.y()));
    return pos < 0 ? -1 : c->indexOfPosition(pos);
}

void TextControlAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    ScintillaTextControl* c = control();
    // SCI_SCROLLRANGE takes the secondary position first and the primary second, so the start wins
    // when the whole range does not fit.
    c->SendScintilla(Sci::SCI_SCROLLRANGE, static_cast<unsigned long>(c->positionOfIndex(endIndex)),
                     c->positionOfIndex(startIndex));
}

// One run of attributes over the whole text: none are reported.
QString TextControlAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

} // namespace corvel
