/*
 * Builds the Search window and runs Find Next against the document window in front, forward from
 * the caret; choosing Top moves the caret to the start. Activation picks Top or Insertion Point
 * from where the caret stands, and searches at once when Find What holds text.
 */
#include "markup/ui/search_window.h"

#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace corvel {

namespace {

const ControlRow kRows[] = {
    {"Label1", Kind::Label, "Find What:", {120, 180, 1020, 255}},
    {"searchbox0", Kind::LineBox, "", {1140, 135, 2835, 315}},
    {"Frame1", Kind::GroupBox, "From", {120, 585, 2130, 1110}},
    {"Option10", Kind::Option, "Top", {150, 300, 1830, 285}, "Frame1"},
    {"Option11", Kind::Option, "Insertion Point", {150, 660, 1830, 285}, "Frame1"},
    {"Sensitivecheck", Kind::CheckBox, "Match Case", {2460, 720, 1515, 255}},
    {"OKbutton0", Kind::Button, "&Find Next", {4140, 120, 1215, 375}},
    {"OKbutton1", Kind::Button, "Close", {4140, 600, 1215, 375}},
    {"Comments", Kind::Label, "", {2460, 1260, 2895, 255}},
};

} // namespace

SearchWindow::SearchWindow(FeatureHost& host, SearchTexts& texts)
    : SearchWindowBase(host, texts, QStringLiteral("Searchform"), QStringLiteral("Search"), 5475, 1890)
{
    const LaidOutControls controls = layOut(kRows, "Comments");
    findWhatBox_ = controls.get<QLineEdit>("searchbox0");
    top_ = controls.get<QRadioButton>("Option10");
    insertionPoint_ = controls.get<QRadioButton>("Option11");
    top_->setChecked(true);
    connect(top_, &QRadioButton::clicked, this, &SearchWindow::topClicked);
    connect(controls.get<QPushButton>("OKbutton0"), &QPushButton::clicked, this, &SearchWindow::findNext);
    connect(controls.get<QPushButton>("OKbutton1"), &QPushButton::clicked, this, &QWidget::close);

    if (DocumentWindow* doc = document()) {
        findWhatBox_->setText(selectedTextForBox(*doc));
        // Top is checked above, so the caret goes to the start to match it.
        doc->textbox()->setSelStart(0);
    }
}

void SearchWindow::activated()
{
    findWhatBox_->setFocus();
    DocumentWindow* doc = document();
    // Caret at 5: Insertion Point, and the search goes on from there; caret at 0 or 1: Top, and if
    // Top was not checked it is checked and the caret moved to 0.
    if (doc && doc->textbox()->selStart() > 1) {
        insertionPoint_->setChecked(true);
    } else if (!top_->isChecked()) {
        top_->setChecked(true);
        topClicked();
    }
    if (!findWhatBox_->text().isEmpty())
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
    texts_.searchText = findWhatBox_->text();
    // A blank search text ends the run silently, with the status already cleared, though it is
    // still stored in the shared texts.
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
