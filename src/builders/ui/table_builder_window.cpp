/*
 * Runs the Table Builder window. It holds a TableGrid by value and shows it through a
 * TableGridModel in a QTableView, with a line edit for the current cell, editable lists for the
 * table attributes and one alignment list per column. Edits go from the controls into grid_,
 * either directly or through the model; showWholeGrid and showCurrentCell then show the grid back
 * in the controls. The showingGrid_ flag is set for the span of changeGrid and showAttributes, so
 * the controls' change signals do not write the values just shown back into the grid. Sizes are
 * given in twips and turned into pixels as each control is placed.
 */
#include "builders/ui/table_builder_window.h"

#include "app/ui/command_set.h"
#include "app/ui/feature_host.h"
#include "builders/spreadsheet_paste.h"
#include "builders/table_reader.h"
#include "builders/table_writer.h"
#include "builders/ui/table_grid_model.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/services.h"
#include "platform/ui/twips.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvel {

namespace {

// Layout, in twips, of the window's client area below the menu bar.
constexpr double kMargin = 60;
// With a 1080-twip width, this leaves 120 twips between the buttons and the window's right edge.
constexpr double kButtonsFromRight = 1200; // buttons' left = width - 1200
constexpr double kButtonWidth = 1080;
constexpr double kButtonHeight = 375;
constexpr double kListHeight = 315;
constexpr double kFrameHeight = 1000;
constexpr double kEditorTop = 1140;
constexpr double kAlignTop = 1560;
// The grid starts below the alignment lists, whose top of 1560 plus a height of 315 leaves a
// 45-twip gap.
constexpr double kGridTop = 1920;
constexpr double kGridBottomGap = 420;
constexpr double kRowHeight = 600;
constexpr double kColumnReserve = 600;  // grid width not shared out among columns
constexpr double kMinColumnWidth = 720; // the column list offers counts down to this width
constexpr double kAlignGap = 12;
constexpr double kAlignMaxWidth = 1000;

const QStringList kAlignItems = {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center")};

// Converts a twips rectangle to pixels. A negative width or height, as a window narrower than its
// margins gives, is clamped to zero.
QRect TwipsRect(double left, double top, double width, double height)
{
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), std::max(0, TwipsToPixelsX(width)),
                 std::max(0, TwipsToPixelsY(height)));
}

// Pressing Enter in an editable list adds nothing to its items (NoInsert). Its line edit takes
// text of any length instead of QLineEdit's default limit.
QComboBox* MakeList(const char* name, QWidget* parent, bool editable)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(editable);
    if (editable) {
        list->setInsertPolicy(QComboBox::NoInsert);
        list->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
    }
    return list;
}

// Shows `text` in an editable list: its item when it has one, else as typed.
void ShowListText(QComboBox* list, const QString& text)
{
    // The matching item is chosen first so the index agrees with the text. The edit text is then
    // set in every case, so text that is no item still shows as typed.
    const int i = list->findText(text, Qt::MatchExactly);
    if (i >= 0)
        list->setCurrentIndex(i);
    list->setEditText(text);
}

} // namespace

TableBuilderWindow::TableBuilderWindow(FeatureHost& host)
    : BuilderWindow(host, QStringLiteral("Tableform"), QStringLiteral("Table Builder"), TableBuilderMenuLayout())
{
    // model_ wraps grid_ by reference and must exist before buildControls hands it to the view.
    model_ = new TableGridModel(grid_, this);
    wireMenus();
    buildControls();

    // At the top-left corner of the screen, nearly as large as the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 by 768 area at the origin is assumed; only its top-left
    // corner is used.
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    resize(TwipsToPixelsX(ScreenWidthTwips() - 120), TwipsToPixelsY(ScreenHeightTwips() - 1800));
    move(s.topLeft());
    // The controls are placed before the column list is filled, because the counts offered depend
    // on the grid width this sets.
    layoutControls();

    // The column counts on offer keep every column at least 720 twips wide.
    const int most = int((gridWidthTwips() - kColumnReserve) / kMinColumnWidth);
    // The list never offers one column; what a typed count allows is up to ColumnCountFromText.
    for (int n = 2; n <= most; ++n)
        columnsList_->addItem(QString::number(n));
    showWholeGrid();
}

TableBuilderWindow::~TableBuilderWindow() = default;

void TableBuilderWindow::wireMenus()
{
    CommandSet& menu = commands();
    const std::pair<Cmd, void (TableBuilderWindow::*)()> items[] = {
        {Cmd::TableUndo, &TableBuilderWindow::undo},
        {Cmd::TableCut, &TableBuilderWindow::cut},
        {Cmd::TableCopy, &TableBuilderWindow::copy},
        {Cmd::TablePaste, &TableBuilderWindow::paste},
        {Cmd::TableAddRow, &TableBuilderWindow::addRow},
        {Cmd::TableRemoveRow, &TableBuilderWindow::removeRow},
        {Cmd::TableSpreadsheet, &TableBuilderWindow::pasteSpreadsheet},
        {Cmd::TableInsertBreak, &TableBuilderWindow::insertBr},
    };
    for (const auto& [id, command] : items)
        menu.setHandler(id, [this, command = command] { (this->*command)(); });
    menu.setHandler(Cmd::TableOnlineHelp, [this] { host().showHelp(); });
    // The Edit menu's enabled states are worked out each time it is about to open, never in
    // advance.
    connect(&menu, &CommandSet::menuAboutToShow, this, [this](Cmd id) {
        if (id == Cmd::TableEditMenu)
            updateEditMenu();
    });
}

void TableBuilderWindow::buildControls()
{
    QWidget* central = centralWidget();

    auto* frame = new QGroupBox(QStringLiteral("Table Attributes"), central);
    frame->setObjectName(QStringLiteral("Frame1"));
    attributesFrame_ = frame;
    columnsList_ = MakeList("Collist", frame, true);
    widthList_ = MakeList("Widthlist", frame, true);
    borderList_ = MakeList("Borderlist", frame, true);
    paddingList_ = MakeList("Paddinglist", frame, true);
    spacingList_ = MakeList("Spacinglist", frame, true);
    centeredCheck_ = new QCheckBox(QStringLiteral("Centered"), frame);
    centeredCheck_->setObjectName(QStringLiteral("Centeredcheck"));

    // The list gets "Default", then 25 to 50 in steps of 5; the loop below adds 55 to 100.
    widthList_->addItems({QStringLiteral("Default"), QStringLiteral("25"), QStringLiteral("30"), QStringLiteral("35"),
                          QStringLiteral("40"), QStringLiteral("45"), QStringLiteral("50")});
    borderList_->addItems({QStringLiteral("None"), QStringLiteral("Default")});
    // The empty first item lets padding and spacing be cleared by choosing it.
    paddingList_->addItem(QString());
    spacingList_->addItem(QString());
    // Each pass adds k to padding, spacing and border, and 5k + 50 to width: k = 1 gives 55 and k
    // = 10 gives 100.
    for (int k = 1; k <= 10; ++k) {
        paddingList_->addItem(QString::number(k));
        spacingList_->addItem(QString::number(k));
        borderList_->addItem(QString::number(k));
        widthList_->addItem(QString::number(5 * k + 50));
    }

    // Label above list, left to right: (label, list, left, width) in twips.
    struct Field {
        const char* label;
        QWidget* control;
        double left;
        double width;
    };
    const Field fields[] = {
        {"Columns:", columnsList_, 120, 900},        {"Table Width:", widthList_, 1200, 1200},
        {"Border:", borderList_, 2640, 1100},        {"Cell Padding:", paddingList_, 3980, 1100},
        {"Cell Spacing:", spacingList_, 5320, 1100},
    };
    int n = 1;
    for (const Field& f : fields) {
        auto* label = new QLabel(QString::fromLatin1(f.label), frame);
        // Labels are named Label1 to Label5 in the order of fields.
        label->setObjectName(QStringLiteral("Label%1").arg(n++));
        label->setBuddy(f.control);
        // Each label sits 300 twips down the frame and is 200 twips wider than its list; the list
        // sits below it at 560.
        label->setGeometry(TwipsRect(f.left, 300, f.width + 200, 240));
        f.control->setGeometry(TwipsRect(f.left, 560, f.width, kListHeight));
    }
    centeredCheck_->setGeometry(TwipsRect(6660, 560, 1300, kListHeight));

    // Typing and picking an item both reach columnsChosen.
    connect(columnsList_, &QComboBox::editTextChanged, this, &TableBuilderWindow::columnsChosen);
    connect(columnsList_, &QComboBox::textActivated, this, &TableBuilderWindow::columnsChosen);
    // Each attribute list writes its text straight into the matching TableAttributes member
    // through a member pointer.
    const std::pair<QComboBox*, QString TableAttributes::*> lists[] = {
        {widthList_, &TableAttributes::width},
        {borderList_, &TableAttributes::border},
        {paddingList_, &TableAttributes::padding},
        {spacingList_, &TableAttributes::spacing},
    };
    for (const auto& [list, member] : lists) {
        connect(list, &QComboBox::editTextChanged, this, [this, member = member](const QString& text) {
            // Skipped while showingGrid_ is set, so showAttributes filling the lists does not
            // write the grid's own values back into it.
            if (!showingGrid_)
                grid_.attributes.*member = text;
        });
    }
    connect(centeredCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showingGrid_)
            grid_.attributes.centered = on;
    });

    const char* captions[] = {"&OK", "Clea&r", "&Cancel"};
    // buttons_ holds OK, Clear and Cancel in that order, and layoutControls stacks them in that
    // order.
    for (int i = 0; i < 3; ++i)
        buttons_.push_back(addButton(QStringLiteral("OKButton%1").arg(i), QString::fromLatin1(captions[i])));
    connect(buttons_[0], &QPushButton::clicked, this, &TableBuilderWindow::ok);
    connect(buttons_[1], &QPushButton::clicked, this, &TableBuilderWindow::clear);
    connect(buttons_[2], &QPushButton::clicked, this, &QWidget::close);
    setCancelButton(buttons_[2]);

    cellEditor_ = new QLineEdit(central);
    cellEditor_->setObjectName(QStringLiteral("Text1"));
    cellEditor_->setMaxLength(std::numeric_limits<int>::max()); // a cell of any length
    // Each keystroke in the editor reaches the current cell through editorChanged.
    connect(cellEditor_, &QLineEdit::textChanged, this, &TableBuilderWindow::editorChanged);
    setFocusOnActivate(cellEditor_);

    gridView_ = new QTableView(central);
    gridView_->setObjectName(QStringLiteral("Thegrid"));
    gridView_->setModel(model_);
    gridView_->horizontalHeader()->hide();
    gridView_->verticalHeader()->hide();
    // Rows keep a fixed height of 600 twips. A one-pixel minimum section size keeps the headers
    // from raising the sizes this code sets.
    gridView_->verticalHeader()->setMinimumSectionSize(1);
    gridView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    gridView_->verticalHeader()->setDefaultSectionSize(TwipsToPixelsY(kRowHeight));
    gridView_->horizontalHeader()->setMinimumSectionSize(1);
    // The view never edits cells itself; all cell text goes through cellEditor_.
    gridView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridView_->setSelectionMode(QAbstractItemView::SingleSelection);
    gridView_->setSelectionBehavior(QAbstractItemView::SelectItems);
    gridView_->setWordWrap(false);
    // Only the new current index is passed on; the previous one is dropped.
    connect(gridView_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { gridCurrentChanged(current); });
    // A press on the grid puts the focus back in the cell editor.
    connect(gridView_, &QAbstractItemView::pressed, this, [this] {
        // Reloading here covers a press on the cell that is already current, which sends no
        // currentChanged.
        loadEditor();
        cellEditor_->setFocus();
    });

    // Tab in the editor moves to the next cell; the edit shortcuts of the
    // window win over the line edits' own.
    for (QWidget* w :
         {static_cast<QWidget*>(cellEditor_), static_cast<QWidget*>(columnsList_), static_cast<QWidget*>(widthList_),
          static_cast<QWidget*>(borderList_), static_cast<QWidget*>(paddingList_), static_cast<QWidget*>(spacingList_)})
        w->installEventFilter(this);
    // A combo box's line edit is a separate child widget with its own focus. It is filtered too,
    // so its key events reach eventFilter.
    for (QComboBox* list : {columnsList_, widthList_, borderList_, paddingList_, spacingList_})
        list->lineEdit()->installEventFilter(this);
}

double TableBuilderWindow::gridWidthTwips() const
{
    // This is the window's width less twice the 60-twip margin.
    return PixelsToTwipsX(width()) - 120;
}

void TableBuilderWindow::layoutControls()
{
    // The central widget spans the window's width; its height is what the
    // menu bar leaves (not known for certain before the window is shown).
    const double w = PixelsToTwipsX(width());
    const double h = PixelsToTwipsY(height() - menuBar()->sizeHint().height());
    const double buttonsLeft = w - kButtonsFromRight;
    attributesFrame_->setGeometry(
        TwipsRect(kMargin, kMargin, std::max(8000.0, buttonsLeft - 2 * kMargin), kFrameHeight));
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(TwipsRect(buttonsLeft, 120 + double(i) * 480, kButtonWidth, kButtonHeight));
    cellEditor_->setGeometry(TwipsRect(kMargin, kEditorTop, buttonsLeft - 2 * kMargin, kListHeight));
    // The grid takes the height left below 1920 twips, less a 420-twip gap; on a short window
    // TwipsRect clamps this to zero.
    gridView_->setGeometry(TwipsRect(kMargin, kGridTop, gridWidthTwips(), h - kGridTop - kGridBottomGap));
    layoutColumns();
}

void TableBuilderWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // gridView_ is null until buildControls runs, so a resize before then places nothing.
    if (gridView_)
        layoutControls();
}

QComboBox* TableBuilderWindow::alignList(int column)
{
    // Lists are created on demand up to and including `column` and then kept. Lists past the
    // current column count are hidden by layoutColumns, not deleted, so each keeps its connection
    // and its captured index i.
    while (int(alignLists_.size()) <= column) {
        const int i = int(alignLists_.size());
        QComboBox* list = MakeList("Alignlist", centralWidget(), false);
        list->setObjectName(QStringLiteral("Alignlist%1").arg(i));
        list->addItems(kAlignItems);
        connect(list, &QComboBox::currentIndexChanged, this, [this, i](int item) {
            // The item is -1 when the list has no current item, and that case is ignored.
            // Otherwise the item's position (Left, Right, Center) is cast to ColumnAlignment.
            if (!showingGrid_ && item >= 0)
                grid_.setAlignment(i, ColumnAlignment(item));
        });
        alignLists_.push_back(list);
    }
    return alignLists_[std::size_t(column)];
}

void TableBuilderWindow::layoutColumns()
{
    const int n = grid_.columnCount();
    // Columns share the grid's width less 600 twips equally. For example, a 9000-twip grid with 4
    // columns gives (9000 - 600) / 4 = 2100 twips each.
    const double w = (gridWidthTwips() - kColumnReserve) / n;
    // Each column is at least one pixel wide, however many columns there are.
    const int px = std::max(1, TwipsToPixelsX(std::round(w)));
    gridView_->horizontalHeader()->setDefaultSectionSize(px);
    for (int i = 0; i < n; ++i) {
        gridView_->setColumnWidth(i, px);
        QComboBox* list = alignList(i);
        list->setGeometry(
            TwipsRect(kMargin + i * (w + kAlignGap), kAlignTop, std::min(kAlignMaxWidth, w), kListHeight));
        list->show();
    }
    for (std::size_t i = std::size_t(n); i < alignLists_.size(); ++i)
        alignLists_[i]->hide();
}

void TableBuilderWindow::showAttributes()
{
    // The guard holds showingGrid_ true only while the lists are set, then restores its earlier
    // value, which may already be true inside changeGrid.
    const QScopedValueRollback<bool> guard(showingGrid_, true);
    const TableAttributes& a = grid_.attributes;
    ShowListText(columnsList_, a.columns);
    ShowListText(widthList_, a.width);
    ShowListText(borderList_, a.border);
    ShowListText(paddingList_, a.padding);
    ShowListText(spacingList_, a.spacing);
    centeredCheck_->setChecked(a.centered);
    // Only the grid's current columns are given an index; alignList creates any list that does not
    // exist yet.
    for (int i = 0; i < grid_.columnCount(); ++i)
        alignList(i)->setCurrentIndex(int(grid_.alignment(i)));
}

void TableBuilderWindow::showWholeGrid()
{
    // The order matters: the lists are filled, then the columns and alignment lists are placed,
    // then the current cell is selected and scrolled to.
    showAttributes();
    layoutColumns();
    showCurrentCell();
}

void TableBuilderWindow::showCurrentCell()
{
    changeGrid([this] {
        // Rows are added at the end first, so the rows below the current cell exist before it is
        // scrolled to.
        model_->growBelowCurrent();
        const QModelIndex current = model_->index(grid_.currentRow(), grid_.currentColumn());
        // This sends currentChanged, which gridCurrentChanged ignores because changeGrid has set
        // showingGrid_.
        gridView_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        gridView_->scrollTo(current);
    });
    loadEditor();
    cellEditor_->setFocus();
}

void TableBuilderWindow::gridCurrentChanged(const QModelIndex& current)
{
    // Invalid indexes, as a reset can send, leave the grid's current cell as it is.
    if (showingGrid_ || !current.isValid())
        return;
    // A click or arrow key in the view moves the grid's current cell first; the view and editor
    // are then shown from the grid.
    grid_.setCurrent(current.row(), current.column());
    showCurrentCell();
}

void TableBuilderWindow::loadEditor()
{
    // The flag keeps the textChanged that setText sends from writing the same text back into the
    // cell.
    loadingEditor_ = true;
    cellEditor_->setText(grid_.currentText());
    loadingEditor_ = false;
}

void TableBuilderWindow::editorChanged(const QString& text)
{
    // The text goes through the model so the view repaints the cell.
    if (!loadingEditor_)
        model_->setCellText(grid_.currentRow(), grid_.currentColumn(), text);
}

void TableBuilderWindow::columnsChosen(const QString& text)
{
    if (showingGrid_)
        return;
    // The text is kept as the attribute even when it is no count, so showAttributes shows it back
    // as typed.
    grid_.attributes.columns = text;
    if (ColumnCountFromText(text) == 0)
        return; // not a count (yet): the grid stays as it is
    // The rows in view stay in view.
    const int scroll = gridView_->verticalScrollBar()->value();
    changeGrid([this, scroll] {
        // ApplyColumnCount runs inside a model reset, since the column count and every cell may
        // change.
        model_->reset([this] { ApplyColumnCount(grid_); });
        for (int i = 0; i < grid_.columnCount(); ++i)
            alignList(i)->setCurrentIndex(int(grid_.alignment(i)));
        layoutColumns();
        // The scroll position saved before the reset is put back.
        gridView_->verticalScrollBar()->setValue(scroll);
        gridView_->selectionModel()->setCurrentIndex(model_->index(grid_.currentRow(), grid_.currentColumn()),
                                                     QItemSelectionModel::ClearAndSelect);
    });
    // Only the editor is reloaded: unlike showCurrentCell, the focus stays in the columns list the
    // user is typing in.
    loadEditor();
}

void TableBuilderWindow::nextCell()
{
    grid_.moveToNextCell();
    showCurrentCell();
}

void TableBuilderWindow::changeGrid(const std::function<void()>& change)
{
    // The view's own moves of its current cell while the grid changes are
    // not the user's: the current cell is shown again afterwards.
    const QScopedValueRollback<bool> guard(showingGrid_, true);
    change();
}

void TableBuilderWindow::readSelectedTable(const QString& selection)
{
    // The selection is captured by reference; it outlives the change, which runs at once.
    changeGrid([&] { model_->reset([&] { ReadSelectedTable(grid_, host().services(), selection); }); });
    showWholeGrid();
}

void TableBuilderWindow::ok()
{
    Services& services = host().services();
    const TableHtml html = WriteTableHtml(grid_);
    // An error from WriteTableHtml stops OK and leaves the window open.
    if (!html.error.isEmpty()) {
        services.messageBox(html.error, MbOk);
        return;
    }
    // Text the table leaves out is not dropped without the user's word.
    if (TextBelowFirstEmptyRow(grid_) && services.messageBox(kRowsLeftOutQuestion, MbYesNo | MbIconQuestion) != IdYes)
        return;
    // close() comes last; the header says the window deletes itself when closed.
    insertIntoActiveDocument(html.text);
    close();
}

void TableBuilderWindow::clear()
{
    // Clearing runs inside a model reset, since it may change the shape and every cell.
    changeGrid([this] { model_->reset([this] { ClearTableGrid(grid_, host().services()); }); });
    showWholeGrid();
}

void TableBuilderWindow::pasteSpreadsheet()
{
    changeGrid([this] { model_->reset([this] { PasteSpreadsheet(grid_, host().services()); }); });
    showWholeGrid();
}

void TableBuilderWindow::addRow()
{
    // Row and column are read before the insert. setCurrent then puts the current cell at the same
    // position, which is now the inserted row.
    const int row = grid_.currentRow();
    const int column = grid_.currentColumn();
    changeGrid([&] { model_->insertEmptyRow(row); });
    grid_.setCurrent(row, column);
    showCurrentCell();
}

void TableBuilderWindow::removeRow()
{
    const int row = grid_.currentRow();
    const int column = grid_.currentColumn();
    // Afterwards the current cell stays at the same row index, now the row that was below the
    // removed one. With a single row, that row was emptied instead.
    changeGrid([&] { model_->removeGridRow(row); });
    grid_.setCurrent(row, column);
    showCurrentCell();
}

void TableBuilderWindow::insertBr()
{
    // The tag goes at the end of the text wherever the cursor was. The editor's textChanged then
    // writes it into the cell.
    cellEditor_->end(false);
    cellEditor_->insert(QStringLiteral(" <BR>"));
    cellEditor_->setFocus();
}

QLineEdit* TableBuilderWindow::focusedEdit() const
{
    QWidget* w = focusWidget();
    // The focus widget may be the line edit itself or the combo box that owns one; both give the
    // line edit, and any other widget gives null.
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit;
    if (auto* list = qobject_cast<QComboBox*>(w))
        return list->lineEdit();
    return nullptr;
}

void TableBuilderWindow::undo()
{
    // Only the focused line edit's own undo runs; the grid keeps no undo of its own.
    if (QLineEdit* edit = focusedEdit())
        edit->undo();
}

// Copy and Cut with nothing selected leave the clipboard as it is (it may
// hold what the user copied in another program).
void TableBuilderWindow::copy()
{
    QLineEdit* edit = focusedEdit();
    if (!edit || !edit->hasSelectedText())
        return;
    Services& services = host().services();
    services.clearClipboard();
    services.setClipboardText(edit->selectedText());
}

void TableBuilderWindow::cut()
{
    // The active document counts as changed even when nothing was cut.
    DocumentRegistry& registry = host().registry();
    registry.setChanged(registry.activeDoc(), true);
    copy();
    // copy runs first, so the selection is on the clipboard before del removes it.
    if (QLineEdit* edit = focusedEdit(); edit && edit->hasSelectedText())
        edit->del();
}

void TableBuilderWindow::paste()
{
    if (QLineEdit* edit = focusedEdit())
        edit->insert(host().services().clipboardText());
}

void TableBuilderWindow::updateEditMenu()
{
    // From the document in front and the clipboard, as the main Edit menu.
    CommandSet& menu = commands();
    // With no document in front, Undo, Cut and Copy keep their earlier state; Paste is set in
    // every case.
    if (DocumentWindow* doc = host().registry().documentInFront()) {
        const ScintillaTextControl* text = doc->textbox();
        menu.setEnabled(Cmd::TableUndo, text->canUndo());
        menu.setEnabled(Cmd::TableCut, text->selLength() > 0);
        menu.setEnabled(Cmd::TableCopy, text->selLength() > 0);
    }
    menu.setEnabled(Cmd::TablePaste, host().services().clipboardHasText());
}

bool TableBuilderWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == cellEditor_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab without Ctrl or Alt is consumed, so it moves to the next cell instead of moving the
        // focus to the next widget.
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            nextCell();
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Left unaccepted, the key goes to the window's Cut, Copy and Paste.
        const auto* key = static_cast<QKeyEvent*>(event);
        for (Cmd id : {Cmd::TableCut, Cmd::TableCopy, Cmd::TablePaste}) {
            const QAction* a = commands().action(id);
            // Only enabled commands take the key; while Cut, Copy or Paste is disabled, the line
            // edit's own shortcut for it still works.
            if (a->isEnabled() && QKeySequence(key->keyCombination()) == a->shortcut())
                return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace corvel
