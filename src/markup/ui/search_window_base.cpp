#include "markup/ui/search_window_base.h"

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

namespace {

QRect TwipsRect(int x, int y, int w, int h)
{
    return {TwipsToPixelsX(x), TwipsToPixelsY(y), TwipsToPixelsX(w), TwipsToPixelsY(h)};
}

} // namespace

SearchWindowBase::SearchWindowBase(FeatureHost& host, SearchTexts& texts, const QString& name, const QString& caption,
                           double widthTwips, double heightTwips)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint),
      host_(host),
      texts_(texts)
{
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(TwipsToPixelsX(widthTwips), TwipsToPixelsY(heightTwips));
    move(kSearchWindowLeft, kSearchWindowTop);

    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    lastFocus_ = QGuiApplication::focusWindow();
    lastFocusModal_ = lastFocus_ && lastFocus_->modality() != Qt::NonModal;
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &SearchWindowBase::focusWindowChanged);
}

void SearchWindowBase::showAndActivate()
{
    show();
    raise();
    activateWindow();
}

void SearchWindowBase::focusWindowChanged(QWindow* window)
{
    if (!window)
        return; // another program has the focus
    const bool fromElsewhere = window != lastFocus_ && !lastFocusModal_;
    lastFocus_ = window;
    lastFocusModal_ = window->modality() != Qt::NonModal;
    if (fromElsewhere && window == windowHandle())
        activated();
}

DocumentWindow* SearchWindowBase::document() const
{
    return host_.registry().documentInFront();
}

SearchDocument SearchWindowBase::searchDocument(DocumentWindow& doc) const
{
    ScintillaTextControl* text = doc.textbox();
    return {*text, [text] { return text->crlfUtf8View(); }};
}

QString SearchWindowBase::selectedTextForBox(DocumentWindow& doc)
{
    ScintillaTextControl* text = doc.textbox();
    const int length = text->selLength();
    if (length <= kSearchBoxMaxLength)
        return text->selText();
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

QLabel* SearchWindowBase::addLabel(const QString& name, const QString& caption, int x, int y, int w, int h,
                               QWidget* parent)
{
    auto* label = new QLabel(caption, parent ? parent : this);
    label->setObjectName(name);
    label->setGeometry(TwipsRect(x, y, w, h));
    return label;
}

QLineEdit* SearchWindowBase::addTextBox(const QString& name, int x, int y, int w, int h)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setMaxLength(kSearchBoxMaxLength);
    box->setGeometry(TwipsRect(x, y, w, h));
    return box;
}

QPushButton* SearchWindowBase::addButton(const QString& name, const QString& caption, int x, int y, int w, int h)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAutoDefault(false); // neither window has a default button
    button->setGeometry(TwipsRect(x, y, w, h));
    return button;
}

void SearchWindowBase::addMatchCase(int x, int y, int w, int h)
{
    matchCase_ = new QCheckBox(QStringLiteral("Match Case"), this);
    matchCase_->setObjectName(QStringLiteral("Sensitivecheck"));
    matchCase_->setGeometry(TwipsRect(x, y, w, h));
}

void SearchWindowBase::addStatusLabel(const QString& name, int x, int y, int w, int h)
{
    status_ = addLabel(name, QString(), x, y, w, h);
    QPalette palette = status_->palette();
    palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    status_->setPalette(palette);
}

} // namespace corvel
