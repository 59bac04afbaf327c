#include "document/ui/title_dialog.h"

#include "platform/ui/twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <limits>

namespace corvel {

TitleDialog::TitleDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      textInputbox_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("Inputform2"));
    setWindowTitle(QStringLiteral("Title "));
    const int w = TwipsToPixelsX(6750);
    const int h = TwipsToPixelsY(1500);
    setFixedSize(w, h);

    auto* label = new QLabel(QStringLiteral("Enter a meaningful title (should not exceed 60 characters)"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(TwipsToPixelsX(120), TwipsToPixelsY(120), w - TwipsToPixelsX(240), TwipsToPixelsY(255));

    textInputbox_->setObjectName(QStringLiteral("TextInputbox"));
    textInputbox_->setMaxLength(std::numeric_limits<int>::max()); // any length is accepted
    textInputbox_->setGeometry(TwipsToPixelsX(120), TwipsToPixelsY(450), TwipsToPixelsX(4800), TwipsToPixelsY(315));

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OKbutton0"));
    ok->setDefault(true);
    ok->setGeometry(TwipsToPixelsX(5160), TwipsToPixelsY(420), TwipsToPixelsX(1335), TwipsToPixelsY(375));
    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("OKbutton1"));
    close->setGeometry(TwipsToPixelsX(5160), TwipsToPixelsY(900), TwipsToPixelsX(1335), TwipsToPixelsY(375));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect s = screen->geometry();
        move(s.left() + (s.width() - w) / 2, s.top() + (s.height() - h) / 2);
    }
    textInputbox_->setFocus();
}

std::optional<QString> TitleDialog::askTitle(QWidget* parent)
{
    TitleDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textInputbox()->text();
}

} // namespace corvel
