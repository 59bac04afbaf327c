// Printing a document's raw text on a printer (or a preview of one): the
// printing font, its widths, the page geometry of the printer and the
// drawing of the pages print_layout.h lays out. Print and Print Preview both
// go through PrintDocumentText, so the preview shows exactly what prints.
#pragma once

#include "document/print_layout.h"

#include <QFont>
#include <QFontMetricsF>

#include <QHash>

#include <vector>

class QDate;
class QPaintDevice;
class QPrinter;

namespace corvel {

// "Arial" at 12 points (the font system substitutes when it is missing).
QFont PrintFont();

// Widths in a font on a device, one character at a time from a table filled
// as characters first appear: a word costs a few additions, so laying out a
// large document stays fast. (Kerning between letters is left out; it moves
// a line break by a fraction of a letter at most.)
class FontTextMeasure : public TextMeasure {
public:
    FontTextMeasure(const QFont& font, QPaintDevice* device);
    double width(QStringView text) const override;
    const QFontMetricsF& metrics() const { return metrics_; }

private:
    QFontMetricsF metrics_;
    mutable std::vector<double> bmp_; // by UTF-16 unit; negative: not measured yet
    mutable QHash<char32_t, double> beyondBmp_;
};

// The page of `device` in its own pixels: the origin 720 twips inside the
// printable area, the right limit 2160 twips short of its width, the bottom
// of the printable area, and the font's line spacing.
PrintGeometry PrintGeometryFor(const QPrinter& printer, const QFontMetricsF& metrics);

// The pages `text` prints on `printer` under a header dated `date` (the
// system's short date format).
std::vector<PrintPage> LayOutForPrinter(QPrinter& printer, QStringView text, const QDate& date);

// Lays out and draws `text` on `printer`, the job ended when all is drawn.
// False when the printer cannot start or fails on the way; printing then
// stops there.
bool PrintDocumentText(QPrinter& printer, QStringView text, const QDate& date);

} // namespace corvel
