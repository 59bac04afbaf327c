#include "markup/ui/search_commands.h"

#include "app/ui/main_window.h"
#include "markup/ui/replace_window.h"
#include "markup/ui/search_window.h"

namespace corvel {

SearchCommands::SearchCommands(MainWindow& form) : QObject(&form), form_(form)
{
    form_.wire(QStringLiteral("mnuSearch"), [this] { showSearch(); });
    form_.wire(QStringLiteral("mnuReplace"), [this] { showReplace(); });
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
    if (!search_)
        search_ = new SearchWindow(form_, texts_);
    search_->showAndActivate();
}

void SearchCommands::showReplace()
{
    if (!replace_)
        replace_ = new ReplaceWindow(form_, texts_);
    replace_->showAndActivate();
}

} // namespace corvel
