/*
 * Builds the Text Replace window from a fixed control table and runs Start/Next and Replace
 * against the document window in front, storing both boxes' texts in the SearchTexts it shares
 * with the Search window. Each run checks both boxes, then the document, then hands the search to
 * FindInDocument and reports its outcome in the status label.
 */
#include "markup/ui/replace_window.h"

#include "app/ui/feature_host.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/services.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {

// Rows are looked up by name below and in layOut ("Sensitivecheck", "comments"), so a renamed row
// must be renamed there too.
const ControlRow kRows[] = {
    {"Label1", Kind::Label, "Replace What:", {120, 180, 1440, 255}},
    {"Replacebox0", Kind::LineBox, "", {1620, 135, 2760, 315}},
    {"Label2", Kind::Label, "Replace With:", {120, 600, 1440, 255}},
    {"Replacebox1", Kind::LineBox, "", {1620, 555, 2760, 315}},
    {"Sensitivecheck", Kind::CheckBox, "Match Case", {1620, 1005, 1515, 255}},
    {"OKbutton0", Kind::Button, "&Start/Next", {4560, 120, 1215, 375}},
    {"OKbutton2", Kind::Button, "&Replace", {4560, 555, 1215, 375}},
    {"OKbutton1", Kind::Button, "Close", {4560, 990, 1215, 375}},
    {"comments", Kind::Label, "", {120, 1425, 4260, 255}},
};

} // namespace

ReplaceWindow::ReplaceWindow(FeatureHost& host, SearchTexts& texts)
    : SearchWindowBase(host, texts, QStringLiteral("Replaceform"), QStringLiteral("Text Replace"), 5895, 1935)
{
    const LaidOutControls controls = layOut(kRows, "comments");
    replaceWhat_ = controls.get<QLineEdit>("Replacebox0");
    replaceWith_ = controls.get<QLineEdit>("Replacebox1");
    connect(controls.get<QPushButton>("OKbutton0"), &QPushButton::clicked, this, &ReplaceWindow::startNext);
    connect(controls.get<QPushButton>("OKbutton2"), &QPushButton::clicked, this, &ReplaceWindow::replace);
    connect(controls.get<QPushButton>("OKbutton1"), &QPushButton::clicked, this, &QWidget::close);

    // Unlike the Search window, the caret is not moved here; activated() moves it to the start
    // each time.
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
    // Both boxes are checked before anything is stored, so a refused run leaves the shared texts
    // as they were.
    if (IsBlankSearchText(replaceWhat_->text()) || IsBlankSearchText(replaceWith_->text())) {
        host_.services().messageBox(kSpecifyBothMessage, MbOk);
        return;
    }
    // The texts are stored before the document check, so they are kept even when no document is in
    // front.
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
