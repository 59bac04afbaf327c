#include "dialogs/element_commands.h"

#include "app/mdi_form1.h"

namespace corvel {

ElementCommands::ElementCommands(MDIForm1& form) : QObject(&form), form_(form)
{
}

} // namespace corvel
