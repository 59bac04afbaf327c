/*
 * Keeps the frame builder's cells and rewrites the frameset markup as cells are divided. A split
 * first stores the cell count, every rectangle, the markup and the divided cell's name in the undo
 * fields. It then resizes the divided cell, appends one cell per further part, and splices a
 * FramesetPiece into the markup where LocateFrameLine finds the divided cell's FRAME line. On the
 * first split the markup is empty and nothing is found, so the piece becomes the whole text. Undo
 * restores the stored state, and finishedFrameset fills in the file names from the cells, matched
 * by frame name.
 */
#include "builders/frame_layout.h"

#include "builders/leading_number.h"

#include <cmath>

namespace corvel {

namespace {

const QString kStar = QStringLiteral("*");
// A part larger than this (in layout pixels) cannot be shown: its split fails
// as one with a negative part does.
constexpr double kLargestPart = 100000;

// A star part comes out negative when the fixed parts exceed the cell: with an extent of 640,
// "80%","30%","*" leaves 640 − 512 − 192 = −64 for the star.
bool UsablePartSize(double size)
{
    return size >= 0 && size <= kLargestPart;
}

// Position and Extent give a reference to the coordinate or size along the split direction (left
// and width for columns, top and height for rows), so one code path serves both orientations.
double& Position(FrameRect& r, bool columns)
{
    return columns ? r.left : r.top;
}

double& Extent(FrameRect& r, bool columns)
{
    return columns ? r.width : r.height;
}

} // namespace

FrameLayout::FrameLayout(double rootWidth, double rootHeight)
{
    reset(rootWidth, rootHeight);
}

void FrameLayout::reset(double rootWidth, double rootHeight)
{
    FrameCell root;
    root.rect = {0, 0, rootWidth, rootHeight};
    root.name = kRootFrameName;
    cells_ = {root};
    activeCell_ = 0;
    framesetText_.clear();
    finalizeEnabled_ = false;
    undoLastFrameCell_ = 0;
    undoCellRects_.clear();
    undoFramesetText_.clear();
    undoRenamedCell_ = -1;
    undoRenamedName_.clear();
    splitBroken_ = false;
}

SplitOutcome FrameLayout::split(FrameOrientation orientation, QStringList& sizes)
{
    const int a = activeCell_;
    const int n = int(sizes.size());
    // One part divides nothing; more cells than the undo keeps, a cell that
    // Undo removed, or a layout left half split are not divided either.
    if (a < 0 || a > lastFrameCell() || n < 2 || n > kMostFrameParts || lastFrameCell() >= kMostFrameCells
        || splitBroken_)
        return SplitOutcome::Refused;
    // Looked up before the cell is renamed, since the markup still holds its old name.
    const FrameLineSplice splice = LocateFrameLine(framesetText_, cells_[std::size_t(a)].name);

    // The undo state is stored before any size is checked, so even a split that fails on part 0
    // enables OK Finalize and replaces the earlier undo state.
    finalizeEnabled_ = true;
    undoLastFrameCell_ = lastFrameCell();
    undoCellRects_.clear();
    for (const FrameCell& c : cells_)
        undoCellRects_.push_back(c.rect);
    undoFramesetText_ = framesetText_;
    undoRenamedCell_ = a;
    undoRenamedName_ = cells_[std::size_t(a)].name;

    const bool columns = orientation == FrameOrientation::Columns;
    const FrameRect noted = cells_[std::size_t(a)].rect;
    const double extent = columns ? noted.width : noted.height;

    // Part sizes: percentages of the cell, pixels halved, stars sharing the rest.
    std::vector<double> partSizes(std::size_t(n), 0);
    std::vector<bool> isStar(std::size_t(n), false);
    double fixedTotal = 0;
    int stars = 0;
    for (int i = 0; i < n; ++i) {
        QString t = sizes[i].trimmed();
        // A blank size is written back as "*" into the caller's list, so the frameset's size list
        // shows it too.
        if (t.isEmpty()) {
            sizes[i] = kStar;
            t = kStar;
        }
        double size = 0;
        if (t.contains(u'%')) {
            // Worked example, Columns on a 640-wide cell with "30%", "100", "*": 30% gives 192,
            // 100 pixels gives 50, and the star gets 640 − 242 = 398.
            size = LeadingNumber(t) * extent / 100;
            fixedTotal += size;
        } else if (t == kStar) {
            isStar[std::size_t(i)] = true;
            ++stars;
        } else {
            size = LeadingNumber(t) / 2;
            fixedTotal += size;
        }
        partSizes[std::size_t(i)] = size;
    }
    const double starSize = stars > 0 ? (extent - fixedTotal) / stars : 0;
    auto sizeOf = [&](int i) { return isStar[std::size_t(i)] ? starSize : partSizes[std::size_t(i)]; };

    FramesetPiece piece(orientation, sizes);
    const QString name = cells_[std::size_t(a)].name;

    // Part 0 is the divided cell itself.
    if (!UsablePartSize(sizeOf(0)))
        return SplitOutcome::Failed;
    {
        FrameCell& first = cells_[std::size_t(a)];
        Extent(first.rect, columns) = sizeOf(0);
        first.name = name + u'1';
        piece.AppendFrameLine(first.name);
    }
    // Each new part starts where the previous one ends; the divided cell is read again by index
    // because the cells vector is appended to below.
    double position = Position(cells_[std::size_t(a)].rect, columns) + sizeOf(0);
    for (int i = 1; i < n; ++i) {
        FrameCell part;
        part.rect = noted;
        Position(part.rect, columns) = position;
        Extent(part.rect, columns) = 0;
        // A cell named "Frame12" split into three becomes "Frame121", and the new cells are
        // "Frame122" and "Frame123".
        part.name = name + QString::number(i + 1);
        // The part is appended, hidden and with zero extent, before its size is checked, so a
        // failed split leaves it among the cells while the markup keeps its earlier text.
        part.shown = false;
        cells_.push_back(part);
        piece.AppendFrameLine(part.name);
        if (!UsablePartSize(sizeOf(i))) {
            splitBroken_ = true;
            return SplitOutcome::Failed;
        }
        FrameCell& made = cells_.back();
        Extent(made.rect, columns) = sizeOf(i);
        made.shown = true;
        position += sizeOf(i);
    }
    // Only a split whose every part fits replaces the markup.
    framesetText_ = splice.head + piece.closed() + splice.tail;
    return SplitOutcome::Done;
}

void FrameLayout::undo()
{
    if (lastFrameCell() == 0)
        return;
    // Dropping every cell after the stored last index removes the parts of the last split,
    // including a failed split's hidden part.
    cells_.resize(std::size_t(undoLastFrameCell_) + 1);
    for (std::size_t i = 0; i < cells_.size() && i < undoCellRects_.size(); ++i)
        cells_[i].rect = undoCellRects_[i];
    // The frameset text names the divided cell as it was named before.
    if (undoRenamedCell_ >= 0 && undoRenamedCell_ <= lastFrameCell())
        cells_[std::size_t(undoRenamedCell_)].name = undoRenamedName_;
    framesetText_ = undoFramesetText_;
    splitBroken_ = false;
}

std::optional<QString> FrameLayout::finishedFrameset() const
{
    if (lastFrameCell() == 0)
        return std::nullopt;
    // A frame name with no matching cell gets an empty file name, which leaves its placeholder;
    // the first cell whose trimmed name matches wins.
    const QString filled = FillFrameFileNames(framesetText_, [this](const QString& frameName) {
        for (const FrameCell& c : cells_)
            if (c.name.trimmed() == frameName)
                return c.fileName;
        return QString();
    });
    return QStringLiteral("\r\n") + filled + QStringLiteral("\r\n");
}

} // namespace corvel
