#include "markup/ui/quick_format_bar.h"

#include "markup/quick_format.h"
#include "platform/ui/twips.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {
// `Utility` sits this far down, below the strip's 435 visible twips.
constexpr double kUtilityTopTwips = 600;
} // namespace

QuickFormatBar::QuickFormatBar(QWidget& strip, std::function<void(int)> clicked)
    : QObject(&strip), utility_(new QLineEdit(&strip))
{
    double left = kFirstLeftTwips;
    const std::vector<QuickFormatButton>& rows = QuickFormatButtons();
    for (int i = 0; i < int(rows.size()); ++i) {
        const QuickFormatButton& row = rows[size_t(i)];
        auto* b = new QPushButton(row.caption, &strip);
        b->setObjectName(QStringLiteral("Thebutton2%1").arg(i));
        if (row.italic) {
            QFont f = b->font();
            f.setItalic(true);
            b->setFont(f);
        }
        // Edges are placed in twips and converted each, so rounding does not
        // add up along the row.
        const int x = TwipsToPixelsX(left);
        b->setGeometry(x, TwipsToPixelsY(kTopTwips), TwipsToPixelsX(left + row.widthTwips) - x,
                       TwipsToPixelsY(kHeightTwips));
        b->setToolTip(row.tip);
        b->hide();
        connect(b, &QPushButton::clicked, this, [clicked, i] { clicked(i); });
        buttons_ << b;
        left += row.widthTwips;
    }
    utility_->setObjectName(QStringLiteral("Utility"));
    // Only the program puts the focus here; Tab never stops at it.
    utility_->setFocusPolicy(Qt::NoFocus);
    utility_->setGeometry(0, TwipsToPixelsY(kUtilityTopTwips), TwipsToPixelsX(300), TwipsToPixelsY(285));
}

QPushButton* QuickFormatBar::button(int index) const
{
    return buttons_.value(index);
}

void QuickFormatBar::showButtons()
{
    for (QPushButton* b : buttons_)
        b->show();
}

void QuickFormatBar::handFocusTo(QWidget& target)
{
    utility_->setFocus(Qt::OtherFocusReason);
    target.setFocus(Qt::OtherFocusReason);
}

} // namespace corvel
