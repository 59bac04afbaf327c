// What the markup commands cost as their input grows: BuildList on 10 000 and
// 100 000 lines, Remove Tags on 1 MB and 10 MB selections (998 tags spread
// through the text, and 998 tags all near its end), Modified CAPS on 100 KB
// and 1 MB. Each is measured twice: the rule alone (text in, text out), and
// the whole command on a document control holding the text, with the
// selection read and the result written back. Ten times the input should
// cost about ten times the time.

#include "bench_support.h"
#include "document/ui/scintilla_text_control.h"
#include "markup/list_builder.h"
#include "markup/modified_caps.h"
#include "markup/tag_remover.h"
#include "platform/ui/qt_services.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <malloc.h>

#include <map>
#include <memory>
#include <utility>

namespace {

using corvel::ScintillaTextControl;

constexpr int64_t kKB = 1024;
constexpr int64_t kMB = 1024 * 1024;

// Lines of hand-written-looking text, CR LF, every tenth one empty.
QString Lines(int64_t count)
{
    QString s;
    s.reserve(count * 40);
    for (int64_t i = 0; i < count; ++i)
        s += i % 10 == 9 ? QStringLiteral("\r\n") : QStringLiteral("Item %1 of the list, caf\u00e9\r\n").arg(i);
    return s;
}

// About `bytes` characters of words and line breaks without any "<".
QString Prose(int64_t chars)
{
    const QString piece = QStringLiteral("Plain words of a page, na\u00efve fa\u00e7ade & more; ");
    QString s;
    s.reserve(chars + piece.size());
    for (int64_t n = 1; s.size() < chars; ++n)
        s += n % 4 == 0 ? QStringLiteral("end of line\r\n") : piece;
    s.truncate(chars);
    return s;
}

// `chars` characters holding 998 tags: spread evenly through the text, or
// all within its last 16 KB.
QString Tagged(int64_t chars, bool nearEnd)
{
    constexpr int kTags = 998;
    const QString tag = QStringLiteral("<B CLASS=x>");
    QString prose = Prose(chars - kTags * tag.size());
    const int64_t zoneStart = nearEnd ? prose.size() - 16 * kKB : 0;
    const int64_t step = (prose.size() - zoneStart) / kTags;
    QString s;
    s.reserve(chars);
    int64_t pos = 0;
    for (int i = 0; i < kTags; ++i) {
        const int64_t next = zoneStart + i * step;
        s.append(QStringView(prose).mid(pos, next - pos)).append(tag);
        pos = next;
    }
    s.append(QStringView(prose).mid(pos));
    return s;
}

const QString& Cached(const std::string& key, const std::function<QString()>& make)
{
    static std::map<std::string, QString> cache;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, make()).first;
    return it->second;
}

const QString& ListInput(int64_t lines)
{
    return Cached("lines" + std::to_string(lines), [&] { return Lines(lines); });
}
const QString& TagInput(int64_t chars, bool nearEnd)
{
    return Cached("tags" + std::to_string(chars) + (nearEnd ? "end" : "spread"),
                  [&] { return Tagged(chars, nearEnd); });
}
const QString& CapsInput(int64_t chars)
{
    return Cached("caps" + std::to_string(chars), [&] { return Prose(chars); });
}

// One document control, reloaded before each measured command; released
// before the application object goes.
std::unique_ptr<ScintillaTextControl>& ControlSlot()
{
    static std::unique_ptr<ScintillaTextControl> control;
    return control;
}

ScintillaTextControl& Control()
{
    if (!ControlSlot())
        ControlSlot() = std::make_unique<ScintillaTextControl>();
    return *ControlSlot();
}

// Runs `command` on a document that holds `text`, all of it selected; the
// reload is not measured.
template <typename Command>
void InDocument(benchmark::State& state, const QString& text, Command command)
{
    ScintillaTextControl& doc = Control();
    for (auto _ : state) {
        state.PauseTiming();
        doc.setText(text);
        doc.setSelStart(0);
        doc.setSelLength(doc.length());
        state.ResumeTiming();
        command(doc);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
    corvel::bench::ReportMemory(state);
}

// --- BuildList ------------------------------------------------------------

void BM_ListText(benchmark::State& state)
{
    const QString& lines = ListInput(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(corvel::ListText(lines, u"OL TYPE=1", u"OL"));
    state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ListText)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BuildListInDocument(benchmark::State& state)
{
    InDocument(state, ListInput(state.range(0)),
               [](ScintillaTextControl& doc) { corvel::BuildList(doc, u"OL TYPE=1", u"OL"); });
}
BENCHMARK(BM_BuildListInDocument)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// --- Remove Tags ------------------------------------------------------------

void BM_StripTags(benchmark::State& state)
{
    const QString& text = TagInput(state.range(0), state.range(1) != 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(corvel::StripTags(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK(BM_StripTags)
    ->ArgNames({"chars", "nearEnd"})
    ->Args({kMB, 0})
    ->Args({10 * kMB, 0})
    ->Args({kMB, 1})
    ->Args({10 * kMB, 1})
    ->Unit(benchmark::kMillisecond);

void BM_RemoveTagsInDocument(benchmark::State& state)
{
    // 998 tags stay within the limit, so no message box is shown.
    corvel::QtServices services;
    InDocument(state, TagInput(state.range(0), state.range(1) != 0),
               [&](ScintillaTextControl& doc) { corvel::RemoveTags(services, &doc); });
}
BENCHMARK(BM_RemoveTagsInDocument)
    ->ArgNames({"chars", "nearEnd"})
    ->Args({kMB, 0})
    ->Args({10 * kMB, 0})
    ->Args({kMB, 1})
    ->Args({10 * kMB, 1})
    ->Unit(benchmark::kMillisecond);

// --- Modified CAPS ------------------------------------------------------------

void BM_ModifiedCapsText(benchmark::State& state)
{
    const QString& text = CapsInput(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(corvel::ModifiedCapsText(text, 1));
    state.SetBytesProcessed(int64_t(state.iterations()) * text.size() * 2);
}
BENCHMARK(BM_ModifiedCapsText)->Arg(100 * kKB)->Arg(kMB)->Unit(benchmark::kMillisecond);

void BM_ModifiedCapsInDocument(benchmark::State& state)
{
    InDocument(state, CapsInput(state.range(0)),
               [](ScintillaTextControl& doc) { doc.setSelText(corvel::ModifiedCapsText(doc.selText(), 1)); });
}
BENCHMARK(BM_ModifiedCapsInDocument)->Arg(100 * kKB)->Arg(kMB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return corvel::bench::RunBenchmarks(argc, argv, {true, {}, [] { ControlSlot().reset(); }});
}
