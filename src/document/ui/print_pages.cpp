/*
 * Lays out text with cached font widths and draws the resulting pages on a printer.
 * FontTextMeasure measures each character once and then adds widths up. PrintGeometryFor turns
 * twip margins into device pixels. PrintDocumentText lays out every page first, then draws each
 * run in plain or underlined type at an offset from the printable corner.
 */
#include "document/ui/print_pages.h"

#include <QDate>
#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace corvel {

namespace {

constexpr double kOriginTwips = 720;
constexpr double kRightMarginTwips = 2160;

double TwipsOn(const QPrinter& printer, double twips)
{
    // 1440 twips make an inch: at 600 dpi, 720 twips are 300 pixels.
    return twips * printer.resolution() / 1440.0;
}

} // namespace

QFont PrintFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    return font;
}

// The table has one slot per UTF-16 unit, each starting at -1, meaning not measured yet.
FontTextMeasure::FontTextMeasure(const QFont& font, QPaintDevice* device) : metrics_(font, device), bmp_(0x10000, -1.0)
{
}

double FontTextMeasure::width(QStringView text) const
{
    double total = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        // A valid surrogate pair is measured as one character and cached by its code point; a lone
        // surrogate falls through to the per-unit table.
        if (c.isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, text[i + 1]);
            auto it = beyondBmp_.find(code);
            if (it == beyondBmp_.end())
                it = beyondBmp_.insert(code, metrics_.horizontalAdvance(text.mid(i, 2).toString()));
            total += *it;
            ++i;
            continue;
        }
        double& w = bmp_[c.unicode()];
        if (w < 0)
            w = metrics_.horizontalAdvance(c);
        total += w;
    }
    return total;
}

PrintGeometry PrintGeometryFor(const QPrinter& printer, const QFontMetricsF& metrics)
{
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    PrintGeometry g;
    g.rightLimit = printable.width() - TwipsOn(printer, kRightMarginTwips);
    g.bottom = printable.height() - TwipsOn(printer, kOriginTwips);
    g.lineHeight = metrics.lineSpacing();
    return g;
}

std::vector<PrintPage> LayOutForPrinter(QPrinter& printer, QStringView text, const QDate& date)
{
    const FontTextMeasure measure(PrintFont(), &printer);
    const QString dateText = QLocale::system().toString(date, QLocale::ShortFormat);
    return LayOutPrintPages(text, dateText, measure, PrintGeometryFor(printer, measure.metrics()));
}

bool PrintDocumentText(QPrinter& printer, QStringView text, const QDate& date)
{
    const std::vector<PrintPage> pages = LayOutForPrinter(printer, text, date);

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The painter's origin is the corner of the printable area.
    const double origin = TwipsOn(printer, kOriginTwips);
    QFont plain(PrintFont(), &printer);
    QFont underlined = plain;
    underlined.setUnderline(true);
    // Adding the ascent to a run's y gives the baseline that drawText expects.
    const double ascent = QFontMetricsF(plain, &printer).ascent();
    painter.setPen(Qt::black);
    for (size_t p = 0; p < pages.size(); ++p) {
        // Every page after the first starts on a new sheet; if that fails, drawing stops there.
        if (p > 0 && !printer.newPage())
            return false;
        for (const PrintRun& run : pages[p].runs) {
            painter.setFont(run.underline ? underlined : plain);
            painter.drawText(QPointF(origin + run.x, origin + run.y + ascent), run.text);
        }
        // The printer's error state is checked once per page, after its runs are drawn.
        if (printer.printerState() == QPrinter::Error)
            return false;
    }
    return painter.end();
}

} // namespace corvel
