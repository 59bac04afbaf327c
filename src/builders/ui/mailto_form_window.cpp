/*
 * Lets the user build one group of mail-to form fields and inserts it into the active document.
 * The type list, the group boxes and the table views are made by hand, and every other control
 * comes from the kRows table. Each table view shows its kind's MailtoGrid through a
 * MailtoGridModel, and the entry line above it mirrors the current cell in both directions, with
 * loadingEntry_ keeping the two from feeding each other. Choosing a kind asks the active document
 * where the caret is relative to a form, and so whether new-form mode is on. OK then collects
 * every input into MailtoInputs, builds the group, and either reports a problem or inserts the
 * group and gives the focus back to the document.
 */
#include "builders/ui/mailto_form_window.h"

#include "platform/ui/window_activation.h"

#include "app/ui/feature_host.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "markup/text_search.h"
#include "platform/services.h"
#include "platform/ui/dialog_layout.h"
#include "platform/ui/twips.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTableView>
#include <QWindow>

namespace corvel {

// A kind's field grid as an item model: the model's rows are the grid's rows
// 1 to 12, and the grid's row 0 gives the header's headings.
class MailtoGridModel : public QAbstractTableModel {
public:
    // Works on the grid through a reference, so cell text lives only in the MailtoGrid and the
    // model keeps no copy.
    MailtoGridModel(MailtoGrid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // Grid row 0 holds the headings, so a grid with 13 rows gives 12 model rows. The table is
        // flat, so any valid parent has no children.
        return parent.isValid() ? 0 : grid_.rowCount() - 1;
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : grid_.columnCount();
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        // Model rows are one behind grid rows: model row 0 reads grid row 1.
        return grid_.cell(index.row() + 1, index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        // Column headings come from grid row 0. Row headings are just numbers from 1, and
        // buildControls hides them.
        if (orientation == Qt::Horizontal)
            return grid_.cell(0, section);
        return section + 1;
    }

    // The views have no edit triggers, so this is the only way a cell changes. It writes through
    // to the grid and repaints that one cell.
    void setCell(const QModelIndex& index, const QString& text)
    {
        grid_.setCell(index.row() + 1, index.column(), text);
        emit dataChanged(index, index, {Qt::DisplayRole});
    }
    // After the grid changed behind the model's back.
    void refresh() { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole}); }

private:
    MailtoGrid& grid_;
};

namespace {

// Places and sizes are in twips, converted to pixels only when used.
constexpr double kWindowLeft = 360;
constexpr double kWindowTop = 360;
constexpr double kClientWidth = 8100;  // of the window's 8220 twips
constexpr double kClientHeight = 5100; // of its 5520 (title bar and borders)
// The fixed height of each grid row.
constexpr double kRowHeight = 255;

// The window's controls in Tab order. The frames, their grids and the type
// list are made by the window (Own); everything else by the table.
const ControlRow kRows[] = {
    {"Emaillabel", Kind::Label, "Email Address", {120, 150, 1335, 255}},
    {"Emailbox", Kind::LineBox, "", {1500, 120, 3600, 315}},
    {"Submitlabel", Kind::Label, "Submit Button ", {120, 510, 1335, 255}},
    {"Submitbox", Kind::LineBox, "SEND", {1500, 480, 1440, 315}},
    {"Resetlabel", Kind::Label, "Reset Button ", {3180, 510, 1140, 255}},
    {"Resetbox", Kind::LineBox, "RESET", {4380, 480, 1440, 315}},
    {"Typelabel", Kind::Label, "Type:", {120, 990, 1335, 255}},
    {"Selectionlist", Kind::Own, "", {120, 1230, 2400, 1320}},

    {"Frame10", Kind::Own, "", {120, 840, 7860, 3660}},
    {"Entry0", Kind::LineBox, "", {120, 300, 7620, 315}, "Frame10"},
    {"Thegrid0", Kind::Own, "", {120, 720, 5040, 2820}, "Frame10"},

    {"Frame11", Kind::Own, "", {120, 840, 7860, 3660}},
    {"Keylabel1", Kind::Label, "Identifier Name", {120, 330, 1335, 255}, "Frame11"},
    {"thekey1", Kind::LineBox, "", {1500, 300, 2400, 315}, "Frame11"},
    {"Entry1", Kind::LineBox, "", {120, 720, 7620, 315}, "Frame11"},
    {"Thegrid1", Kind::Own, "", {120, 1140, 4200, 2400}, "Frame11"},

    {"Frame12", Kind::Own, "", {120, 840, 7860, 3660}},
    {"Keylabel2", Kind::Label, "Identifier Name", {120, 330, 1335, 255}, "Frame12"},
    {"thekey2", Kind::LineBox, "", {1500, 300, 2400, 315}, "Frame12"},
    {"Multiplebox2", Kind::CheckBox, "Multiple Selection", {4200, 300, 2400, 315}, "Frame12"},
    {"Sizelabel2", Kind::Label, "Size (Number of Lines)", {120, 750, 2000, 255}, "Frame12"},
    {"Sizelist2", Kind::EditCombo, "", {2160, 720, 900, 315}, "Frame12"},
    {"Entry2", Kind::LineBox, "", {120, 1140, 7620, 315}, "Frame12"},
    {"Thegrid2", Kind::Own, "", {120, 1560, 4200, 1980}, "Frame12"},

    {"Frame13", Kind::Own, "", {120, 840, 7860, 3660}},
    {"Keylabel3", Kind::Label, "Identifier Name", {120, 330, 1335, 255}, "Frame13"},
    {"thekey3", Kind::LineBox, "", {1500, 300, 2400, 315}, "Frame13"},
    {"Entry3", Kind::LineBox, "", {120, 720, 7620, 315}, "Frame13"},
    {"Thegrid3", Kind::Own, "", {120, 1140, 4200, 2400}, "Frame13"},

    {"Frame14", Kind::Own, "", {120, 840, 7860, 3660}},
    {"Colslabel4", Kind::Label, "Columns", {120, 330, 900, 255}, "Frame14"},
    {"Colsbox4", Kind::LineBox, "50", {1080, 300, 900, 315}, "Frame14"},
    {"Rowslabel4", Kind::Label, "Rows", {2280, 330, 700, 255}, "Frame14"},
    {"Rowsbox4", Kind::LineBox, "6", {3000, 300, 900, 315}, "Frame14"},

    {"OKbutton0", Kind::Button, "&OK", {5400, 4620, 1215, 375}},
    {"OKbutton1", Kind::Button, "&Close", {6765, 4620, 1215, 375}},
};

// The label in front of each box, for the screen reader and Alt shortcuts.
const std::pair<const char*, const char*> kBuddies[] = {
    {"Emaillabel", "Emailbox"},     {"Submitlabel", "Submitbox"}, {"Resetlabel", "Resetbox"},
    {"Typelabel", "Selectionlist"}, {"Keylabel1", "thekey1"},     {"Keylabel2", "thekey2"},
    {"Sizelabel2", "Sizelist2"},    {"Keylabel3", "thekey3"},     {"Colslabel4", "Colsbox4"},
    {"Rowslabel4", "Rowsbox4"},
};

// Return on the main keyboard and Enter on the keypad both count.
bool IsEnterKey(const QKeyEvent* key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

} // namespace

MailtoFormWindow::MailtoFormWindow(FeatureHost& host)
    : BuilderWindow(host, QStringLiteral("Mailtoform"), QStringLiteral("Mailto Form Builder"), {})
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    setFont(font);
    buildControls();
    // A fixed size, so the window cannot be resized.
    setFixedSize(TwipsToPixelsX(kClientWidth), TwipsToPixelsY(kClientHeight));
    move(TwipsToPixelsX(kWindowLeft), TwipsToPixelsY(kWindowTop));

    // Coming back from one of the builder's own message boxes is no activation.
    new WindowActivation(*this, [this] { activated(); });
}

MailtoFormWindow::~MailtoFormWindow() = default;

// The type list, the group boxes and the grids are made first, with the object names used by
// kRows' Own rows. The table's controls come after them.
void MailtoFormWindow::buildControls()
{
    QWidget* central = centralWidget();
    selectionList_ = new QListWidget(central);
    selectionList_->setObjectName(QStringLiteral("Selectionlist"));
    for (int k = 0; k < kMailtoKindCount; ++k)
        selectionList_->addItem(MailtoKindItem(MailtoKind(k)));
    // No item is current at the start, so no kind is preselected.
    selectionList_->setCurrentRow(-1);
    // Only a click chooses a kind. Arrow keys just move through the list, and Enter or Space are
    // handled in eventFilter.
    connect(selectionList_, &QListWidget::clicked, this, [this](const QModelIndex& item) { chooseKind(item.row()); });
    selectionList_->installEventFilter(this);

    for (int k = 0; k < kMailtoKindCount; ++k) {
        const auto kind = MailtoKind(k);
        auto* frame = new QGroupBox(MailtoKindCaption(kind), central);
        // Named Frame1 followed by k, e.g. Frame12 for k = 2, as in kRows.
        frame->setObjectName(QStringLiteral("Frame1%1").arg(k));
        kinds_[std::size_t(k)].frame = frame;
        // A grid is made for every kind, even one without a table, so grid(kind) works for all of
        // them.
        grids_[std::size_t(k)] = std::make_unique<MailtoGrid>(kind);
        // Kinds with no table keep a null gridView, and the later loop and chooseKind test for
        // that.
        if (!MailtoKindHasGrid(kind))
            continue;
        auto* view = new QTableView(frame);
        view->setObjectName(QStringLiteral("Thegrid%1").arg(k));
        auto* model = new MailtoGridModel(*grids_[std::size_t(k)], view);
        view->setModel(model);
        view->verticalHeader()->hide();
        // Rows keep the fixed kRowHeight. A minimum of 1 lets that height go below the header's
        // usual minimum.
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        view->verticalHeader()->setMinimumSectionSize(1);
        view->verticalHeader()->setDefaultSectionSize(TwipsToPixelsY(kRowHeight));
        view->horizontalHeader()->setSectionsClickable(false);
        view->horizontalHeader()->setHighlightSections(false);
        view->horizontalHeader()->setMinimumSectionSize(1);
        // Column widths come from the grid, in twips.
        const std::vector<double>& widths = grids_[std::size_t(k)]->widths();
        for (std::size_t c = 0; c < widths.size(); ++c)
            view->setColumnWidth(int(c), TwipsToPixelsX(widths[c]));
        // No editing inside the grid: a cell's text changes only through the entry line.
        view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectItems);
        // Tab leaves the grid instead of moving from cell to cell, and follows the tab order set
        // below.
        view->setTabKeyNavigation(false);
        view->setWordWrap(false);
        // The filter sends printable keys typed in the grid on to the entry line.
        view->installEventFilter(this);
        kinds_[std::size_t(k)].gridView = view;
        kinds_[std::size_t(k)].model = model;
    }

    const LaidOutControls controls = LayOutControls(central, kRows);
    for (const auto& [label, box] : kBuddies)
        controls.get<QLabel>(QLatin1String(label))->setBuddy(controls.get<QWidget>(QLatin1String(box)));

    emailBox_ = controls.get<QLineEdit>("Emailbox");
    submitBox_ = controls.get<QLineEdit>("Submitbox");
    resetBox_ = controls.get<QLineEdit>("Resetbox");
    modeLabels_ = {controls.get<QLabel>("Emaillabel"), controls.get<QLabel>("Submitlabel"),
                   controls.get<QLabel>("Resetlabel")};
    typeLabel_ = controls.get<QLabel>("Typelabel");
    multipleBox_ = controls.get<QCheckBox>("Multiplebox2");
    sizeList_ = controls.get<QComboBox>("Sizelist2");
    // The list sizes are 1 to 6. Index 2 makes "3" the start value.
    for (int n = 1; n <= 6; ++n)
        sizeList_->addItem(QString::number(n));
    sizeList_->setCurrentIndex(2);
    colsBox_ = controls.get<QLineEdit>("Colsbox4");
    rowsBox_ = controls.get<QLineEdit>("Rowsbox4");

    for (int k = 0; k < kMailtoKindCount; ++k) {
        KindControls& kind = kinds_[std::size_t(k)];
        if (!kind.gridView)
            continue;
        kind.entry = controls.get<QLineEdit>(QStringLiteral("Entry%1").arg(k));
        // The text boxes kind has no identifier box; kRows has no thekey0.
        if (k != int(MailtoKind::TextBoxes))
            kind.key = controls.get<QLineEdit>(QStringLiteral("thekey%1").arg(k));
        // The entry line writes into the current cell, and cellSelected copies the cell back into
        // the entry line.
        connect(kind.entry, &QLineEdit::textChanged, this, [this, k](const QString& text) { entryChanged(k, text); });
        connect(kind.gridView->selectionModel(), &QItemSelectionModel::currentChanged, this,
                [this, k](const QModelIndex& current) { cellSelected(k, current); });
        // A click puts the focus in the entry line; moving with the keys
        // leaves it in the grid, and typing there goes on in the entry line.
        connect(kind.gridView, &QAbstractItemView::clicked, this, [entry = kind.entry] { entry->setFocus(); });
        // This runs after the connections, so cellSelected already fills the entry line with the
        // first cell.
        kind.gridView->setCurrentIndex(kind.model->index(0, 0));
    }

    okButton_ = controls.get<QPushButton>("OKbutton0");
    closeButton_ = controls.get<QPushButton>("OKbutton1");
    // Neither button becomes the default just by taking the focus.
    okButton_->setAutoDefault(false);
    closeButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &MailtoFormWindow::ok);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);
    setDefaultButton(okButton_);
    setCancelButton(closeButton_);

    // Tab follows the table's rows, whatever order the controls were made in.
    QWidget* previous = nullptr;
    // Rows are visited in table order. Labels and other controls without Tab focus, such as the
    // group boxes, are skipped.
    for (std::size_t row = 0; row < std::size(kRows); ++row) {
        QWidget* widget = controls.at(row);
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }

    // Start state: no frame shown, new-form mode on, and the e-mail box gets the focus on
    // activation.
    hideFrames();
    setNewFormMode(true);
    setFocusOnActivate(emailBox_);
}

// The e-mail box's enabled state is the mode flag itself; there is no separate member for it.
bool MailtoFormWindow::startsNewForm() const
{
    return emailBox_->isEnabled();
}

// The labels are dimmed together with their boxes.
void MailtoFormWindow::setNewFormMode(bool on)
{
    for (QWidget* w :
         {static_cast<QWidget*>(emailBox_), static_cast<QWidget*>(submitBox_), static_cast<QWidget*>(resetBox_)})
        w->setEnabled(on);
    for (QLabel* label : modeLabels_)
        label->setEnabled(on);
}

// Also forgets the shown kind, so ok() does nothing until a kind is chosen again.
void MailtoFormWindow::hideFrames()
{
    for (KindControls& kind : kinds_)
        kind.frame->hide();
    shownKind_.reset();
}

// Brings back the list and label that chooseKind hid. Raising them keeps them above any group box,
// whose area overlaps the list.
void MailtoFormWindow::activated()
{
    typeLabel_->show();
    selectionList_->show();
    typeLabel_->raise();
    selectionList_->raise();
    if (emailBox_->isEnabled())
        emailBox_->setFocus();
    else
        selectionList_->setFocus(); // keyboard users start from the list
}

// An out-of-range index is ignored, e.g. -1 when Enter is pressed with no current item.
void MailtoFormWindow::chooseKind(int index)
{
    if (index < 0 || index >= kMailtoKindCount)
        return;
    // Hidden before the document is checked. On Cancel or a broken form the window shows neither
    // the list nor a frame until activated() shows the list again.
    typeLabel_->hide();
    selectionList_->hide();
    hideFrames();

    DocumentWindow& doc = host().registry().active();
    ScintillaTextControl* text = doc.textbox();
    // The form is looked for in the control's own bytes, not in a copy of its text.
    const SearchDocument document{*text, [text] { return text->crlfUtf8View(); }};
    Services& services = host().services();
    // No form means a new one. A caret inside a form adds to it. A form elsewhere in the page
    // needs a confirmation before starting a new one. A broken form stops the choice.
    switch (MailtoFormPlace(document)) {
    case FormPlace::NoForm:
        setNewFormMode(true);
        break;
    case FormPlace::Inside:
        setNewFormMode(false);
        break;
    case FormPlace::Outside:
        if (services.messageBox(kNewFormQuestion, MbOkCancel + MbIconQuestion) != IdOk)
            return;
        setNewFormMode(true);
        break;
    case FormPlace::Broken:
        services.messageBox(kBrokenFormMessage, MbOk);
        return;
    }

    const auto kind = MailtoKind(index);
    KindControls& controls = kinds_[std::size_t(index)];
    // Every grid starts again at its first cell. If that cell is already current no change signal
    // fires, so the entry line is loaded here.
    if (controls.gridView) {
        const QModelIndex first = controls.model->index(0, 0);
        controls.gridView->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect);
        loadEntry(index);
    }
    // The same place as the frame's row in kRows: 120, 840 twips.
    controls.frame->move(TwipsToPixelsX(120), TwipsToPixelsY(840));
    controls.frame->show();
    shownKind_ = kind;
    if (kind == MailtoKind::TextBoxes)
        controls.entry->setFocus();
    else if (controls.key)
        controls.key->setFocus();
    else
        colsBox_->setFocus(); // the comment box's first box
}

// Runs for keyboard moves as well as clicks, because it follows the current index and not the
// selection.
void MailtoFormWindow::cellSelected(int k, const QModelIndex& current)
{
    if (!current.isValid())
        return;
    KindControls& kind = kinds_[std::size_t(k)];
    // A prompt with no width yet gets the usual width of a text box.
    if (k == int(MailtoKind::TextBoxes) && current.column() == 1) {
        const QModelIndex width = kind.model->index(current.row(), 2);
        if (kind.model->data(width, Qt::DisplayRole).toString().isEmpty())
            kind.model->setCell(width, QStringLiteral("40"));
    }
    loadEntry(k);
}

// setText fires textChanged. The flag stops entryChanged from writing that same text back into the
// cell.
void MailtoFormWindow::loadEntry(int k)
{
    KindControls& kind = kinds_[std::size_t(k)];
    const QModelIndex current = kind.gridView->currentIndex();
    loadingEntry_ = true;
    kind.entry->setText(current.isValid() ? kind.model->data(current, Qt::DisplayRole).toString() : QString());
    loadingEntry_ = false;
}

void MailtoFormWindow::entryChanged(int k, const QString& text)
{
    if (loadingEntry_)
        return;
    KindControls& kind = kinds_[std::size_t(k)];
    const QModelIndex current = kind.gridView->currentIndex();
    if (current.isValid())
        kind.model->setCell(current, text);
}

// Only key presses and shortcut overrides are handled here. Every other event goes to
// BuilderWindow's filter.
bool MailtoFormWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
    if (!keyEvent)
        return BuilderWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == selectionList_) {
        // Enter or Space on an item chooses it, as a click does.
        if (!IsEnterKey(key) && key->key() != Qt::Key_Space)
            return false;
        // Accepting the override keeps Enter or Space from firing a shortcut, so the key arrives
        // as a KeyPress and chooses the item.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return false;
        }
        chooseKind(selectionList_->currentRow());
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        for (std::size_t k = 0; k < kinds_.size(); ++k) {
            KindControls& kind = kinds_[k];
            if (watched != kind.gridView)
                continue;
            // Printable text, with Shift allowed but not Ctrl, Alt or Meta. Arrow keys and other
            // keys return false so the grid handles them.
            const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint()
                               && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
            if (!typed)
                return false;
            kind.entry->setFocus();
            // The key is added at the end: typing "s" on a cell holding "Name" gives "Names", and
            // entryChanged stores that in the cell.
            kind.entry->end(false);
            kind.entry->insert(key->text());
            return true;
        }
    }
    return BuilderWindow::eventFilter(watched, event);
}

// Every input is read whatever the kind, and BuildMailtoGroup uses the ones that kind needs.
void MailtoFormWindow::ok()
{
    if (!shownKind_)
        return; // no kind chosen: nothing to insert, nothing changes
    const MailtoKind kind = *shownKind_;
    const int k = int(kind);
    KindControls& controls = kinds_[std::size_t(k)];

    MailtoInputs in;
    in.kind = kind;
    // The mode comes from the e-mail box's enabled state, read before any reset below.
    in.newForm = emailBox_->isEnabled();
    in.email = emailBox_->text();
    in.submit = submitBox_->text();
    in.reset = resetBox_->text();
    if (controls.key)
        in.identifier = controls.key->text();
    in.multiple = multipleBox_->isChecked();
    in.size = sizeList_->currentText();
    in.rows = rowsBox_->text();
    in.columns = colsBox_->text();
    const MailtoGroup group = BuildMailtoGroup(in, grids_[std::size_t(k)].get());

    if (group.problem != MailtoProblem::None) {
        const MailtoMessage message = MailtoProblemMessage(group.problem);
        host().services().messageBox(message.text, message.style);
        // After the message, the focus goes to the box the problem names.
        switch (group.problem) {
        case MailtoProblem::NoEmail:
            emailBox_->setFocus();
            break;
        case MailtoProblem::NoIdentifier:
            controls.key->setFocus();
            break;
        case MailtoProblem::RowsNotNumber:
            rowsBox_->setFocus();
            break;
        case MailtoProblem::ColumnsNotNumber:
            colsBox_->setFocus();
            break;
        case MailtoProblem::None:
            break;
        }
        return;
    }

    // The rows that became fields are empty now; the entry line shows its
    // cell again, which is empty when its row was used.
    if (controls.model) {
        controls.model->refresh();
        loadEntry(k);
    }
    if (controls.key)
        controls.key->clear();
    // Only the pull-down list kind clears its Multiple Selection box.
    if (kind == MailtoKind::PullDownList)
        multipleBox_->setChecked(false);
    // After the first group of a new form, later groups go into that form.
    if (in.newForm)
        setNewFormMode(false);
    // The list was hidden by chooseKind and now the frame is hidden too, so the window stays empty
    // until activated() shows the list.
    hideFrames();

    DocumentWindow& doc = host().registry().active();
    InsertMailtoGroup(*doc.textbox(), group);
    // The page has changed: closing it unsaved must ask, as after any insert.
    host().registry().setChanged(doc.number(), true);
    focusDocument();
}

// The main window is activated first, then the document's sub-window, and only then does its text
// control take the focus.
void MailtoFormWindow::focusDocument()
{
    DocumentWindow& doc = host().registry().active();
    host().window().activateWindow();
    host().workspace().setActiveSubWindow(&doc);
    doc.textbox()->setFocus();
}

} // namespace corvel
