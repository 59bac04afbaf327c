/*
 * Opens the Search and Replace windows from their menu items. Each window is created the first
 * time it is asked for and shown again afterwards, and both are handed the same texts_.
 */
#include "markup/search_commands.h"

#include "app/mdi_form1.h"
#include "markup/replaceform.h"
#include "markup/searchform.h"

namespace corvel {

// The form is the QObject parent, so this object is destroyed together with the form.
SearchCommands::SearchCommands(MDIForm1& form) : QObject(&form), form_(form)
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

Searchform* SearchCommands::searchform() const
{
    return search_;
}

Replaceform* SearchCommands::replaceform() const
{
    return replace_;
}

void SearchCommands::showSearch()
{
    // The window is created only once; later commands reshow the existing window, with whatever
    // state it holds.
    if (!search_)
        search_ = new Searchform(form_, texts_);
    search_->showAndActivate();
}

void SearchCommands::showReplace()
{
    if (!replace_)
        replace_ = new Replaceform(form_, texts_);
    replace_->showAndActivate();
}

} // namespace corvel
