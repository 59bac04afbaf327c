/*
 * Supplies both search windows with their frame, placement, Esc shortcut and activation hook. It
 * also provides the helpers they use at each action: the document in front, a search view of its
 * text, the selected text for a box, the case setting and the status label. layOut must run in a
 * subclass constructor before caseSensitivity or any status call, since it sets matchCase_ and
 * status_.
 */
#include "markup/ui/search_window_base.h"

#include "platform/ui/window_activation.h"

#include "app/ui/feature_host.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/services.h"
#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>

namespace corvel {

SearchWindowBase::SearchWindowBase(FeatureHost& host, SearchTexts& texts, const QString& name, const QString& caption,
                                   double widthTwips, double heightTwips)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint),
      host_(host),
      texts_(texts)
{
    setObjectName(name);
    setWindowTitle(caption);
    // With delete-on-close, the QPointer fields in SearchCommands read null after Close or Esc.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips));
    move(kSearchWindowLeft, kSearchWindowTop);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    new WindowActivation(*this, [this] { activated(); });
}

void SearchWindowBase::showAndActivate()
{
    show();
    raise();
    activateWindow();
}

DocumentWindow* SearchWindowBase::document() const
{
    return host_.registry().documentInFront();
}

SearchDocument SearchWindowBase::searchDocument(DocumentWindow& doc) const
{
    ScintillaTextControl* text = doc.textbox();
    // The view is made only when the search calls the function, from the control as it is then.
    return {*text, [text] { return text->crlfUtf8View(); }};
}

QString SearchWindowBase::selectedTextForBox(DocumentWindow& doc)
{
    ScintillaTextControl* text = doc.textbox();
    const int length = text->selLength();
    if (length <= kSearchBoxMaxLength)
        return text->selText();
    // A 40000-character selection is shortened to 32767, read, and set back to 40000, so the
    // document's selection ends as it began.
    text->setSelLength(kSearchBoxMaxLength);
    const QString head = text->selText();
    text->setSelLength(length);
    return head;
}

Qt::CaseSensitivity SearchWindowBase::caseSensitivity() const
{
    return matchCase_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

void SearchWindowBase::clearStatus()
{
    status_->clear();
}

void SearchWindowBase::reportNotFound()
{
    host_.services().beep();
    status_->setText(kNotFoundStatus);
}

void SearchWindowBase::reportNoDocument()
{
    host_.services().beep();
    status_->setText(kNoDocumentStatus);
}

LaidOutControls SearchWindowBase::layOut(const ControlRow* rows, std::size_t count, const char* statusName)
{
    LaidOutControls controls = LayOutControls(this, rows, count);
    // controls.at(k) is the control built from rows[k].
    for (std::size_t k = 0; k < count; ++k) {
        if (rows[k].kind == Kind::LineBox)
            qobject_cast<QLineEdit*>(controls.at(k))->setMaxLength(kSearchBoxMaxLength);
        else if (rows[k].kind == Kind::Button)
            qobject_cast<QPushButton*>(controls.at(k))->setAutoDefault(false); // neither window has a default button
    }
    matchCase_ = controls.get<QCheckBox>("Sensitivecheck");
    status_ = controls.get<QLabel>(QString::fromLatin1(statusName));
    QPalette palette = status_->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    status_->setPalette(palette);
    return controls;
}

} // namespace corvel
