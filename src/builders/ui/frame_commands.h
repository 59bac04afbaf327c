// The frame builder's command: Insert > Frames turns the active document into
// a frameset page and opens the Layout Document window.
#pragma once

#include <QObject>
#include <QPointer>

namespace corvel {

class FeatureHost;
class FrameBuilderWindow;

class FrameCommands : public QObject {
    Q_OBJECT
public:
    explicit FrameCommands(FeatureHost& host);

    // Insert > Frames: removes the active document's body ("<BODY>" to
    // "</BODY>"), opens the Layout Document window or brings it to the front,
    // and starts the layout again from the root cell.
    void createFrames();
    // The open Layout Document window, or null.
    FrameBuilderWindow* builder() const;

private:
    FeatureHost& host_;
    QPointer<FrameBuilderWindow> builder_;
};

} // namespace corvel
