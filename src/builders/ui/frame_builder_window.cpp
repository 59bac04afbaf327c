/*
 * A workspace subwindow in which the user divides a rectangle, half the screen's size, into frames
 * and writes the resulting frameset into the active document. The layout_ object holds the cells,
 * the active cell and what undo restores. The window changes it only through reset, split, undo,
 * setActiveCell and setFileName, then redraws with showLayout, which keeps one line edit per cell
 * up to lastFrameCell. layoutControls places every control from twip constants and widget size
 * hints on each client resize, and stores the size that shows the whole root cell as the client's
 * size hint. One event filter on the client, the controls and the cell boxes handles resizing,
 * Enter, Esc, Alt keys and cell activation.
 */
#include "builders/ui/frame_builder_window.h"

#include "app/ui/feature_host.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/services.h"
#include "platform/ui/twips.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

namespace corvel {

namespace {

// Layout of the client area, in twips.
constexpr double kMargin = 120;
constexpr double kTop = 60;
constexpr double kGap = 60;
constexpr double kInstructionsHeight = 480; // two lines at least
constexpr double kRowHeight = 315;
constexpr double kButtonHeight = 375;
constexpr double kColumnWidth = 1200;    // the left column and the buttons, at least
constexpr double kSmallestLayout = 1500; // the layout's view, however small the window
// The window's left edge in twips, used both by sizeAndPlace and by clear.
constexpr double kWindowLeft = 720;

// The active cell's box is white and the others grey, which is what the instructions call the
// active cell (white).
const QColor kActiveCell = Qt::white;
const QColor kOtherCell = QColor(192, 192, 192);

const QString kInstructions =
    QStringLiteral("To split the active cell (white) into frames,  select from 'Columns' or 'Rows' list, specify the "
                   "number of frames, and click on Split.  To finalize, click on OK.");

// Horizontal and vertical twips convert through separate functions: Px is for x positions and
// widths, PxY for y positions and heights.
int Px(double twips)
{
    return TwipsToPixelsX(twips);
}

int PxY(double twips)
{
    return TwipsToPixelsY(twips);
}

// The client area: its size hint is the size the window is made for the layout.
class FrameClient : public QWidget {
public:
    using QWidget::QWidget;
    // Set by layoutControls; until its first run it is a default, invalid QSize.
    QSize sizeHint() const override { return wanted; }
    QSize wanted;
};

QSize ScreenSize()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    // With no primary screen the layout is made for a 1024 by 768 screen, which gives a 512 by 384
    // root cell.
    return s ? s->geometry().size() : QSize(1024, 768);
}

bool IsEnter(const QKeyEvent* key)
{
    // Enter counts with Shift or the keypad flag only, so Ctrl+Enter or Alt+Enter is left to the
    // control in focus.
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && !(key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier));
}

bool IsEscape(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier;
}

} // namespace

// The controls must exist before chooseNumber fills the size boxes and before showLayout builds
// the cell boxes; the root cell starts at half the screen's width and height.
FrameBuilderWindow::FrameBuilderWindow(FeatureHost& host) : host_(host)
{
    setObjectName(QStringLiteral("Frameform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Layout Document"));
    const QSize screen = ScreenSize();
    layout_.reset(screen.width() / 2.0, screen.height() / 2.0);
    buildControls();
    chooseNumber(2);
    showLayout();
}

FrameBuilderWindow::~FrameBuilderWindow() = default;

void FrameBuilderWindow::buildControls()
{
    // client_ is held as a QWidget; layoutControls casts it back to FrameClient to set the size it
    // asks for.
    auto* client = new FrameClient;
    client_ = client;
    client_->setObjectName(QStringLiteral("FrameformClient"));
    setWidget(client_);
    // The filter on the client lets every resize place the controls again.
    client_->installEventFilter(this);

    instructions_ = new QLabel(kInstructions, client_);
    instructions_->setObjectName(QStringLiteral("Label1"));
    instructions_->setWordWrap(true);
    instructions_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    numberBox_ = new QComboBox(client_);
    numberBox_->setObjectName(QStringLiteral("Numberbox"));
    for (int n = 1; n <= kMostFrameParts; ++n)
        numberBox_->addItem(QString::number(n));
    // activated is only sent for the user's choice, so chooseNumber's own setCurrentIndex does not
    // call back into it.
    connect(numberBox_, &QComboBox::activated, this, [this](int index) { chooseNumber(index + 1); });

    framesLabel_ = new QLabel(QStringLiteral("Frames:"), client_);
    framesLabel_->setObjectName(QStringLiteral("Label2"));
    framesLabel_->setBuddy(numberBox_);

    orientation_ = new QListWidget(client_);
    orientation_->setObjectName(QStringLiteral("Orientation"));
    orientation_->addItems({QStringLiteral("Columns"), QStringLiteral("Rows")});
    orientation_->setCurrentRow(0);
    // Scroll bars are off because layoutControls makes the list exactly two rows high.
    orientation_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    orientation_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    sizesLabel_ = new QLabel(QStringLiteral("% or Pixels"), client_);
    sizesLabel_->setObjectName(QStringLiteral("Label3"));
    for (int i = 0; i < kMostFrameParts; ++i) {
        auto* box = new QLineEdit(client_);
        box->setObjectName(QStringLiteral("Sizebox%1").arg(i));
        box->setAccessibleName(QStringLiteral("Size of frame %1").arg(i + 1));
        sizeBoxes_[std::size_t(i)] = box;
    }
    sizesLabel_->setBuddy(sizeBoxes_[0]);

    itemLabel_ = new QLabel(client_);
    itemLabel_->setObjectName(QStringLiteral("Itemlabel"));
    // Hidden; showColors keeps the active cell's index in its text.
    itemLabel_->hide();

    cellsArea_ = new QScrollArea(client_);
    cellsArea_->setObjectName(QStringLiteral("LayoutArea"));
    cellsArea_->setFocusPolicy(Qt::NoFocus);
    // Not resizable: the canvas keeps the size showLayout gives it, and the area scrolls when it
    // is smaller than that.
    cellsArea_->setWidgetResizable(false);
    canvas_ = new QWidget;
    canvas_->setObjectName(QStringLiteral("LayoutCanvas"));
    cellsArea_->setWidget(canvas_);

    auto button = [this](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromLatin1(caption), client_);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    splitButton_ = button("Confirmbutton0", "&Split");
    undoButton_ = button("OKButton1", "&Undo");
    clearButton_ = button("OKButton0", "Clear");
    closeButton_ = button("Confirmbutton1", "&Close");
    finalizeButton_ = button("Confirmbutton2", "&OK Finalize");
    connect(splitButton_, &QPushButton::clicked, this, &FrameBuilderWindow::split);
    connect(undoButton_, &QPushButton::clicked, this, &FrameBuilderWindow::undo);
    connect(clearButton_, &QPushButton::clicked, this, &FrameBuilderWindow::clear);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    connect(finalizeButton_, &QPushButton::clicked, this, &FrameBuilderWindow::finalize);

    // Every control gets the filter, so Enter, Esc and the Alt keys reach handleKey wherever the
    // focus is.
    for (QWidget* w : std::initializer_list<QWidget*>{numberBox_, orientation_, splitButton_, undoButton_, clearButton_,
                                                      closeButton_, finalizeButton_})
        watchKeys(w);
    for (QLineEdit* box : sizeBoxes_)
        watchKeys(box);
}

void FrameBuilderWindow::watchKeys(QWidget* widget)
{
    widget->installEventFilter(this);
}

// --- Geometry -----------------------------------------------------------------

namespace {

// Pixel sizes shared by the layout; each starts at its twip minimum and grows to fit the widgets'
// size hints.
struct Columns {
    int margin;
    int left;    // width of the left column
    int buttons; // width of the button column
    int row;
    int button;
};

} // namespace

static Columns MeasureColumns(const QWidget* number, const QWidget* sizes, const QWidget* label,
                              const std::initializer_list<const QWidget*>& buttons)
{
    Columns c{};
    c.margin = Px(kMargin);
    // The row height fits the taller of the number box and the first size box, with 315 twips as
    // the floor.
    c.row = std::max({PxY(kRowHeight), number->sizeHint().height(), sizes->sizeHint().height()});
    c.button = PxY(kButtonHeight);
    c.left = std::max({Px(kColumnWidth), number->sizeHint().width(), label->sizeHint().width()});
    c.buttons = Px(kColumnWidth);
    for (const QWidget* b : buttons) {
        c.buttons = std::max(c.buttons, b->sizeHint().width());
        c.button = std::max(c.button, b->sizeHint().height());
    }
    return c;
}

void FrameBuilderWindow::layoutControls()
{
    const Columns c = MeasureColumns(numberBox_, sizeBoxes_[0], sizesLabel_,
                                     {splitButton_, undoButton_, clearButton_, closeButton_, finalizeButton_});
    const int w = client_->width();
    const int h = client_->height();
    const int gap = PxY(kGap);

    const int labelWidth = std::max(0, w - 2 * c.margin);
    // The instructions span the width between the margins and grow taller when wrapping needs more
    // than the two-line minimum.
    const int labelHeight = std::max(PxY(kInstructionsHeight), instructions_->heightForWidth(labelWidth));
    instructions_->setGeometry(c.margin, PxY(kTop), labelWidth, labelHeight);
    const int top = PxY(kTop) + labelHeight + PxY(kMargin);

    // Left column: the number of frames, the orientation, the sizes.
    int y = top;
    const int labelRow = framesLabel_->sizeHint().height();
    framesLabel_->setGeometry(c.margin, y, c.left, labelRow);
    y += labelRow;
    numberBox_->setGeometry(c.margin, y, c.left, c.row);
    y += c.row + gap;
    // Two list rows, the frame on both sides and 2 more pixels, so both items show without scroll
    // bars.
    const int listHeight = 2 * orientation_->sizeHintForRow(0) + 2 * orientation_->frameWidth() + 2;
    orientation_->setGeometry(c.margin, y, c.left, listHeight);
    y += listHeight + gap;
    sizesLabel_->setGeometry(c.margin, y, c.left, labelRow);
    y += labelRow;
    for (QLineEdit* box : sizeBoxes_) {
        box->setGeometry(c.margin, y, c.left, c.row);
        y += c.row + gap / 2;
    }
    const int leftBottom = y;

    // Right column: the buttons.
    const int buttonsLeft = w - c.margin - c.buttons;
    y = top;
    for (QPushButton* b : {splitButton_, undoButton_, clearButton_, closeButton_, finalizeButton_}) {
        b->setGeometry(buttonsLeft, y, c.buttons, c.button);
        // Each button is followed by one and a half gaps.
        y += c.button + gap + gap / 2;
    }
    const int buttonsBottom = y;

    // The layout between them, scrolled when the window is smaller than it.
    const int areaLeft = 2 * c.margin + c.left;
    // The area fills the space between the two columns with a margin on each side, shrinking to
    // zero rather than going negative in a small window.
    cellsArea_->setGeometry(areaLeft, top, std::max(0, buttonsLeft - c.margin - areaLeft),
                            std::max(0, h - c.margin - top));

    const int frame = 2 * cellsArea_->frameWidth();
    // The minimum width keeps at least kSmallestLayout for the area; the minimum height fits the
    // taller of the two columns.
    client_->setMinimumSize(2 * c.margin + c.left + Px(kSmallestLayout) + 2 * c.margin + c.buttons,
                            std::max(leftBottom, buttonsBottom) + c.margin);
    // The size that shows the whole root cell.
    const int rootWidth = int(std::ceil(layout_.cell(0).rect.width));
    const int rootHeight = int(std::ceil(layout_.cell(0).rect.height));
    static_cast<FrameClient*>(client_)->wanted =
        QSize(areaLeft + rootWidth + frame + c.margin + c.buttons + c.margin,
              std::max({top + rootHeight + frame, leftBottom, buttonsBottom}) + c.margin);
}

void FrameBuilderWindow::sizeAndPlace()
{
    // layoutControls runs first so that the client's size hint is current before sizeHint reads
    // it.
    layoutControls();
    QSize size = sizeHint();
    // Within the workspace, when it is known; the layout scrolls instead.
    if (const QWidget* area = mdiArea() ? mdiArea()->viewport() : nullptr; area && area->width() > 0)
        size = size.boundedTo(area->size()).expandedTo(minimumSizeHint());
    resize(size);
    // The top is half the difference, in twips, between the screen's height and the main window's
    // height, clamped at 0.
    const double top = (ScreenHeightTwips() - PixelsToTwipsY(host_.window().height())) / 2;
    move(Px(kWindowLeft), std::max(0, PxY(top)));
}

bool FrameBuilderWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the client also handle its own resize.
    if (watched == client_ && event->type() == QEvent::Resize) {
        layoutControls();
        return false;
    }
    // Keys come before the cell logic, and a key that handleKey takes goes no further.
    if (handleKey(event))
        return true;
    const auto cell = std::find(cells_.begin(), cells_.end(), watched);
    if (cell != cells_.end()) {
        const int i = int(cell - cells_.begin());
        // A press activates the cell even when its box already has the focus, a case in which no
        // FocusIn follows.
        if (event->type() == QEvent::MouseButtonPress)
            activateCell(i);
        if (event->type() == QEvent::FocusIn) {
            // Reached by the mouse or by Tab: the cell the user is in is the
            // one the next split divides.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                activateCell(i);
        }
    }
    return QMdiSubWindow::eventFilter(watched, event);
}

bool FrameBuilderWindow::handleKey(QEvent* event)
{
    // For the same keys, ShortcutOverride is accepted so that the main window's shortcuts and menu
    // mnemonics do not take them first; the KeyPress that follows then presses the button.
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QPushButton* target = nullptr;
    if (IsEnter(key)) {
        // A button with the focus is pressed by Enter, otherwise Split.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        target = focused ? focused : splitButton_;
    } else if (IsEscape(key)) {
        target = closeButton_;
    } else if (key->modifiers() == Qt::AltModifier) {
        // The buttons' Alt keys win over the main window's menus (Alt+O is
        // also Format) while this window has the focus, a disabled button's too.
        const QKeySequence pressed(key->keyCombination());
        // When two captions share a mnemonic, the loop keeps the later button.
        for (QPushButton* b : {splitButton_, undoButton_, clearButton_, closeButton_, finalizeButton_})
            if (QKeySequence::mnemonic(b->text()) == pressed)
                target = b;
    }
    if (!target)
        return false;
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // A disabled target still takes the key, so the key reaches neither the control nor the menus.
    if (target->isEnabled())
        target->click();
    return true;
}

// --- Showing the layout ------------------------------------------------------------

void FrameBuilderWindow::showLayout()
{
    // While showing_ is set, the text-change handlers ignore the setText calls made here, so a
    // redraw never writes back into the layout.
    showing_ = true;
    const int count = layout_.lastFrameCell() + 1;
    // Boxes past the layout's cell count are removed from the end; the focus moves to Undo first
    // so it is not lost along with the box.
    while (int(cells_.size()) > count) {
        QLineEdit* box = cells_.back();
        cells_.pop_back();
        if (box->hasFocus())
            undoButton_->setFocus();
        // The box may be the one whose key press runs this: it goes later.
        box->removeEventFilter(this);
        box->disconnect(this);
        box->hide();
        box->setObjectName(QString());
        box->deleteLater();
    }
    while (int(cells_.size()) < count) {
        const int i = int(cells_.size());
        auto* box = new QLineEdit(canvas_);
        box->setObjectName(QStringLiteral("Cell%1").arg(i));
        box->setMaxLength(32767);
        // The file name at the frame's top-left corner, in view when the layout is scrolled.
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // i is fixed when the box is made, and boxes are removed only from the end, so i stays the
        // box's index in cells_.
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!showing_ && i <= layout_.lastFrameCell())
                layout_.setFileName(i, text);
        });
        watchKeys(box);
        cells_.push_back(box);
    }
    // Starting at 1 keeps the canvas at least 1 by 1 pixel.
    int right = 1;
    int bottom = 1;
    for (int i = 0; i < count; ++i) {
        const FrameCell& cell = layout_.cell(i);
        QLineEdit* box = cells_[std::size_t(i)];
        // Both edges are rounded separately, so neighbouring cells meet without a gap: a cell at
        // left 0.4 and width 10.2 gets x 0 and width lround(10.6) − 0 = 11, and the next cell,
        // starting at 10.6, gets x 11.
        const int x = int(std::lround(cell.rect.left));
        const int y = int(std::lround(cell.rect.top));
        const int w = int(std::lround(cell.rect.left + cell.rect.width)) - x;
        const int h = int(std::lround(cell.rect.top + cell.rect.height)) - y;
        box->setGeometry(x, y, std::max(0, w), std::max(0, h));
        if (box->text() != cell.fileName)
            box->setText(cell.fileName);
        box->setToolTip(cell.name);
        box->setAccessibleName(cell.name);
        // Boxes of cells not shown stay in cells_ but are hidden, and they do not count toward the
        // canvas size.
        box->setVisible(cell.shown);
        if (cell.shown) {
            right = std::max(right, x + w);
            bottom = std::max(bottom, y + h);
        }
    }
    canvas_->resize(right, bottom);
    showColors();

    // Tab goes down the left column, through the cells as they read (top
    // to bottom, left to right), then down the buttons.
    std::vector<QLineEdit*> reading(cells_.begin(), cells_.end());
    // The sort is stable, so boxes at the same position keep their cell order.
    std::stable_sort(reading.begin(), reading.end(), [](const QLineEdit* a, const QLineEdit* b) {
        return std::make_pair(a->y(), a->x()) < std::make_pair(b->y(), b->x());
    });
    std::vector<QWidget*> chain = {numberBox_, orientation_};
    chain.insert(chain.end(), sizeBoxes_.begin(), sizeBoxes_.end());
    chain.insert(chain.end(), reading.begin(), reading.end());
    chain.insert(chain.end(), {splitButton_, undoButton_, clearButton_, closeButton_, finalizeButton_});
    // Each widget is chained to the one before it, which fixes the whole Tab order in one pass.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);

    finalizeButton_->setEnabled(layout_.finalizeEnabled());
    showing_ = false;
}

void FrameBuilderWindow::showColors()
{
    itemLabel_->setText(QString::number(layout_.activeCell()));
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        QPalette p = cells_[i]->palette();
        // The active box gets white and every other box grey; the text is set to black in both
        // cases so it reads on either colour.
        p.setColor(QPalette::Base, int(i) == layout_.activeCell() ? kActiveCell : kOtherCell);
        p.setColor(QPalette::Text, Qt::black);
        cells_[i]->setPalette(p);
    }
}

QLineEdit* FrameBuilderWindow::cellBox(int i) const
{
    // Gives null outside the range of boxes that exist.
    return i >= 0 && i < int(cells_.size()) ? cells_[std::size_t(i)] : nullptr;
}

// --- Commands ---------------------------------------------------------------------

void FrameBuilderWindow::resetLayout()
{
    // Unlike clear, this also sizes and places the window again for the new root cell.
    const QSize screen = ScreenSize();
    layout_.reset(screen.width() / 2.0, screen.height() / 2.0);
    showLayout();
    sizeAndPlace();
}

void FrameBuilderWindow::focusNumberBox()
{
    numberBox_->setFocus(Qt::OtherFocusReason);
}

void FrameBuilderWindow::activateCell(int i)
{
    layout_.setActiveCell(i);
    showColors();
}

void FrameBuilderWindow::chooseNumber(int n)
{
    // The clamp keeps the index valid: a number of 0 selects 1, and a number above kMostFrameParts
    // selects the last item.
    n = std::clamp(n, 1, kMostFrameParts);
    numberBox_->setCurrentIndex(n - 1);
    for (int i = 0; i < kMostFrameParts; ++i) {
        QLineEdit* box = sizeBoxes_[std::size_t(i)];
        box->setVisible(i < n);
        if (i < n - 1)
            box->setText(QString::number(100 / n) + u'%');
        else if (i == n - 1)
            box->setText(QStringLiteral("*"));
        else
            box->clear();
    }
}

QStringList FrameBuilderWindow::partSizes() const
{
    QStringList sizes;
    // The texts of the first currentIndex + 1 boxes, one for each frame chosen.
    for (int i = 0; i <= numberBox_->currentIndex() && i < kMostFrameParts; ++i)
        sizes << sizeBoxes_[std::size_t(i)]->text();
    return sizes;
}

FrameOrientation FrameBuilderWindow::orientation() const
{
    return orientation_->currentRow() == 1 ? FrameOrientation::Rows : FrameOrientation::Columns;
}

void FrameBuilderWindow::split()
{
    QStringList sizes = partSizes();
    // split may rewrite the list; changed texts are written back into the boxes, and any outcome
    // other than Done beeps after the redraw.
    const SplitOutcome outcome = layout_.split(orientation(), sizes);
    for (int i = 0; i < int(sizes.size()); ++i)
        if (sizeBoxes_[std::size_t(i)]->text() != sizes[i])
            sizeBoxes_[std::size_t(i)]->setText(sizes[i]);
    showLayout();
    if (outcome != SplitOutcome::Done)
        host_.services().beep();
}

void FrameBuilderWindow::undo()
{
    layout_.undo();
    showLayout();
}

void FrameBuilderWindow::clear()
{
    const QSize screen = ScreenSize();
    layout_.reset(screen.width() / 2.0, screen.height() / 2.0);
    showLayout();
    // The same placement as sizeAndPlace, except that the window keeps its current size.
    const double top = (ScreenHeightTwips() - PixelsToTwipsY(height())) / 2;
    move(Px(kWindowLeft), std::max(0, PxY(top)));
}

void FrameBuilderWindow::finalize()
{
    // With no frameset, nothing is inserted and the window stays open.
    const std::optional<QString> frameset = layout_.finishedFrameset();
    if (!frameset)
        return;
    // The document last in front: this window never becomes the active document.
    host_.registry().active().textbox()->setSelText(*frameset);
    close();
}

} // namespace corvel
