// The Headings dialog: a text, a size and an alignment make one heading line.
#pragma once

#include "dialogs/ui/dialog_support.h"

class QComboBox;

namespace corvel {

class HeadingDialog : public ElementDialog {
    Q_OBJECT
public:
    // Starts from the defaults with `selected` (the document's selected text) in the box.
    HeadingDialog(QWidget* parent, const QString& selected);


protected:
    void okPressed() override;

private:
    MultiLineBox* textBox_;
    QComboBox* sizeList_;
    QComboBox* alignmentList_;
};

} // namespace corvel
