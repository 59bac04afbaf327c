// What the benchmark programs share: the memory figures they report (the
// process's peak (VmHWM) and current (VmRSS) resident memory, in MB) and
// their main(), which runs them under an offscreen QApplication.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>

#include <functional>

#include <malloc.h>

namespace corvel::bench {

// A value from /proc/self/status, in MB ("VmHWM", "VmRSS").
inline double ProcStatusMB(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray prefix = QByteArray(key) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

inline void ReportMemory(benchmark::State& state)
{
    state.counters["peak_MB"] = ProcStatusMB("VmHWM");
    state.counters["rss_MB"] = ProcStatusMB("VmRSS");
}

struct RunOptions {
    // Every large buffer comes fresh from the system, as on a document's
    // first load; left adaptive, the allocator would let small inputs reuse
    // memory it already holds, and sizes could not be compared.
    bool freshMemory = false;
    // Runs once the application exists, before the benchmarks (warm-ups).
    std::function<void()> setUp;
    // Drops what the benchmarks kept, before the application goes.
    std::function<void()> cleanUp;
};

inline int RunBenchmarks(int argc, char** argv, const RunOptions& options = {})
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (options.freshMemory)
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QApplication app(argc, argv);
    if (options.setUp)
        options.setUp();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (options.cleanUp)
        options.cleanUp();
    benchmark::Shutdown();
    return 0;
}

} // namespace corvel::bench
