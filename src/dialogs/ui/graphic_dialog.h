// The Graphics dialog: an IMG tag from a source, a description, sizes,
// spacing, border, alignment and centring. OK only hides it, so the
// alignment, the centring check and the position stay for the next opening;
// Close ends it (the caller deletes it).
#pragma once

#include "dialogs/ui/dialog_support.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace corvel {

class Services;

class GraphicDialog : public ElementDialog {
    Q_OBJECT
public:
    // `imageFolder` is the remembered image folder its Browse starts in and updates.
    GraphicDialog(QWidget* parent, Services& services, QString& imageFolder);


protected:
    void okPressed() override;

private:
    void browse();

    Services& services_;
    QString& imageFolder_;
    std::array<QLineEdit*, 7> entryBoxes_{}; // by ImageEntry index
    QComboBox* alignmentList_;
    QCheckBox* centeredCheck_;
};

} // namespace corvel
