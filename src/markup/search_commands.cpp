#include "markup/search_commands.h"

#include "app/mdi_form1.h"

namespace corvel {

SearchCommands::SearchCommands(MDIForm1& form) : QObject(&form), form_(form)
{
}

} // namespace corvel
