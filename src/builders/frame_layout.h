// The frame builder's layout: a rectangle standing for the browser window,
// divided again and again into cells, each of which becomes a frame. The
// layout keeps the cells (rectangle, frame name, file name), the active cell
// that the next split divides, the frameset markup of the whole layout and a
// one-step undo. The Layout Document window only shows it.
//
// Distances are layout pixels, measured from the root cell's top-left
// corner. A size typed in pixels is halved before it is applied (the root is
// half the screen); a percentage is taken of the divided cell's own extent;
// "*" parts share what the others leave.
#pragma once

#include "builders/frameset_text.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace corvel {

struct FrameRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const FrameRect& o) const
    {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

struct FrameCell {
    FrameRect rect;
    QString name;                         // "Frame1" followed by one digit per split
    QString fileName = kFramePlaceholder; // as the user typed it
    bool shown = true;                    // false for a part whose split failed before it got its size
};

inline const QString kRootFrameName = QStringLiteral("Frame1");

// The most parts a split makes (the number box's choices), and the cells a
// layout may hold before a split is refused.
constexpr int kMostFrameParts = 8;
constexpr int kMostFrameCells = 100;

enum class SplitOutcome {
    Done,
    Refused, // nothing changed (no such active cell, one part, too many cells)
    Failed,  // a part's size came out negative: the parts before it stay; Undo goes back
};

class FrameLayout {
public:
    // The root cell alone, `rootWidth` by `rootHeight`.
    explicit FrameLayout(double rootWidth = 0, double rootHeight = 0);

    // Back to the root cell alone, active, with an empty frameset and no undo
    // (the Frames command and Clear). OK Finalize is disabled.
    void reset(double rootWidth, double rootHeight);

    // Index of the last cell (`LastFrameCell`).
    int lastFrameCell() const { return int(cells_.size()) - 1; }
    const FrameCell& cell(int i) const { return cells_[std::size_t(i)]; }
    void setFileName(int i, const QString& fileName) { cells_[std::size_t(i)].fileName = fileName; }

    // The cell the next split divides; it may name a cell that Undo removed.
    int activeCell() const { return activeCell_; }
    void setActiveCell(int i) { activeCell_ = i; }

    // Divides the active cell into as many parts as `sizes` holds (at most
    // kMostFrameParts), side by side for Columns, one under another for
    // Rows. Each size is "n%", a number of pixels, or "*"; a blank one
    // becomes "*" in `sizes`. The divided cell keeps the first part and its
    // name gains "1"; the new cells take the names ending in "2", "3", ….
    SplitOutcome split(FrameOrientation orientation, QStringList& sizes);

    // Back to the state before the last split, the divided cell's earlier
    // name included. Nothing with the root cell alone; a second Undo gives
    // the same state again.
    void undo();

    // The frameset markup of the layout; empty until the first split.
    const QString& framesetText() const { return framesetText_; }
    // Enabled by the first split, disabled by reset (not by Undo).
    bool finalizeEnabled() const { return finalizeEnabled_; }

    // What OK Finalize inserts: CR LF, the frameset with the file names
    // filled in, CR LF. None while the layout is the root cell alone.
    std::optional<QString> finishedFrameset() const;

private:
    std::vector<FrameCell> cells_;
    int activeCell_ = 0;
    QString framesetText_;
    bool finalizeEnabled_ = false;

    // The state before the last split.
    int undoLastFrameCell_ = 0;
    std::vector<FrameRect> undoCellRects_;
    QString undoFramesetText_;
    int undoRenamedCell_ = -1;
    QString undoRenamedName_;
    // A split failed part-way: the layout and its frameset text disagree
    // until Undo or a reset, and no further split is made on top of it.
    bool splitBroken_ = false;
};

} // namespace corvel
