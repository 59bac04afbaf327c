// The Search and Text Replace windows in the main window: opening from F7/F8
// and the menu, the activation steps each time a window becomes active, the
// status label, replacing the selection, the message for empty fields, and
// what they do with no document window in front.
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "markup/ui/replace_window.h"
#include "markup/ui/search_commands.h"
#include "markup/ui/search_window.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace corvel {
namespace {

struct Selection {
    int start;
    int length;
    bool operator==(const Selection& o) const { return start == o.start && length == o.length; }
};

std::ostream& operator<<(std::ostream& os, const Selection& s)
{
    return os << "(" << s.start << ", " << s.length << ")";
}

class SearchWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<TestHost>(fake);
        features = InstallFeatures(*form);
        form->show();
        ASSERT_TRUE(BackToMainWindow());
    }
    void TearDown() override
    {
        for (DocumentWindow* doc : form->registry().openWindows())
            form->registry().setChanged(doc->number(), false);
        form.reset();
        fake.discardUnusedAnswers();
    }

    SearchCommands& commands() { return *form->findChild<SearchCommands*>(); }

    // A document window in front holding `text` with a selection.
    DocumentWindow& Document(const QString& text, int start = 0, int length = 0)
    {
        DocumentWindow& doc = form->registry().newDocumentWindow(QStringLiteral("Untitled"));
        form->showDocumentControls();
        doc.textbox()->setText(text);
        Select(doc, start, length);
        return doc;
    }
    static void Select(DocumentWindow& doc, int start, int length)
    {
        doc.textbox()->setSelStart(start);
        doc.textbox()->setSelLength(length);
    }
    static Selection SelectionOf(DocumentWindow& doc)
    {
        return {doc.textbox()->selStart(), doc.textbox()->selLength()};
    }

    // The user goes back to the document (the main window becomes active).
    bool BackToMainWindow()
    {
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }
    // The user clicks on a search window again: it becomes active.
    static bool Reactivate(QWidget* w)
    {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }
    // F7 or F8 pressed in the document (or with no document, in the main window).
    void PressInDocument(Qt::Key key)
    {
        DocumentWindow* doc = form->registry().documentInFront();
        QWidget* target = doc ? static_cast<QWidget*>(doc->textbox()) : form.get();
        QTest::keyClick(target, key);
    }
    SearchWindow* ActiveSearchform()
    {
        SearchWindow* w = commands().searchWindow();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w && QTest::qWaitForWindowActive(w));
        return w;
    }
    ReplaceWindow* ActiveReplaceform()
    {
        ReplaceWindow* w = commands().replaceWindow();
        EXPECT_NE(w, nullptr);
        EXPECT_TRUE(w && QTest::qWaitForWindowActive(w));
        return w;
    }
    template <class T>
    static T* Control(QWidget* w, const char* name)
    {
        T* c = w->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    // Modeless, on top at 60, 60 with a fixed border, and a dark red status label.
    static void ExpectFrame(QWidget* w, const char* caption, const char* status)
    {
        EXPECT_EQ(w->windowTitle(), caption);
        EXPECT_EQ(w->pos(), QPoint(60, 60));
        EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
        EXPECT_FALSE(w->isModal());
        EXPECT_EQ(Control<QLabel>(w, status)->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    }
    static void Click(QWidget* w, const char* button) { Control<QPushButton>(w, button)->click(); }
    // Closes a window and lets its deferred deletion happen.
    static void CloseByEscape(QWidget* w)
    {
        QTest::keyClick(w, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QTemporaryDir dir;
    FakeServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
};

TEST_F(SearchWindows, F7WithSelection_FillsFindWhatMovesCaretAndFindsAtOnce)
{
    DocumentWindow& doc = Document("dog cat dog", 0, 3);
    PressInDocument(Qt::Key_F7);
    SearchWindow* w = ActiveSearchform();
    ASSERT_NE(w, nullptr);

    ExpectFrame(w, "Search", "Comments");
    EXPECT_EQ(Control<QPushButton>(w, "OKbutton0")->text(), "&Find Next");
    EXPECT_EQ(Control<QPushButton>(w, "OKbutton1")->text(), "Close");
    EXPECT_FALSE(Control<QPushButton>(w, "OKbutton0")->isDefault());

    EXPECT_EQ(Control<QLineEdit>(w, "searchbox0")->text(), "dog");
    EXPECT_TRUE(Control<QLineEdit>(w, "searchbox0")->hasFocus());
    EXPECT_TRUE(Control<QRadioButton>(w, "Option10")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(w, "Sensitivecheck")->isChecked());
    // The caret went to 0: the search from the top finds the selected "dog"
    // itself.
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 3}));
    EXPECT_EQ(Control<QLabel>(w, "Comments")->text(), "");
    EXPECT_EQ(fake.beeps(), 0);
    EXPECT_FALSE(form->registry().changed(doc.number()));
}

// The only occurrence stands at the very start: the search from the top
// finds it, no beep.
TEST_F(SearchWindows, OpeningWithTheOnlyOccurrenceAtTheStartSelected_FindsIt)
{
    DocumentWindow& doc = Document("dog a", 0, 3);
    form->action(Cmd::Search)->trigger();
    SearchWindow* w = ActiveSearchform();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(fake.beeps(), 0);
    EXPECT_EQ(Control<QLabel>(w, "Comments")->text(), "");
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 3}));
    // The next Find Next moves past it and finds nothing more.
    Click(w, "OKbutton0");
    EXPECT_EQ(fake.beeps(), 1);
    EXPECT_EQ(Control<QLabel>(w, "Comments")->text(), "Not found");
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 3}));
}

TEST_F(SearchWindows, MenuWithoutSelection_EmptyBoxCaretToStartNoSearch)
{
    DocumentWindow& doc = Document("abc dog", 5);
    form->action(Cmd::Search)->trigger();
    SearchWindow* w = ActiveSearchform();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Control<QLineEdit>(w, "searchbox0")->text(), "");
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 0}));
    EXPECT_EQ(fake.beeps(), 0);
}

// Each activation: "Insertion Point" past the first character and Find Next
// at once; at 0 or 1, "Top" — and choosing "Top" when it was not chosen moves
// the caret to 0 first.
TEST_F(SearchWindows, ActivationSteps_ChooseTheOptionAndFindAtOnce)
{
    DocumentWindow& doc = Document("ddog dog dog", 1, 3);
    PressInDocument(Qt::Key_F7);
    SearchWindow* w = ActiveSearchform();
    ASSERT_NE(w, nullptr);
    auto* top = Control<QRadioButton>(w, "Option10");
    auto* insertionPoint = Control<QRadioButton>(w, "Option11");
    EXPECT_EQ(SelectionOf(doc), (Selection{1, 3}));

    // The user moves the caret in the document and comes back.
    ASSERT_TRUE(BackToMainWindow());
    Select(doc, 6, 0);
    ASSERT_TRUE(Reactivate(w));
    EXPECT_TRUE(insertionPoint->isChecked());
    EXPECT_EQ(SelectionOf(doc), (Selection{9, 3}));

    // At 1 with "Insertion Point" chosen: "Top" is clicked, the caret goes to
    // 0 and the occurrence at 1 is found.
    ASSERT_TRUE(BackToMainWindow());
    Select(doc, 1, 0);
    ASSERT_TRUE(Reactivate(w));
    EXPECT_TRUE(top->isChecked());
    EXPECT_EQ(SelectionOf(doc), (Selection{1, 3}));

    // At 1 with "Top" already chosen: no click, the search starts at 2.
    ASSERT_TRUE(BackToMainWindow());
    Select(doc, 1, 0);
    ASSERT_TRUE(Reactivate(w));
    EXPECT_EQ(SelectionOf(doc), (Selection{5, 3}));

    // F7 again brings the same window forward, with the same steps.
    ASSERT_TRUE(BackToMainWindow());
    PressInDocument(Qt::Key_F7);
    EXPECT_EQ(ActiveSearchform(), w);
    EXPECT_EQ(SelectionOf(doc), (Selection{9, 3}));
    EXPECT_EQ(fake.beeps(), 0);
}

TEST_F(SearchWindows, FindNext_NoWrapAround_NotFoundUntilTheNextClick)
{
    DocumentWindow& doc = Document("cat Cat cat");
    form->action(Cmd::Search)->trigger();
    SearchWindow* w = ActiveSearchform();
    ASSERT_NE(w, nullptr);
    auto* status = Control<QLabel>(w, "Comments");
    Control<QLineEdit>(w, "searchbox0")->setText("cat");

    Click(w, "OKbutton0");
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 3}));
    Click(w, "OKbutton0");
    EXPECT_EQ(SelectionOf(doc), (Selection{4, 3}));
    Click(w, "OKbutton0");
    EXPECT_EQ(SelectionOf(doc), (Selection{8, 3}));
    Click(w, "OKbutton0");
    EXPECT_EQ(SelectionOf(doc), (Selection{8, 3}));
    EXPECT_EQ(status->text(), "Not found");
    EXPECT_EQ(fake.beeps(), 1);
    Click(w, "OKbutton0");
    EXPECT_EQ(fake.beeps(), 2);
    EXPECT_EQ(commands().texts().searchText, "cat");

    // "Insertion Point" changes nothing; "Top" starts again; Match Case.
    Control<QRadioButton>(w, "Option11")->click();
    EXPECT_EQ(SelectionOf(doc), (Selection{8, 3}));
    Control<QRadioButton>(w, "Option10")->click();
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 0}));
    Control<QCheckBox>(w, "Sensitivecheck")->click();
    Click(w, "OKbutton0");
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 3}));
    Click(w, "OKbutton0");
    EXPECT_EQ(SelectionOf(doc), (Selection{8, 3}));
    EXPECT_EQ(status->text(), "");

    // Blank search text: nothing, not even a beep.
    Control<QLineEdit>(w, "searchbox0")->setText("   ");
    Click(w, "OKbutton0");
    EXPECT_EQ(fake.beeps(), 2);
    EXPECT_EQ(SelectionOf(doc), (Selection{8, 3}));
    EXPECT_FALSE(form->registry().changed(doc.number()));
}

TEST_F(SearchWindows, EscAndClose_DestroyTheWindow_TextsStay_ReopenGivesDefaults)
{
    Document("abc abc");
    form->action(Cmd::Search)->trigger();
    SearchWindow* w = ActiveSearchform();
    ASSERT_NE(w, nullptr);
    Control<QCheckBox>(w, "Sensitivecheck")->setChecked(true);
    Control<QLineEdit>(w, "searchbox0")->setText("abc");
    Click(w, "OKbutton0");
    CloseByEscape(w);
    EXPECT_EQ(commands().searchWindow(), nullptr);
    EXPECT_EQ(commands().texts().searchText, "abc");

    ASSERT_TRUE(BackToMainWindow());
    form->action(Cmd::Search)->trigger();
    w = ActiveSearchform();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Control<QCheckBox>(w, "Sensitivecheck")->isChecked());
    EXPECT_TRUE(Control<QRadioButton>(w, "Option10")->isChecked());
    // The box holds the selection again: the occurrence found last.
    EXPECT_EQ(Control<QLineEdit>(w, "searchbox0")->text(), "abc");
    Click(w, "OKbutton1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(commands().searchWindow(), nullptr);
}

TEST_F(SearchWindows, ReplaceWindow_StartNextReplaceReplace)
{
    DocumentWindow& doc = Document("a a a", 2, 1);
    PressInDocument(Qt::Key_F8);
    ReplaceWindow* w = ActiveReplaceform();
    ASSERT_NE(w, nullptr);
    ExpectFrame(w, "Text Replace", "comments");
    EXPECT_EQ(Control<QPushButton>(w, "OKbutton0")->text(), "&Start/Next");
    EXPECT_EQ(Control<QPushButton>(w, "OKbutton2")->text(), "&Replace");
    EXPECT_EQ(Control<QPushButton>(w, "OKbutton1")->text(), "Close");

    // The selection fills "Replace What:", the focus goes to "Replace With:",
    // the caret to 0.
    EXPECT_EQ(Control<QLineEdit>(w, "Replacebox0")->text(), "a");
    EXPECT_TRUE(Control<QLineEdit>(w, "Replacebox1")->hasFocus());
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 0}));

    Control<QLineEdit>(w, "Replacebox1")->setText("b");
    Click(w, "OKbutton0");
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 1}));       // from the top: the leading "a"
    EXPECT_FALSE(form->registry().changed(doc.number())); // finding changes nothing

    Click(w, "OKbutton2");
    EXPECT_EQ(doc.textbox()->text(), "b a a");
    EXPECT_EQ(SelectionOf(doc), (Selection{4, 1})); // two characters on past the "b"
    EXPECT_TRUE(form->registry().changed(doc.number()));
    EXPECT_EQ(commands().texts().replaceText, "b");

    Click(w, "OKbutton2");
    EXPECT_EQ(doc.textbox()->text(), "b a b");
    EXPECT_EQ(Control<QLabel>(w, "comments")->text(), "Not found");
    EXPECT_EQ(fake.beeps(), 1);

    // Replace with nothing selected: nothing at all; the label is cleared.
    Click(w, "OKbutton2");
    EXPECT_EQ(doc.textbox()->text(), "b a b");
    EXPECT_EQ(Control<QLabel>(w, "comments")->text(), "");
    EXPECT_EQ(fake.beeps(), 1);
}

TEST_F(SearchWindows, ReplaceWindow_ReplacesWhateverIsSelected)
{
    DocumentWindow& doc = Document("xyz a");
    form->action(Cmd::Replace)->trigger();
    ReplaceWindow* w = ActiveReplaceform();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Control<QLineEdit>(w, "Replacebox0")->hasFocus());
    Control<QLineEdit>(w, "Replacebox0")->setText("a");
    Control<QLineEdit>(w, "Replacebox1")->setText("b");
    Select(doc, 0, 3); // "xyz", not the search text
    Click(w, "OKbutton2");
    EXPECT_EQ(doc.textbox()->text(), "b a");
    EXPECT_EQ(SelectionOf(doc), (Selection{2, 1}));
    EXPECT_TRUE(form->registry().changed(doc.number()));
    // One undo step brings the text back.
    doc.textbox()->undo();
    EXPECT_EQ(doc.textbox()->text(), "xyz a");
}

TEST_F(SearchWindows, ReplaceWindow_BlankFieldGivesTheMessageAndChangesNothing)
{
    DocumentWindow& doc = Document("a a", 0, 1);
    form->action(Cmd::Replace)->trigger();
    ReplaceWindow* w = ActiveReplaceform();
    ASSERT_NE(w, nullptr);
    Select(doc, 0, 1);
    const struct {
        const char* what;
        const char* with;
        const char* button;
    } cases[] = {{"a", "", "OKbutton0"}, {"a", "   ", "OKbutton2"}, {" ", "b", "OKbutton2"}};
    for (const auto& c : cases) {
        fake.answerMessage(IdOk);
        Control<QLineEdit>(w, "Replacebox0")->setText(c.what);
        Control<QLineEdit>(w, "Replacebox1")->setText(c.with);
        Click(w, c.button);
    }
    ASSERT_EQ(fake.messages().size(), 3);
    for (const FakeServices::Message& m : fake.messages()) {
        EXPECT_EQ(m.text, "Please specify both 'search' and 'replace' text.");
        EXPECT_EQ(m.style, 0);
        EXPECT_EQ(m.title, "Corvel Win95 ");
    }
    EXPECT_EQ(doc.textbox()->text(), "a a");
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 1}));
    EXPECT_FALSE(form->registry().changed(doc.number()));
    EXPECT_EQ(commands().texts().searchText, "");
    EXPECT_EQ(fake.beeps(), 0);
}

// F8 while the window is open brings it forward; its activation starts the
// search from the top again.
TEST_F(SearchWindows, ReplaceWindow_EachActivationStartsFromTheTop)
{
    DocumentWindow& doc = Document("ab ab ab");
    form->action(Cmd::Replace)->trigger();
    ReplaceWindow* w = ActiveReplaceform();
    ASSERT_NE(w, nullptr);
    Control<QLineEdit>(w, "Replacebox0")->setText("ab");
    Control<QLineEdit>(w, "Replacebox1")->setText("x");
    Click(w, "OKbutton0");
    Click(w, "OKbutton0");
    EXPECT_EQ(SelectionOf(doc), (Selection{3, 2}));
    ASSERT_TRUE(BackToMainWindow());
    PressInDocument(Qt::Key_F8);
    EXPECT_EQ(ActiveReplaceform(), w);
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 0}));
    EXPECT_TRUE(Control<QLineEdit>(w, "Replacebox1")->hasFocus());
}

// Coming back from a message box of the window is no activation: the
// document keeps its selection.
TEST_F(SearchWindows, ReplaceWindow_ClosingAModalBoxIsNoActivation)
{
    DocumentWindow& doc = Document("ab ab");
    form->action(Cmd::Replace)->trigger();
    ReplaceWindow* w = ActiveReplaceform();
    ASSERT_NE(w, nullptr);
    Control<QLineEdit>(w, "Replacebox0")->setText("ab");
    Control<QLineEdit>(w, "Replacebox1")->setText("x");
    Click(w, "OKbutton0");
    ASSERT_EQ(SelectionOf(doc), (Selection{0, 2}));

    // A message box takes the focus; when it closes the window manager gives
    // the focus back to the window.
    QMessageBox box(QMessageBox::NoIcon, "Corvel Win95 ", "text", QMessageBox::Ok);
    bool boxWasActive = false;
    QTimer::singleShot(0, &box, [&box, &boxWasActive] {
        boxWasActive = QTest::qWaitForWindowActive(&box);
        box.accept();
    });
    box.exec();
    ASSERT_TRUE(boxWasActive);
    ASSERT_TRUE(Reactivate(w));
    EXPECT_EQ(SelectionOf(doc), (Selection{0, 2}));
}

// No document window in front (the last one was closed; the Edit menu stays):
// both windows open and close as usual, boxes empty; a search beeps and says
// so in the status label; no window is made.
TEST_F(SearchWindows, NoDocumentWindow_QuietStatusNoWindowMade)
{
    DocumentWindow& doc = Document("x");
    doc.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(form->registry().documentInFront(), nullptr);
    PressInDocument(Qt::Key_F7);
    SearchWindow* search = ActiveSearchform();
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(Control<QLineEdit>(search, "searchbox0")->text(), "");
    Control<QLineEdit>(search, "searchbox0")->setText("x");
    Click(search, "OKbutton0");
    EXPECT_EQ(Control<QLabel>(search, "Comments")->text(), "No document to search");
    EXPECT_EQ(fake.beeps(), 1);
    Control<QRadioButton>(search, "Option10")->click();

    ASSERT_TRUE(BackToMainWindow());
    PressInDocument(Qt::Key_F8);
    ReplaceWindow* replace = ActiveReplaceform();
    ASSERT_NE(replace, nullptr);
    Control<QLineEdit>(replace, "Replacebox0")->setText("x");
    Control<QLineEdit>(replace, "Replacebox1")->setText("y");
    Click(replace, "OKbutton0");
    Click(replace, "OKbutton2");
    EXPECT_EQ(Control<QLabel>(replace, "comments")->text(), "No document to search");
    EXPECT_EQ(fake.beeps(), 3);
    // The search text was taken all the same.
    EXPECT_EQ(commands().texts().searchText, "x");
    // Coming back to the Search window with text in its box: the immediate
    // Find Next says the same.
    ASSERT_TRUE(Reactivate(search));
    EXPECT_EQ(fake.beeps(), 4);
    EXPECT_TRUE(form->registry().openWindows().isEmpty());
}

// The document window closes while the Search window stays open.
TEST_F(SearchWindows, DocumentClosedWhileOpen_NextSearchSaysNoDocument)
{
    DocumentWindow& doc = Document("dog dog", 0, 3);
    form->action(Cmd::Search)->trigger();
    SearchWindow* w = ActiveSearchform();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(SelectionOf(doc), (Selection{0, 3}));
    form->registry().setChanged(doc.number(), false);
    doc.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Click(w, "OKbutton0");
    EXPECT_EQ(Control<QLabel>(w, "Comments")->text(), "No document to search");
    EXPECT_TRUE(form->registry().openWindows().isEmpty());
}

// Each search works on the document window in front at that moment.
TEST_F(SearchWindows, SwitchingDocuments_SearchFollowsTheWindowInFront)
{
    DocumentWindow& first = Document("x cat");
    DocumentWindow& second = Document("cat x cat");
    form->action(Cmd::Search)->trigger();
    SearchWindow* w = ActiveSearchform();
    ASSERT_NE(w, nullptr);
    Control<QLineEdit>(w, "searchbox0")->setText("cat");
    Click(w, "OKbutton0");
    EXPECT_EQ(SelectionOf(second), (Selection{0, 3}));
    form->workspace().setActiveSubWindow(&first);
    Click(w, "OKbutton0");
    EXPECT_EQ(SelectionOf(first), (Selection{2, 3}));
}

} // namespace
} // namespace corvel
