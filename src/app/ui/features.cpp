/*
 * Builds the command object of every feature on one host and returns the pointers in a Features
 * value. The braced list fills the struct by position, so its order must match the order of the
 * Features fields.
 */
#include "app/ui/features.h"

#include "builders/ui/frame_commands.h"
#include "builders/ui/mailto_commands.h"
#include "builders/ui/table_commands.h"
#include "dialogs/ui/element_commands.h"
#include "document/ui/disk_watch.h"
#include "document/ui/document_commands.h"
#include "document/ui/print_commands.h"
#include "document/ui/template_commands.h"
#include "markup/ui/markup_commands.h"
#include "markup/ui/search_commands.h"
#include "preview/ui/preview_commands.h"
#include "recovery/ui/recovery_commands.h"
#include "tools/ui/browser_commands.h"
#include "tools/ui/page_check_commands.h"
#include "tools/ui/speller_commands.h"

namespace corvel {

Features InstallFeatures(FeatureHost& host)
{
    // The document commands are made first and kept in a local because the recovery commands take
    // a reference to them.
    auto* documents = new DocumentCommands(host);
    // Each object is made with new and handed back as a raw pointer; nothing here deletes them.
    return {
        documents,
        new MarkupCommands(host),
        new SearchCommands(host),
        new ElementCommands(host),
        new TableCommands(host),
        new TemplateCommands(host),
        new PrintCommands(host),
        new BrowserCommands(host),
        new MailtoCommands(host),
        new FrameCommands(host),
        new DiskWatch(host),
        new RecoveryCommands(host, *documents),
        new SpellerCommands(host),
        new PageCheckCommands(host),
        new PreviewCommands(host),
    };
}

} // namespace corvel
