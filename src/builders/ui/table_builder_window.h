// The Table Builder window: a grid of text cells edited through the cell
// editor above it, an alignment list over each column, the table attributes,
// and OK / Clear / Cancel. The grid itself is a TableGrid; this window shows
// it, passes the user's edits to it and hands the written table to the
// active document.
#pragma once

#include "builders/table_grid.h"
#include "builders/ui/builder_window.h"

#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTableView;

namespace corvel {

class FeatureHost;
class TableGridModel;

class TableBuilderWindow : public BuilderWindow {
    Q_OBJECT
public:
    // Builds the window with a cleared grid; it deletes itself when closed.
    explicit TableBuilderWindow(FeatureHost& host);
    ~TableBuilderWindow() override;

    // Loads the table found in `selection` (ReadSelectedTable).
    void readSelectedTable(const QString& selection);

    const TableGrid& grid() const { return grid_; }

    // The buttons and menu commands.
    void ok();
    void clear();
    void addRow();
    void removeRow();
    void insertBr();
    void pasteSpreadsheet();
    void undo();
    void cut();
    void copy();
    void paste();
    // The Edit menu's entries as it opens.
    void updateEditMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void changeGrid(const std::function<void()>& change);
    void wireMenus();
    void layoutControls();
    // Column widths and the alignment lists over the columns.
    void layoutColumns();
    double gridWidthTwips() const;
    // Shows the grid's attributes and alignments in the lists.
    void showAttributes();
    // After an operation that may have changed anything.
    void showWholeGrid();
    // The current cell changed: growth, the view's current cell, the editor.
    void showCurrentCell();
    void gridCurrentChanged(const QModelIndex& current);
    void loadEditor();
    void editorChanged(const QString& text);
    void columnsChosen(const QString& text);
    void nextCell();
    // The line edit that has the focus in this window, or null.
    QLineEdit* focusedEdit() const;
    QComboBox* alignList(int column);

    TableGrid grid_;
    TableGridModel* model_ = nullptr;

    QTableView* gridView_ = nullptr;
    QLineEdit* cellEditor_ = nullptr;
    QComboBox* columnsList_ = nullptr;
    QComboBox* widthList_ = nullptr;
    QComboBox* borderList_ = nullptr;
    QComboBox* paddingList_ = nullptr;
    QComboBox* spacingList_ = nullptr;
    QCheckBox* centeredCheck_ = nullptr;
    QWidget* attributesFrame_ = nullptr;
    std::vector<QPushButton*> buttons_;
    std::vector<QComboBox*> alignLists_;

    bool loadingEditor_ = false; // the editor is being loaded from the cell
    bool showingGrid_ = false;   // the controls and the view are being set from the grid
};

} // namespace corvel
