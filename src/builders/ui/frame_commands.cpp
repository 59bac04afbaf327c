#include "builders/ui/frame_commands.h"

#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "builders/body_removal.h"
#include "builders/ui/frame_builder_window.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"

#include <QMdiArea>

namespace corvel {

FrameCommands::FrameCommands(FeatureHost& host) : QObject(&host.window()), host_(host)
{
    setObjectName(QStringLiteral("FrameCommands"));
    host_.commands().setHandler(Cmd::Frames, [this] { createFrames(); });
}

FrameBuilderWindow* FrameCommands::builder() const
{
    return builder_;
}

void FrameCommands::createFrames()
{
    // The changed flag is left alone: only typing sets it.
    ScintillaTextControl* text = host_.registry().active().textbox();
    const BodyRemoval removal = RemoveBody(text->text(), text->selStart());
    if (removal.removed) {
        text->setText(removal.text);
        text->setSelStart(removal.caret);
    }

    if (!builder_) {
        builder_ = new FrameBuilderWindow(host_);
        host_.workspace().addSubWindow(builder_);
    }
    builder_->resetLayout();
    builder_->showNormal();
    host_.workspace().setActiveSubWindow(builder_);
    // Set once the window is shown and active: activation alone may leave
    // the focus on another of its controls.
    builder_->focusNumberBox();
}

} // namespace corvel
