// The markup commands in the main window: every menu item and shortcut on the
// document in front, the quick-format buttons, the pop-up menu, the Edit
// menu's states and the changed-flag rules.
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "app/ui/strips.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "markup/snippets.h"
#include "markup/ui/markup_commands.h"
#include "platform/ui/twips.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace corvel {
namespace {

// Gtest cases that drive the main window's markup commands through its QActions, key presses,
// quick-format buttons and pop-up menu, then check the text, selection and changed flag of the
// document in front. The Markup fixture builds a TestHost over a FakeServices object, which keeps
// the clipboard text, records each message box shown and answers it from answers queued beforehand
// with answerMessage. Document() opens a window in front with a chosen selection and Discard()
// closes it without the save prompt, so most cases loop over a table, opening and discarding one
// document per row. Crlf turns each '|' in an expected string into "\r\n", so "x <P>|word|</P> y"
// stands for a block command's output with its line breaks.
QString Crlf(const char* text)
{
    return QString::fromUtf8(text).replace(u'|', QStringLiteral("\r\n"));
}

class Markup : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host is built over the fake, so fake must outlive form: declared earlier, it is
        // destroyed later, and TearDown also resets form explicitly before touching fake.
        form = std::make_unique<TestHost>(fake);
        features = InstallFeatures(*form);
    }
    void TearDown() override
    {
        // The host and its windows go first; only then are any queued answers that no prompt used
        // dropped.
        form.reset();
        fake.discardUnusedAnswers();
    }

    DocumentRegistry& registry() { return form->registry(); }
    // A document window in front holding `text` with [start, start + length)
    // selected, as File > New leaves the menus and buttons.
    DocumentWindow& Document(const QString& text, int start = 0, int length = 0)
    {
        // Each call adds a new window that becomes the one in front, so the last document made is
        // the one the commands reach.
        DocumentWindow& doc = registry().newDocumentWindow(QStringLiteral("Untitled"));
        // Shows the document-dependent controls as File > New does, which is what makes the
        // quick-format buttons visible.
        form->showDocumentControls();
        doc.textbox()->setText(text);
        Select(doc, start, length);
        return doc;
    }
    // Closes a document without its save prompt.
    void Discard(DocumentWindow& doc)
    {
        // Both the registry's changed flag and the control's modified flag are cleared, so close()
        // finds nothing unsaved and shows no prompt.
        registry().setChanged(doc.number(), false);
        doc.textbox()->setModified(false);
        doc.close();
    }
    static void Select(DocumentWindow& doc, int start, int length)
    {
        doc.textbox()->setSelStart(start);
        doc.textbox()->setSelLength(length);
    }
    void Trigger(Cmd item)
    {
        QAction* a = form->action(item);
        // A greyed item cannot be picked by a user, so the helper fails instead of triggering it;
        // the command's name labels the failure.
        ASSERT_TRUE(a->isEnabled()) << Command(item).name;
        a->trigger();
    }
    void ShowActive()
    {
        // Shortcuts and focus changes need the main window shown and active; the assert fails at
        // once if it never becomes active.
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    // Buttons are found by object name: index 0 finds "Thebutton20", index 9 "Thebutton29".
    QPushButton* QuickButton(int i) { return form->findChild<QPushButton*>(QStringLiteral("Thebutton2%1").arg(i)); }
    QMenu* Popup() { return form->findChild<QMenu*>("mnupopup"); }
    QStringList Messages() const
    {
        // Only the texts of the boxes shown so far, in order, so a case can compare them with one
        // QStringList.
        QStringList shown;
        for (const FakeServices::Message& m : fake.messages())
            shown << m.text;
        return shown;
    }

    QTemporaryDir dir;
    FakeServices fake;
    std::unique_ptr<TestHost> form;
    // Value-initialised, then replaced in SetUp by what InstallFeatures returns for the host.
    Features features{};
};

// Each item runs its command on the document in front, and only on it.
TEST_F(Markup, EveryMenuItemReachesItsCommandOnTheDocumentInFront)
{
    struct Case {
        Cmd item;
        const char* result; // "x word y" with "word" selected, afterwards
    };
    const Case cases[] = {
        {Cmd::Bold, "x <B>word</B> y"},
        {Cmd::Underline, "x <U>word</U> y"},
        {Cmd::Italic, "x <I>word</I> y"},
        {Cmd::Superscript, "x <SUP>word</SUP> y"},
        {Cmd::Subscript, "x <SUB>word</SUB> y"},
        {Cmd::Emphasis, "x <EM>word</EM> y"},
        {Cmd::Strong, "x <STRONG>word</STRONG> y"},
        {Cmd::Blink, "x <BLINK>word</BLINK> y"},
        {Cmd::Paragraph, "x <P>|word|</P> y"},
        {Cmd::Preformatted, "x <PRE>|word|</PRE> y"},
        {Cmd::Blockquote, "x <BLOCKQUOTE>|word|</BLOCKQUOTE> y"},
        {Cmd::Address, "x <ADDRESS>|word|</ADDRESS> y"},
        {Cmd::Centered, "x <CENTER >word</CENTER> y"},
        {Cmd::Comments, "x <!-- word --> y"},
        {Cmd::ListBullet, "x <UL> |<LI> word|</UL> y"},
        {Cmd::ListNumber, "x <OL TYPE=1> |<LI> word|</OL> y"},
        {Cmd::ListAlpha, "x <OL TYPE=A> |<LI> word|</OL> y"},
        {Cmd::ListSmallAlpha, "x <OL TYPE=a> |<LI> word|</OL> y"},
        {Cmd::ListRoman, "x <OL TYPE=I> |<LI> word|</OL> y"},
        {Cmd::ListSmallRoman, "x <OL TYPE=i> |<LI> word|</OL> y"},
        {Cmd::LineBreak, "x <BR> y"},
        {Cmd::ParagraphInsert, "x <P>word </P> y"},
        {Cmd::ReturnToTop, "x <A HREF=  #TOP> [Return to Top] </A>| y"},
        {Cmd::ModifiedCaps0, "x <FONT SIZE=5>W<FONT SIZE=4>ORD</FONT></FONT>  y"},
        {Cmd::ModifiedCaps1, "x <FONT SIZE=6>W<FONT SIZE=5>ORD</FONT></FONT>  y"},
        {Cmd::ModifiedCaps2, "x <FONT SIZE=7>W<FONT SIZE=6>ORD</FONT></FONT>  y"},
        {Cmd::RemoveTags, "x word y"},
        {Cmd::RemoveTagsEdit, "x word y"},
        {Cmd::UseRepeater, "x word y"}, // no pair set yet: the selection stays
        {Cmd::Cut, "x  y"},
        {Cmd::Copy, "x word y"},
        {Cmd::Paste, "x pasted y"},
    };
    // Each row gets a fresh pair of windows: "behind" fully selected, then "x word y" in front
    // with "word" (start 2, length 4) selected; the behind text staying the same proves the
    // command went only to the front one.
    for (const Case& c : cases) {
        SCOPED_TRACE(Command(c.item).name);
        DocumentWindow& behind = Document("behind", 0, 6);
        DocumentWindow& doc = Document("x word y", 2, 4);
        // Reset every row because Cut and Copy overwrite it and the Paste row expects "pasted".
        fake.setClipboard("pasted");
        Trigger(c.item);
        EXPECT_EQ(doc.textbox()->text(), Crlf(c.result));
        EXPECT_EQ(behind.textbox()->text(), "behind");
        // With a selection present, even the gated commands run without any message box.
        EXPECT_TRUE(fake.messages().isEmpty());
        Discard(behind);
        Discard(doc);
    }
}

TEST_F(Markup, DatesAndCreditLink)
{
    DocumentWindow& doc = Document("");
    // The expected texts come from the same formatting helpers with today's date and the system
    // locale, so the check holds on any day.
    Trigger(Cmd::DayMonthYear);
    EXPECT_EQ(doc.textbox()->text(), DayMonthYearText(QDate::currentDate(), QLocale::system()));
    doc.textbox()->setText("");
    Trigger(Cmd::MediumDate);
    EXPECT_EQ(doc.textbox()->text(), MediumDateText(QDate::currentDate(), QLocale::system()));

    // The credit link takes its address from the host's values, so it is set before triggering.
    form->values().homePage = "https://home.example/";
    doc.textbox()->setText("");
    // The thank-you box is answered with OK in advance; its text, style code and title are checked
    // below.
    fake.answerMessage(IdOk);
    Trigger(Cmd::CreditLink);
    EXPECT_EQ(doc.textbox()->text(), "This page was created with <A HREF= \"https://home.example/\">Corvel</A>");
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "Thank you for creating a link to our web page!\r\nThe folks at Delvix Inc.");
    EXPECT_EQ(fake.messages()[0].style, 48);
    EXPECT_EQ(fake.messages()[0].title, "Thank You.");
}

TEST_F(Markup, UndoRedoAndSelectAll)
{
    // Undo must reverse the whole Bold wrap in one step and Redo reapply it; SelectAll then covers
    // all 15 characters of "x <B>word</B> y" (1+1+3+4+4+1+1).
    DocumentWindow& doc = Document("x word y", 2, 4);
    Trigger(Cmd::Bold);
    Trigger(Cmd::Undo);
    EXPECT_EQ(doc.textbox()->text(), "x word y");
    Trigger(Cmd::Redo);
    EXPECT_EQ(doc.textbox()->text(), "x <B>word</B> y");
    Trigger(Cmd::SelectAll);
    EXPECT_EQ(doc.textbox()->selStart(), 0);
    EXPECT_EQ(doc.textbox()->selLength(), 15);
}

TEST_F(Markup, ShortcutsReachTheirCommandsFromTheDocument)
{
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* result; // "x word y" with "word" selected, afterwards
    };
    const Case cases[] = {
        {"ctrlB_bold", Qt::Key_B, Qt::ControlModifier, "x <B>word</B> y"},
        {"ctrlE_emphasis", Qt::Key_E, Qt::ControlModifier, "x <EM>word</EM> y"},
        {"f9_lineBreak", Qt::Key_F9, Qt::NoModifier, "x <BR> y"},
        {"f11_paragraph", Qt::Key_F11, Qt::NoModifier, "x <P>word </P> y"},
        {"f12_useRepeater", Qt::Key_F12, Qt::NoModifier, "x word y"},
        {"shiftDel_removeTags", Qt::Key_Delete, Qt::ShiftModifier, "x word y"},
        {"ctrlX_cut", Qt::Key_X, Qt::ControlModifier, "x  y"},
        {"ctrlV_paste", Qt::Key_V, Qt::ControlModifier, "x pasted y"},
    };
    // Shortcuts reach their actions only while the main window is active, so it is activated once
    // before the loop.
    ShowActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWindow& doc = Document("x word y", 2, 4);
        fake.setClipboard("pasted");
        // Keys go to the text control itself, so each shortcut must reach its command from there,
        // not from the menu bar.
        doc.textbox()->setFocus();
        QTest::keyClick(doc.textbox(), c.key, c.modifiers);
        EXPECT_EQ(doc.textbox()->text(), Crlf(c.result));
        Discard(doc);
    }
    // Copy, Undo and Redo by key.
    DocumentWindow& doc = Document("x word y", 2, 4);
    doc.textbox()->setFocus();
    QTest::keyClick(doc.textbox(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(fake.clipboard(), "word");
    // Ctrl+B then Ctrl+Z undoes the bold as one step, and Ctrl+Y brings it back.
    QTest::keyClick(doc.textbox(), Qt::Key_B, Qt::ControlModifier);
    QTest::keyClick(doc.textbox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(doc.textbox()->text(), "x word y");
    QTest::keyClick(doc.textbox(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(doc.textbox()->text(), "x <B>word</B> y");
    EXPECT_TRUE(fake.messages().isEmpty());
}

TEST_F(Markup, ChangedFlagRules)
{
    struct Case {
        Cmd item;
        int selLength;
        bool changed;
    };
    const Case cases[] = {
        {Cmd::Bold, 4, false},
        {Cmd::ListBullet, 4, false},
        {Cmd::LineBreak, 0, false},
        {Cmd::ModifiedCaps0, 4, false},
        {Cmd::UseRepeater, 4, false},
        {Cmd::Copy, 4, false},
        {Cmd::Paste, 0, false},
        {Cmd::Undo, 0, false},
        {Cmd::SelectAll, 0, false},
        {Cmd::RemoveTags, 4, true},
        {Cmd::RemoveTagsEdit, 4, true}, // even with no tag, so nothing changed
        {Cmd::Cut, 4, true},
        {Cmd::Cut, 0, true}, // even with nothing selected
    };
    // Tagging, pasting and undo leave the flag as it was; only the tag-removing commands and Cut
    // set it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Command(c.item).name) + " " + std::to_string(c.selLength));
        DocumentWindow& doc = Document("x word y", 2, c.selLength);
        // Cleared after the text is set, so the flag afterwards shows only what the command did.
        registry().setChanged(doc.number(), false);
        fake.setClipboard("p");
        Trigger(c.item);
        EXPECT_EQ(registry().changed(doc.number()), c.changed);
        Discard(doc);
    }
}

TEST_F(Markup, RepeaterIsSharedByEveryDocumentForTheRun)
{
    DocumentWindow& first = Document("<U>x</U>", 0, 8);
    // Yes takes the selected "<U>x</U>" as the pair: the tag before the content becomes the
    // opening half, the tag after it the closing half.
    fake.answerMessage(IdYes);
    Trigger(Cmd::SetRepeater);
    EXPECT_EQ(Messages(), QStringList({"Repeater Template is:\r\n\r\n<U>\r\n\r\n</U>"}));
    EXPECT_EQ(fake.messages().at(0).style, 35);
    // Setting the pair leaves the document's text untouched.
    EXPECT_EQ(first.textbox()->text(), "<U>x</U>");

    // Another document uses the same pair.
    DocumentWindow& second = Document("a b", 2, 1);
    // "b" (start 2, length 1) is wrapped with the pair set from the first document.
    Trigger(Cmd::UseRepeater);
    EXPECT_EQ(second.textbox()->text(), "a <U>b</U>");

    // Answering No to a later pair leaves the first one in force.
    second.textbox()->setText("<B>y</B>");
    Select(second, 0, 8);
    // No keeps the <U> pair, so using it on "y" (start 3, length 1) nests <U> inside the <B> tags.
    fake.answerMessage(IdNo);
    Trigger(Cmd::SetRepeater);
    Select(second, 3, 1);
    Trigger(Cmd::UseRepeater);
    EXPECT_EQ(second.textbox()->text(), "<B><U>y</U></B>");
    // Two boxes in all, one per SetRepeater; UseRepeater shows none.
    EXPECT_EQ(fake.messages().size(), 2);
}

TEST_F(Markup, NoDocumentWindowInFront)
{
    // Before any document and after the last one closed: no window is made.
    Discard(Document("x"));
    // Opening and discarding one document covers the case after the last one has closed.
    ASSERT_EQ(registry().documentInFront(), nullptr);
    for (Cmd item : {Cmd::LineBreak, Cmd::ParagraphInsert, Cmd::ReturnToTop, Cmd::MediumDate, Cmd::DayMonthYear,
                     Cmd::ListSmallAlpha, Cmd::UseRepeater, Cmd::Undo, Cmd::Redo, Cmd::Cut, Cmd::Copy, Cmd::Paste}) {
        SCOPED_TRACE(Command(item).name);
        // Each of these commands does nothing at all here: no window is opened and no box shown.
        Trigger(item);
        EXPECT_TRUE(registry().openWindows().isEmpty());
        EXPECT_TRUE(fake.messages().isEmpty());
    }
    // The gated commands say what is missing.
    const std::vector<Cmd> gated = {Cmd::Bold,          Cmd::Comments,       Cmd::ListBullet,
                                    Cmd::ModifiedCaps1, Cmd::RemoveTagsEdit, Cmd::SetRepeater};
    for (Cmd item : gated) {
        // Each gated command shows one box, so one OK is queued per item.
        fake.answerMessage(IdOk);
        Trigger(item);
    }
    // QStringList(n, text) builds n copies, one per gated command.
    EXPECT_EQ(Messages(), QStringList(qsizetype(gated.size()), "Please select (highlight) the text first."));
    // The credit link thanks the user all the same.
    fake.answerMessage(IdOk);
    Trigger(Cmd::CreditLink);
    EXPECT_EQ(Messages().last(), kThankYouText);
    // The quick-format buttons do nothing without a document and create none.
    for (int i = 0; i < 10; ++i)
        QuickButton(i)->click();
    EXPECT_TRUE(registry().openWindows().isEmpty());
    // Select All works on the active document, so the lookup makes it: an
    // empty "Untitled" window with nothing selected.
    Trigger(Cmd::SelectAll);
    ASSERT_EQ(registry().openWindows().size(), 1);
    EXPECT_EQ(registry().openWindows()[0]->windowTitle(), "Untitled");
    EXPECT_EQ(registry().openWindows()[0]->textbox()->selLength(), 0);
}

TEST_F(Markup, QuickFormatButtonsPlacedHiddenUntilADocumentExists)
{
    const QStringList captions = {"C", "B", "I", "E", "H1", "2", "3", "4", "5", "6"};
    const QStringList tips = {"Center",          "Bold",
                              "Italic",          "Emphasis",
                              "Heading X-Large", "Heading - Large",
                              "Heading Medium",  "Heading Medium Small",
                              "Heading Small",   "Heading X-Small"};
    // Widths in twips, one per button in the order of captions.
    const double widths[] = {330, 330, 330, 300, 405, 270, 270, 270, 270, 270};
    // Toolbar buttons 0 to 14 stand from 60 twips, 360 twips each; then a gap of 120.
    double left = 60 + 15 * 360 + 120;
    // left starts at 60 + 15 * 360 + 120 = 5580 twips; button 0 spans 5580 to 5910, button 1 5910
    // to 6240, each starting where the last ended.
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        QPushButton* b = QuickButton(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->parentWidget(), &form->toolbarStrip());
        EXPECT_EQ(b->text(), captions[i]);
        EXPECT_EQ(b->toolTip(), tips[i]);
        EXPECT_EQ(b->font().italic(), i == 2);
        // Both edges are converted from twips, so the width checked is the difference of two
        // converted edges rather than a converted width.
        EXPECT_EQ(b->x(), TwipsToPixelsX(left));
        EXPECT_EQ(b->x() + b->width(), TwipsToPixelsX(left + widths[i]));
        EXPECT_EQ(b->y(), TwipsToPixelsY(45));
        EXPECT_EQ(b->height(), TwipsToPixelsY(315));
        // isVisibleTo tests against the form, so the check holds although the form itself is never
        // shown here.
        EXPECT_FALSE(b->isVisibleTo(form.get()));
        left += widths[i];
    }
    // `Utility` lies below the strip's visible height.
    auto* utility = form->findChild<QLineEdit*>("Utility");
    ASSERT_NE(utility, nullptr);
    EXPECT_GE(utility->y(), form->toolbarStrip().height());

    // Opening a document shows all ten.
    DocumentWindow& doc = Document("x");
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(QuickButton(i)->isVisibleTo(form.get())) << i;
    // They stay after the last document has closed.
    Discard(doc);
    EXPECT_TRUE(QuickButton(0)->isVisibleTo(form.get()));
}

TEST_F(Markup, QuickFormatCaretBetweenEmptyTagsAndFocusBackInDocument)
{
    struct Case {
        int button;
        const char* text;
        int caret;
    };
    // Each caret is 10 plus the opening tag's length: "<CENTER>" gives 18, "<B>" 13, "<H1>" 14.
    const Case cases[] = {
        {0, "0123456789<CENTER></CENTER>", 18}, {1, "0123456789<B></B>", 13},   {2, "0123456789<I></I>", 13},
        {3, "0123456789<EM></EM>", 14},         {4, "0123456789<H1></H1>", 14}, {9, "0123456789<H6></H6>", 14},
    };
    ShowActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        DocumentWindow& doc = Document("0123456789", 10, 0);
        auto* utility = form->findChild<QLineEdit*>("Utility");
        int focusIns = 0;
        // The text control is the connection's context, so Qt drops this lambda, which captures
        // this iteration's locals, once that control is destroyed.
        QObject::connect(qApp, &QApplication::focusChanged, doc.textbox(), [&](QWidget* from, QWidget* to) {
            if (to == doc.textbox() && from == utility)
                ++focusIns;
        });
        // Focus starts in the document; a real click passes it through Utility and back, which the
        // counter sees as exactly one move from Utility to the text.
        doc.textbox()->setFocus();
        QTest::mouseClick(QuickButton(c.button), Qt::LeftButton);
        EXPECT_EQ(doc.textbox()->text(), c.text);
        EXPECT_EQ(doc.textbox()->selStart(), c.caret);
        EXPECT_EQ(QApplication::focusWidget(), doc.textbox());
        EXPECT_EQ(focusIns, 1); // handed on from `Utility`, so the text gets it anew
        Discard(doc);
    }
    // With a selection: wrapped, caret behind.
    DocumentWindow& doc = Document("a Note b", 2, 4);
    QuickButton(9)->click();
    EXPECT_EQ(doc.textbox()->text(), "a <H6>Note</H6> b");
    // Caret after the closing tag: 2 + 4 for "<H6>" + 4 for "Note" + 5 for "</H6>" = 15.
    EXPECT_EQ(doc.textbox()->selStart(), 15);
}

TEST_F(Markup, PopupMenuOnlyWhenEnabled)
{
    ShowActive();
    QMenu* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Each action as objectName=text, with "-" for a separator, so order and names are checked in
    // one comparison.
    QStringList items;
    for (QAction* a : popup->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + u'=' + a->text());
    EXPECT_EQ(items, QStringList({"popcut=Cut", "popcopy=Copy", "poppaste=Paste", "-", "popbold=Bold",
                                  "popitalic=Italic", "-", "popbreak=Break <BR>", "poppara=Paragraph <P>", "-",
                                  "popcenter=Center", "-", "mnuTemp=Use Repeater"}));
    // The menu bar's items keep their own names: the pop-up's belong to the pop-up.
    EXPECT_EQ(form->findChild<QAction*>("mnuTemp", Qt::FindDirectChildrenOnly), nullptr);
    EXPECT_EQ(form->action(Cmd::PopupUseRepeater)->parent(), popup);

    DocumentWindow& doc = Document("x word y", 2, 4);
    QWidget* viewport = doc.textbox()->viewport();
    const QPoint at(20, 5);

    // Only a value of exactly 1 enables the pop-up; 0, 2 and -1 must each leave both the right
    // click and the keyboard menu event without any menu.
    for (int value : {0, 2, -1}) {
        SCOPED_TRACE(value);
        form->values().popupEnabled = qint16(value);
        QTest::mouseClick(viewport, Qt::RightButton, {}, at);
        // A keyboard-reason event sent straight to the control covers the menu key as well as the
        // mouse.
        QContextMenuEvent key(QContextMenuEvent::Keyboard, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(doc.textbox(), &key);
        EXPECT_FALSE(popup->isVisible());
        // Not the text control's own menu either.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(doc.textbox()->selLength(), 4);
    }

    form->values().popupEnabled = 1;
    QTest::mouseClick(viewport, Qt::RightButton, {}, at);
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), popup);
    // The right click keeps the selection, so the pop-up's items work on it.
    form->action(Cmd::PopupBold)->trigger();
    popup->hide();
    EXPECT_EQ(doc.textbox()->text(), "x <B>word</B> y");
}

TEST_F(Markup, PopupItemsRunTheirCommands)
{
    struct Case {
        Cmd item;
        int selLength;
        const char* result;    // "x word y" with the selection at 2
        const char* clipboard; // "pasted" before
    };
    // With no selection, Paragraph only inserts "<P>" at the caret; with "word" selected it wraps
    // it as "<P>word </P>".
    const Case cases[] = {
        {Cmd::PopupCut, 4, "x  y", "word"},
        {Cmd::PopupCopy, 4, "x word y", "word"},
        {Cmd::PopupPaste, 4, "x pasted y", "pasted"},
        {Cmd::PopupBold, 4, "x <B>word</B> y", "pasted"},
        {Cmd::PopupItalic, 4, "x <I>word</I> y", "pasted"},
        {Cmd::PopupBreak, 4, "x <BR> y", "pasted"},
        {Cmd::PopupParagraph, 0, "x <P>word y", "pasted"},
        {Cmd::PopupParagraph, 4, "x <P>word </P> y", "pasted"},
        {Cmd::PopupCenter, 4, "x <CENTER >word</CENTER> y", "pasted"},
        {Cmd::PopupUseRepeater, 4, "x word y", "pasted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Command(c.item).name);
        DocumentWindow& doc = Document("x word y", 2, c.selLength);
        fake.setClipboard("pasted");
        form->action(c.item)->trigger();
        EXPECT_EQ(doc.textbox()->text(), c.result);
        // Cut and Copy both leave "word" on the clipboard; every other item leaves "pasted".
        EXPECT_EQ(fake.clipboard(), c.clipboard);
        Discard(doc);
    }
}

TEST_F(Markup, EditMenuStatesWhenItOpens)
{
    QMenu* edit = form->menu(Cmd::EditMenu);
    // Which of the five edit actions are enabled, in a fixed order, compared as one vector.
    const auto states = [this] {
        std::vector<Cmd> on;
        for (Cmd item : {Cmd::Undo, Cmd::Redo, Cmd::Cut, Cmd::Copy, Cmd::Paste})
            if (form->action(item)->isEnabled())
                on.push_back(item);
        return on;
    };

    // No child window: Undo on, Cut and Copy off, Paste follows the clipboard.
    form->showDocumentControls();
    fake.setClipboard("");
    // Emitting aboutToShow runs the state update the menu does on opening, without showing the
    // menu.
    emit edit->aboutToShow();
    EXPECT_EQ(states(), std::vector<Cmd>({Cmd::Undo}));
    fake.setClipboard("x");
    emit edit->aboutToShow();
    EXPECT_EQ(states(), std::vector<Cmd>({Cmd::Undo, Cmd::Paste}));

    // A fresh document without a selection: nothing to undo, cut or copy.
    DocumentWindow& doc = Document("x word y", 2, 0);
    fake.setClipboard("");
    emit edit->aboutToShow();
    // A fresh document has nothing to undo, so even Undo is off, unlike with no child window.
    EXPECT_EQ(states(), std::vector<Cmd>());
    // After an edit, with a selection and text on the clipboard.
    doc.textbox()->setSelText("new ");
    Select(doc, 0, 1);
    fake.setClipboard("x");
    emit edit->aboutToShow();
    EXPECT_EQ(states(), std::vector<Cmd>({Cmd::Undo, Cmd::Cut, Cmd::Copy, Cmd::Paste}));
    // Undoing that one edit turns Redo on and Undo off; Paste still follows the clipboard.
    doc.textbox()->undo();
    emit edit->aboutToShow();
    EXPECT_EQ(states(), std::vector<Cmd>({Cmd::Redo, Cmd::Paste}));
}

// The states describe the menu as it opens; once it closes the shortcuts must
// work again (select text, then Ctrl+C copies it).
TEST_F(Markup, EditMenuClosedShortcutsWorkAgain)
{
    ShowActive();
    DocumentWindow& doc = Document("x word y", 2, 0);
    QMenu* edit = form->menu(Cmd::EditMenu);
    fake.setClipboard("");
    // Opening the menu for real runs its state update: with nothing selected and an empty
    // clipboard, Copy and Paste go off.
    edit->popup(QPoint(0, 0));
    EXPECT_FALSE(form->action(Cmd::Copy)->isEnabled());
    EXPECT_FALSE(form->action(Cmd::Paste)->isEnabled());
    // Closing turns all five back on, whatever the document holds, so the off states last only
    // while the menu is open.
    edit->hide();
    for (Cmd item : {Cmd::Undo, Cmd::Redo, Cmd::Cut, Cmd::Copy, Cmd::Paste})
        EXPECT_TRUE(form->action(item)->isEnabled()) << Command(item).name;

    Select(doc, 2, 4);
    doc.textbox()->setFocus();
    QTest::keyClick(doc.textbox(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(fake.clipboard(), "word");
}

// Ctrl+C or Ctrl+X pressed by mistake with nothing selected: the clipboard
// keeps what the user copied before, so the next Paste still brings it (and
// does not merely delete the selection). Cut still marks the document changed.
TEST_F(Markup, CopyAndCutWithNothingSelectedKeepTheClipboard)
{
    ShowActive();
    // Runs once with Ctrl+C and once with Ctrl+X, each on a fresh document with the caret at 2 and
    // nothing selected.
    for (const auto& [name, key] : {std::pair{"ctrlC", Qt::Key_C}, std::pair{"ctrlX", Qt::Key_X}}) {
        SCOPED_TRACE(name);
        DocumentWindow& doc = Document("x word y", 2, 0);
        registry().setChanged(doc.number(), false);
        fake.setClipboard("copied elsewhere");
        doc.textbox()->setFocus();
        QTest::keyClick(doc.textbox(), key, Qt::ControlModifier);
        EXPECT_EQ(fake.clipboard(), "copied elsewhere");
        EXPECT_EQ(doc.textbox()->text(), "x word y");
        EXPECT_EQ(registry().changed(doc.number()), key == Qt::Key_X);
        // Selecting "word" and pasting replaces it with the text the clipboard kept.
        Select(doc, 2, 4);
        QTest::keyClick(doc.textbox(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(doc.textbox()->text(), "x copied elsewhere y");
        Discard(doc);
    }
}

TEST_F(Markup, ClipboardCommandsInAnotherChildWindowUseItsFocusedBox)
{
    DocumentWindow& doc = Document("doc", 0, 3);
    // A child window that is no document, such as the frame builder's layout.
    auto* other = new QWidget;
    auto* box = new QLineEdit(other);
    box->setText("abc");
    QMdiSubWindow* sub = form->workspace().addSubWindow(other);
    sub->show();
    form->workspace().setActiveSubWindow(sub);
    box->setFocus();
    box->setSelection(1, 1);
    // With a non-document child active there is no document in front, though the document window
    // still exists.
    ASSERT_EQ(registry().documentInFront(), nullptr);
    registry().setChanged(doc.number(), false);

    // Cut works on the focused line edit: "abc" with "b" (start 1, length 1) selected becomes
    // "ac".
    Trigger(Cmd::Cut);
    EXPECT_EQ(box->text(), "ac");
    EXPECT_EQ(fake.clipboard(), "b");
    // Cut marks the active document changed, as it always does.
    EXPECT_TRUE(registry().changed(doc.number()));
    Trigger(Cmd::Paste);
    // Two pastes at the caret the cut left at 1 give "a" + "b" + "b" + "c" = "abbc".
    Trigger(Cmd::Paste);
    EXPECT_EQ(box->text(), "abbc");
    // Undo brings the document no edit: its text stays "doc".
    Trigger(Cmd::Undo);
    EXPECT_EQ(doc.textbox()->text(), "doc");
    // Select All works on the active document all the same.
    Select(doc, 0, 0);
    Trigger(Cmd::SelectAll);
    EXPECT_EQ(doc.textbox()->selLength(), 3);
    Discard(doc);
}

} // namespace
} // namespace corvel
