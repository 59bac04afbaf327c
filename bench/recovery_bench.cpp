// Recovery copies of documents from 1 KB to 50 MB, as the editor keeps them:
//
// - TypeWithRecovery: a key press near the end of a document whose changes
//   are being kept, the whole user-interface-thread cost of a keystroke
//   (the edit, and the wait for the copy restarted). It must be the same at
//   50 MB as at 1 KB.
// - Snapshot: what the user-interface thread pays once the wait ends: the
//   copy of the document's bytes taken in slices, one per turn of the event
//   loop, into the buffer kept for the document. longest_slice_ms is the
//   longest the thread is held at once (the first copy included, whose
//   buffer pages are new; on a busy machine also a slice that lost the
//   processor; longest_slice_cpu_ms leaves that wait out), mean_slice_ms
//   the usual one, slices the number of turns a copy takes.
// - SnapshotAtOnce: the same copy taken whole into a new array, as it was
//   taken before the slices: the thread is held for all of it.
// - TypeWhileCopying: a key press near the end and one slice of a snapshot
//   that is running (a new one begins when one is complete): the cost of a
//   keystroke while copies are being taken; longest_key_ms is the worst.
// - WriteCopy: the writing thread's work for one copy (written in full,
//   synced, the index replaced): the time a copy takes to reach the disk.
//
// Copies go to a temporary state folder of the benchmark's own.

#include "app/ui/features.h"
#include "bench_support.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "recovery/recovery_store.h"
#include "recovery/ui/recovery_commands.h"
#include "recovery/ui/snapshot_copy.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <time.h>

namespace {

using namespace corvel;

constexpr int64_t kKB = 1024;
constexpr int64_t kMB = 1024 * 1024;

// The processor time this thread has used, in milliseconds (page faults
// included, time the thread waited for the processor not).
double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Lines of ordinary HTML, CR LF, about `bytes` long.
QByteArray Page(int64_t bytes)
{
    const QByteArray line = "<P>Paragraph with <B>bold</B> and a <A HREF=\"page.htm\">link</A>. Caf\xc3\xa9.</P>\r\n";
    QByteArray page;
    page.reserve(bytes + line.size());
    while (page.size() < bytes)
        page += line;
    return page;
}

struct Editor {
    FakeServices fake;
    TestHost host{fake};
    Features features = InstallFeatures(host);
};

std::unique_ptr<QTemporaryDir> stateDir;
std::map<int64_t, std::unique_ptr<Editor>> editors;

// An editor holding one changed document of `bytes` bytes.
Editor& EditorWith(int64_t bytes)
{
    auto& e = editors[bytes];
    if (!e) {
        e = std::make_unique<Editor>();
        DocumentWindow& doc = e->host.registry().newDocumentWindow(QStringLiteral("Untitled"));
        doc.textbox()->loadUtf8(Page(bytes));
        e->host.registry().setChanged(doc.number(), true);
        e->features.recovery->keepNow();
    }
    return *e;
}

void BM_TypeWithRecovery(benchmark::State& state)
{
    Editor& e = EditorWith(state.range(0));
    ScintillaTextControl& text = *e.host.registry().active().textbox();
    text.setSelStart(text.length() - 100);
    int typed = 0;
    for (auto _ : state) {
        const bool enter = ++typed % 80 == 0;
        QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_X, Qt::NoModifier,
                        enter ? QStringLiteral("\r") : QStringLiteral("x"));
        QCoreApplication::sendEvent(&text, &press);
    }
    corvel::bench::ReportMemory(state);
}
BENCHMARK(BM_TypeWithRecovery)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMicrosecond);

void BM_Snapshot(benchmark::State& state)
{
    Editor& e = EditorWith(state.range(0));
    ScintillaTextControl& text = *e.host.registry().active().textbox();
    SnapshotCopy copy(text);
    double longestMs = 0;
    double longestCpuMs = 0;
    double totalMs = 0;
    int64_t slices = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        copy.start();
        for (bool done = false; !done;) {
            const double cpu = ThreadCpuMs();
            clock.start();
            done = copy.step();
            const double ms = clock.nsecsElapsed() / 1e6;
            longestCpuMs = std::max(longestCpuMs, ThreadCpuMs() - cpu);
            longestMs = std::max(longestMs, ms);
            totalMs += ms;
            ++slices;
        }
        const QByteArray bytes = copy.take();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["longest_slice_ms"] = longestMs;
    state.counters["longest_slice_cpu_ms"] = longestCpuMs;
    state.counters["mean_slice_ms"] = totalMs / double(slices);
    state.counters["slices"] = double(slices) / double(state.iterations());
    corvel::bench::ReportMemory(state);
}
BENCHMARK(BM_Snapshot)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);

void BM_SnapshotAtOnce(benchmark::State& state)
{
    Editor& e = EditorWith(state.range(0));
    ScintillaTextControl& text = *e.host.registry().active().textbox();
    for (auto _ : state) {
        QByteArray copy = text.savedUtf8View().toByteArray();
        benchmark::DoNotOptimize(copy.data());
    }
    corvel::bench::ReportMemory(state);
}
BENCHMARK(BM_SnapshotAtOnce)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);

void BM_TypeWhileCopying(benchmark::State& state)
{
    Editor& e = EditorWith(state.range(0));
    ScintillaTextControl& text = *e.host.registry().active().textbox();
    text.setSelStart(text.length() - 100);
    SnapshotCopy copy(text);
    double longestMs = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&text, &press);
        if (!copy.running())
            copy.start();
        if (copy.step())
            benchmark::DoNotOptimize(copy.take().data());
        longestMs = std::max(longestMs, clock.nsecsElapsed() / 1e6);
    }
    state.counters["longest_key_ms"] = longestMs;
    corvel::bench::ReportMemory(state);
}
BENCHMARK(BM_TypeWhileCopying)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMicrosecond);

void BM_WriteCopy(benchmark::State& state)
{
    const QByteArray page = Page(state.range(0));
    RecoveryStore store(stateDir->path() + QStringLiteral("/write-%1").arg(state.range(0)));
    RecoveryInfo info;
    info.caption = QStringLiteral("Untitled");
    info.time = QDateTime::currentDateTimeUtc();
    for (auto _ : state) {
        store.keep(1, info, page);
        store.flush();
    }
    store.finish();
    state.SetBytesProcessed(state.iterations() * page.size());
    corvel::bench::ReportMemory(state);
}
BENCHMARK(BM_WriteCopy)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return corvel::bench::RunBenchmarks(argc, argv,
                                        {true,
                                         [] {
                                             stateDir = std::make_unique<QTemporaryDir>();
                                             qputenv("XDG_STATE_HOME", stateDir->path().toLocal8Bit());
                                         },
                                         [] {
                                             editors.clear();
                                             stateDir.reset();
                                         }});
}
