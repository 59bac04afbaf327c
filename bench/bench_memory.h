// Memory figures the benchmarks report: the process's peak (VmHWM) and
// current (VmRSS) resident memory, in MB.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>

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

} // namespace corvel::bench
