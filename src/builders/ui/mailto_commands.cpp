#include "builders/ui/mailto_commands.h"

#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "builders/ui/mailto_form_window.h"

namespace corvel {

MailtoCommands::MailtoCommands(FeatureHost& host) : QObject(&host.window()), host_(host)
{
    setObjectName(QStringLiteral("MailtoCommands"));
    host_.commands().setHandler(Cmd::MailtoForm, [this] { openBuilder(); });
}

MailtoCommands::~MailtoCommands()
{
    // The builder is a window of its own; it goes with the main window.
    delete builder_.data();
}

MailtoFormWindow* MailtoCommands::builder() const
{
    return builder_;
}

void MailtoCommands::openBuilder()
{
    if (!builder_)
        builder_ = new MailtoFormWindow(host_);
    builder_->showNormal();
    builder_->raise();
    builder_->activateWindow();
}

} // namespace corvel
