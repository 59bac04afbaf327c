/*
 * Opens the Table Builder from the Tables command and keeps at most one open. A QPointer follows
 * the window and becomes null once the window is deleted, so the next command builds a new one
 * loaded from the active document's selection. An open builder is deleted along with this object.
 */
#include "builders/ui/table_commands.h"

#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "builders/ui/table_builder_window.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"

namespace corvel {

TableCommands::TableCommands(FeatureHost& host) : QObject(&host.window()), host_(host)
{
    setObjectName(QStringLiteral("TableCommands"));
    host_.commands().setHandler(Cmd::Tables, [this] { openBuilder(); });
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
        builder_ = new TableBuilderWindow(host_);
        // Only a new window reads the selection; one already open keeps its grid.
        builder_->readSelectedTable(host_.registry().active().textbox()->selText());
    }
    builder_->showNormal();
    builder_->raise();
    builder_->activateWindow();
}

} // namespace corvel
