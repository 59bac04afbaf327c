/*
 * Shows six drawn bullet pictures and a multi-line text box. A left click on a picture is caught
 * by the dialog's event filter; choose then records that picture and draws a box frame round it
 * alone. prepare fills the text box before each showing, and OK passes the chosen index and the
 * text to BulletMarkup.
 */
#include "dialogs/ui/bullet_dialog.h"

#include "dialogs/image_markup.h"
#include "dialogs/ui/bullet_pictures.h"
#include "platform/ui/dialog_layout.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>

namespace corvel {

namespace {

// Image1k shows bullet picture k.
const ControlRow kRows[] = {
    {"Label1", Kind::WrapLabel, "Select the color", {120, 120, 3600, 255}},
    {"Image10", Kind::Label, "", {120, 420, 480, 480}},
    {"Image11", Kind::Label, "", {720, 420, 480, 480}},
    {"Image12", Kind::Label, "", {1320, 420, 480, 480}},
    {"Image13", Kind::Label, "", {1920, 420, 480, 480}},
    {"Image14", Kind::Label, "", {2520, 420, 480, 480}},
    {"Image15", Kind::Label, "", {3120, 420, 480, 480}},
    {"Label2", Kind::WrapLabel, "Text ", {120, 1080, 3600, 255}},
    {"Textinputbox", Kind::Own, "", {120, 1335, 4080, 1200}},
    {"OKButton0", Kind::Button, "&OK", {4380, 420, 1335, 375}},
    {"OKButton1", Kind::Button, "&Close", {4380, 900, 1335, 375}},
};

// How far down the screen it opens, in twips (centred across the screen).
constexpr double kTop = 2880;

} // namespace

BulletDialog::BulletDialog(QWidget* parent)
    : ElementDialog(parent, QStringLiteral("Bulletform"), QStringLiteral("Colored Bullets"), 5880, 2880),
      textBox_(new MultiLineBox(this))
{
    // The box is created in the initializer and named before LayOutControls, whose "Textinputbox"
    // row is of kind Own.
    textBox_->setObjectName(QStringLiteral("Textinputbox"));
    const LaidOutControls controls = LayOutControls(this, kRows);
    for (int k = 0; k < kBulletCount; ++k) {
        auto* picture = controls.get<QLabel>(QStringLiteral("Image1%1").arg(k));
        picture->setAlignment(Qt::AlignCenter);
        // The ball is drawn 8 pixels narrower than the label, which leaves room on each side for
        // the frame that choose draws.
        picture->setPixmap(BulletPicture(k, picture->width() - 8));
        picture->setToolTip(BulletImageFile(k));
        // Routes the picture's mouse presses through eventFilter below.
        picture->installEventFilter(this);
        pictures_[size_t(k)] = picture;
    }
    connectOkClose(controls.get<QPushButton>("OKButton0"), controls.get<QPushButton>("OKButton1"));
    // The dialog starts with picture 0, the blue one, framed.
    choose(0);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        // Centred across the primary screen and kTop twips down from its top; with no primary
        // screen the dialog is not moved.
        move(s.left() + (s.width() - width()) / 2, s.top() + TwipsToPixelsY(kTop));
    }
}

void BulletDialog::prepare(const QString& selected)
{
    textBox_->setText(selected);
    textBox_->setFocus();
}

void BulletDialog::choose(int index)
{
    // An out-of-range index changes nothing, and chosen_ keeps its value.
    if (index < 0 || index >= kBulletCount)
        return;
    chosen_ = index;
    for (int k = 0; k < kBulletCount; ++k) {
        // Exactly one picture, the chosen one, gets the box frame; every other picture loses its
        // frame.
        pictures_[size_t(k)]->setFrameShape(k == index ? QFrame::Box : QFrame::NoFrame);
        pictures_[size_t(k)]->setLineWidth(1);
    }
}

bool BulletDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Only left-button presses on one of the six pictures are consumed; every other event goes on
    // to the base filter.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int k = 0; k < kBulletCount; ++k) {
            if (watched == pictures_[size_t(k)]) {
                choose(k);
                return true;
            }
        }
    }
    return ElementDialog::eventFilter(watched, event);
}

void BulletDialog::okPressed()
{
    acceptWith(BulletMarkup(chosen_, textBox_->text()));
}

} // namespace corvel
