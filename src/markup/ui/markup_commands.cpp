/*
 * Gives the markup, clipboard and undo commands their handlers on the host's command set, builds
 * the quick-format buttons and the document pop-up menu, and keeps the Repeater pair that
 * SetRepeater and UseRepeater share. Each handler looks up its target when it runs. Markup
 * commands use documentText(), which reaches only a document window. Undo, Redo, Cut, Copy and
 * Paste use editTarget(), which also reaches a focused line edit in another child window. The Edit
 * menu's items are set from the document's state as the menu opens and switched back on as it
 * closes.
 */
#include "markup/ui/markup_commands.h"

#include "app/program_values.h"
#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "builders/ui/line_edit_text.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "markup/clipboard_edits.h"
#include "markup/list_builder.h"
#include "markup/modified_caps.h"
#include "markup/quick_format.h"
#include "markup/snippets.h"
#include "markup/tag_remover.h"
#include "markup/tag_wrap.h"
#include "markup/ui/document_popup.h"
#include "markup/ui/quick_format_bar.h"
#include "platform/services.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace corvel {

MarkupCommands::MarkupCommands(FeatureHost& host) : QObject(&host.window()), host_(host)
{
    // Handlers are set first; the pop-up items below reach Cut, Copy, Paste and LineBreak through
    // commands.run, which calls the handlers set here.
    wireCommands();
    CommandSet& commands = host_.commands();

    quickFormat_ = new QuickFormatBar(host_.toolbarStrip(), commands);
    for (int i = 0; i < kQuickFormatButtons; ++i)
        commands.setHandler(NthCommand(Cmd::QuickFormat0, i), [this, i] { quickFormat(i); });
    // The buttons come with the Edit, Insert and Format menus, when the first
    // document is made, and stay for the rest of the run.
    QAction* editMenu = commands.action(Cmd::EditMenu);
    // Only shows, never hides: once the Edit menu has been enabled the buttons stay, even if it is
    // disabled again; the call below catches a menu already enabled before any change signal.
    auto followEditMenu = [this, editMenu] {
        if (editMenu->isEnabled())
            quickFormat_->showButtons();
    };
    connect(editMenu, &QAction::changed, this, followEditMenu);
    followEditMenu();

    // Only the Edit menu is adjusted; every other menu passes through both handlers untouched.
    connect(&commands, &CommandSet::menuAboutToShow, this, [this](Cmd menu) {
        if (menu == Cmd::EditMenu)
            updateEditMenu();
    });
    connect(&commands, &CommandSet::menuAboutToHide, this, [this](Cmd menu) {
        if (menu == Cmd::EditMenu)
            restoreEditMenu();
    });

    // The pop-up menu's items do what their namesakes of the menu bar do.
    QMenu* popup = commands.addPopup(DocumentPopupLayout());
    const std::pair<Cmd, Cmd> popupItems[] = {
        {Cmd::PopupCut, Cmd::Cut},         {Cmd::PopupCopy, Cmd::Copy},
        {Cmd::PopupPaste, Cmd::Paste},     {Cmd::PopupBold, Cmd::Bold},
        {Cmd::PopupItalic, Cmd::Italic},   {Cmd::PopupBreak, Cmd::LineBreak},
        {Cmd::PopupCenter, Cmd::Centered}, {Cmd::PopupUseRepeater, Cmd::UseRepeater},
    };
    // namesake is copied into each handler because the popupItems array is gone once the
    // constructor returns.
    for (const auto& [item, namesake] : popupItems)
        commands.setHandler(item, [&commands, namesake = namesake] { commands.run(namesake); });
    // Its own paragraph command: the paragraph snippet, as Insert > Paragraph.
    commands.setHandler(Cmd::PopupParagraph, [this] { paragraph(); });
    // The setting is read at each right click, so a change takes effect on the next click; only
    // the exact value 1 enables the menu, so 0 or 2 both leave a right click with no menu.
    popup_ = new DocumentPopup(*popup, host_.workspace(), [this] { return host_.values().popupEnabled == 1; });
}

void MarkupCommands::wireCommands()
{
    Services& services = host_.services();
    CommandSet& commands = host_.commands();

    // row is captured by reference, so the table WrapCommands returns must outlive these handlers;
    // documentText() is read at each run and may be null.
    for (const WrapCommand& row : WrapCommands())
        commands.setHandler(row.id, [this, &services, &row] { WrapSelection(services, documentText(), row); });
    for (const ListCommand& row : ListCommands())
        commands.setHandler(row.id, [this, &services, &row] { RunListCommand(services, documentText(), row); });

    commands.setHandler(Cmd::LineBreak, [this] { lineBreak(); });
    commands.setHandler(Cmd::ParagraphInsert, [this] { paragraph(); });
    commands.setHandler(Cmd::ReturnToTop, [this] { insertSnippet(kReturnToTopLink); });
    // The date is taken when the command runs, not when it is wired, so a run across midnight
    // inserts the new day.
    commands.setHandler(Cmd::DayMonthYear,
                        [this] { insertSnippet(DayMonthYearText(QDate::currentDate(), QLocale::system())); });
    commands.setHandler(Cmd::MediumDate,
                        [this] { insertSnippet(MediumDateText(QDate::currentDate(), QLocale::system())); });
    commands.setHandler(Cmd::CreditLink, [this, &services] {
        insertSnippet(CreditLinkText(host_.values().homePage));
        // Thanks even when no document took the link.
        services.messageBox(kThankYouText, MbIconExclamation, kThankYouTitle);
    });
    for (int i = 0; i < kModifiedCapsSizes; ++i)
        commands.setHandler(NthCommand(Cmd::ModifiedCaps0, i),
                            [this, &services, i] { ModifiedCaps(services, documentText(), i); });

    commands.setHandler(Cmd::RemoveTags, [this] { removeTags(); });
    commands.setHandler(Cmd::RemoveTagsEdit, [this] { removeTags(); });
    // SetRepeater writes repeater_ and UseRepeater reads it; it is one member, so a pair set in
    // one document is used in every other.
    commands.setHandler(Cmd::SetRepeater, [this, &services] { SetRepeater(services, documentText(), repeater_); });
    commands.setHandler(Cmd::UseRepeater, [this] { useRepeater(); });

    commands.setHandler(Cmd::Undo, [this] { undo(); });
    commands.setHandler(Cmd::Redo, [this] { redo(); });
    commands.setHandler(Cmd::Cut, [this] { cut(); });
    commands.setHandler(Cmd::Copy, [this] { copy(); });
    commands.setHandler(Cmd::Paste, [this] { paste(); });
    commands.setHandler(Cmd::SelectAll, [this] { selectAll(); });
}

TextControl* MarkupCommands::documentText() const
{
    // Null both when no document window is in front and when the one in front has no text control.
    DocumentWindow* doc = host_.registry().documentInFront();
    return doc ? doc->textbox() : nullptr;
}

TextControl* MarkupCommands::editTarget()
{
    // The document's text wins; the focus widget of the front child window is looked at only when
    // no document is in front.
    if (TextControl* text = documentText())
        return text;
    QMdiSubWindow* front = host_.workspace().currentSubWindow();
    QWidget* focus = front ? front->focusWidget() : nullptr;
    if (auto* text = dynamic_cast<TextControl*>(focus))
        return text;
    // The LineEditText wrapper is kept in lineEditTarget_, so the returned pointer stays valid
    // until the next call replaces it; the Edit handlers here use it at once.
    if (auto* edit = qobject_cast<QLineEdit*>(focus)) {
        lineEditTarget_ = std::make_unique<LineEditText>(*edit);
        return lineEditTarget_.get();
    }
    return nullptr;
}

void MarkupCommands::insertSnippet(const QString& snippet)
{
    if (TextControl* text = documentText())
        text->setSelText(snippet);
}

void MarkupCommands::lineBreak()
{
    insertSnippet(kLineBreakTag);
}

void MarkupCommands::paragraph()
{
    // The paragraph text is built from the current selection and written back in its place.
    if (TextControl* text = documentText())
        text->setSelText(ParagraphText(text->selText()));
}

void MarkupCommands::removeTags()
{
    DocumentWindow* doc = host_.registry().documentInFront();
    // The document is marked changed only when RemoveTags reports Replaced; any other outcome
    // leaves its changed flag as it was.
    if (RemoveTags(host_.services(), doc ? doc->textbox() : nullptr) == RemoveTagsOutcome::Replaced)
        host_.registry().setChanged(doc->number(), true);
}

void MarkupCommands::useRepeater()
{
    if (TextControl* text = documentText())
        UseRepeater(*text, repeater_);
}

void MarkupCommands::quickFormat(int index)
{
    DocumentWindow* doc = host_.registry().documentInFront();
    if (!doc)
        return;
    // A click on a quick-format button takes the focus, so handFocusTo gives it back to the text
    // afterwards.
    QuickFormat(*doc->textbox(), index);
    quickFormat_->handFocusTo(*doc->textbox());
}

// --- Edit menu ----------------------------------------------------------------

void MarkupCommands::undo()
{
    if (TextControl* text = editTarget())
        text->undo();
}

void MarkupCommands::redo()
{
    if (TextControl* text = editTarget())
        text->redo();
}

void MarkupCommands::cut()
{
    // The active document counts as changed even when nothing was selected.
    DocumentRegistry& registry = host_.registry();
    // window() is checked first so setChanged only sees a number with a window; this runs before
    // the cut whatever the target, so a cut in a line edit still marks the active document.
    if (registry.window(registry.activeDoc()))
        registry.setChanged(registry.activeDoc(), true);
    if (TextControl* text = editTarget())
        CutText(host_.services(), *text);
}

void MarkupCommands::copy()
{
    if (TextControl* text = editTarget())
        CopyText(host_.services(), *text);
}

void MarkupCommands::paste()
{
    if (TextControl* text = editTarget())
        PasteText(host_.services(), *text);
}

void MarkupCommands::selectAll()
{
    SelectAllText(*host_.registry().active().textbox());
}

void MarkupCommands::updateEditMenu()
{
    CommandSet& commands = host_.commands();
    const TextControl* text = documentText();
    // Undo is on when no document is in front and otherwise follows canUndo; Redo needs a document
    // that can redo.
    commands.setEnabled(Cmd::Undo, !text || text->canUndo());
    commands.setEnabled(Cmd::Redo, text && text->canRedo());
    // Cut and Copy need a non-empty document selection: with selLength() 0, or no document, both
    // are off; Paste follows the clipboard alone.
    const bool selection = text && text->selLength() > 0;
    commands.setEnabled(Cmd::Cut, selection);
    commands.setEnabled(Cmd::Copy, selection);
    commands.setEnabled(Cmd::Paste, host_.services().clipboardHasText());
}

// The states above describe the moment the menu opens. Their shortcuts must
// keep working afterwards (Ctrl+C once text is selected), so the items come
// back on when the menu closes; each command copes with a missing selection
// or an empty clipboard on its own.
void MarkupCommands::restoreEditMenu()
{
    // All five come back on regardless of what updateEditMenu set.
    for (Cmd item : {Cmd::Undo, Cmd::Redo, Cmd::Cut, Cmd::Copy, Cmd::Paste})
        host_.commands().enable(item);
}

} // namespace corvel
