// The Background dialog: the page's colours and background image, read from
// its BODY tag on opening and written back into the same tag on OK.
#pragma once

#include "dialogs/body_tag.h"
#include "dialogs/ui/dialog_support.h"
#include "platform/services.h"

#include <array>

class QLineEdit;

namespace corvel {

class ScintillaTextControl;

class BackgroundDialog : public ElementDialog {
    Q_OBJECT
public:
    // `imageFolder` is the remembered image folder its Browse starts in and updates.
    BackgroundDialog(QWidget* parent, Services& services, QString& imageFolder, ScintillaTextControl& document);

    // The opening step: finds and selects the document's BODY tag and fills
    // the boxes from it, or says why it cannot (the boxes then stay empty).
    void readDocument();

    BodyValues values() const;

protected:
    void okPressed() override;

private:
    void browseColor(int row);
    void browseImage();
    void preview(int row, ColorValue color);

    Services& services_;
    QString& imageFolder_;
    ScintillaTextControl& document_;
    std::array<QLineEdit*, 5> colorBoxes_{}; // in BodyValues order
    QLineEdit* imageBox_;
    ColorValue lastPick_ = 0; // black until a colour is picked
    bool tagRead_ = false;    // the boxes hold what the tag says
};

} // namespace corvel
