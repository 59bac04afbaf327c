// What the builder windows share: a window of its own with a menu bar made
// from the command table, buttons placed by the builder, Esc pressing the
// builder's cancel button and Enter its default button wherever the focus
// is, a control that takes the focus each time the window becomes active,
// and the result handed to the active document's selection.
#pragma once

#include "app/command_table.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QPushButton;

namespace corvel {

class CommandSet;
class FeatureHost;

class BuilderWindow : public QMainWindow {
    Q_OBJECT
public:
    // A window named `objectName` and captioned `caption`, with the menus of
    // `menuLayout` (none when empty). It deletes itself when closed.
    BuilderWindow(FeatureHost& host, const QString& objectName, const QString& caption,
                  const std::vector<LayoutRow>& menuLayout);

    // The commands of the window's own menus.
    CommandSet& commands() const { return *commands_; }

protected:
    FeatureHost& host() const { return host_; }

    // A button of the window's client area.
    QPushButton* addButton(const QString& objectName, const QString& caption);
    // Esc presses `button` wherever the focus is in the window.
    void setCancelButton(QPushButton* button);
    // Enter presses `button` wherever the focus is in the window, unless the
    // control in focus takes Enter itself (it accepts the shortcut override).
    void setDefaultButton(QPushButton* button);
    // The control that takes the focus each time the window becomes active.
    void setFocusOnActivate(QWidget* widget) { focusOnActivate_ = widget; }
    // Puts `text` in place of the active document's selection (the caret
    // after it, nothing selected).
    void insertIntoActiveDocument(const QString& text);

    bool event(QEvent* event) override;

private:
    FeatureHost& host_;
    CommandSet* commands_;
    QPointer<QWidget> focusOnActivate_;
};

} // namespace corvel
