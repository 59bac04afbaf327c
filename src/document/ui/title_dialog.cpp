/*
 * Builds a fixed-size modal dialog from a table of controls measured in twips and returns the
 * typed title. The constructor converts the sizes to pixels, finds the controls by name, connects
 * OK to accept and Close to reject, centres the dialog and focuses the line box. askTitle runs it
 * and reads the box only after accept.
 */
#include "document/ui/title_dialog.h"

#include "platform/ui/dialog_layout.h"
#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace corvel {

namespace {

// The label spans the dialog but for 120 twips on either side.
const ControlRow kRows[] = {
    {"Label1", Kind::Label, "Enter a meaningful title (should not exceed 60 characters)", {120, 120, 6510, 255}},
    {"TextInputbox", Kind::LineBox, "", {120, 450, 4800, 315}},
    {"OKbutton0", Kind::Button, "&OK", {5160, 420, 1335, 375}},
    {"OKbutton1", Kind::Button, "&Close", {5160, 900, 1335, 375}},
};

// The dialog's width and height in twips.
constexpr double kWidth = 6750;
constexpr double kHeight = 1500;

} // namespace

TitleDialog::TitleDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Inputform2"));
    setWindowTitle(QStringLiteral("Title "));
    // Each axis is converted with its own function.
    const int w = TwipsToPixelsX(kWidth);
    const int h = TwipsToPixelsY(kHeight);
    setFixedSize(w, h);

    const LaidOutControls controls = LayOutControls(this, kRows);
    titleBox_ = controls.get<QLineEdit>("TextInputbox"); // any length is accepted
    auto* ok = controls.get<QPushButton>("OKbutton0");
    // As the default button, OK is pressed by Enter in the line box.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(controls.get<QPushButton>("OKbutton1"), &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // For example, a screen 1920 wide at left 0 and a dialog 450 wide give x = 735.
        move(s.left() + (s.width() - w) / 2, s.top() + (s.height() - h) / 2);
    }
    titleBox_->setFocus();
}

std::optional<QString> TitleDialog::askTitle(QWidget* parent)
{
    TitleDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.titleBox()->text();
}

} // namespace corvel
