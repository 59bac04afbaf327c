// The table builder on large tables: reading a selected table of N rows by 8
// columns into the grid and writing it back, as opening the builder on the
// selection and pressing OK do (without the window). Time must stay well under
// a second at 10 000 rows and grow linearly: 10x the rows, at most 12x the
// time. The reading and the writing are also timed apart.
//
// Two ragged inputs check that the grid's memory follows the input, not its
// row count times its widest row: a selected table of one row of N cells and
// then N empty rows (N = 10 000: 176 KB), and a Paste Spreadsheet of a first
// line of 999 Tabs and then N empty lines (N = 100 000: 196 KB). Their
// peak_MB is the process's peak, so run each alone to read it, e.g.
//   build/bench/table_bench --benchmark_filter=BM_ReadWideRowThenEmptyRows

#include "bench_support.h"
#include "builders/spreadsheet_paste.h"
#include "builders/table_grid.h"
#include "builders/table_reader.h"
#include "builders/table_writer.h"
#include "platform/services.h"

#include <benchmark/benchmark.h>

#include <QMap>

#include <algorithm>
#include <vector>

namespace {

using namespace corvel;

constexpr int kColumns = 8;

// Services that never show anything; clearing a fresh grid asks nothing.
class QuietServices : public Services {
public:
    int messageBox(const QString&, int, const QString&) override { return IdYes; }
    std::optional<QString> openFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<QString> saveFileName(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<ColorValue> chooseColor(ColorValue) override { return std::nullopt; }
    std::optional<FontChoice> chooseFont(const FontChoice&) override { return std::nullopt; }
    bool printSetup() override { return false; }
    QPrinter* printer() override { return nullptr; }
    std::unique_ptr<Progress> showProgress(const QString&, const QString&) override
    {
        struct Endless : Progress {
            bool advance(qint64, qint64) override { return true; }
        };
        return std::make_unique<Endless>();
    }
    QString readSetting(const QString&, const QString&, const QString& d) override { return d; }
    bool writeSetting(const QString&, const QString&, const QString&) override { return false; }
    qint64 startProgram(const QString&, const QString&) override { return 0; }
    bool activateWindow(const QString&) override { return false; }
    bool activateTask(qint64) override { return false; }
    bool sendKeys(const QString&, bool) override { return false; }
    bool typeText(const QString&, bool) override { return false; }
    void clearClipboard() override { clipboard.clear(); }
    void setClipboardText(const QString& text) override { clipboard = text; }
    QString clipboardText() override { return clipboard; }
    bool clipboardHasText() override { return !clipboard.isEmpty(); }
    void beep() override {}
    void setBusy(bool) override {}

    QString clipboard;
};

// The markup of a table of `rows` rows as the builder writes it, centered,
// with cells of varied length (some with markup in them), made once per size.
// Alignments are left alone: they are not read back.
const QString& TableHtmlOf(int rows)
{
    static QMap<int, QString> made;
    if (!made.contains(rows)) {
        TableGrid grid;
        grid.attributes.columns = QString::number(kColumns);
        ApplyColumnCount(grid);
        grid.setRowCount(rows + TableGrid::kClearedRows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < kColumns; ++c)
                grid.setCell(r, c,
                             c % 3 == 2 ? QStringLiteral("item %1 <B>%2</B>").arg(r).arg(c)
                                        : QStringLiteral("r%1c%2").arg(r).arg(c));
        grid.attributes.width = QStringLiteral("80");
        grid.attributes.border = QStringLiteral("1");
        grid.attributes.centered = true;
        made.insert(rows, WriteTableHtml(grid).text);
    }
    return made[rows];
}

void Report(benchmark::State& state, const QString& html)
{
    state.SetBytesProcessed(state.iterations() * html.size() * qsizetype(sizeof(QChar)));
    state.counters["rows"] = double(state.range(0));
    bench::ReportMemory(state);
}

void BM_ReadAndWriteTable(benchmark::State& state)
{
    const QString& html = TableHtmlOf(int(state.range(0)));
    QuietServices services;
    for (auto _ : state) {
        TableGrid grid;
        ReadSelectedTable(grid, services, html);
        QString written = WriteTableHtml(grid).text;
        benchmark::DoNotOptimize(written);
        if (written.size() != html.size())
            state.SkipWithError("the table did not come back the same size");
    }
    Report(state, html);
}

void BM_ReadTable(benchmark::State& state)
{
    const QString& html = TableHtmlOf(int(state.range(0)));
    QuietServices services;
    for (auto _ : state) {
        TableGrid grid;
        ReadSelectedTable(grid, services, html);
        benchmark::DoNotOptimize(grid);
    }
    Report(state, html);
}

void BM_WriteTable(benchmark::State& state)
{
    const QString& html = TableHtmlOf(int(state.range(0)));
    QuietServices services;
    TableGrid grid;
    ReadSelectedTable(grid, services, html);
    for (auto _ : state) {
        QString written = WriteTableHtml(grid).text;
        benchmark::DoNotOptimize(written);
    }
    Report(state, html);
}

// One row of `cells` empty cells, then as many rows without cells.
QString WideRowThenEmptyRows(int cells)
{
    QString html = QStringLiteral("<TABLE>\r\n<TR>");
    for (int c = 0; c < cells; ++c)
        html += QStringLiteral("<TD></TD>");
    html += QStringLiteral("</TR>\r\n");
    for (int r = 0; r < cells; ++r)
        html += QStringLiteral("<TR></TR>");
    return html + QStringLiteral("</TABLE>");
}

void BM_ReadWideRowThenEmptyRows(benchmark::State& state)
{
    const QString html = WideRowThenEmptyRows(int(state.range(0)));
    QuietServices services;
    for (auto _ : state) {
        TableGrid grid;
        ReadSelectedTable(grid, services, html);
        benchmark::DoNotOptimize(grid);
    }
    Report(state, html);
}

void BM_PasteWideLineThenEmptyLines(benchmark::State& state)
{
    QuietServices services;
    services.clipboard = QString(999, u'\t');
    for (int r = 0; r < state.range(0); ++r)
        services.clipboard += QStringLiteral("\r\n");
    for (auto _ : state) {
        TableGrid grid;
        PasteSpreadsheet(grid, services);
        benchmark::DoNotOptimize(grid);
    }
    Report(state, services.clipboard);
}

} // namespace

// Five runs of each size; besides mean and median, the fastest run, the one
// least disturbed by other work on the machine, to compare sizes by.
void Sizes(benchmark::internal::Benchmark* b, std::initializer_list<int> rows)
{
    for (int r : rows)
        b->Arg(r);
    b->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(BM_ReadAndWriteTable)->Apply([](auto* b) { Sizes(b, {1000, 10000, 100000}); });
BENCHMARK(BM_ReadTable)->Apply([](auto* b) { Sizes(b, {1000, 10000}); });
BENCHMARK(BM_WriteTable)->Apply([](auto* b) { Sizes(b, {1000, 10000}); });
BENCHMARK(BM_ReadWideRowThenEmptyRows)->Apply([](auto* b) { Sizes(b, {1000, 10000}); });
BENCHMARK(BM_PasteWideLineThenEmptyLines)->Apply([](auto* b) { Sizes(b, {10000, 100000}); });

BENCHMARK_MAIN();
