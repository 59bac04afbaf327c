/*
 * Drives the page check through a whole host window, with the fake services behind it. Each test
 * installs the features on a fresh TestHost and loads a page into a new document window. It then
 * fires the View menu action and waits on the checker's checked signal before reading the findings
 * list. Rows are flattened to "line|column|severity|message" strings so that a whole result set
 * compares in one expectation. The later tests work the list with keys and the mouse: activating a
 * row moves the caret to the finding and marks the tag with the finding indicator. Through all of
 * this the document's text and modified flag stay as loaded.
 */
#include "app/command_table.h"
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "support/fake_services.h"
#include "support/test_host.h"
#include "tools/ui/page_check_commands.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// Line 5 has a tab and non-ASCII text before the image without alt; line 6
// closes an element that is not open.
const QString kBrokenPage = QString::fromUtf8("<!DOCTYPE html>\r\n"
                                              "<html lang=\"en\"><head><meta charset=\"utf-8\">\r\n"
                                              "<title>t</title></head>\r\n"
                                              "<body>\r\n"
                                              "<p>\tGr\u00fc\u00dfe \u6f22 <img src=\"y.png\"></p>\r\n"
                                              "<p>x</b></p>\r\n"
                                              "</body></html>\r\n");

// The fixture owns the host and keeps the handles InstallFeatures returns. checker is a plain
// pointer taken from those handles, so it is valid only while form lives.
class PageCheck : public ::testing::Test {
protected:
    // fake is declared before form, so it is built first and outlives the host that is given it.
    void SetUp() override
    {
        form = std::make_unique<TestHost>(fake);
        form->resize(900, 700);
        // The check handle is read from the returned features. Nothing in the fixture sets checker
        // before this line, so every test depends on InstallFeatures filling pageCheck.
        features = InstallFeatures(*form);
        checker = features.pageCheck;
        // The window is shown because QWidget::isVisible is false for a child of a hidden window,
        // and the pane's visibility is asserted later.
        form->show();
    }
    DocumentWindow& addPage(const QString& text)
    {
        // The caret starts at 0, so a later jump shows up as a change of selStart, and a row that
        // leads nowhere leaves it at 0.
        DocumentWindow& doc = form->registry().newDocumentWindow("page.htm");
        doc.textbox()->setText(text);
        doc.textbox()->setSelStart(0);
        return doc;
    }
    // Runs View > Check Page as the menu does and waits for the findings.
    void check()
    {
        // The spy is connected before the trigger. A signal emitted synchronously inside trigger()
        // is then already counted, and done.wait covers a check that finishes later, for up to 10
        // seconds.
        QSignalSpy done(checker, &PageCheckCommands::checked);
        form->action(Cmd::CheckPage)->trigger();
        ASSERT_TRUE(done.count() > 0 || done.wait(10000));
    }
    QStringList rows() const
    {
        QStringList out;
        QTreeWidget* list = checker->list();
        // A message row with only its first column filled flattens to "text|||", which is how the
        // no-document and no-problems rows are matched.
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = list->topLevelItem(i);
            out << QStringList({item->text(0), item->text(1), item->text(2), item->text(3)}).join('|');
        }
        return out;
    }
    // QTreeWidget::topLevelItem returns null for an index out of range, so callers assert the row
    // count first.
    QTreeWidgetItem* row(int i) const { return checker->list()->topLevelItem(i); }

    FakeServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
    PageCheckCommands* checker = nullptr;
};

TEST_F(PageCheck, TheViewMenuHoldsCheckPage)
{
    QAction* item = form->action(Cmd::CheckPage);
    EXPECT_EQ(item->text(), "&Check Page");
    // The shortcut is compared as a QKeySequence, so how the key text is written does not matter.
    EXPECT_EQ(item->shortcut(), QKeySequence("Shift+F6"));
    EXPECT_TRUE(item->isEnabled());
    // The action must be the same QAction object listed in the View menu, not merely one with the
    // same text.
    EXPECT_TRUE(form->menu(Cmd::ViewMenu)->actions().contains(item));
    EXPECT_EQ(form->menu(Cmd::ViewMenu)->title(), "&View");
}

TEST_F(PageCheck, ABrokenPageListsItsFindingsAndTheTextStaysAsItWas)
{
    DocumentWindow& doc = addPage(kBrokenPage);
    check();
    EXPECT_TRUE(checker->pane()->isVisible());
    EXPECT_EQ(rows(),
              QStringList({"5|13|Warning|<img> lacks \"alt\" attribute", "6|5|Warning|discarding unexpected </b>"}));
    // The check must leave the buffer untouched: the same text and no modified flag.
    EXPECT_EQ(doc.textbox()->text(), kBrokenPage);
    EXPECT_FALSE(doc.textbox()->isModified());
}

TEST_F(PageCheck, ACleanPageSaysSoAndNoDocumentSaysSo)
{
    // Before any document exists the list holds a single explanatory row rather than staying
    // empty.
    check();
    EXPECT_EQ(rows(), QStringList({"There is no document to check.|||"}));
    // The page uses <search>, <data value> and an image with alt and loading attributes, and it
    // must produce no finding at all.
    addPage("<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head>\n"
            "<body><search><p>Price <data value=\"1\">one</data></p></search>\n"
            "<img src=\"a.png\" alt=\"a\" loading=\"lazy\"></body></html>\n");
    check();
    EXPECT_EQ(rows(), QStringList({"No problems found: the markup of this page is fine.|||"}));
    // A line of text leads nowhere.
    checker->list()->setFocus();
    // Return on the explanatory row must not move the caret of the document in front.
    QTest::keyClick(checker->list(), Qt::Key_Return);
    EXPECT_EQ(form->registry().documentInFront()->textbox()->selStart(), 0);
}

// Enter and a double-click put the caret at the finding (the tab counting
// one column, each character one whatever its bytes) and mark the tag.
TEST_F(PageCheck, EnterAndDoubleClickJumpToTheFinding)
{
    DocumentWindow& doc = addPage(kBrokenPage);
    check();
    ASSERT_EQ(checker->list()->topLevelItemCount(), 2);
    // These are indexes in the QString, counted in UTF-16 units, which is the unit selStart
    // reports in.
    const int imgAt = kBrokenPage.indexOf("<img");
    const int endTagAt = kBrokenPage.indexOf("</b>");

    checker->list()->setCurrentItem(row(0));
    checker->list()->setFocus();
    QTest::keyClick(checker->list(), Qt::Key_Return);
    EXPECT_EQ(doc.textbox()->selStart(), imgAt);
    EXPECT_EQ(doc.textbox()->selLength(), 0);
    ScintillaTextControl* text = doc.textbox();
    // Scintilla positions count bytes of the UTF-8 buffer, so imgPos is past imgAt by the extra
    // bytes of the accented letters and the ideograph. The indicator calls therefore take this
    // byte position.
    const long imgPos = text->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    const int marker = PageCheckCommands::kFindingIndicator;
    EXPECT_NE(text->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, marker, imgPos), 0);
    // The mark spans the whole start tag. That tag is ASCII, so its byte length is 17, the same as
    // its character length.
    EXPECT_EQ(text->SendScintilla(QsciScintilla::SCI_INDICATOREND, marker, imgPos) - imgPos,
              long(QByteArray("<img src=\"y.png\">").size()));

    // The row is scrolled into view, and the assertion checks that its centre lies inside the
    // viewport, so the clicks at that point land on row(1).
    checker->list()->scrollToItem(row(1));
    const QRect second = checker->list()->visualItemRect(row(1));
    ASSERT_TRUE(checker->list()->viewport()->rect().contains(second.center()))
        << second.y() << " in " << checker->list()->viewport()->height();
    // A double-click as the window system delivers it: a click, then the
    // second press reported as a double-click.
    QTest::mouseClick(checker->list()->viewport(), Qt::LeftButton, {}, second.center());
    // A single click only changes the current row; the caret stays at the first finding.
    EXPECT_EQ(doc.textbox()->selStart(), imgAt); // one click only selects the row
    QTest::mouseDClick(checker->list()->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(doc.textbox()->selStart(), endTagAt);
    const long endTagPos = text->SendScintilla(QsciScintilla::SCI_GETCURRENTPOS);
    EXPECT_NE(text->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, marker, endTagPos), 0);
    // Jumping to the second finding clears the indicator at the first, so only one tag is marked.
    EXPECT_EQ(text->SendScintilla(QsciScintilla::SCI_INDICATORVALUEAT, marker, imgPos), 0); // one mark at a time
    EXPECT_EQ(doc.textbox()->text(), kBrokenPage);
}

TEST_F(PageCheck, EscClosesTheList)
{
    addPage(kBrokenPage);
    check();
    checker->list()->setFocus();
    // Esc with the list focused hides the whole pane, not just the list.
    QTest::keyClick(checker->list(), Qt::Key_Escape);
    EXPECT_FALSE(checker->pane()->isVisible());
    // Running the command again must show the pane after Esc hid it.
    check(); // and the command shows it again
    EXPECT_TRUE(checker->pane()->isVisible());
}

} // namespace
} // namespace corvel
