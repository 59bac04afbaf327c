// Opening and saving HTML files of 1 to 100 MB through the real load and save
// paths: reading and decoding the file, loading it into the document control,
// encoding the text and writing it atomically. The *Mixed benchmarks do the
// same for a file whose line breaks mix LF and CR LF (kept as read). Time must grow linearly with
// the size. Peak memory (VmHWM) is per process: run one size at a time
// (--benchmark_filter=/100) to read the peak of that size.
//
// OpenHugeWithProgress opens 1 GB once (a file of short lines, and one of
// NUL bytes without a line break) as File > Open does, with the real progress
// dialog: first_report_ms is when the load first reports progress (the
// dialog shows half a second in, once a report has come), longest_gap_ms the
// longest the window went without a report (and so without painting or a
// chance to press Cancel), after_last_report_ms the time from the last
// report to the document being ready (the load's end, when the dialog is
// no longer updated). Run each alone to read its peak memory:
// --benchmark_filter='OpenHugeWithProgress/0'.

#include "bench_support.h"
#include "document/ui/document_io.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/ui/qt_services.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace corvel;

constexpr int64_t kMB = 1024 * 1024;

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// An HTML file of `size` bytes with LF line breaks (or, `mixed`, one line in
// four ending in CR LF) and some non-ASCII text, written once per size.
QString HtmlFile(int64_t size, bool mixed = false)
{
    const QString path = Folder().filePath(QStringLiteral("page-%1%2.htm").arg(size).arg(mixed ? "-mixed" : ""));
    if (QFile::exists(path))
        return path;
    const QByteArray block =
        QByteArray("<h2><a name=\"s\">Section</a></h2>\n"
                   "<p>Paragraph with <b>bold</b>, <i>italic</i> and a <a href=\"page.htm\">link</a> to the\n"
                   "next page. Caf\xC3\xA9 cr\xC3\xA8me, na\xC3\xAFve fa\xC3\xA7"
                   "ade, 5 \xE2\x82\xAC &amp; more \xF0\x9F\x98\x80.</p>\n"
                   "<table border=1><tr><td>1</td><td align=right>\xE6\x97\xA5\xE6\x9C\xAC</td></tr></table>")
        + (mixed ? "\r\n" : "\n");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QByteArray chunk;
    while (chunk.size() < 64 * 1024)
        chunk += block;
    int64_t written = 0;
    while (written + chunk.size() <= size) {
        file.write(chunk);
        written += chunk.size();
    }
    file.write(QByteArray(size - written, '\n'));
    return path;
}

void Report(benchmark::State& state, int64_t size)
{
    state.SetBytesProcessed(state.iterations() * size);
    bench::ReportMemory(state);
}

void Open(benchmark::State& state, bool mixed)
{
    const int64_t size = state.range(0) * kMB;
    const QString path = HtmlFile(size, mixed);
    for (auto _ : state) {
        auto text = std::make_unique<ScintillaTextControl>();
        const ReadResult r = LoadDocument(path, *text);
        if (!r.ok || r.format.mixedLineBreaks != mixed)
            state.SkipWithError("read failed or line breaks not told right");
        benchmark::DoNotOptimize(text->length());
        state.PauseTiming();
        text.reset();
        state.ResumeTiming();
    }
    Report(state, size);
}

void Save(benchmark::State& state, bool mixed)
{
    const int64_t size = state.range(0) * kMB;
    const QString path = HtmlFile(size, mixed);
    ScintillaTextControl text;
    const ReadResult r = LoadDocument(path, text);
    const QString target = Folder().filePath(QStringLiteral("saved.htm"));
    for (auto _ : state) {
        if (!SaveDocumentText(target, text, r.format).ok())
            state.SkipWithError("write failed");
    }
    Report(state, size);
}

void BM_Open(benchmark::State& state)
{
    Open(state, false);
}
void BM_Save(benchmark::State& state)
{
    Save(state, false);
}
void BM_OpenMixed(benchmark::State& state)
{
    Open(state, true);
}
void BM_SaveMixed(benchmark::State& state)
{
    Save(state, true);
}
BENCHMARK(BM_Open)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Save)->Arg(1)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenMixed)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveMixed)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(3);

constexpr int64_t kGB = 1024 * kMB;

// 0: 1 GB of short lines; 1: 1 GB of NUL bytes without a line break (sparse).
QString HugeFile(int64_t kind)
{
    if (kind == 0)
        return HtmlFile(kGB);
    const QString path = Folder().filePath(QStringLiteral("nul-1g.bin"));
    QFile file(path);
    if (!file.exists() && file.open(QIODevice::WriteOnly))
        file.resize(kGB);
    return path;
}

void BM_OpenHugeWithProgress(benchmark::State& state)
{
    const QString path = HugeFile(state.range(0));
    QtServices services(Folder().filePath(QStringLiteral("settings.ini")));
    double firstMs = 0;
    double longestGapMs = 0;
    double afterLastMs = 0;
    for (auto _ : state) {
        auto text = std::make_unique<ScintillaTextControl>();
        QElapsedTimer clock;
        clock.start();
        qint64 lastNs = -1;
        const std::unique_ptr<Progress> progress =
            services.showProgress(QStringLiteral("Opening ") + path, QStringLiteral("Opening"));
        const ReadResult r = LoadDocument(path, *text, [&](qint64 done, qint64 total) {
            const qint64 now = clock.nsecsElapsed();
            if (lastNs < 0)
                firstMs = now / 1e6;
            else
                longestGapMs = std::max(longestGapMs, (now - lastNs) / 1e6);
            lastNs = now;
            return progress->advance(done, total);
        });
        if (!r.ok)
            state.SkipWithError("read failed");
        afterLastMs = (clock.nsecsElapsed() - lastNs) / 1e6;
        benchmark::DoNotOptimize(text->length());
        state.PauseTiming();
        text.reset();
        state.ResumeTiming();
    }
    state.counters["first_report_ms"] = firstMs;
    state.counters["longest_gap_ms"] = longestGapMs;
    state.counters["after_last_report_ms"] = afterLastMs;
    Report(state, kGB);
}
BENCHMARK(BM_OpenHugeWithProgress)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The first control pays for font set-up; keep that out of the figures.
    return corvel::bench::RunBenchmarks(argc, argv, {false, [] { delete new ScintillaTextControl; }, {}});
}
