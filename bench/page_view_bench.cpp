// A page of ordinary HTML lines shown in the document control, 4 KiB against
// 100 MiB: what a user waits for after each key and after the first jump to
// the end. Each case repaints the control, with pending events (timers,
// idle colouring) run first, so the cost of the control's painting, its
// colouring and what listens to it (accessibility, input methods) counts, not
// only the edit. Both must stay flat: the 100 MiB figure close to the 4 KiB.
//
//   BM_TypeAtEnd      one key typed near the end, then a repaint.
//   BM_FirstJumpToEnd Ctrl+End from the top of a page not yet coloured beyond
//                     the first screen, then a repaint.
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

constexpr int64_t kKB = 1024;
constexpr int64_t kMB = 1024 * kKB;

// Indented lines of markup, CR LF, no blank line (a paragraph that runs to
// the start of the page), about `bytes` long.
QByteArray Page(int64_t bytes)
{
    QByteArray page;
    page.reserve(bytes + 512);
    page = "<!DOCTYPE html>\r\n<html>\r\n<head><title>Page</title></head>\r\n<body>\r\n";
    for (int n = 1; page.size() < bytes - 32; ++n) {
        page += "  <section id=\"s" + QByteArray::number(n) + "\">\r\n    <h2>Section " + QByteArray::number(n)
                + "</h2>\r\n    <p class=\"lead\">Caf\xc3\xa9 cr\xc3\xa8me, 5 \xe2\x82\xac, <a href=\"p"
                + QByteArray::number(n) + ".html\">next</a> and <em>more</em>.</p>\r\n";
        if (n % 50 == 0)
            page += "    <!-- note -->\r\n    <script>var n = " + QByteArray::number(n) + ";</script>\r\n";
        page += "  </section>\r\n";
    }
    page += "</body>\r\n</html>\r\n";
    return page;
}

void Paint(ScintillaTextControl& control)
{
    QApplication::processEvents();
    benchmark::DoNotOptimize(control.grab());
}

void Key(ScintillaTextControl& control, int key, Qt::KeyboardModifiers modifiers, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&control, &press);
}

// Controls showing a page, kept per size; released before the application.
std::map<int64_t, std::unique_ptr<ScintillaTextControl>>& ShownControls()
{
    static std::map<int64_t, std::unique_ptr<ScintillaTextControl>> controls;
    return controls;
}

ScintillaTextControl& Shown(int64_t bytes)
{
    auto& control = ShownControls()[bytes];
    if (!control) {
        control = std::make_unique<ScintillaTextControl>();
        control->resize(1200, 900);
        control->show();
        control->activateWindow();
        control->setFocus();
        control->loadUtf8(Page(bytes));
        Paint(*control);
    }
    return *control;
}

void BM_TypeAtEnd(benchmark::State& state)
{
    ScintillaTextControl& control = Shown(state.range(0));
    control.setSelStart(control.length() - 20);
    // The first edits after a load make room in the document's buffers (a
    // copy of them, once): not what a key costs.
    for (int i = 0; i < 8; ++i) {
        Key(control, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        Paint(control);
    }
    for (auto _ : state) {
        Key(control, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        Paint(control);
    }
    ReportMemory(state);
}
BENCHMARK(BM_TypeAtEnd)->Arg(4 * kKB)->Arg(100 * kMB)->Unit(benchmark::kMillisecond);

void BM_FirstJumpToEnd(benchmark::State& state)
{
    ScintillaTextControl& control = Shown(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        Key(control, Qt::Key_Home, Qt::ControlModifier);
        // Nothing coloured: the first screen is coloured by this paint.
        control.SendScintilla(ScintillaTextControl::SCI_STARTSTYLING, 0UL, 0L);
        Paint(control);
        state.ResumeTiming();
        Key(control, Qt::Key_End, Qt::ControlModifier);
        Paint(control);
    }
    ReportMemory(state);
}
BENCHMARK(BM_FirstJumpToEnd)->Arg(4 * kKB)->Arg(100 * kMB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return corvel::bench::RunBenchmarks(argc, argv, {false, {}, [] { ShownControls().clear(); }});
}
