#include "markup/ui/quick_format_bar.h"

#include "app/command_table.h"
#include "app/ui/command_set.h"
#include "platform/ui/twips.h"

#include <QLineEdit>
#include <QPushButton>

namespace corvel {

namespace {
// `Utility` sits this far down, below the strip's 435 visible twips.
constexpr double kUtilityTopTwips = 600;
} // namespace

QuickFormatBar::QuickFormatBar(QWidget& strip, CommandSet& commands) : QObject(&strip), utility_(new QLineEdit(&strip))
{
    double left = QuickFormatFirstLeftTwips();
    for (const ToolbarButtonRow& row : QuickFormatLayout()) {
        const CommandRow& command = Command(row.id);
        auto* b = new QPushButton(command.captionText(), &strip);
        b->setObjectName(command.objectName());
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
        b->setToolTip(command.tooltipText());
        b->hide();
        connect(b, &QPushButton::clicked, this, [&commands, id = row.id] { commands.run(id); });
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
