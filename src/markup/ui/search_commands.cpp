/*
 * Wires the Search and Replace commands to two windows made on first use, plus the shared
 * SearchTexts that outlives them.
 */
#include "markup/ui/search_commands.h"

#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "markup/ui/replace_window.h"
#include "markup/ui/search_window.h"

namespace corvel {

SearchCommands::SearchCommands(FeatureHost& host) : QObject(&host.window()), host_(host)
{
    host_.commands().setHandler(Cmd::Search, [this] { showSearch(); });
    host_.commands().setHandler(Cmd::Replace, [this] { showReplace(); });
}

// The windows go first: they refer to the texts.
SearchCommands::~SearchCommands()
{
    delete search_;
    delete replace_;
}

SearchWindow* SearchCommands::searchWindow() const
{
    return search_;
}

ReplaceWindow* SearchCommands::replaceWindow() const
{
    return replace_;
}

void SearchCommands::showSearch()
{
    // The windows delete themselves on close and the QPointer then reads null, so a closed window
    // is made anew, its box filled from the current selection, while texts_ keeps the last search.
    if (!search_)
        search_ = new SearchWindow(host_, texts_);
    search_->showAndActivate();
}

void SearchCommands::showReplace()
{
    if (!replace_)
        replace_ = new ReplaceWindow(host_, texts_);
    replace_->showAndActivate();
}

} // namespace corvel
