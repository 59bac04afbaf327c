/*
 * Opens the Table Builder from the Insert > Tables menu item and keeps one builder window while
 * the main window lives. Only a newly made builder reads the active document's selection; an open
 * one is just shown and raised, its grid untouched.
 */
#include "builders/table_commands.h"

#include "app/mdi_form1.h"
#include "builders/tableform.h"
#include "document/document_registry.h"
#include "document/masterform.h"
#include "document/scintilla_text_control.h"

namespace corvel {

TableCommands::TableCommands(MDIForm1& form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("TableCommands"));
    form_.wire(QStringLiteral("mnuTables"), [this] { openBuilder(); });
}

TableCommands::~TableCommands()
{
    // The builder is a window of its own; it goes with the main window.
    delete builder_.data();
}

Tableform* TableCommands::builder() const
{
    return builder_;
}

void TableCommands::openBuilder()
{
    // builder_ is a QPointer, so a builder window destroyed elsewhere reads as null and a fresh
    // one is made here.
    if (!builder_) {
        builder_ = new Tableform(form_);
        builder_->readSelectedTable(form_.registry().active().textbox()->selText());
    }
    builder_->showNormal();
    builder_->raise();
    builder_->activateWindow();
}

} // namespace corvel
