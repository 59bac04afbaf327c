#include "builders/ui/table_commands.h"

#include "app/ui/main_window.h"
#include "builders/ui/table_builder_window.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"

namespace corvel {

TableCommands::TableCommands(MainWindow& form) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("TableCommands"));
    form_.wire(QStringLiteral("mnuTables"), [this] { openBuilder(); });
}

TableCommands::~TableCommands()
{
    // The builder is a window of its own; it goes with the main window.
    delete builder_.data();
}

TableBuilderWindow* TableCommands::builder() const
{
    return builder_;
}

void TableCommands::openBuilder()
{
    if (!builder_) {
        builder_ = new TableBuilderWindow(form_);
        builder_->readSelectedTable(form_.registry().active().textbox()->selText());
    }
    builder_->showNormal();
    builder_->raise();
    builder_->activateWindow();
}

} // namespace corvel
