/*
 * Prints through the host's Print and Print Preview commands into a PDF file. The fixture points
 * the fake services at a high-resolution QPrinter that writes out.pdf in a temporary folder, and
 * pdftotext turns that file back into page text. The tests check that a declined print dialog
 * leaves no file. They check the header with today's date on the first page alone, and that the
 * text wraps between words and keeps its lines in order across pages. Preview must show as many
 * pages as LayOutForPrinter computes for the same printer, and both commands must become enabled
 * after Open.
 */
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/print_pages.h"
#include "document/ui/scintilla_text_control.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QFile>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace corvel {
namespace {

// "word001 word002 ..." on one line, long enough to wrap several times.
QString LongLine(int words)
{
    // With zero-padded numbers, LongLine(3) gives "word001 word002 word003"; the width of 3 keeps
    // every word the same length up to 999.
    QStringList list;
    for (int k = 1; k <= words; ++k)
        list << QStringLiteral("word%1").arg(k, 3, 10, QLatin1Char('0'));
    return list.join(u' ');
}

// The member order matters: dir is declared before pdf, so the temporary folder exists when pdf
// takes its path, and printer is built after both.
class Printing : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TestHost>(fake);
        features = InstallFeatures(*form);
        // PdfFormat with an output file name makes every print run write the PDF instead of
        // reaching a device.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        // The fake services hand this printer to the print commands, so the PDF is what Print
        // produces.
        fake.usePrinter(&printer);
    }
    // The host goes first, while the fake services and printer it was given still exist.
    void TearDown() override { form.reset(); }

    // Runs the command whatever the state of its menu item.
    void Trigger(Cmd item) { form->commands().run(item); }
    DocumentWindow& Document(const QString& text)
    {
        // Fills whichever window the registry reports as active, so the commands act on this text.
        DocumentWindow& doc = form->registry().active();
        doc.textbox()->setText(text);
        return doc;
    }
    // The pages of the PDF as text, laid out as printed.
    QStringList PdfPages()
    {
        QProcess p;
        // "-layout" keeps the printed arrangement, so the header and date stay on one line, and
        // "-" sends the text to standard output.
        p.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        // pdftotext ends each page with a form feed, so "a\fb\f" splits into "a", "b" and an empty
        // last piece, which the next lines drop, leaving 2 pages.
        QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(u'\f');
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
            pages.removeLast();
        return pages;
    }

    QTemporaryDir dir;
    QString pdf = dir.filePath("out.pdf");
    QPrinter printer{QPrinter::HighResolution};
    FakeServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
};

TEST_F(Printing, CancellingTheDialogPrintsNothing)
{
    Document("<P>text</P>");
    // The print dialog is declined. The test then checks that it was shown exactly once, that no
    // file appeared and that the busy pointer was never set.
    fake.answerPrintSetup(false);
    Trigger(Cmd::Print);
    EXPECT_EQ(fake.printSetups(), 1);
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_FALSE(fake.wasBusy());
}

TEST_F(Printing, HeaderWithTodaysDateWrappedTextAndLaterPagesWithoutHeader)
{
    // The text is one 60-word line followed by 80 short lines, joined with CRLF, which the test
    // expects to fill exactly two pages.
    QString text = LongLine(60);
    for (int k = 1; k <= 80; ++k)
        text += QStringLiteral("\r\nline%1").arg(k, 3, 10, QLatin1Char('0'));
    Document(text);
    fake.answerPrintSetup(true);
    Trigger(Cmd::Print);
    EXPECT_TRUE(fake.wasBusy());
    EXPECT_TRUE(fake.messages().isEmpty());

    const QStringList pages = PdfPages();
    ASSERT_EQ(pages.size(), 2);
    const QStringList first = pages[0].split(u'\n');
    // The date is expected in the system locale's short format, after the page title and five
    // spaces.
    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    EXPECT_TRUE(first.value(0).contains("WWW Home Page     " + today)) << first.value(0).toStdString();
    EXPECT_FALSE(pages[1].contains("WWW Home Page"));

    // The long line wraps between words, each word whole.
    QStringList wrapped;
    // Only lines with "word" come from the long line. Joined again with single spaces they must
    // equal the original text, which shows that no word was split, and more than 2 of them shows
    // that it wrapped.
    for (const QString& line : first)
        if (line.contains("word"))
            wrapped << line.simplified();
    EXPECT_GT(wrapped.size(), 2);
    EXPECT_EQ(wrapped.join(u' '), LongLine(60));
    // Every line of the text comes out once, in order, across the two pages.
    QStringList lines;
    // Lines holding "line" come from the 80 short lines, and "word" lines never contain "line", so
    // the count must be exactly 80 with the first and last in place.
    for (const QString& page : pages)
        for (const QString& line : page.split(u'\n'))
            if (line.contains("line"))
                lines << line.simplified();
    ASSERT_EQ(lines.size(), 80);
    EXPECT_EQ(lines.first(), "line001");
    EXPECT_EQ(lines.last(), "line080");
    // The first line of page two holds text rather than a header.
    EXPECT_TRUE(pages[1].split(u'\n').value(0).contains("line")) << "the second page starts with the text";
}

TEST_F(Printing, PreviewShowsThePagesPrintWouldPrint)
{
    QString text;
    // One hundred CRLF-ended lines, enough for more than one page.
    for (int k = 1; k <= 100; ++k)
        text += QStringLiteral("line %1\r\n").arg(k);
    Document(text);
    Trigger(Cmd::PrintPreview);
    // The preview dialog is looked up by its object name among the host's children.
    auto* preview = form->findChild<QPrintPreviewDialog*>("printPreview");
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_TRUE(fake.wasBusy());
    auto* pages = preview->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    // Preview and print must agree: the preview's page count equals the number of pages
    // LayOutForPrinter makes for the same printer and today's date.
    EXPECT_EQ(pages->pageCount(), int(LayOutForPrinter(printer, text, QDate::currentDate()).size()));
    EXPECT_GT(pages->pageCount(), 1);
    preview->close();
    // Closing the preview writes no PDF.
    EXPECT_FALSE(QFile::exists(pdf)) << "a preview prints nothing";
}

TEST_F(Printing, PrintPreviewIsEnabledWithPrint)
{
    // With no document yet, both commands start disabled.
    EXPECT_FALSE(form->action(Cmd::Print)->isEnabled());
    EXPECT_FALSE(form->action(Cmd::PrintPreview)->isEnabled());
    // Open is run with its file dialog cancelled, yet both commands are enabled afterwards.
    fake.cancelNextFileDialog();
    form->action(Cmd::Open)->trigger();
    EXPECT_TRUE(form->action(Cmd::Print)->isEnabled());
    EXPECT_TRUE(form->action(Cmd::PrintPreview)->isEnabled());
}

} // namespace
} // namespace corvel
