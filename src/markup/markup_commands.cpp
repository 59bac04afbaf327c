/*
 * Keeps a reference to the main form and is parented to it, so Qt deletes it with the form.
 */
#include "markup/markup_commands.h"

#include "app/mdi_form1.h"

namespace corvel {

MarkupCommands::MarkupCommands(MDIForm1& form) : QObject(&form), form_(form)
{
}

} // namespace corvel
