/*
 * Sets how large a file may be before opening it needs the user's consent, and words that
 * question.
 */
#include "document/large_file.h"

#include <algorithm>

namespace corvel {

namespace {

constexpr qint64 kGiB = qint64(1) << 30;

} // namespace

qint64 LargeFileLimit(qint64 physicalMemory)
{
    // With 2 GiB of memory the limit is 512 MiB; unknown memory gives 1 GiB.
    return physicalMemory > 0 ? std::min(kGiB, physicalMemory / 4) : kGiB;
}

QString SizeText(qint64 bytes)
{
    const char* units[] = {"bytes", "KB", "MB", "GB", "TB"};
    double value = double(bytes);
    int unit = 0;
    while (value >= 1024 && unit < 4) {
        value /= 1024;
        ++unit;
    }
    if (unit == 0)
        return QStringLiteral("%1 bytes").arg(bytes);
    return QStringLiteral("%1 %2").arg(QString::number(value, 'f', value < 100 ? 1 : 0), QLatin1String(units[unit]));
}

QString LargeFileQuestion(const QString& shownPath, qint64 bytes)
{
    // The memory is estimated at twice the size plus an eighth: a 1 GB file gives "2.1 GB".
    return QStringLiteral("%1 is %2.\r\nOpening it will take about %3 of memory and may take a while; "
                          "you can stop it while it loads.\r\nOpen it anyway?")
        .arg(shownPath, SizeText(bytes), SizeText(bytes * 2 + bytes / 8));
}

} // namespace corvel
