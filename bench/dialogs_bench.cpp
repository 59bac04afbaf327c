// The Background dialog's BODY tag editor on pages from 1 MB to 50 MB whose
// BODY tag lies near the end (a page with a very large HEAD): finding the
// tag, writing six attributes back (the OK step), and the whole dialog from
// opening to OK. The goal: OK under 100 ms at 50 MB.

#include "bench_support.h"
#include "dialogs/body_tag.h"
#include "dialogs/ui/background_dialog.h"
#include "dialogs/ui/body_tag_document.h"
#include "document/ui/scintilla_text_control.h"
#include "support/fake_services.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <map>
#include <memory>

namespace {

using namespace corvel;
using corvel::bench::ReportMemory;

constexpr int64_t kMB = 1024 * 1024;

// About `bytes` of UTF-8: a HEAD holding a long style sheet and script with
// accented and CJK text, then the BODY tag, then a short body.
QByteArray MakePage(int64_t bytes)
{
    QByteArray page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
                      "<TITLE>Long head</TITLE>\r\n<SCRIPT>\r\n";
    const QByteArray tail = "</SCRIPT>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000FF\">\r\n"
                            "<P>The end.</P>\r\n</BODY>\r\n</HTML>\r\n";
    for (int n = 1; page.size() + tail.size() < bytes; ++n) {
        page += QStringLiteral("var s%1 = \"<b>caf\u00e9 %1</b> <a href='p%1.htm'>\u65e5\u672c\u8a9e</a>\"; "
                               "// <br> <p class=x> body of text %1\r\n")
                    .arg(n)
                    .toUtf8();
    }
    return page + tail;
}

// One loaded control per size, released before the application object goes.
std::map<int64_t, std::unique_ptr<ScintillaTextControl>>& Controls()
{
    static std::map<int64_t, std::unique_ptr<ScintillaTextControl>> controls;
    return controls;
}

ScintillaTextControl& Loaded(int64_t bytes)
{
    auto& controls = Controls();
    auto it = controls.find(bytes);
    if (it == controls.end()) {
        // Loaded as a file is opened: with room reserved for the edits to come.
        auto control = std::make_unique<ScintillaTextControl>();
        const QByteArray page = MakePage(bytes);
        control->beginLoad();
        control->reserveLoad(page.size());
        control->appendLoad(page);
        control->endLoad();
        it = controls.emplace(bytes, std::move(control)).first;
    }
    return *it->second;
}

// Two sets of boxes, taken in turn so every write changes the tag.
BodyValues Boxes(int round)
{
    if (round % 2 == 0)
        return {"FFFFFF", "000000", "0000FF", "FF0000", "800080", "back.gif"};
    return {"000000", "FFFFFF", "FF0000", "", "808080", ""};
}

void BM_FindBodyTag(benchmark::State& state)
{
    ScintillaTextControl& control = Loaded(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(LocateBodyTag(control));
    ReportMemory(state);
}
BENCHMARK(BM_FindBodyTag)->Arg(kMB)->Arg(10 * kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);

void BM_WriteBodyTag(benchmark::State& state)
{
    ScintillaTextControl& control = Loaded(state.range(0));
    int round = 0;
    for (auto _ : state) {
        if (!WriteBodyTag(control, Boxes(round++), EmptyBoxes::RemoveAttribute))
            state.SkipWithError("no BODY tag");
    }
    ReportMemory(state);
}
BENCHMARK(BM_WriteBodyTag)->Arg(kMB)->Arg(10 * kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);

// The dialog as the user meets it: opened on the page (tag found, selected,
// read), a box changed, OK pressed.
void BM_BackgroundOpenAndOk(benchmark::State& state)
{
    ScintillaTextControl& control = Loaded(state.range(0));
    FakeServices fake;
    QString imageFolder;
    int round = 0;
    for (auto _ : state) {
        BackgroundDialog dialog(nullptr, fake, imageFolder, control);
        dialog.readDocument();
        dialog.findChild<QLineEdit*>(QStringLiteral("Colorbox0"))->setText(Boxes(round++)[BodyBgColor]);
        dialog.findChild<QAbstractButton*>(QStringLiteral("OKbutton0"))->click();
    }
    if (!fake.messages().isEmpty())
        state.SkipWithError("the dialog showed a message");
    ReportMemory(state);
}
BENCHMARK(BM_BackgroundOpenAndOk)->Arg(kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return corvel::bench::RunBenchmarks(argc, argv, {false, {}, [] { Controls().clear(); }});
}
