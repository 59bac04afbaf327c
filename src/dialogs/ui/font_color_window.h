// The Font Colors window: a colour (picked or typed as a hexadecimal RGB
// triplet) wraps the active document's selection in a FONT tag. Not modal;
// OK and Close end it.
#pragma once

#include "dialogs/ui/dialog_support.h"
#include "platform/services.h"

class QLineEdit;

namespace corvel {

class DocumentRegistry;

class FontColorWindow : public ElementDialog {
    Q_OBJECT
public:
    FontColorWindow(QWidget* parent, Services& services, DocumentRegistry& registry);

protected:
    void okPressed() override;
    void reject() override;

private:
    void browse();

    Services& services_;
    DocumentRegistry& registry_;
    QLineEdit* colorBox_;
    ColorValue lastPick_ = 0; // black until a colour is picked
};

} // namespace corvel
