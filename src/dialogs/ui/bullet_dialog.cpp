#include "dialogs/ui/bullet_dialog.h"

#include "dialogs/ui/bullet_pictures.h"
#include "dialogs/image_markup.h"
#include "platform/ui/twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>

namespace corvel {

BulletDialog::BulletDialog(QWidget* parent)
    : ElementDialog(parent, QStringLiteral("Bulletform"), QStringLiteral("Colored Bullets"), 5880, 2880),
      textInputbox_(new MultiLineBox(this))
{
    AddLabel(this, QStringLiteral("Label1"), QStringLiteral("Select the color"), 120, 120, 3600, 255);
    const int side = TwipsToPixelsX(480);
    for (int k = 0; k < kBulletCount; ++k) {
        auto* picture = new QLabel(this);
        picture->setObjectName(QStringLiteral("Image1%1").arg(k));
        picture->setAlignment(Qt::AlignCenter);
        picture->setPixmap(BulletPicture(k, side - 8));
        picture->setToolTip(BulletImageFile(k));
        PlaceTwips(picture, 120 + k * 600, 420, 480, 480);
        picture->installEventFilter(this);
        image1_[size_t(k)] = picture;
    }
    AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Text "), 120, 1080, 3600, 255);
    textInputbox_->setObjectName(QStringLiteral("Textinputbox"));
    PlaceTwips(textInputbox_, 120, 1335, 4080, 1200);

    addOkClose(QStringLiteral("OKButton"), 4380, 420, 1335, 375, 105);
    choose(0);

    // 2880 twips from the top of the screen, centred across it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.left() + (s.width() - width()) / 2, s.top() + TwipsToPixelsY(2880));
    }
}

void BulletDialog::prepare(const QString& selected)
{
    textInputbox_->setText(selected);
    textInputbox_->setFocus();
}

void BulletDialog::choose(int index)
{
    if (index < 0 || index >= kBulletCount)
        return;
    chosen_ = index;
    for (int k = 0; k < kBulletCount; ++k) {
        image1_[size_t(k)]->setFrameShape(k == index ? QFrame::Box : QFrame::NoFrame);
        image1_[size_t(k)]->setLineWidth(1);
    }
}

bool BulletDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int k = 0; k < kBulletCount; ++k) {
            if (watched == image1_[size_t(k)]) {
                choose(k);
                return true;
            }
        }
    }
    return ElementDialog::eventFilter(watched, event);
}

void BulletDialog::okPressed()
{
    acceptWith(BulletMarkup(chosen_, textInputbox_->text()));
}

} // namespace corvel
