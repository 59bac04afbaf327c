#include "document/print_layout.h"

#include <algorithm>

namespace corvel {

namespace {

bool IsLineBreak(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Places text line by line and page by page. Pieces of the document that
// follow each other on one line are kept as one run, by their indexes, and
// copied out once when the line ends, so the whole layout copies the text
// once.
class PageBuilder {
public:
    PageBuilder(QStringView text, const PrintGeometry& geometry) : text_(text), geometry_(geometry)
    {
        pages_.emplace_back();
    }

    double x() const { return x_; }

    // A piece of text that is not the document's (the header).
    void placeOwn(const QString& piece, double width, bool underline)
    {
        flush();
        makeRoom();
        pages_.back().runs.push_back({piece, x_, y_, underline});
        x_ += width;
    }

    // The document's text [from, to), holding no line break, on this line.
    void place(qsizetype from, qsizetype to, double width)
    {
        if (from == to)
            return;
        if (runFrom_ < 0 || runTo_ != from) {
            flush();
            makeRoom();
            runFrom_ = from;
            runX_ = x_;
        }
        runTo_ = to;
        x_ += width;
    }

    void endLine()
    {
        flush();
        x_ = 0;
        y_ += geometry_.lineHeight;
    }

    std::vector<PrintPage> take()
    {
        flush();
        return std::move(pages_);
    }

private:
    // A line that would end below the bottom goes to the top of a new page;
    // the first line of a page always stays, however tall it is.
    void makeRoom()
    {
        if (y_ > 0 && y_ + geometry_.lineHeight > geometry_.bottom) {
            pages_.emplace_back();
            y_ = 0;
        }
    }

    void flush()
    {
        if (runFrom_ >= 0)
            pages_.back().runs.push_back({text_.mid(runFrom_, runTo_ - runFrom_).toString(), runX_, y_, false});
        runFrom_ = -1;
    }

    QStringView text_;
    const PrintGeometry& geometry_;
    std::vector<PrintPage> pages_;
    double x_ = 0;
    double y_ = 0;
    qsizetype runFrom_ = -1; // the open run: [runFrom_, runTo_) at runX_ on this line
    qsizetype runTo_ = -1;
    double runX_ = 0;
};

// Where the line that begins at `from` ends (the end of `to` when it holds no break).
qsizetype LineEnd(QStringView text, qsizetype from, qsizetype to)
{
    qsizetype i = from;
    while (i < to && !IsLineBreak(text[i]))
        ++i;
    return i;
}

// Past the line break at `at` (CR LF counts as one break).
qsizetype PastBreak(QStringView text, qsizetype at, qsizetype to)
{
    if (text[at] == u'\r' && at + 1 < to && text[at + 1] == u'\n')
        return at + 2;
    return at + 1;
}

} // namespace

std::vector<PrintPage> LayOutPrintPages(QStringView text, const QString& date, const TextMeasure& measure,
                                        const PrintGeometry& geometry)
{
    PageBuilder pages(text, geometry);

    pages.placeOwn(kPrintHeaderCaption, measure.width(kPrintHeaderCaption), true);
    const QString dated = QStringLiteral("     ") + date;
    pages.placeOwn(dated, measure.width(dated), false);
    pages.endLine();
    pages.endLine();
    pages.endLine();

    // The lines of the word being placed, with their widths.
    struct Line {
        qsizetype from, to;
        double width;
    };
    std::vector<Line> lines;

    const qsizetype n = text.size();
    qsizetype start = 0;
    while (start < n) {
        const qsizetype space = text.indexOf(u' ', start);
        const qsizetype end = space < 0 ? n : space + 1;

        lines.clear();
        double widest = 0;
        for (qsizetype from = start;;) {
            const qsizetype to = LineEnd(text, from, end);
            const double width = from == to ? 0.0 : measure.width(text.mid(from, to - from));
            lines.push_back({from, to, width});
            widest = std::max(widest, width);
            if (to == end)
                break;
            from = PastBreak(text, to, end);
            if (from == end) {
                lines.push_back({end, end, 0.0}); // the word ends with its break
                break;
            }
        }

        if (pages.x() + widest > geometry.rightLimit)
            pages.endLine();
        for (size_t k = 0; k < lines.size(); ++k) {
            if (k > 0)
                pages.endLine();
            pages.place(lines[k].from, lines[k].to, lines[k].width);
        }
        start = end;
    }
    return pages.take();
}

} // namespace corvel
