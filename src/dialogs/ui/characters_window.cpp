/*
 * Shows a non-modal grid of special characters. The constructor fills a wrapping list top to
 * bottom, sizes the list from its font metrics, puts Close under the list's right edge and fixes
 * the window size. A click or activation inserts SpecialCharacterMarkup at the active document's
 * selection and hides the window. Close goes through reject, which marks the active document
 * changed and schedules deletion.
 */
#include "dialogs/ui/characters_window.h"

#include "dialogs/font_markup.h"
#include "dialogs/ui/dialog_support.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/ui/dialog_layout.h"
#include "platform/ui/twips.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPushButton>

namespace corvel {

namespace {

constexpr int kColumns = 7;
// The row count is rounded up: with 99 characters, 7 columns give (99 + 6) / 7 = 15 rows.
constexpr int kCharacterRows = (kSpecialCharacterCount + kColumns - 1) / kColumns;

// The list's size follows from its characters and font, and the Close
// button's left and top from the list: it sits under the list's right edge.
const ControlRow kRows[] = {
    {"Charlist", Kind::Own, "", {120, 120, 0, 0}},
    {"Closeform", Kind::Button, "&Close", {0, 0, 1335, 375}},
};

// Between the list and the Close button, and right of and below them.
constexpr double kMargin = 120;

} // namespace

SpecialCharactersWindow::SpecialCharactersWindow(QWidget* parent, DocumentRegistry& registry)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      registry_(registry),
      characterList_(new QListWidget(this))
{
    setObjectName(QStringLiteral("Charform"));
    setWindowTitle(QStringLiteral("Special Characters"));

    characterList_->setObjectName(QStringLiteral("Charlist"));
    const LaidOutControls controls = LayOutControls(this, kRows);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.5);
    font.setBold(true);
    characterList_->setFont(font);
    // Seven columns, filled top to bottom as a multi-column list box is.
    characterList_->setFlow(QListView::TopToBottom);
    characterList_->setWrapping(true);
    characterList_->setUniformItemSizes(true);
    characterList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    characterList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics(font);
    // Each cell is as wide as two spaces and "WW" plus 8 pixels, and one line tall plus 4, so
    // every character fits a uniform grid cell.
    const QSize cell(metrics.horizontalAdvance(QStringLiteral("  WW")) + 8, metrics.height() + 4);
    characterList_->setGridSize(cell);
    for (int k = 0; k < kSpecialCharacterCount; ++k)
        characterList_->addItem(SpecialCharacterItem(k));
    const int frame = 2 * characterList_->frameWidth();
    // Both scroll bars are off, so the list is sized to hold all 7 columns and every row, plus its
    // frame on both sides and 4 spare pixels.
    characterList_->resize(cell.width() * kColumns + frame + 4, cell.height() * kCharacterRows + frame + 4);
    connect(characterList_, &QListWidget::itemClicked, this, &SpecialCharactersWindow::insertItem);
    connect(characterList_, &QListWidget::itemActivated, this, &SpecialCharactersWindow::insertItem);

    auto* close = controls.get<QPushButton>("Closeform");
    const QRect list = characterList_->geometry();
    // QRect::right is one less than left plus width, hence the +1 that puts Close's right edge on
    // the list's right edge.
    close->move(list.right() - close->width() + 1, list.bottom() + TwipsToPixelsY(kMargin));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    // The window's width and height come from the list's right edge and the Close button's bottom
    // edge, each plus the margin.
    setFixedSize(list.right() + TwipsToPixelsX(kMargin), close->geometry().bottom() + TwipsToPixelsY(kMargin));
    CenterOnScreen(*this);
}

void SpecialCharactersWindow::insertItem(QListWidgetItem* item)
{
    // itemClicked and itemActivated are both connected, so a double click can call this again
    // after the window is already hidden.
    if (!isVisible())
        return; // a second click of a double click
    // A negative code means that row has no character to insert.
    const int code = SpecialCharacterCode(characterList_->row(item));
    if (code < 0)
        return;
    // The reference replaces whatever is selected in the active document.
    registry_.active().textbox()->setSelText(SpecialCharacterMarkup(code));
    hide();
}

void SpecialCharactersWindow::reject()
{
    // The active document is marked changed on Close whether or not anything was inserted.
    registry_.setChanged(registry_.activeDoc(), true);
    QDialog::reject();
    // Hiding keeps the window for the next showing; Close ends it for good.
    deleteLater();
}

} // namespace corvel
