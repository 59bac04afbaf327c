// The mail-to form builder: Insert > Mailto Form opens its window.
#pragma once

#include <QObject>
#include <QPointer>

namespace corvel {

class FeatureHost;
class MailtoFormWindow;

class MailtoCommands : public QObject {
    Q_OBJECT
public:
    explicit MailtoCommands(FeatureHost& host);
    ~MailtoCommands() override;

    // Insert > Mailto Form: opens the Mailto Form Builder with its start
    // values, or brings the open one to the front as it is.
    void openBuilder();
    // The open builder, or null.
    MailtoFormWindow* builder() const;

private:
    FeatureHost& host_;
    QPointer<MailtoFormWindow> builder_;
};

} // namespace corvel
