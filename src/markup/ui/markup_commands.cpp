#include "markup/ui/markup_commands.h"

#include "app/ui/main_window.h"
#include "app/ui/strips.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "markup/clipboard_edits.h"
#include "markup/ui/document_popup.h"
#include "markup/list_builder.h"
#include "markup/modified_caps.h"
#include "markup/quick_format.h"
#include "markup/ui/quick_format_bar.h"
#include "markup/snippets.h"
#include "markup/tag_remover.h"
#include "markup/tag_wrap.h"
#include "platform/services.h"

#include <QAction>
#include <QDate>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

namespace corvel {

namespace {

// A line edit of a child window that is no document (the frame builder's
// layout window), seen as a text control so Undo, Cut, Copy and Paste treat
// it as they treat a document.
class LineEditText : public TextControl {
public:
    explicit LineEditText(QLineEdit& edit) : edit_(edit) {}
    QString text() const override { return edit_.text(); }
    void setText(const QString& text) override { edit_.setText(text); }
    int length() const override { return int(edit_.text().size()); }
    int selStart() const override
    {
        return edit_.hasSelectedText() ? edit_.selectionStart() : edit_.cursorPosition();
    }
    void setSelStart(int pos) override { edit_.setCursorPosition(pos); }
    int selLength() const override { return edit_.selectionLength(); }
    void setSelLength(int len) override { edit_.setSelection(selStart(), len); }
    QString selText() const override { return edit_.selectedText(); }
    void setSelText(const QString& text) override { edit_.insert(text); }
    bool canUndo() const override { return edit_.isUndoAvailable(); }
    void undo() override { edit_.undo(); }
    bool canRedo() const override { return edit_.isRedoAvailable(); }
    void redo() override { edit_.redo(); }

private:
    QLineEdit& edit_;
};

const WrapCommand& WrapRow(const char* item)
{
    for (const WrapCommand& row : WrapCommands())
        if (qstrcmp(row.item, item) == 0)
            return row;
    Q_UNREACHABLE();
}

} // namespace

MarkupCommands::MarkupCommands(MainWindow& form) : QObject(&form), form_(form)
{
    wireCommands();

    quickFormat_ = new QuickFormatBar(*form_.toolbarStrip(), [this](int i) { quickFormat(i); });
    // The buttons come with the Edit, Insert and Format menus, when the first
    // document is made, and stay for the rest of the run.
    QAction* editMenu = form_.menu(QStringLiteral("mnuEdit"))->menuAction();
    auto followEditMenu = [this, editMenu] {
        if (editMenu->isEnabled())
            quickFormat_->showButtons();
    };
    connect(editMenu, &QAction::changed, this, followEditMenu);
    followEditMenu();

    QMenu* edit = form_.menu(QStringLiteral("mnuEdit"));
    connect(edit, &QMenu::aboutToShow, this, &MarkupCommands::updateEditMenu);
    connect(edit, &QMenu::aboutToHide, this, &MarkupCommands::restoreEditMenu);

    const auto wrap = [this](const char* item) {
        return [this, &row = WrapRow(item)] { WrapSelection(form_.services(), documentText(), row); };
    };
    popup_ = new DocumentPopup(form_, *form_.workspace(), [this] { return form_.values().popupEnabled == 1; },
                               {
                                   {"popcut", "Cut", [this] { cut(); }, false},
                                   {"popcopy", "Copy", [this] { copy(); }, false},
                                   {"poppaste", "Paste", [this] { paste(); }, true},
                                   {"popbold", "Bold", wrap("mnuBold"), false},
                                   {"popitalic", "Italic", wrap("mnuItalic"), true},
                                   {"popbreak", "Break <BR>", [this] { lineBreak(); }, false},
                                   {"poppara", "Paragraph <P>", [this] { paragraph(); }, true},
                                   {"popcenter", "Center", wrap("mnuCentered"), true},
                                   {"mnuTemp", "Use Repeater", [this] { useRepeater(); }, false},
                               });
}

void MarkupCommands::wireCommands()
{
    Services& services = form_.services();
    const auto name = [](const char* item) { return QString::fromLatin1(item); };

    for (const WrapCommand& row : WrapCommands())
        form_.wire(name(row.item), [this, &services, &row] { WrapSelection(services, documentText(), row); });
    for (const ListCommand& row : ListCommands())
        form_.wire(name(row.item), [this, &services, &row] { RunListCommand(services, documentText(), row); });

    form_.wire(QStringLiteral("mnuBreak"), [this] { lineBreak(); });
    form_.wire(QStringLiteral("mnuParagraph2"), [this] { paragraph(); });
    form_.wire(QStringLiteral("mnuReturn"), [this] { insertSnippet(kReturnToTopLink); });
    form_.wire(QStringLiteral("mnuDate2"), [this] {
        insertSnippet(DayMonthYearText(QDate::currentDate(), QLocale::system()));
    });
    form_.wire(QStringLiteral("mnuDate"), [this] {
        insertSnippet(MediumDateText(QDate::currentDate(), QLocale::system()));
    });
    form_.wire(QStringLiteral("mnuCorvel"), [this, &services] {
        insertSnippet(CreditLinkText(form_.values().homePage));
        // Thanks even when no document took the link.
        services.messageBox(kThankYouText, MbIconExclamation, kThankYouTitle);
    });
    for (int i = 0; i < kModifiedCapsSizes; ++i)
        form_.wire(QStringLiteral("mnuModCapSub%1").arg(i),
                   [this, &services, i] { ModifiedCaps(services, documentText(), i); });

    form_.wire(QStringLiteral("mnuRemove"), [this] { removeTags(); });
    form_.wire(QStringLiteral("mnuRemove2"), [this] { removeTags(); });
    form_.wire(QStringLiteral("mnuSetTemplate"),
               [this, &services] { SetRepeater(services, documentText(), repeater_); });
    form_.wire(QStringLiteral("mnuUsetemplate"), [this] { useRepeater(); });

    form_.wire(QStringLiteral("mnuUndo"), [this] { undo(); });
    form_.wire(QStringLiteral("mnuRedo"), [this] { redo(); });
    form_.wire(QStringLiteral("mnuCut"), [this] { cut(); });
    form_.wire(QStringLiteral("mnuCopy"), [this] { copy(); });
    form_.wire(QStringLiteral("mnuPaste"), [this] { paste(); });
    form_.wire(QStringLiteral("mnuSelectAll"), [this] { selectAll(); });
}

TextControl* MarkupCommands::documentText() const
{
    DocumentWindow* doc = form_.registry().documentInFront();
    return doc ? doc->textbox() : nullptr;
}

TextControl* MarkupCommands::editTarget()
{
    if (TextControl* text = documentText())
        return text;
    QMdiSubWindow* front = form_.workspace()->currentSubWindow();
    QWidget* focus = front ? front->focusWidget() : nullptr;
    if (auto* text = dynamic_cast<TextControl*>(focus))
        return text;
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
    if (TextControl* text = documentText())
        text->setSelText(ParagraphText(text->selText()));
}

void MarkupCommands::removeTags()
{
    DocumentWindow* doc = form_.registry().documentInFront();
    if (RemoveTags(form_.services(), doc ? doc->textbox() : nullptr) == RemoveTagsOutcome::Replaced)
        form_.registry().setChanged(doc->number(), true);
}

void MarkupCommands::useRepeater()
{
    if (TextControl* text = documentText())
        UseRepeater(*text, repeater_);
}

void MarkupCommands::quickFormat(int index)
{
    DocumentWindow* doc = form_.registry().documentInFront();
    if (!doc)
        return;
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
    DocumentRegistry& registry = form_.registry();
    if (registry.window(registry.activeDoc()))
        registry.setChanged(registry.activeDoc(), true);
    if (TextControl* text = editTarget())
        CutText(form_.services(), *text);
}

void MarkupCommands::copy()
{
    if (TextControl* text = editTarget())
        CopyText(form_.services(), *text);
}

void MarkupCommands::paste()
{
    if (TextControl* text = editTarget())
        PasteText(form_.services(), *text);
}

void MarkupCommands::selectAll()
{
    SelectAllText(*form_.registry().active().textbox());
}

void MarkupCommands::updateEditMenu()
{
    const TextControl* text = documentText();
    form_.action(QStringLiteral("mnuUndo"))->setEnabled(!text || text->canUndo());
    form_.action(QStringLiteral("mnuRedo"))->setEnabled(text && text->canRedo());
    const bool selection = text && text->selLength() > 0;
    form_.action(QStringLiteral("mnuCut"))->setEnabled(selection);
    form_.action(QStringLiteral("mnuCopy"))->setEnabled(selection);
    form_.action(QStringLiteral("mnuPaste"))->setEnabled(!form_.services().clipboardText().isEmpty());
}

// The states above describe the moment the menu opens. Their shortcuts must
// keep working afterwards (Ctrl+C once text is selected), so the items come
// back on when the menu closes; each command copes with a missing selection
// or an empty clipboard on its own.
void MarkupCommands::restoreEditMenu()
{
    for (const char* item : {"mnuUndo", "mnuRedo", "mnuCut", "mnuCopy", "mnuPaste"})
        form_.enableItem(QString::fromLatin1(item));
}

} // namespace corvel
