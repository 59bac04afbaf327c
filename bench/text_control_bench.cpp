// What the document control costs on realistic HTML from 1 KB to 50 MB:
// loading a document (from a QString, and from UTF-8 bytes), converting a position near its end, typing a character
// near its end and replacing a selection near its end. The edits must cost
// the same in 50 MB as in 1 KB; loading must grow linearly with the size.
// The *Mixed benchmarks do the same on a file of mixed line breaks (every
// eighth break a lone LF), whose breaks the control keeps as read.
//
// Each benchmark reports the process's peak memory (VmHWM) and its current
// resident memory (VmRSS), in MB. Loading also reports what one control
// holding the document adds to the resident memory (control_MB).

#include "bench_support.h"
#include "document/ui/scintilla_text_control.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>

#include <malloc.h>

#include <map>
#include <memory>

namespace {

using corvel::ScintillaTextControl;

constexpr int64_t kKB = 1024;
constexpr int64_t kMB = 1024 * 1024;

using corvel::bench::ProcStatusMB;
using corvel::bench::ReportMemory;

// Hand-written-looking HTML of about `bytes` UTF-8 bytes: CR LF lines, tags,
// attributes, comments, accented Latin text, the euro sign, CJK, and now and
// then a character outside the BMP.
QString MakeHtml(int64_t bytes)
{
    QString html = QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n"
                                  "<HTML>\r\n<HEAD>\r\n<TITLE>Corvel benchmark page</TITLE>\r\n</HEAD>\r\n"
                                  "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\">\r\n");
    const QString tail = QStringLiteral("</BODY>\r\n</HTML>\r\n");
    int64_t size = html.toUtf8().size() + tail.size();
    for (int n = 1; size < bytes; ++n) {
        const QString number = QString::number(n);
        QString section;
        if (bytes < 4 * kKB) {
            section = QStringLiteral("<P>Caf\u00e9 %1 \U0001F600</P>\r\n").arg(number);
        } else {
            section =
                QStringLiteral(
                    "<H2><A NAME=\"s%1\">Section %1</A></H2>\r\n"
                    "<P>Paragraph %1 with <B>bold</B>, <I>italic</I> and a <A HREF=\"page%1.htm\">link</A> to the\r\n"
                    "next page. Caf\u00e9 cr\u00e8me, na\u00efve fa\u00e7ade, 5 \u20ac, \u00a9 2024 &amp; more.</P>\r\n"
                    "<!-- section %1 ends here -->\r\n"
                    "<TABLE BORDER=1 CELLPADDING=2>\r\n<TR><TD>%1</TD><TD ALIGN=RIGHT>\u65e5\u672c\u8a9e</TD></TR>\r\n</TABLE>\r\n")
                    .arg(number);
            if (n % 50 == 0)
                section += QStringLiteral("<P>Smile \U0001F600, rocket \U0001F680.</P>\r\n");
        }
        size += section.toUtf8().size();
        html += section;
    }
    return html + tail;
}

const QString& Html(int64_t bytes)
{
    static std::map<int64_t, QString> cache;
    auto it = cache.find(bytes);
    if (it == cache.end())
        it = cache.emplace(bytes, MakeHtml(bytes)).first;
    return it->second;
}

// One loaded control per size, shared by the edit benchmarks (they change the
// document a little; the size stays about the same). Released before the
// application object goes.
std::map<int64_t, std::unique_ptr<ScintillaTextControl>>& LoadedControls()
{
    static std::map<int64_t, std::unique_ptr<ScintillaTextControl>> controls;
    return controls;
}

ScintillaTextControl& LoadedControl(int64_t bytes)
{
    auto& control = LoadedControls()[bytes];
    if (!control) {
        control = std::make_unique<ScintillaTextControl>();
        control->setText(Html(bytes));
    }
    return *control;
}

// The same page with every eighth line break a lone LF, loaded as a file of
// mixed breaks is (kept as read). Kept under a negative key beside the others.
ScintillaTextControl& LoadedMixedControl(int64_t bytes)
{
    auto& control = LoadedControls()[-bytes];
    if (!control) {
        QByteArray utf8 = Html(bytes).toUtf8();
        QByteArray mixed;
        mixed.reserve(utf8.size());
        int breaks = 0;
        for (qsizetype i = 0; i < utf8.size(); ++i) {
            if (utf8[i] == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n' && ++breaks % 8 == 0)
                continue;
            mixed.append(utf8[i]);
        }
        control = std::make_unique<ScintillaTextControl>();
        control->loadUtf8(mixed);
        control->keepFileLineBreaks(corvel::LineBreakStyle::CrLf);
    }
    return *control;
}

void BM_Load(benchmark::State& state)
{
    const QString& html = Html(state.range(0));
    const int64_t utf8Bytes = html.toUtf8().size();
    const double rssBefore = ProcStatusMB("VmRSS");
    {
        ScintillaTextControl control;
        for (auto _ : state)
            control.setText(html);
        state.counters["control_MB"] = ProcStatusMB("VmRSS") - rssBefore;
        ReportMemory(state);
    }
    state.SetBytesProcessed(state.iterations() * utf8Bytes);
}
BENCHMARK(BM_Load)->Arg(kKB)->Arg(kMB)->Arg(10 * kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);

// The file layer's load: bytes already UTF-8 with CR LF, no QString.
void BM_LoadUtf8(benchmark::State& state)
{
    const QByteArray bytes = Html(state.range(0)).toUtf8();
    ScintillaTextControl control;
    for (auto _ : state)
        control.loadUtf8(bytes);
    ReportMemory(state);
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_LoadUtf8)->Arg(kKB)->Arg(kMB)->Arg(10 * kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);

// setSelStart then selStart 100 code units before the end: index -> position
// -> index through the line index.
void PositionNearEnd(benchmark::State& state, ScintillaTextControl& control)
{
    const int target = control.length() - 100;
    int sum = 0;
    for (auto _ : state) {
        control.setSelStart(target);
        sum += control.selStart();
    }
    benchmark::DoNotOptimize(sum);
    ReportMemory(state);
}
void BM_PositionNearEnd(benchmark::State& state)
{
    PositionNearEnd(state, LoadedControl(state.range(0)));
}
void BM_PositionNearEndMixed(benchmark::State& state)
{
    PositionNearEnd(state, LoadedMixedControl(state.range(0)));
}
BENCHMARK(BM_PositionNearEnd)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PositionNearEndMixed)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMicrosecond);

// One key press near the end, delivered as the keyboard delivers it; every
// 80th key is Return, so the typed lines stay ordinary lines.
void TypeCharNearEnd(benchmark::State& state, ScintillaTextControl& control)
{
    control.setSelStart(control.length() - 100);
    int typed = 0;
    for (auto _ : state) {
        const bool enter = ++typed % 80 == 0;
        QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_X, Qt::NoModifier,
                        enter ? QStringLiteral("\r") : QStringLiteral("x"));
        QCoreApplication::sendEvent(&control, &press);
    }
    ReportMemory(state);
}
void BM_TypeCharNearEnd(benchmark::State& state)
{
    TypeCharNearEnd(state, LoadedControl(state.range(0)));
}
void BM_TypeCharNearEndMixed(benchmark::State& state)
{
    TypeCharNearEnd(state, LoadedMixedControl(state.range(0)));
}
BENCHMARK(BM_TypeCharNearEnd)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TypeCharNearEndMixed)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMicrosecond);

// Near the start of a mixed file every Return moves the whole list of the
// lines with a lone break behind it: the dearest place to type in one.
void BM_TypeCharNearStartMixed(benchmark::State& state)
{
    ScintillaTextControl& control = LoadedMixedControl(state.range(0));
    control.setSelStart(100);
    int typed = 0;
    for (auto _ : state) {
        const bool enter = ++typed % 80 == 0;
        QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : Qt::Key_X, Qt::NoModifier,
                        enter ? QStringLiteral("\r") : QStringLiteral("x"));
        QCoreApplication::sendEvent(&control, &press);
        benchmark::DoNotOptimize(control.selStart());
    }
    ReportMemory(state);
}
BENCHMARK(BM_TypeCharNearStartMixed)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMicrosecond);

// The first key press after a load: the document's buffer has to make room
// for edits at some point, and that must not fall on the user's first key.
void BM_FirstKeyAfterLoad(benchmark::State& state)
{
    const QByteArray bytes = Html(state.range(0)).toUtf8();
    ScintillaTextControl control;
    for (auto _ : state) {
        state.PauseTiming();
        control.loadUtf8(bytes);
        control.setSelStart(control.length() - 100);
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&control, &press);
    }
    ReportMemory(state);
}
BENCHMARK(BM_FirstKeyAfterLoad)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMicrosecond)->Iterations(5);

// Select 10 code units 200 before the end and assign 10 others: what every
// markup command does.
void ReplaceSelectionNearEnd(benchmark::State& state, ScintillaTextControl& control)
{
    const QString replacement = QStringLiteral("<B>r\u00e9s</B>");
    for (auto _ : state) {
        control.setSelStart(control.length() - 200);
        control.setSelLength(10);
        control.setSelText(replacement);
    }
    ReportMemory(state);
}
void BM_ReplaceSelectionNearEnd(benchmark::State& state)
{
    ReplaceSelectionNearEnd(state, LoadedControl(state.range(0)));
}
void BM_ReplaceSelectionNearEndMixed(benchmark::State& state)
{
    ReplaceSelectionNearEnd(state, LoadedMixedControl(state.range(0)));
}
BENCHMARK(BM_ReplaceSelectionNearEnd)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplaceSelectionNearEndMixed)->Arg(kKB)->Arg(50 * kMB)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return corvel::bench::RunBenchmarks(argc, argv, {true, {}, [] { LoadedControls().clear(); }});
}
