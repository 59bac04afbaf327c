// The Colored Bullets dialog: one of six bullet pictures and a text. OK and
// Close only hide it, so the chosen colour and the position stay; the text
// box is refilled from the selection at every showing.
#pragma once

#include "dialogs/ui/dialog_support.h"

#include <array>

class QLabel;

namespace corvel {

class BulletDialog : public ElementDialog {
    Q_OBJECT
public:
    explicit BulletDialog(QWidget* parent);

    // Puts the document's selected text in the box; called before each showing.
    void prepare(const QString& selected);

    // The picture that carries the border (0 blue to 5 purple).
    int chosen() const { return chosen_; }
    void choose(int index);


protected:
    void okPressed() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, 6> pictures_{};
    MultiLineBox* textBox_;
    int chosen_ = 0;
};

} // namespace corvel
