#include "markup/ui/replace_window.h"

#include "app/ui/feature_host.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/services.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvel {

ReplaceWindow::ReplaceWindow(FeatureHost& host, SearchTexts& texts)
    : SearchWindowBase(host, texts, QStringLiteral("Replaceform"), QStringLiteral("Text Replace"), 5895, 1935)
{
    addLabel(QStringLiteral("Label1"), QStringLiteral("Replace What:"), 120, 180, 1440, 255);
    replaceWhat_ = addTextBox(QStringLiteral("Replacebox0"), 1620, 135, 2760, 315);
    addLabel(QStringLiteral("Label2"), QStringLiteral("Replace With:"), 120, 600, 1440, 255);
    replaceWith_ = addTextBox(QStringLiteral("Replacebox1"), 1620, 555, 2760, 315);
    addMatchCase(1620, 1005, 1515, 255);

    QPushButton* startNext = addButton(QStringLiteral("OKbutton0"), QStringLiteral("&Start/Next"), 4560, 120, 1215, 375);
    QPushButton* replace = addButton(QStringLiteral("OKbutton2"), QStringLiteral("&Replace"), 4560, 555, 1215, 375);
    QPushButton* close = addButton(QStringLiteral("OKbutton1"), QStringLiteral("Close"), 4560, 990, 1215, 375);
    addStatusLabel(QStringLiteral("comments"), 120, 1425, 4260, 255);
    connect(startNext, &QPushButton::clicked, this, &ReplaceWindow::startNext);
    connect(replace, &QPushButton::clicked, this, &ReplaceWindow::replace);
    connect(close, &QPushButton::clicked, this, &QWidget::close);

    if (DocumentWindow* doc = document())
        replaceWhat_->setText(selectedTextForBox(*doc));
}

void ReplaceWindow::activated()
{
    (replaceWhat_->text().isEmpty() ? replaceWhat_ : replaceWith_)->setFocus();
    if (DocumentWindow* doc = document())
        doc->textbox()->setSelStart(0);
}

void ReplaceWindow::run(FindMode mode)
{
    clearStatus();
    if (IsBlankSearchText(replaceWhat_->text()) || IsBlankSearchText(replaceWith_->text())) {
        host_.services().messageBox(kSpecifyBothMessage, MbOk);
        return;
    }
    texts_.searchText = replaceWhat_->text();
    texts_.replaceText = replaceWith_->text();
    DocumentWindow* doc = document();
    if (!doc) {
        reportNoDocument();
        return;
    }
    const FindInDocumentResult result = FindInDocument(searchDocument(*doc), mode, texts_, caseSensitivity());
    if (result.replaced)
        host_.registry().setChanged(doc->number(), true);
    if (result.search == SearchOutcome::NotFound)
        reportNotFound();
}

} // namespace corvel
