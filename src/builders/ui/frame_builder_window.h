// The Layout Document window of the frame builder: a child window of the
// main window's workspace, like the documents (it never becomes the active
// document). On the left the number of frames, the orientation and the size
// of each part; in the middle the layout, one text box per cell holding the
// file the frame shows (the active cell white, the others gray); on the right
// Split, Undo, Clear, Close and OK Finalize. The layout itself is a
// FrameLayout; this window shows it and hands the finished frameset to the
// active document.
#pragma once

#include "builders/frame_layout.h"

#include <QMdiSubWindow>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace corvel {

class FeatureHost;

class FrameBuilderWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    // Builds the window (not yet in the workspace); it deletes itself when closed.
    explicit FrameBuilderWindow(FeatureHost& host);
    ~FrameBuilderWindow() override;

    // The Frames command: the root cell alone, active, at half the screen's
    // size; the window sized for it and placed as the command places it.
    void resetLayout();
    // The keyboard focus to the number box, where the user starts.
    void focusNumberBox();

    const FrameLayout& layout() const { return layout_; }

    // The buttons, the number box and a cell's click.
    void split();
    void undo();
    void clear();
    void finalize();
    void chooseNumber(int n);
    void activateCell(int i);
    // The text box of cell `i`, or null.
    QLineEdit* cellBox(int i) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    // Enter, Esc and the buttons' Alt keys for a control of the window.
    void watchKeys(QWidget* widget);
    bool handleKey(QEvent* event);
    // The window's size for the root cell, and its place in the workspace.
    void sizeAndPlace();
    void layoutControls();
    // Cells, colors, the canvas and the tab order from the layout.
    void showLayout();
    void showColors();
    QStringList partSizes() const;
    FrameOrientation orientation() const;

    FeatureHost& host_;
    FrameLayout layout_;
    bool showing_ = false; // the cells' texts are being set from the layout

    QWidget* client_ = nullptr;
    QLabel* instructions_ = nullptr;
    QLabel* framesLabel_ = nullptr;
    QComboBox* numberBox_ = nullptr;
    QListWidget* orientation_ = nullptr;
    QLabel* sizesLabel_ = nullptr;
    std::array<QLineEdit*, kMostFrameParts> sizeBoxes_{};
    QLabel* itemLabel_ = nullptr;
    QScrollArea* cellsArea_ = nullptr;
    QWidget* canvas_ = nullptr;
    std::vector<QLineEdit*> cells_;
    QPushButton* splitButton_ = nullptr;
    QPushButton* undoButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;
    QPushButton* finalizeButton_ = nullptr;
};

} // namespace corvel
