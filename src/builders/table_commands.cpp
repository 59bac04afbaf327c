#include "builders/table_commands.h"

#include "app/mdi_form1.h"

namespace corvel {

TableCommands::TableCommands(MDIForm1& form) : QObject(&form), form_(form)
{
}

} // namespace corvel
