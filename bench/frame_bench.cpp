// The frame builder at the limit of its undo: 100 splits (each divides the
// newest cell in two, rows and columns in turn, down to 101 cells), Undo of
// the last, and the finished frameset. Timed twice: the layout alone, and the
// Layout Document window pressing Split and Undo, which also makes, places
// and colors a text box per cell. Both must stay far below what a user could
// notice (a split under a millisecond).

#include "app/ui/features.h"
#include "bench_support.h"
#include "builders/frame_layout.h"
#include "builders/ui/frame_builder_window.h"
#include "builders/ui/frame_commands.h"
#include "document/ui/document_registry.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QListWidget>

namespace {

using namespace corvel;

constexpr int kSplits = 100;

void BM_LayoutHundredSplitsAndUndo(benchmark::State& state)
{
    for (auto _ : state) {
        FrameLayout layout(960, 540);
        for (int i = 0; i < kSplits; ++i) {
            QStringList sizes = {QStringLiteral("50%"), QStringLiteral("*")};
            layout.setActiveCell(layout.lastFrameCell());
            if (layout.split(i % 2 ? FrameOrientation::Rows : FrameOrientation::Columns, sizes) != SplitOutcome::Done)
                state.SkipWithError("a split failed");
        }
        layout.undo();
        benchmark::DoNotOptimize(layout.finishedFrameset());
    }
    state.counters["cells"] = kSplits + 1;
}

void BM_WindowHundredSplitsAndUndo(benchmark::State& state)
{
    FakeServices fake;
    TestHost host(fake);
    const Features features = InstallFeatures(host);
    host.registry().newDocumentWindow(QStringLiteral("Untitled"));
    for (auto _ : state) {
        features.frames->createFrames();
        FrameBuilderWindow& window = *features.frames->builder();
        auto* orientation = window.findChild<QListWidget*>(QStringLiteral("Orientation"));
        auto* split = window.findChild<QAbstractButton*>(QStringLiteral("Confirmbutton0"));
        auto* undo = window.findChild<QAbstractButton*>(QStringLiteral("OKButton1"));
        for (int i = 0; i < kSplits; ++i) {
            window.activateCell(window.layout().lastFrameCell());
            orientation->setCurrentRow(i % 2);
            split->click();
        }
        undo->click();
        if (window.layout().lastFrameCell() != kSplits - 1)
            state.SkipWithError("the splits were not all made");
        // The cells that Undo and the next reset remove go now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["cells"] = kSplits + 1;
}

} // namespace

BENCHMARK(BM_LayoutHundredSplitsAndUndo)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowHundredSplitsAndUndo)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return corvel::bench::RunBenchmarks(argc, argv);
}
