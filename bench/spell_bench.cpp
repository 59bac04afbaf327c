// The spelling check on a large page: the word scan of 0.5 and 5 MB of
// HTML (text, attributes, comments, scripts, references), which must grow
// linearly, and the whole check of 5 MB against the installed en_US
// dictionary, which the spelling dialog runs in slices between events.

#include "bench_support.h"
#include "tools/enchant_dictionary.h"
#include "tools/spell_session.h"
#include "tools/spell_words.h"

#include <benchmark/benchmark.h>

namespace {

using namespace corvel;

// Repeats the fixed block after a short header until the page holds at least bytes UTF-16 code
// units, so it overshoots by less than one block. Sizes are counted in QChars, not encoded bytes.
QString Page(qint64 bytes)
{
    const QString block =
        QStringLiteral("<p class=\"intro\" title=\"A short introduction\">The quick brown fox jumps over the lazy dog; "
                       "see <a href=\"http://example.com/page.htm\">our page</a> or write to info@example.com.</p>\r\n"
                       "<!-- a comment with words that are not checked -->\r\n"
                       "<img src=\"images/dog.gif\" alt=\"A lazy dog sleeping\" width=100>\r\n"
                       "<script>var counter = 0; function count() { counter++; }</script>\r\n"
                       "<p>Prices &amp; offers for 2024 &mdash; don't miss them, well-known brands.</p>\r\n");
    QString page = QStringLiteral("<html lang=\"en\"><body>\r\n");
    while (page.size() < bytes)
        page += block;
    return page;
}

void BM_ScanWords(benchmark::State& state)
{
    const QString page = Page(state.range(0));
    qint64 words = 0;
    for (auto _ : state) {
        // The page is built once before the loop. Each pass makes a fresh scanner so it scans from
        // the start, and resets the count so the counter shows one pass, not a running total.
        PageWordScanner scanner(page);
        words = 0;
        while (scanner.next())
            ++words;
        benchmark::DoNotOptimize(words);
    }
    state.counters["words"] = double(words);
    // Throughput counts page.size() QChars per iteration, which the benchmark library reports as
    // bytes.
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(BM_ScanWords)->Arg(512 * 1024)->Arg(5 * 1024 * 1024)->Unit(benchmark::kMillisecond);

void BM_CheckWithEnchant(benchmark::State& state)
{
    const std::unique_ptr<Dictionary> dictionary = OpenEnchantDictionary(QStringLiteral("en"));
    // Without a dictionary the benchmark is marked skipped and returns before its loop, so nothing
    // is timed.
    if (!dictionary) {
        state.SkipWithError("no en_US dictionary installed");
        return;
    }
    const QString page = Page(state.range(0));
    for (auto _ : state) {
        SpellSession session(page, *dictionary);
        // Each call is passed 1 << 20 (1 048 576). A pass continues only while a call stops at a
        // misspelling, and ignoreAll lets the next call go past that word; any other state ends
        // the pass.
        while (session.advance(1 << 20) == SpellSession::State::Misspelled)
            session.ignoreAll();
        // The final position is kept observable so the check is not optimized away.
        benchmark::DoNotOptimize(session.position());
    }
    state.SetBytesProcessed(state.iterations() * page.size());
}
BENCHMARK(BM_CheckWithEnchant)->Arg(5 * 1024 * 1024)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return corvel::bench::RunBenchmarks(argc, argv);
}
