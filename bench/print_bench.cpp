// Laying out 1 and 10 MB of HTML source for printing, on a high-resolution
// PDF printer in Arial 12: the per-character width table the print commands
// use, and for comparison the font's own measure of each word; then the
// whole job, layout and drawing, into a PDF file. Time must grow linearly
// with the size.

#include "bench_support.h"
#include "document/print_layout.h"
#include "document/ui/print_pages.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

using namespace corvel;

constexpr int64_t kMB = 1024 * 1024;

// HTML source with CR LF line breaks, `size` characters long.
QString Html(int64_t size)
{
    const QString block =
        QStringLiteral("<h2><a name=\"s\">Section</a></h2>\r\n"
                       "<p>Paragraph with <b>bold</b>, <i>italic</i> and a <a href=\"page.htm\">link</a> to the\r\n"
                       "next page. Caf\u00e9 cr\u00e8me, na\u00efve fa\u00e7ade, 5 \u20ac &amp; more.</p>\r\n"
                       "<table border=1><tr><td>1</td><td align=right>\u65e5\u672c</td></tr></table>    <br>\r\n");
    QString text;
    text.reserve(size);
    while (text.size() + block.size() <= size)
        text += block;
    return text;
}

QPrinter& Printer()
{
    static QTemporaryDir dir;
    static QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("bench.pdf"));
    return printer;
}

// Asks the font for the width of each word, kerning included.
class WordMetricsMeasure : public TextMeasure {
public:
    explicit WordMetricsMeasure(QPaintDevice* device) : metrics_(PrintFont(), device) {}
    double width(QStringView text) const override { return metrics_.horizontalAdvance(text.toString()); }

private:
    QFontMetricsF metrics_;
};

void Run(benchmark::State& state, const TextMeasure& measure, const QFontMetricsF& metrics)
{
    const QString text = Html(state.range(0) * kMB);
    const PrintGeometry geometry = PrintGeometryFor(Printer(), metrics);
    size_t pages = 0;
    for (auto _ : state) {
        const std::vector<PrintPage> laidOut = LayOutPrintPages(text, QStringLiteral("1/2/27"), measure, geometry);
        pages = laidOut.size();
        benchmark::DoNotOptimize(laidOut.data());
    }
    state.counters["pages"] = double(pages);
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}

void BM_LayOutCharacterTable(benchmark::State& state)
{
    const FontTextMeasure measure(PrintFont(), &Printer());
    Run(state, measure, measure.metrics());
}

void BM_LayOutWordMetrics(benchmark::State& state)
{
    const WordMetricsMeasure measure(&Printer());
    Run(state, measure, QFontMetricsF(PrintFont(), &Printer()));
}

void BM_PrintToPdf(benchmark::State& state)
{
    const QString text = Html(state.range(0) * kMB);
    for (auto _ : state)
        benchmark::DoNotOptimize(PrintDocumentText(Printer(), text, QDate(2027, 2, 1)));
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}

BENCHMARK(BM_LayOutCharacterTable)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LayOutWordMetrics)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintToPdf)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return corvel::bench::RunBenchmarks(argc, argv);
}
