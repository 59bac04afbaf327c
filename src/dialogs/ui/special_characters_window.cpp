/*
 * A fixed-size window with a grid of special characters, filled top to bottom in seven columns.
 * Clicking or activating a character writes its markup over the selection in the active document's
 * text control and hides the window. Closing marks the active document as changed and schedules
 * the window's deletion, so it deletes itself rather than being deleted by its parent.
 */
#include "dialogs/ui/special_characters_window.h"

#include "dialogs/ui/dialog_support.h"
#include "dialogs/font_markup.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>

namespace corvel {

namespace {
constexpr int kColumns = 7;
// The number of rows is rounded up, so a partly filled last column still gets room; 50 characters,
// for instance, give (50 + 6) / 7 = 8 rows.
constexpr int kRows = (kSpecialCharacterCount + kColumns - 1) / kColumns;
} // namespace

SpecialCharactersWindow::SpecialCharactersWindow(QWidget* parent, DocumentRegistry& registry)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      registry_(registry),
      charlist_(new QListWidget(this))
{
    setObjectName(QStringLiteral("Charform"));
    setWindowTitle(QStringLiteral("Special Characters"));

    charlist_->setObjectName(QStringLiteral("Charlist"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.5);
    font.setBold(true);
    charlist_->setFont(font);
    // Seven columns, filled top to bottom as a multi-column list box is.
    charlist_->setFlow(QListView::TopToBottom);
    charlist_->setWrapping(true);
    charlist_->setUniformItemSizes(true);
    charlist_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    charlist_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics(font);
    // Each cell is as wide as two spaces and two W's in the bold font plus 8 pixels, and one line
    // high plus 4, so every character fits the same grid.
    const QSize cell(metrics.horizontalAdvance(QStringLiteral("  WW")) + 8, metrics.height() + 4);
    charlist_->setGridSize(cell);
    for (int k = 0; k < kSpecialCharacterCount; ++k)
        charlist_->addItem(SpecialCharacterItem(k));
    // The list's size is the cells plus both frame edges plus a small margin, which lets the whole
    // grid show with both scroll bars turned off.
    const int frame = 2 * charlist_->frameWidth();
    charlist_->setGeometry(TwipsToPixelsX(120), TwipsToPixelsY(120), cell.width() * kColumns + frame + 4,
                           cell.height() * kRows + frame + 4);
    connect(charlist_, &QListWidget::itemClicked, this, &SpecialCharactersWindow::insertItem);
    connect(charlist_, &QListWidget::itemActivated, this, &SpecialCharactersWindow::insertItem);

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("Closeform"));
    const QRect list = charlist_->geometry();
    // The Close button's right edge lines up with the list's right edge, 120 twips below it.
    close->setGeometry(list.right() - TwipsToPixelsX(1335) + 1, list.bottom() + TwipsToPixelsY(120),
                       TwipsToPixelsX(1335), TwipsToPixelsY(375));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The window ends 120 twips past the list's right edge and 120 twips below the Close button,
    // and cannot be resized.
    setFixedSize(list.right() + TwipsToPixelsX(120), close->geometry().bottom() + TwipsToPixelsY(120));
    CenterOnScreen(*this);
}

void SpecialCharactersWindow::insertItem(QListWidgetItem* item)
{
    // Both itemClicked and itemActivated lead here; after the first one inserts and hides the
    // window, the second finds it hidden and does nothing.
    if (!isVisible())
        return; // a second click of a double click
    const int code = SpecialCharacterCode(charlist_->row(item));
    // A negative code means the row has no character, and nothing is inserted.
    if (code < 0)
        return;
    registry_.active().textbox()->setSelText(SpecialCharacterMarkup(code));
    // The window is only hidden here, not deleted; it is deleted only through reject.
    hide();
}

void SpecialCharactersWindow::reject()
{
    // The active document counts as changed before the window closes and is scheduled for
    // deletion.
    registry_.setChanged(registry_.activeDoc(), true);
    QDialog::reject();
    deleteLater();
}

} // namespace corvel
