#include "builders/ui/table_builder_window.h"

#include "app/ui/main_window.h"
#include "builders/spreadsheet_paste.h"
#include "builders/ui/table_grid_model.h"
#include "builders/table_reader.h"
#include "builders/table_writer.h"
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
#include <QScreen>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvel {

namespace {

// Layout, in twips, of the window's client area below the menu bar.
constexpr double kMargin = 60;
constexpr double kButtonsFromRight = 1200; // buttons' left = width - 1200
constexpr double kButtonWidth = 1080;
constexpr double kButtonHeight = 375;
constexpr double kListHeight = 315;
constexpr double kFrameHeight = 1000;
constexpr double kEditorTop = 1140;
constexpr double kAlignTop = 1560;
constexpr double kGridTop = 1920;
constexpr double kGridBottomGap = 420;
constexpr double kRowHeight = 600;
constexpr double kColumnReserve = 600;   // grid width not shared out among columns
constexpr double kMinColumnWidth = 720;  // the column list offers counts down to this width
constexpr double kAlignGap = 12;
constexpr double kAlignMaxWidth = 1000;

const QStringList kAlignItems = {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Center")};

QRect TwipsRect(double left, double top, double width, double height)
{
    return QRect(TwipsToPixelsX(left), TwipsToPixelsY(top), std::max(0, TwipsToPixelsX(width)),
                 std::max(0, TwipsToPixelsY(height)));
}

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
    const int i = list->findText(text, Qt::MatchExactly);
    if (i >= 0)
        list->setCurrentIndex(i);
    list->setEditText(text);
}

struct MenuRow {
    const char* name;
    const char* caption;
    const char* shortcut;
    void (TableBuilderWindow::*command)();
    bool separatorAfter;
};

const MenuRow kEditRows[] = {
    {"mnuUndo", "&Undo", "", &TableBuilderWindow::undo, true},
    {"mnuCut", "Cu&t", "Ctrl+X", &TableBuilderWindow::cut, false},
    {"mnuCopy", "&Copy", "Ctrl+C", &TableBuilderWindow::copy, false},
    {"mnuPaste", "&Paste", "Ctrl+V", &TableBuilderWindow::paste, true},
    {"mnuAddRow", "&Add Row", "", &TableBuilderWindow::addRow, false},
    {"mnuRemoveRow", "&Remove Row", "", &TableBuilderWindow::removeRow, true},
    {"mnuSpreadsheet", "Paste &Spreadsheet", "", &TableBuilderWindow::pasteSpreadsheet, true},
    {"mnuBR", "Insert <&BR>", "F9", &TableBuilderWindow::insertBr, false},
};

} // namespace

TableBuilderWindow::TableBuilderWindow(MainWindow& form) : QMainWindow(nullptr), form_(form)
{
    setObjectName(QStringLiteral("Tableform"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Table Builder"));
    model_ = new TableGridModel(grid_, this);
    buildMenus();
    buildControls();

    // At the top-left corner of the screen, nearly as large as the screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect s = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    resize(TwipsToPixelsX(ScreenWidthTwips() - 120), TwipsToPixelsY(ScreenHeightTwips() - 1800));
    move(s.topLeft());
    layoutControls();

    // The column counts on offer keep every column at least 720 twips wide.
    const int most = int((gridWidthTwips() - kColumnReserve) / kMinColumnWidth);
    for (int n = 2; n <= most; ++n)
        collist_->addItem(QString::number(n));
    showWholeGrid();
}

TableBuilderWindow::~TableBuilderWindow() = default;

void TableBuilderWindow::buildMenus()
{
    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    for (const MenuRow& row : kEditRows) {
        QAction* a = edit->addAction(QString::fromLatin1(row.caption));
        a->setObjectName(QLatin1String(row.name));
        if (row.shortcut[0] != '\0')
            a->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut), QKeySequence::PortableText));
        connect(a, &QAction::triggered, this, [this, command = row.command] { (this->*command)(); });
        if (row.separatorAfter)
            edit->addSeparator();
    }
    undo_ = edit->findChild<QAction*>(QStringLiteral("mnuUndo"));
    cut_ = edit->findChild<QAction*>(QStringLiteral("mnuCut"));
    copy_ = edit->findChild<QAction*>(QStringLiteral("mnuCopy"));
    paste_ = edit->findChild<QAction*>(QStringLiteral("mnuPaste"));
    connect(edit, &QMenu::aboutToShow, this, &TableBuilderWindow::updateEditMenu);

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    QAction* onlineHelp = help->addAction(QStringLiteral("Online &Help"));
    onlineHelp->setObjectName(QStringLiteral("mnuOnlineHelp"));
    connect(onlineHelp, &QAction::triggered, &form_, &MainWindow::showHelp);
}

void TableBuilderWindow::buildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);

    auto* frame = new QGroupBox(QStringLiteral("Table Attributes"), central);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame_ = frame;
    collist_ = MakeList("Collist", frame, true);
    widthlist_ = MakeList("Widthlist", frame, true);
    borderlist_ = MakeList("Borderlist", frame, true);
    paddinglist_ = MakeList("Paddinglist", frame, true);
    spacinglist_ = MakeList("Spacinglist", frame, true);
    centeredcheck_ = new QCheckBox(QStringLiteral("Centered"), frame);
    centeredcheck_->setObjectName(QStringLiteral("Centeredcheck"));

    widthlist_->addItems({QStringLiteral("Default"), QStringLiteral("25"), QStringLiteral("30"),
                          QStringLiteral("35"), QStringLiteral("40"), QStringLiteral("45"), QStringLiteral("50")});
    borderlist_->addItems({QStringLiteral("None"), QStringLiteral("Default")});
    paddinglist_->addItem(QString());
    spacinglist_->addItem(QString());
    for (int k = 1; k <= 10; ++k) {
        paddinglist_->addItem(QString::number(k));
        spacinglist_->addItem(QString::number(k));
        borderlist_->addItem(QString::number(k));
        widthlist_->addItem(QString::number(5 * k + 50));
    }

    // Label above list, left to right: (label, list, left, width) in twips.
    struct Field {
        const char* label;
        QWidget* control;
        double left;
        double width;
    };
    const Field fields[] = {
        {"Columns:", collist_, 120, 900},
        {"Table Width:", widthlist_, 1200, 1200},
        {"Border:", borderlist_, 2640, 1100},
        {"Cell Padding:", paddinglist_, 3980, 1100},
        {"Cell Spacing:", spacinglist_, 5320, 1100},
    };
    int n = 1;
    for (const Field& f : fields) {
        auto* label = new QLabel(QString::fromLatin1(f.label), frame);
        label->setObjectName(QStringLiteral("Label%1").arg(n++));
        label->setBuddy(f.control);
        label->setGeometry(TwipsRect(f.left, 300, f.width + 200, 240));
        f.control->setGeometry(TwipsRect(f.left, 560, f.width, kListHeight));
    }
    centeredcheck_->setGeometry(TwipsRect(6660, 560, 1300, kListHeight));

    connect(collist_, &QComboBox::editTextChanged, this, &TableBuilderWindow::columnsChosen);
    connect(collist_, &QComboBox::textActivated, this, &TableBuilderWindow::columnsChosen);
    const std::pair<QComboBox*, QString TableAttributes::*> lists[] = {
        {widthlist_, &TableAttributes::width},
        {borderlist_, &TableAttributes::border},
        {paddinglist_, &TableAttributes::padding},
        {spacinglist_, &TableAttributes::spacing},
    };
    for (const auto& [list, member] : lists) {
        connect(list, &QComboBox::editTextChanged, this, [this, member = member](const QString& text) {
            if (!showingGrid_)
                grid_.attributes.*member = text;
        });
    }
    connect(centeredcheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (!showingGrid_)
            grid_.attributes.centered = on;
    });

    const char* captions[] = {"&OK", "Clea&r", "&Cancel"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(QString::fromLatin1(captions[i]), central);
        b->setObjectName(QStringLiteral("OKButton%1").arg(i));
        b->setAutoDefault(false);
        buttons_.push_back(b);
    }
    connect(buttons_[0], &QPushButton::clicked, this, &TableBuilderWindow::ok);
    connect(buttons_[1], &QPushButton::clicked, this, &TableBuilderWindow::clear);
    connect(buttons_[2], &QPushButton::clicked, this, &QWidget::close);
    // Esc presses Cancel wherever the focus is in the window.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, buttons_[2], &QPushButton::click);
    addAction(escape);

    text1_ = new QLineEdit(central);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setMaxLength(std::numeric_limits<int>::max()); // a cell of any length
    connect(text1_, &QLineEdit::textChanged, this, &TableBuilderWindow::editorChanged);

    thegrid_ = new QTableView(central);
    thegrid_->setObjectName(QStringLiteral("Thegrid"));
    thegrid_->setModel(model_);
    thegrid_->horizontalHeader()->hide();
    thegrid_->verticalHeader()->hide();
    thegrid_->verticalHeader()->setMinimumSectionSize(1);
    thegrid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    thegrid_->verticalHeader()->setDefaultSectionSize(TwipsToPixelsY(kRowHeight));
    thegrid_->horizontalHeader()->setMinimumSectionSize(1);
    thegrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    thegrid_->setSelectionMode(QAbstractItemView::SingleSelection);
    thegrid_->setSelectionBehavior(QAbstractItemView::SelectItems);
    thegrid_->setWordWrap(false);
    connect(thegrid_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { gridCurrentChanged(current); });
    // A press on the grid puts the focus back in the cell editor.
    connect(thegrid_, &QAbstractItemView::pressed, this, [this] {
        loadEditor();
        text1_->setFocus();
    });

    // Tab in the editor moves to the next cell; the edit shortcuts of the
    // window win over the line edits' own.
    for (QWidget* w : {static_cast<QWidget*>(text1_), static_cast<QWidget*>(collist_),
                       static_cast<QWidget*>(widthlist_), static_cast<QWidget*>(borderlist_),
                       static_cast<QWidget*>(paddinglist_), static_cast<QWidget*>(spacinglist_)})
        w->installEventFilter(this);
    for (QComboBox* list : {collist_, widthlist_, borderlist_, paddinglist_, spacinglist_})
        list->lineEdit()->installEventFilter(this);
}

double TableBuilderWindow::gridWidthTwips() const
{
    return PixelsToTwipsX(width()) - 120;
}

void TableBuilderWindow::layoutControls()
{
    // The central widget spans the window's width; its height is what the
    // menu bar leaves (not known for certain before the window is shown).
    const double w = PixelsToTwipsX(width());
    const double h = PixelsToTwipsY(height() - menuBar()->sizeHint().height());
    const double buttonsLeft = w - kButtonsFromRight;
    frame_->setGeometry(TwipsRect(kMargin, kMargin, std::max(8000.0, buttonsLeft - 2 * kMargin), kFrameHeight));
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(TwipsRect(buttonsLeft, 120 + double(i) * 480, kButtonWidth, kButtonHeight));
    text1_->setGeometry(TwipsRect(kMargin, kEditorTop, buttonsLeft - 2 * kMargin, kListHeight));
    thegrid_->setGeometry(TwipsRect(kMargin, kGridTop, gridWidthTwips(), h - kGridTop - kGridBottomGap));
    layoutColumns();
}

void TableBuilderWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (thegrid_)
        layoutControls();
}

QComboBox* TableBuilderWindow::alignList(int column)
{
    while (int(alignlists_.size()) <= column) {
        const int i = int(alignlists_.size());
        QComboBox* list = MakeList("Alignlist", centralWidget(), false);
        list->setObjectName(QStringLiteral("Alignlist%1").arg(i));
        list->addItems(kAlignItems);
        connect(list, &QComboBox::currentIndexChanged, this, [this, i](int item) {
            if (!showingGrid_ && item >= 0)
                grid_.setAlignment(i, ColumnAlignment(item));
        });
        alignlists_.push_back(list);
    }
    return alignlists_[std::size_t(column)];
}

void TableBuilderWindow::layoutColumns()
{
    const int n = grid_.columnCount();
    const double w = (gridWidthTwips() - kColumnReserve) / n;
    const int px = std::max(1, TwipsToPixelsX(std::round(w)));
    thegrid_->horizontalHeader()->setDefaultSectionSize(px);
    for (int i = 0; i < n; ++i) {
        thegrid_->setColumnWidth(i, px);
        QComboBox* list = alignList(i);
        list->setGeometry(TwipsRect(kMargin + i * (w + kAlignGap), kAlignTop, std::min(kAlignMaxWidth, w), kListHeight));
        list->show();
    }
    for (std::size_t i = std::size_t(n); i < alignlists_.size(); ++i)
        alignlists_[i]->hide();
}

void TableBuilderWindow::showAttributes()
{
    const QScopedValueRollback<bool> guard(showingGrid_, true);
    const TableAttributes& a = grid_.attributes;
    ShowListText(collist_, a.columns);
    ShowListText(widthlist_, a.width);
    ShowListText(borderlist_, a.border);
    ShowListText(paddinglist_, a.padding);
    ShowListText(spacinglist_, a.spacing);
    centeredcheck_->setChecked(a.centered);
    for (int i = 0; i < grid_.columnCount(); ++i)
        alignList(i)->setCurrentIndex(int(grid_.alignment(i)));
}

void TableBuilderWindow::showWholeGrid()
{
    showAttributes();
    layoutColumns();
    showCurrentCell();
}

void TableBuilderWindow::showCurrentCell()
{
    changeGrid([this] {
        model_->growBelowCurrent();
        const QModelIndex current = model_->index(grid_.currentRow(), grid_.currentColumn());
        thegrid_->selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        thegrid_->scrollTo(current);
    });
    loadEditor();
    text1_->setFocus();
}

void TableBuilderWindow::gridCurrentChanged(const QModelIndex& current)
{
    if (showingGrid_ || !current.isValid())
        return;
    grid_.setCurrent(current.row(), current.column());
    showCurrentCell();
}

void TableBuilderWindow::loadEditor()
{
    loadingEditor_ = true;
    text1_->setText(grid_.currentText());
    loadingEditor_ = false;
}

void TableBuilderWindow::editorChanged(const QString& text)
{
    if (!loadingEditor_)
        model_->setCellText(grid_.currentRow(), grid_.currentColumn(), text);
}

void TableBuilderWindow::columnsChosen(const QString& text)
{
    if (showingGrid_)
        return;
    grid_.attributes.columns = text;
    if (ColumnCountFromText(text) == 0)
        return; // not a count (yet): the grid stays as it is
    // The rows in view stay in view.
    const int scroll = thegrid_->verticalScrollBar()->value();
    changeGrid([this, scroll] {
        model_->reset([this] { ApplyColumnCount(grid_); });
        for (int i = 0; i < grid_.columnCount(); ++i)
            alignList(i)->setCurrentIndex(int(grid_.alignment(i)));
        layoutColumns();
        thegrid_->verticalScrollBar()->setValue(scroll);
        thegrid_->selectionModel()->setCurrentIndex(model_->index(grid_.currentRow(), grid_.currentColumn()),
                                                    QItemSelectionModel::ClearAndSelect);
    });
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
    changeGrid([&] { model_->reset([&] { ReadSelectedTable(grid_, form_.services(), selection); }); });
    showWholeGrid();
}

void TableBuilderWindow::ok()
{
    Services& services = form_.services();
    const TableHtml html = WriteTableHtml(grid_);
    if (!html.error.isEmpty()) {
        services.messageBox(html.error, MbOk);
        return;
    }
    // Text the table leaves out is not dropped without the user's word.
    if (TextBelowFirstEmptyRow(grid_)
        && services.messageBox(kRowsLeftOutQuestion, MbYesNo | MbIconQuestion) != IdYes)
        return;
    form_.registry().active().textbox()->setSelText(html.text);
    close();
}

void TableBuilderWindow::clear()
{
    changeGrid([this] { model_->reset([this] { ClearTableGrid(grid_, form_.services()); }); });
    showWholeGrid();
}

void TableBuilderWindow::pasteSpreadsheet()
{
    changeGrid([this] { model_->reset([this] { PasteSpreadsheet(grid_, form_.services()); }); });
    showWholeGrid();
}

void TableBuilderWindow::addRow()
{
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
    changeGrid([&] { model_->removeGridRow(row); });
    grid_.setCurrent(row, column);
    showCurrentCell();
}

void TableBuilderWindow::insertBr()
{
    text1_->end(false);
    text1_->insert(QStringLiteral(" <BR>"));
    text1_->setFocus();
}

QLineEdit* TableBuilderWindow::focusedEdit() const
{
    QWidget* w = focusWidget();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit;
    if (auto* list = qobject_cast<QComboBox*>(w))
        return list->lineEdit();
    return nullptr;
}

void TableBuilderWindow::undo()
{
    if (QLineEdit* edit = focusedEdit())
        edit->undo();
}

void TableBuilderWindow::copy()
{
    Services& services = form_.services();
    services.clearClipboard();
    if (QLineEdit* edit = focusedEdit())
        services.setClipboardText(edit->selectedText());
}

void TableBuilderWindow::cut()
{
    DocumentRegistry& registry = form_.registry();
    registry.setChanged(registry.activeDoc(), true);
    Services& services = form_.services();
    services.clearClipboard();
    if (QLineEdit* edit = focusedEdit()) {
        services.setClipboardText(edit->selectedText());
        if (edit->hasSelectedText())
            edit->del();
    }
}

void TableBuilderWindow::paste()
{
    if (QLineEdit* edit = focusedEdit())
        edit->insert(form_.services().clipboardText());
}

void TableBuilderWindow::updateEditMenu()
{
    // From the document in front and the clipboard, as the main Edit menu.
    if (DocumentWindow* doc = form_.registry().documentInFront()) {
        const ScintillaTextControl* text = doc->textbox();
        undo_->setEnabled(text->canUndo());
        cut_->setEnabled(text->selLength() > 0);
        copy_->setEnabled(text->selLength() > 0);
    }
    paste_->setEnabled(!form_.services().clipboardText().isEmpty());
}

bool TableBuilderWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && text1_)
        text1_->setFocus();
    return QMainWindow::event(event);
}

bool TableBuilderWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == text1_) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            nextCell();
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Left unaccepted, the key goes to the window's Cut, Copy and Paste.
        const auto* key = static_cast<QKeyEvent*>(event);
        for (QAction* a : {cut_, copy_, paste_})
            if (a->isEnabled() && QKeySequence(key->keyCombination()) == a->shortcut())
                return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace corvel
