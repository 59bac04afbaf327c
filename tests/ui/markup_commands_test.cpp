// The markup commands in the main window: every menu item and shortcut on the
// document in front, the quick-format buttons, the pop-up menu, the Edit
// menu's states and the changed-flag rules.
#include "app/ui/main_window.h"
#include "app/ui/strips.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "markup/ui/markup_commands.h"
#include "markup/snippets.h"
#include "platform/ui/twips.h"
#include "support/fake_services.h"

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

QString Crlf(const char* text)
{
    return QString::fromUtf8(text).replace(u'|', QStringLiteral("\r\n"));
}

class Markup : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<MainWindow>(fake, dir.filePath("corvel"));
        form->endProgram = [] {};
    }
    void TearDown() override
    {
        form.reset();
        fake.discardUnusedAnswers();
    }

    DocumentRegistry& registry() { return form->registry(); }
    // A document window in front holding `text` with [start, start + length)
    // selected, as File > New leaves the menus and buttons.
    DocumentWindow& Document(const QString& text, int start = 0, int length = 0)
    {
        DocumentWindow& doc = registry().newDocumentWindow(QStringLiteral("Untitled"));
        form->showDocumentControls();
        doc.textbox()->setText(text);
        Select(doc, start, length);
        return doc;
    }
    // Closes a document without its save prompt.
    void Discard(DocumentWindow& doc)
    {
        registry().setChanged(doc.number(), false);
        doc.textbox()->setModified(false);
        doc.close();
    }
    static void Select(DocumentWindow& doc, int start, int length)
    {
        doc.textbox()->setSelStart(start);
        doc.textbox()->setSelLength(length);
    }
    void Trigger(const QString& item)
    {
        QAction* a = form->action(item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        ASSERT_TRUE(a->isEnabled()) << item.toStdString();
        a->trigger();
    }
    void ShowActive()
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    QPushButton* QuickButton(int i) { return form->findChild<QPushButton*>(QStringLiteral("Thebutton2%1").arg(i)); }
    QMenu* Popup() { return form->findChild<QMenu*>("mnupopup"); }
    QStringList Messages() const
    {
        QStringList shown;
        for (const FakeServices::Message& m : fake.messages())
            shown << m.text;
        return shown;
    }

    QTemporaryDir dir;
    FakeServices fake;
    std::unique_ptr<MainWindow> form;
};

// Each item runs its command on the document in front, and only on it.
TEST_F(Markup, EveryMenuItemReachesItsCommandOnTheDocumentInFront)
{
    struct Case {
        const char* item;
        const char* result; // "x word y" with "word" selected, afterwards
    };
    const Case cases[] = {
        {"mnuBold", "x <B>word</B> y"},
        {"mnuUnderline", "x <U>word</U> y"},
        {"mnuItalic", "x <I>word</I> y"},
        {"mnuSuperscript", "x <SUP>word</SUP> y"},
        {"mnuSubscript", "x <SUB>word</SUB> y"},
        {"mnuEmpahsis", "x <EM>word</EM> y"},
        {"mnuStrong", "x <STRONG>word</STRONG> y"},
        {"mnuBlink", "x <BLINK>word</BLINK> y"},
        {"mnuParagraph", "x <P>|word|</P> y"},
        {"mnuPreformatted", "x <PRE>|word|</PRE> y"},
        {"mnuOffset", "x <BLOCKQUOTE>|word|</BLOCKQUOTE> y"},
        {"mnuAddress2", "x <ADDRESS>|word|</ADDRESS> y"},
        {"mnuCentered", "x <CENTER >word</CENTER> y"},
        {"mnuComments", "x <!-- word --> y"},
        {"mnuListBullet", "x <UL> |<LI> word|</UL> y"},
        {"mnuListNumber", "x <OL TYPE=1> |<LI> word|</OL> y"},
        {"mnuListAlpha", "x <OL TYPE=A> |<LI> word|</OL> y"},
        {"listsmallchar", "x <OL TYPE=a> |<LI> word|</OL> y"},
        {"mnuListRoman", "x <OL TYPE=I> |<LI> word|</OL> y"},
        {"mnuListRomanSmall", "x <OL TYPE=i> |<LI> word|</OL> y"},
        {"mnuBreak", "x <BR> y"},
        {"mnuParagraph2", "x <P>word </P> y"},
        {"mnuReturn", "x <A HREF=  #TOP> [Return to Top] </A>| y"},
        {"mnuModCapSub0", "x <FONT SIZE=5>W<FONT SIZE=4>ORD</FONT></FONT>  y"},
        {"mnuModCapSub1", "x <FONT SIZE=6>W<FONT SIZE=5>ORD</FONT></FONT>  y"},
        {"mnuModCapSub2", "x <FONT SIZE=7>W<FONT SIZE=6>ORD</FONT></FONT>  y"},
        {"mnuRemove", "x word y"},
        {"mnuRemove2", "x word y"},
        {"mnuUsetemplate", "x word y"}, // no pair set yet: the selection stays
        {"mnuCut", "x  y"},
        {"mnuCopy", "x word y"},
        {"mnuPaste", "x pasted y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        DocumentWindow& behind = Document("behind", 0, 6);
        DocumentWindow& doc = Document("x word y", 2, 4);
        fake.setClipboard("pasted");
        Trigger(c.item);
        EXPECT_EQ(doc.textbox()->text(), Crlf(c.result));
        EXPECT_EQ(behind.textbox()->text(), "behind");
        EXPECT_TRUE(fake.messages().isEmpty());
        Discard(behind);
        Discard(doc);
    }
}

TEST_F(Markup, DatesAndCreditLink)
{
    DocumentWindow& doc = Document("");
    Trigger("mnuDate2");
    EXPECT_EQ(doc.textbox()->text(), DayMonthYearText(QDate::currentDate(), QLocale::system()));
    doc.textbox()->setText("");
    Trigger("mnuDate");
    EXPECT_EQ(doc.textbox()->text(), MediumDateText(QDate::currentDate(), QLocale::system()));

    form->values().homePage = "https://home.example/";
    doc.textbox()->setText("");
    fake.answerMessage(IdOk);
    Trigger("mnuCorvel");
    EXPECT_EQ(doc.textbox()->text(), "This page was created with <A HREF= \"https://home.example/\">Corvel</A>");
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "Thank you for creating a link to our web page!\r\nThe folks at Delvix Inc.");
    EXPECT_EQ(fake.messages()[0].style, 48);
    EXPECT_EQ(fake.messages()[0].title, "Thank You.");
}

TEST_F(Markup, UndoRedoAndSelectAll)
{
    DocumentWindow& doc = Document("x word y", 2, 4);
    Trigger("mnuBold");
    Trigger("mnuUndo");
    EXPECT_EQ(doc.textbox()->text(), "x word y");
    Trigger("mnuRedo");
    EXPECT_EQ(doc.textbox()->text(), "x <B>word</B> y");
    Trigger("mnuSelectAll");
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
    ShowActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWindow& doc = Document("x word y", 2, 4);
        fake.setClipboard("pasted");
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
        const char* item;
        int selLength;
        bool changed;
    };
    const Case cases[] = {
        {"mnuBold", 4, false},
        {"mnuListBullet", 4, false},
        {"mnuBreak", 0, false},
        {"mnuModCapSub0", 4, false},
        {"mnuUsetemplate", 4, false},
        {"mnuCopy", 4, false},
        {"mnuPaste", 0, false},
        {"mnuUndo", 0, false},
        {"mnuSelectAll", 0, false},
        {"mnuRemove", 4, true},
        {"mnuRemove2", 4, true}, // even with no tag, so nothing changed
        {"mnuCut", 4, true},
        {"mnuCut", 0, true},     // even with nothing selected
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(c.selLength));
        DocumentWindow& doc = Document("x word y", 2, c.selLength);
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
    fake.answerMessage(IdYes);
    Trigger("mnuSetTemplate");
    EXPECT_EQ(Messages(), QStringList({"Repeater Template is:\r\n\r\n<U>\r\n\r\n</U>"}));
    EXPECT_EQ(fake.messages().at(0).style, 35);
    EXPECT_EQ(first.textbox()->text(), "<U>x</U>");

    // Another document uses the same pair.
    DocumentWindow& second = Document("a b", 2, 1);
    Trigger("mnuUsetemplate");
    EXPECT_EQ(second.textbox()->text(), "a <U>b</U>");

    // Answering No to a later pair leaves the first one in force.
    second.textbox()->setText("<B>y</B>");
    Select(second, 0, 8);
    fake.answerMessage(IdNo);
    Trigger("mnuSetTemplate");
    Select(second, 3, 1);
    Trigger("mnuUsetemplate");
    EXPECT_EQ(second.textbox()->text(), "<B><U>y</U></B>");
    EXPECT_EQ(fake.messages().size(), 2);
}

TEST_F(Markup, NoDocumentWindowInFront)
{
    // Before any document and after the last one closed: no window is made.
    Discard(Document("x"));
    ASSERT_EQ(registry().documentInFront(), nullptr);
    for (const char* item : {"mnuBreak", "mnuParagraph2", "mnuReturn", "mnuDate", "mnuDate2", "listsmallchar",
                             "mnuUsetemplate", "mnuUndo", "mnuRedo", "mnuCut", "mnuCopy", "mnuPaste"}) {
        SCOPED_TRACE(item);
        Trigger(item);
        EXPECT_TRUE(registry().openWindows().isEmpty());
        EXPECT_TRUE(fake.messages().isEmpty());
    }
    // The gated commands say what is missing.
    const QStringList gated = {"mnuBold", "mnuComments", "mnuListBullet", "mnuModCapSub1", "mnuRemove2",
                               "mnuSetTemplate"};
    for (const QString& item : gated) {
        fake.answerMessage(IdOk);
        Trigger(item);
    }
    EXPECT_EQ(Messages(), QStringList(gated.size(), "Please select (highlight) the text first."));
    // The credit link thanks the user all the same.
    fake.answerMessage(IdOk);
    Trigger("mnuCorvel");
    EXPECT_EQ(Messages().last(), kThankYouText);
    for (int i = 0; i < 10; ++i)
        QuickButton(i)->click();
    EXPECT_TRUE(registry().openWindows().isEmpty());
    // Select All works on the active document, so the lookup makes it: an
    // empty "Untitled" window with nothing selected.
    Trigger("mnuSelectAll");
    ASSERT_EQ(registry().openWindows().size(), 1);
    EXPECT_EQ(registry().openWindows()[0]->windowTitle(), "Untitled");
    EXPECT_EQ(registry().openWindows()[0]->textbox()->selLength(), 0);
}

TEST_F(Markup, QuickFormatButtonsPlacedHiddenUntilADocumentExists)
{
    const QStringList captions = {"C", "B", "I", "E", "H1", "2", "3", "4", "5", "6"};
    const QStringList tips = {"Center", "Bold", "Italic", "Emphasis", "Heading X-Large", "Heading - Large",
                              "Heading Medium", "Heading Medium Small", "Heading Small", "Heading X-Small"};
    const double widths[] = {330, 330, 330, 300, 405, 270, 270, 270, 270, 270};
    // Toolbar buttons 0 to 14 stand from 60 twips, 360 twips each; then a gap of 120.
    double left = 60 + 15 * 360 + 120;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        QPushButton* b = QuickButton(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->parentWidget(), form->toolbarStrip());
        EXPECT_EQ(b->text(), captions[i]);
        EXPECT_EQ(b->toolTip(), tips[i]);
        EXPECT_EQ(b->font().italic(), i == 2);
        EXPECT_EQ(b->x(), TwipsToPixelsX(left));
        EXPECT_EQ(b->x() + b->width(), TwipsToPixelsX(left + widths[i]));
        EXPECT_EQ(b->y(), TwipsToPixelsY(45));
        EXPECT_EQ(b->height(), TwipsToPixelsY(315));
        EXPECT_FALSE(b->isVisibleTo(form.get()));
        left += widths[i];
    }
    // `Utility` lies below the strip's visible height.
    auto* utility = form->findChild<QLineEdit*>("Utility");
    ASSERT_NE(utility, nullptr);
    EXPECT_GE(utility->y(), form->toolbarStrip()->height());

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
    const Case cases[] = {
        {0, "0123456789<CENTER></CENTER>", 18},
        {1, "0123456789<B></B>", 13},
        {2, "0123456789<I></I>", 13},
        {3, "0123456789<EM></EM>", 14},
        {4, "0123456789<H1></H1>", 14},
        {9, "0123456789<H6></H6>", 14},
    };
    ShowActive();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        DocumentWindow& doc = Document("0123456789", 10, 0);
        auto* utility = form->findChild<QLineEdit*>("Utility");
        int focusIns = 0;
        QObject::connect(qApp, &QApplication::focusChanged, doc.textbox(), [&](QWidget* from, QWidget* to) {
            if (to == doc.textbox() && from == utility)
                ++focusIns;
        });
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
    EXPECT_EQ(doc.textbox()->selStart(), 15);
}

TEST_F(Markup, PopupMenuOnlyWhenEnabled)
{
    ShowActive();
    QMenu* popup = Popup();
    ASSERT_NE(popup, nullptr);
    QStringList items;
    for (QAction* a : popup->actions())
        items << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + u'=' + a->text());
    EXPECT_EQ(items, QStringList({"popcut=Cut", "popcopy=Copy", "poppaste=Paste", "-", "popbold=Bold",
                                  "popitalic=Italic", "-", "popbreak=Break <BR>", "poppara=Paragraph <P>", "-",
                                  "popcenter=Center", "-", "mnuTemp=Use Repeater"}));
    // The menu bar's items keep their own names.
    EXPECT_EQ(form->action("mnuTemp"), nullptr);

    DocumentWindow& doc = Document("x word y", 2, 4);
    QWidget* viewport = doc.textbox()->viewport();
    const QPoint at(20, 5);

    for (int value : {0, 2, -1}) {
        SCOPED_TRACE(value);
        form->values().popupEnabled = qint16(value);
        QTest::mouseClick(viewport, Qt::RightButton, {}, at);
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
    popup->findChild<QAction*>("popbold")->trigger();
    popup->hide();
    EXPECT_EQ(doc.textbox()->text(), "x <B>word</B> y");
}

TEST_F(Markup, PopupItemsRunTheirCommands)
{
    struct Case {
        const char* item;
        int selLength;
        const char* result; // "x word y" with the selection at 2
        const char* clipboard; // "pasted" before
    };
    const Case cases[] = {
        {"popcut", 4, "x  y", "word"},
        {"popcopy", 4, "x word y", "word"},
        {"poppaste", 4, "x pasted y", "pasted"},
        {"popbold", 4, "x <B>word</B> y", "pasted"},
        {"popitalic", 4, "x <I>word</I> y", "pasted"},
        {"popbreak", 4, "x <BR> y", "pasted"},
        {"poppara", 0, "x <P>word y", "pasted"},
        {"poppara", 4, "x <P>word </P> y", "pasted"},
        {"popcenter", 4, "x <CENTER >word</CENTER> y", "pasted"},
        {"mnuTemp", 4, "x word y", "pasted"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        DocumentWindow& doc = Document("x word y", 2, c.selLength);
        fake.setClipboard("pasted");
        Popup()->findChild<QAction*>(c.item)->trigger();
        EXPECT_EQ(doc.textbox()->text(), c.result);
        EXPECT_EQ(fake.clipboard(), c.clipboard);
        Discard(doc);
    }
}

TEST_F(Markup, EditMenuStatesWhenItOpens)
{
    QMenu* edit = form->menu("mnuEdit");
    const auto states = [this] {
        QStringList on;
        for (const char* item : {"mnuUndo", "mnuRedo", "mnuCut", "mnuCopy", "mnuPaste"})
            if (form->action(item)->isEnabled())
                on << item;
        return on;
    };

    // No child window: Undo on, Cut and Copy off, Paste follows the clipboard.
    form->showDocumentControls();
    fake.setClipboard("");
    emit edit->aboutToShow();
    EXPECT_EQ(states(), QStringList({"mnuUndo"}));
    fake.setClipboard("x");
    emit edit->aboutToShow();
    EXPECT_EQ(states(), QStringList({"mnuUndo", "mnuPaste"}));

    // A fresh document without a selection: nothing to undo, cut or copy.
    DocumentWindow& doc = Document("x word y", 2, 0);
    fake.setClipboard("");
    emit edit->aboutToShow();
    EXPECT_EQ(states(), QStringList());
    // After an edit, with a selection and text on the clipboard.
    doc.textbox()->setSelText("new ");
    Select(doc, 0, 1);
    fake.setClipboard("x");
    emit edit->aboutToShow();
    EXPECT_EQ(states(), QStringList({"mnuUndo", "mnuCut", "mnuCopy", "mnuPaste"}));
    doc.textbox()->undo();
    emit edit->aboutToShow();
    EXPECT_EQ(states(), QStringList({"mnuRedo", "mnuPaste"}));
}

// The states describe the menu as it opens; once it closes the shortcuts must
// work again (select text, then Ctrl+C copies it).
TEST_F(Markup, EditMenuClosedShortcutsWorkAgain)
{
    ShowActive();
    DocumentWindow& doc = Document("x word y", 2, 0);
    QMenu* edit = form->menu("mnuEdit");
    fake.setClipboard("");
    edit->popup(QPoint(0, 0));
    EXPECT_FALSE(form->action("mnuCopy")->isEnabled());
    EXPECT_FALSE(form->action("mnuPaste")->isEnabled());
    edit->hide();
    for (const char* item : {"mnuUndo", "mnuRedo", "mnuCut", "mnuCopy", "mnuPaste"})
        EXPECT_TRUE(form->action(item)->isEnabled()) << item;

    Select(doc, 2, 4);
    doc.textbox()->setFocus();
    QTest::keyClick(doc.textbox(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(fake.clipboard(), "word");
}

TEST_F(Markup, ClipboardCommandsInAnotherChildWindowUseItsFocusedBox)
{
    DocumentWindow& doc = Document("doc", 0, 3);
    // A child window that is no document, such as the frame builder's layout.
    auto* other = new QWidget;
    auto* box = new QLineEdit(other);
    box->setText("abc");
    QMdiSubWindow* sub = form->workspace()->addSubWindow(other);
    sub->show();
    form->workspace()->setActiveSubWindow(sub);
    box->setFocus();
    box->setSelection(1, 1);
    ASSERT_EQ(registry().documentInFront(), nullptr);
    registry().setChanged(doc.number(), false);

    Trigger("mnuCut");
    EXPECT_EQ(box->text(), "ac");
    EXPECT_EQ(fake.clipboard(), "b");
    // Cut marks the active document changed, as it always does.
    EXPECT_TRUE(registry().changed(doc.number()));
    Trigger("mnuPaste");
    Trigger("mnuPaste");
    EXPECT_EQ(box->text(), "abbc");
    Trigger("mnuUndo");
    EXPECT_EQ(doc.textbox()->text(), "doc");
    // Select All works on the active document all the same.
    Select(doc, 0, 0);
    Trigger("mnuSelectAll");
    EXPECT_EQ(doc.textbox()->selLength(), 3);
    Discard(doc);
}

} // namespace
} // namespace corvel
