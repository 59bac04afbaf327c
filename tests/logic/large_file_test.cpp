/*
 * Checks the large-file helpers: LargeFileLimit caps a file at a quarter of memory but never above
 * 1 GiB, SizeText writes byte counts for people, and LargeFileQuestion builds the prompt naming
 * the path, its size and the memory opening it takes. kMiB and kGiB are 2^20 and 2^30 bytes.
 */
#include "document/large_file.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

constexpr qint64 kMiB = qint64(1) << 20;
constexpr qint64 kGiB = qint64(1) << 30;

struct LimitRow {
    const char* name;
    qint64 memory;
    qint64 limit;
};

TEST(LargeFile, LimitIsAQuarterOfMemoryAtMostOneGiB)
{
    // A reported memory of 2 GiB gives 512 MiB; 4 GiB gives exactly 1 GiB; a memory of 0, unknown,
    // falls back to 1 GiB.
    const LimitRow rows[] = {
        {"smallMachine_quarterOfMemory", 2 * kGiB, 512 * kMiB},
        {"bigMachine_oneGiB", 24 * kGiB, kGiB},
        {"exactlyFourGiB_oneGiB", 4 * kGiB, kGiB},
        {"memoryUnknown_oneGiB", 0, kGiB},
    };
    for (const LimitRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(LargeFileLimit(row.memory), row.limit);
    }
}

struct SizeRow {
    qint64 bytes;
    const char* text;
};

TEST(LargeFile, SizesReadAsPeopleReadThem)
{
    // Below 1024 the count is written in bytes; from there it uses the next unit with one decimal,
    // except 300 GB, which has none.
    const SizeRow rows[] = {
        {0, "0 bytes"},         {1023, "1023 bytes"},        {1024, "1.0 KB"},
        {20 * kMiB, "20.0 MB"}, {kGiB + kGiB / 2, "1.5 GB"}, {300 * kGiB, "300 GB"},
    };
    for (const SizeRow& row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(SizeText(row.bytes), QString::fromLatin1(row.text));
    }
}

TEST(LargeFile, QuestionNamesTheFileItsSizeAndTheMemoryItTakes)
{
    EXPECT_EQ(LargeFileQuestion(QStringLiteral("/data/dump.htm"), kGiB),
              QStringLiteral("/data/dump.htm is 1.0 GB.\r\nOpening it will take about 2.1 GB of memory and may take a "
                             "while; you can stop it while it loads.\r\nOpen it anyway?"));
}

} // namespace
} // namespace corvel
