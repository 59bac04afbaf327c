// The mail-to form builder on pages from 1 MB to 50 MB: finding whether the
// caret is in a form (a search of the control's own bytes, which must not copy
// the document), and the whole step as the user takes it: a kind chosen in the
// builder window and OK pressed, a group going into a form near the end of the
// page. The goal: under 100 ms at 50 MB, and no copy of the page in memory
// (peak_MB stays near the loaded page's own size).

#include "app/ui/features.h"
#include "bench_support.h"
#include "builders/mailto_form.h"
#include "builders/ui/mailto_commands.h"
#include "builders/ui/mailto_form_window.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "markup/text_search.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QLineEdit>

#include <map>
#include <memory>

namespace {

using namespace corvel;
using corvel::bench::ReportMemory;

constexpr int64_t kMB = 1024 * 1024;

// About `bytes` of UTF-8: a long page of paragraphs with accented and CJK
// text and tags in lower case, then a form near the end.
QByteArray MakePage(int64_t bytes)
{
    QByteArray page = "<HTML>\r\n<HEAD><TITLE>Long page</TITLE></HEAD>\r\n<BODY>\r\n";
    const QByteArray tail = "<FORM METHOD=POST ACTION=\"mailto:me@example.com\">\r\n\r\n"
                            "<BR><INPUT TYPE=\"submit\" VALUE=\"SEND\">\r\n</FORM>\r\n</BODY>\r\n</HTML>\r\n";
    for (int n = 1; page.size() + tail.size() < bytes; ++n) {
        page += QStringLiteral("<p>caf\u00e9 %1 <a href='p%1.htm'>\u65e5\u672c\u8a9e</a> <form> <b>text</b></p>\r\n")
                    .arg(n)
                    .toUtf8();
    }
    return page + tail;
}

// One host with the page loaded per size, released before the application goes.
struct Loaded {
    FakeServices fake;
    std::unique_ptr<TestHost> host;
    Features features{};
    DocumentWindow* doc = nullptr;
    int caretInForm = 0; // in front of the form's submit button
};

std::map<int64_t, std::unique_ptr<Loaded>>& Pages()
{
    static std::map<int64_t, std::unique_ptr<Loaded>> pages;
    return pages;
}

Loaded& Page(int64_t bytes)
{
    auto& pages = Pages();
    auto it = pages.find(bytes);
    if (it == pages.end()) {
        auto loaded = std::make_unique<Loaded>();
        loaded->host = std::make_unique<TestHost>(loaded->fake);
        loaded->features = InstallFeatures(*loaded->host);
        loaded->doc = &loaded->host->registry().newDocumentWindow(QStringLiteral("Untitled"));
        ScintillaTextControl& control = *loaded->doc->textbox();
        const QByteArray page = MakePage(bytes);
        control.beginLoad();
        control.reserveLoad(page.size());
        control.appendLoad(page);
        control.endLoad();
        loaded->caretInForm = control.length()
                              - int(QByteArrayView("<BR><INPUT TYPE=\"submit\" VALUE=\"SEND\">\r\n"
                                                   "</FORM>\r\n</BODY>\r\n</HTML>\r\n")
                                        .size());
        it = pages.emplace(bytes, std::move(loaded)).first;
    }
    return *it->second;
}

void BM_MailtoFormPlace(benchmark::State& state)
{
    Loaded& page = Page(state.range(0));
    ScintillaTextControl& control = *page.doc->textbox();
    control.setSelStart(page.caretInForm);
    const SearchDocument doc{control, [&control] { return control.crlfUtf8View(); }};
    for (auto _ : state) {
        if (MailtoFormPlace(doc) != FormPlace::Inside)
            state.SkipWithError("the caret is not in the form");
    }
    ReportMemory(state);
}
BENCHMARK(BM_MailtoFormPlace)->Arg(kMB)->Arg(10 * kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);

// Comment Box chosen in the builder, OK: the group goes in front of the
// submit button. Undone (untimed) after each round, so the page keeps its size.
void BM_MailtoChooseAndOk(benchmark::State& state)
{
    Loaded& page = Page(state.range(0));
    ScintillaTextControl& control = *page.doc->textbox();
    page.host->action(Cmd::MailtoForm)->trigger();
    MailtoFormWindow* builder = page.features.mailto->builder();
    const int before = control.length();
    for (auto _ : state) {
        control.setSelStart(page.caretInForm);
        builder->chooseKind(int(MailtoKind::CommentBox));
        builder->ok();
        state.PauseTiming();
        if (control.length() == before)
            state.SkipWithError("nothing was inserted");
        control.undo();
        state.ResumeTiming();
    }
    if (!page.fake.messages().isEmpty())
        state.SkipWithError("the builder showed a message");
    ReportMemory(state);
    builder->close();
}
BENCHMARK(BM_MailtoChooseAndOk)->Arg(kMB)->Arg(50 * kMB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return corvel::bench::RunBenchmarks(argc, argv, {false, {}, [] { Pages().clear(); }});
}
