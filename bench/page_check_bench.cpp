// What Check Page costs as the page grows: the check of a 100 KB and a 5 MB
// page in memory (Tidy's parse and our filter), the page a typical
// hand-written HTML5 one with a few broken spots every few hundred lines, so
// findings are collected too. The command's target is under a second at 5 MB.

#include "tools/page_check.h"

#include <benchmark/benchmark.h>

#include <QByteArray>

#include <algorithm>

namespace {

// An HTML5 page of about `bytes` bytes: sections of paragraphs, lists,
// images and links, one in fifty sections with a missing alt and a misnested
// end tag.
QByteArray Page(int64_t bytes)
{
    QByteArray page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>Bench</title>\n</head>\n<body>\n<main>\n";
    for (int i = 0; page.size() < bytes; ++i) {
        page += "<section id=\"s" + QByteArray::number(i) + "\">\n<h2>Section " + QByteArray::number(i)
                + "</h2>\n"
                  "<p>Some text with <b>bold</b>, <a href=\"page.htm#x\" referrerpolicy=\"no-referrer\">a "
                  "link</a> and caf\xc3\xa9 <data value=\"1\">one</data>.</p>\n"
                  "<ul>\n<li>First item</li>\n<li>Second <em>item</em></li>\n</ul>\n"
                  "<img src=\"pic.png\" alt=\"A picture\" loading=\"lazy\" decoding=\"async\">\n";
        if (i % 50 == 49)
            page += "<p><b><i>broken</b></i> <img src=\"x.png\"></p>\n";
        page += "</section>\n";
    }
    page += "</main>\n</body>\n</html>\n";
    return page;
}

void BM_CheckPage(benchmark::State& state)
{
    const QByteArray page = Page(state.range(0));
    size_t findings = 0;
    for (auto _ : state)
        findings = corvel::CheckPage(page).size();
    state.counters["findings"] = double(findings);
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size());
}

// Five runs of each size; the fastest, the one least disturbed by other work
// on the machine, besides mean and median.
BENCHMARK(BM_CheckPage)
    ->Arg(100 * 1024)
    ->Arg(5 * 1024 * 1024)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

} // namespace

BENCHMARK_MAIN();
