// What a search costs in a large document, against one QString::indexOf pass
// over the same text (the goal: Find Next within 3x of it, and 10x the text
// costing at most 12x the time).
//
//   BM_IndexOfPass     the yardstick: QString::indexOf over the document's
//                      text, already a QString, from index 1.
//   BM_FindNext        the Search window's Find Next with the caret at 0 on the
//                      document control: reads the control's UTF-8 bytes in
//                      place and selects the occurrence near the end.
//   BM_ReplaceAtStart  the Text Replace window's Replace with the selection at
//                      the start of the text: the edit, then the search for the
//                      occurrence near the end.
//   BM_ReplaceNearEnd  the same with the selection just before the occurrence.
//   BM_FindRepetitive  the worst input for a search that re-reads text: lines
//                      of "a" and a search text of many "a" and one "b"; the
//                      search over the bytes stays linear (BM_IndexOfRepetitive
//                      is the yardstick on the same text).
//
// Sizes: 5 MB and 50 MB of UTF-8. Arguments: size, then 1 to ignore case.
// Each benchmark reports the growth of the process's peak memory while it
// ran (peak_growth_MB): no search copies the document.

#include "bench_support.h"
#include "document/ui/scintilla_text_control.h"
#include "markup/text_search.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <map>
#include <memory>

namespace {

using namespace corvel;

constexpr qint64 kMB = 1024 * 1024;

const QString kNeedle = QStringLiteral("Corvel needle");
const QString kNeedleOtherCase = QStringLiteral("cORVEL NEEDLE");

// A page of about `bytes` UTF-8 bytes in CR LF lines: numbered paragraphs with
// tags, accented letters, the euro sign, Japanese, now and then an emoji; the
// needle stands once, about 200 bytes before the end.
QString MakePage(qint64 bytes)
{
    QString page = QStringLiteral("<HTML>\r\n<HEAD><TITLE>Search benchmark</TITLE></HEAD>\r\n<BODY>\r\n");
    qint64 size = page.size();
    for (int n = 1; size < bytes - 400; ++n) {
        QString para = QStringLiteral("<P ALIGN=LEFT>Paragraph %1: <B>cr\u00e8me br\u00fbl\u00e9e</B> for 4 \u20ac, "
                                      "<I>\u6771\u4eac</I> and a <A HREF=\"p%1.htm\">link</A>.</P>\r\n")
                           .arg(n);
        if (n % 64 == 0)
            para += QStringLiteral("<!-- note %1 \U0001F4DD -->\r\n").arg(n);
        size += para.toUtf8().size();
        page += para;
    }
    page += QStringLiteral("<P>The last words: ") + kNeedle + QStringLiteral(".</P>\r\n");
    page += QStringLiteral("<P>") + QString(160, u'.') + QStringLiteral("</P>\r\n</BODY>\r\n</HTML>\r\n");
    return page;
}

struct Loaded {
    QString text;
    std::unique_ptr<ScintillaTextControl> control;
};

// One document per size, its text as a QString (for the yardstick) and in a
// control (for the searches). Released before the application object goes.
std::map<qint64, Loaded>& Documents()
{
    static std::map<qint64, Loaded> documents;
    return documents;
}

Loaded& Document(qint64 bytes)
{
    Loaded& d = Documents()[bytes];
    if (!d.control) {
        d.text = MakePage(bytes);
        d.control = std::make_unique<ScintillaTextControl>();
        d.control->setText(d.text);
    }
    return d;
}

Qt::CaseSensitivity Case(const benchmark::State& state)
{
    return state.range(1) ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

const QString& Needle(const benchmark::State& state)
{
    return state.range(1) ? kNeedleOtherCase : kNeedle;
}

SearchDocument Searchable(ScintillaTextControl& control)
{
    return {control, [&control] { return control.utf8View(); }};
}

void Finish(benchmark::State& state, const Loaded& d, double peakBefore)
{
    state.counters["peak_growth_MB"] = bench::ProcStatusMB("VmHWM") - peakBefore;
    state.SetBytesProcessed(state.iterations() * d.control->utf8View().size());
}

void BM_IndexOfPass(benchmark::State& state)
{
    const Loaded& d = Document(state.range(0));
    const double peak = bench::ProcStatusMB("VmHWM");
    for (auto _ : state) {
        const qsizetype at = d.text.indexOf(Needle(state), 1, Case(state));
        if (at < 0)
            state.SkipWithError("needle not found");
        benchmark::DoNotOptimize(at);
    }
    Finish(state, d, peak);
}

void BM_FindNext(benchmark::State& state)
{
    Loaded& d = Document(state.range(0));
    ScintillaTextControl& control = *d.control;
    const double peak = bench::ProcStatusMB("VmHWM");
    for (auto _ : state) {
        control.setSelStart(0);
        if (SearchWindowFindNext(Searchable(control), Needle(state), Case(state)) != SearchOutcome::Found)
            state.SkipWithError("needle not found");
    }
    Finish(state, d, peak);
}

// Replaces the selection [start, start + 4) by the same four characters (so
// the document stays as it was) and finds the needle.
void Replace(benchmark::State& state, int start)
{
    Loaded& d = Document(state.range(0));
    ScintillaTextControl& control = *d.control;
    control.setSelStart(start);
    control.setSelLength(4);
    const SearchTexts texts{Needle(state), control.selText()};
    const double peak = bench::ProcStatusMB("VmHWM");
    for (auto _ : state) {
        control.setSelStart(start);
        control.setSelLength(4);
        const FindInDocumentResult r = FindInDocument(Searchable(control), FindMode::Replace, texts, Case(state));
        if (!r.replaced || r.search != SearchOutcome::Found)
            state.SkipWithError("no replacement or needle not found");
    }
    Finish(state, d, peak);
    while (control.canUndo())
        control.undo();
}

void BM_ReplaceAtStart(benchmark::State& state)
{
    Replace(state, 0);
}

void BM_ReplaceNearEnd(benchmark::State& state)
{
    const Loaded& d = Document(state.range(0));
    Replace(state, int(d.text.lastIndexOf(kNeedle)) - 8);
}

// Lines of "a" and, at the very end, 31 "a" and a "b": the search text.
QByteArray RepetitiveText(qint64 bytes)
{
    QByteArray line(98, 'a');
    line += "\r\n";
    return line.repeated(bytes / line.size()) + QByteArray(31, 'a') + 'b';
}

const QString kRepetitiveNeedle = QString(31, u'a') + u'b';

void BM_IndexOfRepetitive(benchmark::State& state)
{
    const QString text = QString::fromLatin1(RepetitiveText(state.range(0)));
    for (auto _ : state) {
        const qsizetype at = text.indexOf(kRepetitiveNeedle, 1, Case(state));
        if (at < 0)
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(at);
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

void BM_FindRepetitive(benchmark::State& state)
{
    const QByteArray bytes = RepetitiveText(state.range(0));
    const QString& needle = kRepetitiveNeedle;
    const double peak = bench::ProcStatusMB("VmHWM");
    for (auto _ : state) {
        const qsizetype at = FindTextUtf8(bytes, needle, 1, Case(state));
        if (at < 0)
            state.SkipWithError("not found");
        benchmark::DoNotOptimize(at);
    }
    state.counters["peak_growth_MB"] = bench::ProcStatusMB("VmHWM") - peak;
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Sizes(benchmark::internal::Benchmark* b)
{
    for (qint64 size : {5 * kMB, 50 * kMB})
        for (int ignoreCase : {0, 1})
            b->Args({size, ignoreCase});
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_IndexOfPass)->Apply(Sizes);
BENCHMARK(BM_FindNext)->Apply(Sizes);
BENCHMARK(BM_ReplaceAtStart)->Apply(Sizes);
BENCHMARK(BM_ReplaceNearEnd)->Apply(Sizes);
BENCHMARK(BM_IndexOfRepetitive)->Apply(Sizes);
BENCHMARK(BM_FindRepetitive)->Apply(Sizes);

} // namespace

int main(int argc, char** argv)
{
    return corvel::bench::RunBenchmarks(argc, argv, {false, {}, [] { Documents().clear(); }});
}
