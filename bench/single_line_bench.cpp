// A minified page on one line (1, 5 and 20 MB): loading it into the document
// control and showing the first screen, then typing at its end and moving
// through it, each followed by a repaint, as a user sees them. The *Whole
// cases load the same line without cutting it into rows (as a file of mixed
// line breaks is loaded): what every paint and key costs when Scintilla lays
// out and styles the whole line, kept to the small sizes. PasteSingleLine
// pastes such a line into a short page that is already open (as Edit > Paste
// does: the selection replaced by the clipboard's text) and shows the screen
// at its end.
//
// Each benchmark reports the process's peak memory (VmHWM) and its resident
// memory (VmRSS), in MB.

#include "bench_support.h"
#include "document/ui/scintilla_text_control.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>

#include <map>
#include <memory>

namespace {

using corvel::ScintillaTextControl;
using corvel::bench::ReportMemory;

constexpr int64_t kMB = 1024 * 1024;

// Minified markup of `bytes` bytes without a line break: tags, attributes,
// accented text, the euro sign and now and then a character beyond the BMP.
const QByteArray& OneLinePage(int64_t bytes)
{
    static std::map<int64_t, QByteArray> cache;
    QByteArray& page = cache[bytes];
    if (page.isEmpty()) {
        page.reserve(bytes + 512);
        page = "<!DOCTYPE html><html><head><title>One line</title></head><body>";
        for (int n = 1; page.size() < bytes - 16; ++n) {
            page += "<section id=\"s" + QByteArray::number(n) + "\"><h2>Section " + QByteArray::number(n)
                    + "</h2><p class=\"lead\">Caf\xc3\xa9 cr\xc3\xa8me, 5 \xe2\x82\xac, <a href=\"p"
                    + QByteArray::number(n) + ".html\">next page</a> and <em>more</em>.</p>";
            if (n % 40 == 0)
                page += "<p>Smile \xf0\x9f\x98\x80 &amp; \xe6\x97\xa5\xe6\x9c\xac</p>";
            page += "</section>";
        }
        page += "</body></html>";
    }
    return page;
}

void Load(ScintillaTextControl& control, const QByteArray& page, bool rows)
{
    control.beginLoad();
    control.allowSoftBreaks(rows);
    control.reserveLoad(page.size());
    for (qsizetype at = 0; at < page.size(); at += kMB)
        control.appendLoad(QByteArrayView(page).sliced(at, std::min<qsizetype>(kMB, page.size() - at)));
    control.endLoad();
}

void Paint(ScintillaTextControl& control)
{
    QApplication::processEvents();
    benchmark::DoNotOptimize(control.grab());
}

// From the bytes to the first screen shown.
void OpenAndShow(benchmark::State& state, bool rows)
{
    const QByteArray& page = OneLinePage(state.range(0));
    for (auto _ : state) {
        ScintillaTextControl control;
        control.resize(1200, 900);
        control.show();
        Load(control, page, rows);
        Paint(control);
    }
    ReportMemory(state);
    state.SetBytesProcessed(state.iterations() * page.size());
}
void BM_OpenSingleLine(benchmark::State& state)
{
    OpenAndShow(state, true);
}
void BM_OpenSingleLineWhole(benchmark::State& state)
{
    OpenAndShow(state, false);
}
BENCHMARK(BM_OpenSingleLine)->Arg(1 * kMB)->Arg(5 * kMB)->Arg(20 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenSingleLineWhole)->Arg(1 * kMB)->Arg(5 * kMB)->Iterations(1)->Unit(benchmark::kMillisecond);

// Controls showing a page with the caret at its end, kept per size and kind;
// released before the application object goes.
std::map<std::pair<int64_t, bool>, std::unique_ptr<ScintillaTextControl>>& ShownControls()
{
    static std::map<std::pair<int64_t, bool>, std::unique_ptr<ScintillaTextControl>> controls;
    return controls;
}

ScintillaTextControl& Shown(int64_t bytes, bool rows)
{
    auto& control = ShownControls()[{bytes, rows}];
    if (!control) {
        control = std::make_unique<ScintillaTextControl>();
        control->resize(1200, 900);
        control->show();
        Load(*control, OneLinePage(bytes), rows);
        control->setSelStart(control->length());
        Paint(*control);
    }
    return *control;
}

// One key typed at the end and the screen repainted: what the user waits for.
void TypeAtEnd(benchmark::State& state, bool rows)
{
    ScintillaTextControl& control = Shown(state.range(0), rows);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&control, &press);
        Paint(control);
    }
    ReportMemory(state);
}
void BM_TypeAtEndSingleLine(benchmark::State& state)
{
    TypeAtEnd(state, true);
}
void BM_TypeAtEndSingleLineWhole(benchmark::State& state)
{
    TypeAtEnd(state, false);
}
BENCHMARK(BM_TypeAtEndSingleLine)->Arg(1 * kMB)->Arg(5 * kMB)->Arg(20 * kMB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeAtEndSingleLineWhole)->Arg(1 * kMB)->Arg(5 * kMB)->Iterations(3)->Unit(benchmark::kMillisecond);

// Page Up from the end and a repaint: the next screenful laid out.
void BM_PageUpSingleLine(benchmark::State& state)
{
    ScintillaTextControl& control = Shown(state.range(0), true);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
        QCoreApplication::sendEvent(&control, &press);
        Paint(control);
    }
    ReportMemory(state);
}
BENCHMARK(BM_PageUpSingleLine)->Arg(20 * kMB)->Unit(benchmark::kMillisecond);

// Selecting from the caret to 1000 units on, and asking the selection's text.
void BM_SelectSingleLine(benchmark::State& state)
{
    ScintillaTextControl& control = Shown(state.range(0), true);
    const int middle = control.length() / 2;
    for (auto _ : state) {
        control.setSelStart(middle);
        control.setSelLength(1000);
        benchmark::DoNotOptimize(control.selText());
        Paint(control);
    }
    ReportMemory(state);
}
BENCHMARK(BM_SelectSingleLine)->Arg(20 * kMB)->Unit(benchmark::kMillisecond);

// The paste and the repaint that follows it; undoing it is not timed.
void BM_PasteSingleLine(benchmark::State& state)
{
    const QString line = QString::fromUtf8(OneLinePage(state.range(0)));
    QByteArray shortPage;
    for (int n = 0; n < 40; ++n)
        shortPage += "<P>A short paragraph of an ordinary page.</P>\r\n";
    ScintillaTextControl control;
    control.resize(1200, 900);
    control.show();
    control.loadUtf8(shortPage);
    Paint(control);
    for (auto _ : state) {
        control.setSelStart(control.length());
        control.setSelText(line);
        Paint(control);
        state.PauseTiming();
        control.undo();
        Paint(control);
        state.ResumeTiming();
    }
    ReportMemory(state);
    state.SetBytesProcessed(state.iterations() * line.size());
}
BENCHMARK(BM_PasteSingleLine)->Arg(1 * kMB)->Arg(5 * kMB)->Arg(20 * kMB)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return corvel::bench::RunBenchmarks(argc, argv, {false, {}, [] { ShownControls().clear(); }});
}
