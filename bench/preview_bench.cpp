// What an update of the live preview costs as the page grows: from handing
// the view the document's new text to the page loaded and shown (the scroll
// position read before and put back after), at 10 KB, 1 MB and 5 MB. The
// view comes from the preview module, as in the program. It needs a display
// (Xvfb will do): the engine draws with OpenGL.

#include "preview/ui/preview_engine.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPluginLoader>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {

corvel::PreviewEngine* g_engine = nullptr;
QWidget* g_window = nullptr;

// An HTML page of about `bytes` bytes: sections of headings, paragraphs,
// lists and tables.
QByteArray Page(int64_t bytes, int version)
{
    QByteArray page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                      "<title>Bench</title>\n<style>h2{color:#336}</style>\n</head>\n<body>\n<h1>Version "
                      + QByteArray::number(version) + "</h1>\n";
    for (int i = 0; page.size() < bytes; ++i)
        page += "<section id=\"s" + QByteArray::number(i) + "\">\n<h2>Section " + QByteArray::number(i)
                + "</h2>\n<p>Some text with <b>bold</b>, <a href=\"#s1\">a link</a> and caf\xc3\xa9 "
                  "na\xc3\xafve \xe2\x80\x94 text.</p>\n<ul>\n<li>First</li>\n<li>Second <em>item</em></li>\n</ul>\n"
                  "<table><tr><td>1</td><td>2</td></tr></table>\n</section>\n";
    page += "</body>\n</html>\n";
    return page;
}

// Shows `page` and waits until the view says it is shown; its milliseconds.
double ShowAndWait(corvel::PreviewView& view, const corvel::PreviewPage& page)
{
    QEventLoop loop;
    double ms = -1;
    view.onShown = [&](qint64 elapsed) {
        ms = double(elapsed);
        loop.quit();
    };
    QElapsedTimer clock;
    clock.start();
    view.showPage(page);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
    return clock.nsecsElapsed() / 1e6;
}

void BM_PreviewUpdate(benchmark::State& state)
{
    std::unique_ptr<corvel::PreviewView> view(g_engine->createView(g_window));
    view->widget()->resize(g_window->size());
    view->widget()->show();
    corvel::PreviewPage page;
    page.key = 1;
    page.name = QStringLiteral("bench.html");
    page.utf8 = Page(state.range(0), 0);
    ShowAndWait(*view, page); // the first show; then updates of the same document
    int version = 1;
    for (auto _ : state) {
        page.utf8 = Page(state.range(0), version++);
        state.SetIterationTime(ShowAndWait(*view, page) / 1000.0);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * page.utf8.size());
}

BENCHMARK(BM_PreviewUpdate)
    ->Arg(10 * 1024)
    ->Arg(1024 * 1024)
    ->Arg(5 * 1024 * 1024)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QPluginLoader loader(QStringLiteral(CORVEL_PREVIEW_MODULE));
    g_engine = qobject_cast<corvel::PreviewEngine*>(loader.instance());
    if (!g_engine) {
        std::fprintf(stderr, "preview module: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    QWidget window;
    window.resize(800, 700);
    window.show();
    g_window = &window;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
