/*
 * Shared pieces of the element dialogs. ElementDialog makes a fixed-size dialog measured in twips
 * with a common font, wires OK to the virtual okPressed and Close to reject, and stores markup
 * through acceptWith. MultiLineBox converts between its own line breaks and CR LF text and lets
 * Enter and Escape reach the dialog. KeepCaretAtEnd and InstallKeyFilter attach event filters that
 * the boxes own.
 */
#include "dialogs/ui/dialog_support.h"

#include "platform/ui/twips.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace corvel {

void CenterOnScreen(QWidget& window)
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // Centred both ways on the primary screen; with no primary screen the window is not moved.
        window.move(s.left() + (s.width() - window.width()) / 2, s.top() + (s.height() - window.height()) / 2);
    }
}

// --- ElementDialog ---------------------------------------------------------------

ElementDialog::ElementDialog(QWidget* parent, const QString& name, const QString& caption, double widthTwips,
                             double heightTwips)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(name);
    setWindowTitle(caption);
    // Width and height are each converted from twips on their own axis, and the size cannot be
    // changed by the user.
    setFixedSize(TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);
}

void ElementDialog::connectOkClose(QPushButton* ok, QPushButton* close)
{
    ok->setDefault(true);
    // A lambda is used so the derived dialog's okPressed override is the one that runs.
    connect(ok, &QPushButton::clicked, this, [this] { okPressed(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void ElementDialog::acceptWith(const QString& markup)
{
    // The markup is stored before accept() so it is in place by the time the dialog reports it was
    // accepted.
    markup_ = markup;
    accept();
}

// --- MultiLineBox ------------------------------------------------------------------

MultiLineBox::MultiLineBox(QWidget* parent) : QPlainTextEdit(parent)
{
    // Tab moves focus instead of typing a tab character.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

QString MultiLineBox::text() const
{
    QString t = toPlainText();
    // Lines come back joined by CR LF: "a\nb" gives "a\r\nb".
    t.replace(u'\n', QStringLiteral("\r\n"));
    return t;
}

void MultiLineBox::setText(const QString& text)
{
    QString t = text;
    // CR LF is replaced first, then any lone CR, so "a\r\nb" gives one break, not two.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(u'\r', u'\n');
    setPlainText(t);
    // The caret is left after the last character of the new text.
    moveCursor(QTextCursor::End);
}

void MultiLineBox::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Ctrl+Enter is the way to break a line here, since plain Enter is passed on to the dialog.
    if (enter && (event->modifiers() & Qt::ControlModifier)) {
        insertPlainText(QStringLiteral("\n"));
        event->accept();
        return;
    }
    if (enter || event->key() == Qt::Key_Escape) {
        event->ignore(); // the dialog presses its default or cancel button
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// --- caret at the end --------------------------------------------------------------

namespace {

class CaretAtEnd : public QObject {
public:
    // The filter is parented to the box, so it is deleted with the box even if the box never gets
    // focus.
    explicit CaretAtEnd(QLineEdit* box) : QObject(box), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After the line edit has handled the focus (and selected all).
            QTimer::singleShot(0, box_, [box = box_] {
                box->deselect();
                box->end(false);
            });
            deleteLater(); // only the first focus
        }
        // The focus event is never consumed, so the line edit still handles it normally.
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit* box_;
};

} // namespace

void KeepCaretAtEnd(QLineEdit* box)
{
    // The caret is moved now, and the filter moves it again after the first focus-in.
    box->end(false);
    box->installEventFilter(new CaretAtEnd(box));
}

// --- key filter --------------------------------------------------------------------

namespace {

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, std::function<bool(QChar)> accepts) : QObject(parent), accepts_(std::move(accepts)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key presses with Ctrl, Alt or Meta pass unfiltered, so shortcuts keep working.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        for (const QChar c : key->text()) {
            // Control characters (below 32, and 127) always pass, so Backspace, Tab and Enter
            // work. Any other character the predicate rejects drops the whole key event.
            if (c.unicode() >= 32 && c.unicode() != 127 && !accepts_(c))
                return true; // dropped
        }
        return false;
    }

private:
    std::function<bool(QChar)> accepts_;
};

} // namespace

void InstallKeyFilter(QWidget* box, std::function<bool(QChar)> accepts)
{
    // One filter is parented to the box and shared by the box and a combo box's line edit.
    auto* filter = new KeyFilter(box, std::move(accepts));
    box->installEventFilter(filter);
    // An editable combo box takes the keys itself and hands them to its line
    // edit directly, past any filter there: both are watched.
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
        combo->lineEdit()->installEventFilter(filter);
}

} // namespace corvel
