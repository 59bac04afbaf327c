/*
 * Creates one command object per feature for the main window; the features give its menu items
 * their handlers.
 */
#include "app/features.h"

#include "app/mdi_form1.h"
#include "builders/table_commands.h"
#include "dialogs/element_commands.h"
#include "markup/markup_commands.h"
#include "markup/search_commands.h"

namespace corvel {

void InstallFeatures(MDIForm1& form)
{
    new MarkupCommands(form);
    new SearchCommands(form);
    new ElementCommands(form);
    new TableCommands(form);
}

} // namespace corvel
