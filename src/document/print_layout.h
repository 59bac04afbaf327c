// Laying out a document's raw text on printed pages: a header line on the
// first page, then the text broken into words at spaces and placed word by
// word, a new line before a word that would run past the right limit and a
// new page when the next line would fall below the bottom of the page.
//
// The layout knows nothing of fonts or devices: widths come from a
// TextMeasure and the page from a PrintGeometry, both in the same units
// (device pixels when printing), so the same pages are drawn on a printer
// and in the preview, and tests can use a simple measure.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace corvel {

// The width of a piece of text in the printing font. The layout never asks
// about text that holds a line break.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double width(QStringView text) const = 0;
};

// Every position is measured from the origin, the top-left corner of the
// text on the page (inside the printable area).
struct PrintGeometry {
    double rightLimit = 0; // a word that would end past this x starts a new line
    double bottom = 0;     // a line whose bottom would be below this y goes to the next page
    double lineHeight = 0;
};

// One piece of text drawn at (x, y), y being the top of its line.
struct PrintRun {
    QString text;
    double x = 0;
    double y = 0;
    bool underline = false;
    bool operator==(const PrintRun& o) const
    {
        return text == o.text && x == o.x && y == o.y && underline == o.underline;
    }
};

struct PrintPage {
    std::vector<PrintRun> runs;
};

// The caption that starts the first page, underlined.
inline const QString kPrintHeaderCaption = QStringLiteral("WWW Home Page");

// Lays out `text` (line breaks CR LF; a lone CR or LF also ends a line)
// under the header "WWW Home Page" + five spaces + `date`. Words end at (and
// include) a space, so each space of a run of spaces is a word of its own; a
// word holding line breaks is measured by its widest line and its breaks
// start new lines. Words that follow each other on a line make one run.
// Always gives at least one page. Time and memory grow linearly with the text.
std::vector<PrintPage> LayOutPrintPages(QStringView text, const QString& date, const TextMeasure& measure,
                                        const PrintGeometry& geometry);

} // namespace corvel
