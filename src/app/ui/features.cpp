#include "app/ui/features.h"

#include "app/ui/main_window.h"
#include "builders/ui/table_commands.h"
#include "dialogs/ui/element_commands.h"
#include "markup/ui/markup_commands.h"
#include "markup/ui/search_commands.h"

namespace corvel {

void InstallFeatures(MainWindow& form)
{
    new MarkupCommands(form);
    new SearchCommands(form);
    new ElementCommands(form);
    new TableCommands(form);
}

} // namespace corvel
