#include "markup/ui/search_window.h"

#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/ui/twips.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace corvel {

namespace {

// An option button of the frame "From", `topTwips` below the frame's top.
QRadioButton* AddOption(QGroupBox* frame, int index, const QString& caption, int topTwips)
{
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QStringLiteral("Option1%1").arg(index));
    option->setGeometry(TwipsToPixelsX(150), TwipsToPixelsY(topTwips), TwipsToPixelsX(1830), TwipsToPixelsY(285));
    return option;
}

} // namespace

SearchWindow::SearchWindow(FeatureHost& host, SearchTexts& texts)
    : SearchWindowBase(host, texts, QStringLiteral("Searchform"), QStringLiteral("Search"), 5475, 1890)
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("Find What:"), 120, 180, 1020, 255);
    searchbox_ = addTextBox(QStringLiteral("searchbox0"), 1140, 135, 2835, 315);

    auto* frame = new QGroupBox(QStringLiteral("From"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(TwipsToPixelsX(120), TwipsToPixelsY(585), TwipsToPixelsX(2130), TwipsToPixelsY(1110));
    top_ = AddOption(frame, 0, QStringLiteral("Top"), 300);
    insertionPoint_ = AddOption(frame, 1, QStringLiteral("Insertion Point"), 660);
    top_->setChecked(true);
    connect(top_, &QRadioButton::clicked, this, &SearchWindow::topClicked);

    addMatchCase(2460, 720, 1515, 255);
    QPushButton* find = addButton(QStringLiteral("OKbutton0"), QStringLiteral("&Find Next"), 4140, 120, 1215, 375);
    QPushButton* close = addButton(QStringLiteral("OKbutton1"), QStringLiteral("Close"), 4140, 600, 1215, 375);
    addStatusLabel(QStringLiteral("Comments"), 2460, 1260, 2895, 255);
    connect(find, &QPushButton::clicked, this, &SearchWindow::findNext);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    if (DocumentWindow* doc = document()) {
        searchbox_->setText(selectedTextForBox(*doc));
        doc->textbox()->setSelStart(0);
    }
}

void SearchWindow::activated()
{
    searchbox_->setFocus();
    DocumentWindow* doc = document();
    if (doc && doc->textbox()->selStart() > 1) {
        insertionPoint_->setChecked(true);
    } else if (!top_->isChecked()) {
        top_->setChecked(true);
        topClicked();
    }
    if (!searchbox_->text().isEmpty())
        findNext();
}

void SearchWindow::topClicked()
{
    if (DocumentWindow* doc = document())
        doc->textbox()->setSelStart(0);
}

void SearchWindow::findNext()
{
    clearStatus();
    texts_.searchText = searchbox_->text();
    if (IsBlankSearchText(texts_.searchText))
        return;
    DocumentWindow* doc = document();
    if (!doc) {
        reportNoDocument();
        return;
    }
    if (SearchWindowFindNext(searchDocument(*doc), texts_.searchText, caseSensitivity()) == SearchOutcome::NotFound)
        reportNotFound();
}

} // namespace corvel
