/*
 * Drives the mailto form builder as a user would: opening it from its menu action, clicking the
 * kind list and grid cells, typing into its boxes and pressing OK. It then checks the document's
 * text, caret and change flag, the focus, and the messages the fake services recorded. The fixture
 * gives each test one shown host with a single empty untitled document, whose text control the
 * builder reads and writes. Message boxes take the answer queued on the fakes before the action
 * and log text, style and title. Closing the builder defers its deletion, so posted deferred
 * deletes must run before the feature reports no builder.
 */
#include "app/ui/features.h"
#include "builders/ui/mailto_commands.h"
#include "builders/ui/mailto_form_window.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/ui/twips.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace corvel {
namespace {

// The whole text OK writes into the empty document for address A and one text box named email,
// captioned "Your e-mail:", width 40 and max length 60: the form tag, the field, then the footer.
const QString kExample =
    "\r\n<FORM METHOD=POST ACTION=\"mailto:A\">\r\n\r\n\r\n"
    "Your e-mail: <INPUT TYPE=\"text\" NAME=\"email\" SIZE=\"40\" MAXLENGTH=\"60\"> <BR>\r\n"
    "\r\n\r\n<BR><INPUT TYPE=\"submit\" VALUE=\"SEND\">\r\n<INPUT TYPE=\"reset\" VALUE=\"RESET\">\r\n"
    "</FORM>";
// Every new form ends with this tail, so kExample.size() - kFooter.size() is both where the caret
// is left and where a later group is inserted.
const QString kFooter =
    "\r\n\r\n<BR><INPUT TYPE=\"submit\" VALUE=\"SEND\">\r\n<INPUT TYPE=\"reset\" VALUE=\"RESET\">\r\n"
    "</FORM>";
// "<FORM METHOD=" at index 3, "</FORM>" at index 24.
const QString kFormPage = "<P>\r\n<FORM METHOD=POST>\r\n</FORM>\r\n";

// Holds a shown test host with one empty document; the helpers find builder controls by object
// name and record a failure when one is absent.
class MailtoBuilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host is built on the fake services, so message boxes in these tests are answered
        // from the fake's queue and recorded there.
        form = std::make_unique<TestHost>(fake);
        // Installing the features creates the mailto feature that builder() asks for its window.
        features = InstallFeatures(*form);
        doc = &form->registry().newDocumentWindow("Untitled");
        form->show();
    }
    // Resetting here destroys the host while features and fake are still alive; in member order
    // features would be destroyed before it.
    void TearDown() override { form.reset(); }

    ScintillaTextControl& text() { return *doc->textbox(); }
    MailtoFormWindow& Open()
    {
        // Goes through the menu action, as a user would, so the feature creates the window it
        // later hands out.
        form->action(Cmd::MailtoForm)->trigger();
        MailtoFormWindow* builder = features.mailto->builder();
        // A non-fatal EXPECT because this helper returns a reference, and gtest's ASSERT macros
        // only work in functions returning void.
        EXPECT_NE(builder, nullptr);
        return *builder;
    }
    MailtoFormWindow& builder() { return *features.mailto->builder(); }
    template <class T>
    T* Child(const QString& name)
    {
        T* child = builder().findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QLineEdit* Box(const QString& name) { return Child<QLineEdit>(name); }
    // Per-kind controls carry the kind index as a suffix, 0 to 4 in list order, e.g. Thegrid2 is
    // the pull-down list's grid and thekey3 the check boxes' name box.
    QTableView* Grid(int k) { return Child<QTableView>(QString("Thegrid%1").arg(k)); }
    QWidget* Frame(int k) { return Child<QWidget>(QString("Frame1%1").arg(k)); }
    QListWidget* List() { return Child<QListWidget>("Selectionlist"); }
    void SetDocument(const QString& t, int caret)
    {
        text().setText(t);
        text().setSelStart(caret);
    }
    // A click on an item of the type list.
    void ClickKind(int k)
    {
        QListWidget* list = List();
        ASSERT_TRUE(list->isVisible());
        const QRect item = list->visualRect(list->model()->index(k, 0));
        // Clicking the centre of item k's rectangle sends the choice through the list's mouse
        // handling, as a real click does.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }
    void ClickCell(int k, int row, int column)
    {
        QTableView* grid = Grid(k);
        // Rows are numbered as in the builder's grid, whose row 0 holds the headings; the view's
        // model has only the twelve field rows, so row 1 is model row 0.
        const QModelIndex i = grid->model()->index(row - 1, column);
        // Scrolling first makes visualRect give an on-screen point for rows below the visible
        // part.
        grid->scrollTo(i);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
        // Later steps type into the entry line for the current cell, so the click must have moved
        // it.
        ASSERT_EQ(grid->currentIndex(), i);
    }
    void CloseBuilder()
    {
        builder().close();
        // close() only schedules deletion; running the deferred deletes lets the feature drop the
        // builder before the next Open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(features.mailto->builder(), nullptr);
    }
    void PressOk() { Child<QPushButton>("OKbutton0")->click(); }
    void ShowActive()
    {
        builder().activateWindow();
        // Focus checks and key clicks need the builder to be the active window, so this waits for
        // activation.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&builder()));
    }
    // The builder made active again after the document had the focus.
    void ReturnToBuilder()
    {
        // Activating the host first means the builder is activated afresh, as when the user comes
        // back from the document.
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        ShowActive();
    }
    // Puts the builder in adding mode, from a document whose caret is in a form.
    void EnterAddingMode()
    {
        // Caret 10 lies inside kFormPage's form, so choosing the comment box, kind 4, puts the
        // builder in adding mode without a question.
        SetDocument(kFormPage, 10);
        ClickKind(4);
        ASSERT_FALSE(builder().startsNewForm());
        ReturnToBuilder();
    }
    int shownFrames()
    {
        int n = 0;
        // Counts the visible frames of all five kinds; after a choice at most one should show.
        for (int k = 0; k < 5; ++k)
            n += Frame(k)->isVisible();
        return n;
    }

    FakeServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
    DocumentWindow* doc = nullptr;
};

TEST_F(MailtoBuilder, OpensWithTheStartValues)
{
    MailtoFormWindow& b = Open();
    ShowActive();
    EXPECT_EQ(b.windowTitle(), "Mailto Form Builder");
    EXPECT_EQ(b.objectName(), "Mailtoform");
    // Positions and sizes are given in twips and converted, so these checks hold at any screen
    // resolution.
    EXPECT_EQ(b.pos(), QPoint(TwipsToPixelsX(360), TwipsToPixelsY(360)));
    EXPECT_TRUE(b.startsNewForm());
    EXPECT_EQ(Box("Emailbox")->text(), "");
    EXPECT_EQ(Box("Submitbox")->text(), "SEND");
    EXPECT_EQ(Box("Resetbox")->text(), "RESET");
    EXPECT_EQ(Child<QLabel>("Emaillabel")->text(), "Email Address");
    EXPECT_EQ(Child<QLabel>("Submitlabel")->text(), "Submit Button ");
    EXPECT_EQ(Child<QLabel>("Resetlabel")->text(), "Reset Button ");
    EXPECT_EQ(Child<QLabel>("Typelabel")->text(), "Type:");
    EXPECT_EQ(Box("Colsbox4")->text(), "50");
    EXPECT_EQ(Box("Rowsbox4")->text(), "6");
    EXPECT_EQ(Child<QPushButton>("OKbutton0")->text(), "&OK");
    EXPECT_EQ(Child<QPushButton>("OKbutton1")->text(), "&Close");
    EXPECT_EQ(Child<QPushButton>("OKbutton0")->y(), TwipsToPixelsY(4620));
    EXPECT_EQ(List()->y(), TwipsToPixelsY(1230));

    QStringList items;
    for (int i = 0; i < List()->count(); ++i)
        items << List()->item(i)->text();
    EXPECT_EQ(items, QStringList({"Text Boxes", "Radio Buttons", "Pull-down List", "Check Boxes", "Comment Box"}));
    EXPECT_TRUE(List()->selectedItems().isEmpty());
    EXPECT_TRUE(List()->isVisible());
    EXPECT_EQ(shownFrames(), 0);
    // The comment frame's title, Commentbox, differs from its list item, Comment Box.
    const char* captions[] = {"Text Boxes", "Radio Buttons", "Pull-down List", "Check Boxes", "Commentbox"};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Child<QGroupBox>(QString("Frame1%1").arg(k))->title(), captions[k]);

    QComboBox* size = Child<QComboBox>("Sizelist2");
    EXPECT_TRUE(size->isEditable());
    // Six sizes from 1 to 6 with 3 current; the combo box is editable, so typed values are
    // accepted too.
    EXPECT_EQ(size->count(), 6);
    EXPECT_EQ(size->itemText(0), "1");
    EXPECT_EQ(size->itemText(5), "6");
    EXPECT_EQ(size->currentText(), "3");
    EXPECT_EQ(Child<QCheckBox>("Multiplebox2")->text(), "Multiple Selection");

    // Thirteen rows: the headings, then twelve fields; each grid at row 1, column 0.
    for (int k = 0; k < 4; ++k) {
        QTableView* grid = Grid(k);
        // Only the field rows are in the view's model; the builder's heading row appears as the
        // horizontal header.
        EXPECT_EQ(grid->model()->rowCount(), 12);
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 0));
        // The builder keeps one width in twips per column; each must equal the view's column width
        // after conversion.
        const std::vector<double>& widths = b.grid(MailtoKind(k)).widths();
        for (int c = 0; c < grid->model()->columnCount(); ++c) {
            EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(), b.grid(MailtoKind(k)).cell(0, c));
            EXPECT_EQ(grid->columnWidth(c), TwipsToPixelsX(widths[std::size_t(c)]));
        }
    }
    EXPECT_EQ(Grid(0)->model()->headerData(3, Qt::Horizontal).toString(), "Max Len");
    // The focus starts in the e-mail box.
    EXPECT_EQ(QApplication::focusWidget(), Box("Emailbox"));
}

TEST_F(MailtoBuilder, ChoosingAKindReadsTheModeFromTheDocument)
{
    // Each case sets the mode to start from, the page and caret, and any queued answer before
    // Radio Buttons is clicked, then gives the message, style, frame and mode expected.
    struct Case {
        const char* name;
        bool fromAddingMode;
        QString page;
        int caret;
        int answer; // 0: no message box
        QString message;
        int style;
        bool frameShown;
        bool newForm;
    };
    const QString question = "OK to create a new Mailto Form?";
    const QString broken = "Incorrect Mailto syntax.  Please review the HTML text.";
    // Lower-case tags don't count as a form, so that case starts a new one without asking. Carets
    // 10 and 24 count as within kFormPage's form, while 0 and 33 lie outside it and bring the
    // question. An unmatched open or close tag brings the syntax message. A refused or cancelled
    // choice keeps the mode it started with: new from a fresh builder, adding after
    // EnterAddingMode.
    const Case cases[] = {
        {"noForm_new", true, "<P>x</P>", 3, 0, "", 0, true, true},
        {"lowerCaseForm_new", true, "<form method=post>\r\n</form>", 10, 0, "", 0, true, true},
        {"caretInside_adding", false, kFormPage, 10, 0, "", 0, true, false},
        {"caretOnCloseTag_adding", false, kFormPage, 24, 0, "", 0, true, false},
        {"caretOutside_okStartsNew", true, kFormPage, 0, IdOk, question, 33, true, true},
        {"caretAfterForm_okStartsNew", true, kFormPage, 33, IdOk, question, 33, true, true},
        {"caretOutside_cancelShowsNothing", true, kFormPage, 0, IdCancel, question, 33, false, false},
        {"openOnly_refused", false, "<FORM METHOD=POST>", 5, IdOk, broken, 0, false, true},
        {"closeOnly_refused", true, "</FORM>", 0, IdOk, broken, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens a fresh builder, which starts in new-form mode unless the case first
        // enters adding mode.
        Open();
        ShowActive();
        if (c.fromAddingMode)
            EnterAddingMode();
        SetDocument(c.page, c.caret);
        // The box opens during the click, so its answer must be queued before it.
        if (c.answer)
            fake.answerMessage(c.answer);
        // Counting beforehand lets a case with no box prove none was added during the click
        // itself.
        const int before = int(fake.messages().size());
        ClickKind(1);
        EXPECT_FALSE(List()->isVisible()); // whatever follows
        if (c.answer) {
            ASSERT_EQ(fake.messages().size(), before + 1);
            EXPECT_EQ(fake.messages().back().text, c.message);
            EXPECT_EQ(fake.messages().back().style, c.style);
            EXPECT_EQ(fake.messages().back().title, "Corvel Win95 ");
        } else {
            EXPECT_EQ(fake.messages().size(), before);
        }
        EXPECT_EQ(Frame(1)->isVisible(), c.frameShown);
        EXPECT_EQ(shownFrames(), c.frameShown ? 1 : 0);
        EXPECT_EQ(builder().startsNewForm(), c.newForm);
        for (const char* name : {"Emailbox", "Submitbox", "Resetbox"})
            EXPECT_EQ(Box(name)->isEnabled(), c.newForm) << name;
        for (const char* name : {"Emaillabel", "Submitlabel", "Resetlabel"})
            EXPECT_EQ(Child<QLabel>(name)->isEnabled(), c.newForm) << name;
        if (c.frameShown) {
            EXPECT_EQ(Frame(1)->pos(), QPoint(TwipsToPixelsX(120), TwipsToPixelsY(840)));
            EXPECT_EQ(QApplication::focusWidget(), Box("thekey1"));
        }
        EXPECT_EQ(text().text(), c.page); // choosing never writes
        CloseBuilder();
    }
}

TEST_F(MailtoBuilder, TextBoxesFromTheGridGiveTheExampleThenASecondGroupBeforeTheFooter)
{
    Open();
    ShowActive();
    // The typed address becomes the mailto ACTION of kExample's form tag.
    QTest::keyClicks(Box("Emailbox"), "A");
    ClickKind(0);
    EXPECT_EQ(QApplication::focusWidget(), Box("Entry0"));
    QTest::keyClicks(Box("Entry0"), "email");
    ClickCell(0, 1, 1);
    // Moving on from row 1's name filled its empty width cell with 40; row 2 below shows an
    // entered width is not overwritten.
    EXPECT_EQ(builder().grid(MailtoKind::TextBoxes).cell(1, 2), "40"); // the usual width
    EXPECT_EQ(Grid(0)->currentIndex().column(), 1);
    // After a cell click the focus stays in the entry line, so the next typing edits that cell.
    EXPECT_EQ(QApplication::focusWidget(), Box("Entry0"));
    QTest::keyClicks(Box("Entry0"), "Your e-mail:");
    ClickCell(0, 1, 3);
    QTest::keyClicks(Box("Entry0"), "60");
    // A width already entered stays.
    ClickCell(0, 2, 2);
    QTest::keyClicks(Box("Entry0"), "12");
    ClickCell(0, 2, 1);
    EXPECT_EQ(builder().grid(MailtoKind::TextBoxes).cell(2, 2), "12");
    // The entry line shows each cell selected.
    ClickCell(0, 1, 0);
    EXPECT_EQ(Box("Entry0")->text(), "email");
    // Row 2 has no name: no field, its cells stay.
    PressOk();

    EXPECT_EQ(text().text(), kExample);
    // The caret is left just before the footer with nothing selected, so a later group goes in
    // there.
    EXPECT_EQ(text().selStart(), kExample.size() - kFooter.size());
    EXPECT_EQ(text().selLength(), 0);
    EXPECT_TRUE(form->registry().changed(doc->number()));
    EXPECT_FALSE(builder().startsNewForm());
    EXPECT_EQ(shownFrames(), 0);
    const MailtoGrid& grid = builder().grid(MailtoKind::TextBoxes);
    // OK clears the row it wrote out but leaves row 2, which it skipped, with its width of 12.
    EXPECT_EQ(QStringList({grid.cell(1, 0), grid.cell(1, 1), grid.cell(1, 2), grid.cell(1, 3)}),
              QStringList({"", "", "", ""}));
    EXPECT_EQ(grid.cell(2, 2), "12");
    EXPECT_EQ(Box("Entry0")->text(), "");
    // The focus reaches the document's text control only after queued events run, hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == doc->textbox(); }));

    // Back in the builder the list is shown again; the caret is in the form now.
    ReturnToBuilder();
    EXPECT_TRUE(List()->isVisible());
    ClickKind(3);
    // The caret now lies inside the inserted form, so choosing Check Boxes enters adding mode with
    // no question.
    EXPECT_FALSE(builder().startsNewForm());
    QTest::keyClicks(Box("thekey3"), "wants");
    QTest::keyClicks(Box("Entry3"), "news");
    ClickCell(3, 1, 1);
    QTest::keyClicks(Box("Entry3"), "Newsletter");
    PressOk();
    const QString group = "\r\n\r\n<INPUT TYPE=\"checkbox\" NAME=\"wants\" VALUE=\"news\"> Newsletter <BR>\r\n";
    const qsizetype footerAt = kExample.size() - kFooter.size();
    // In adding mode only the new group is written, at the caret before the footer, with no form
    // tag, address or buttons; the caret then moves past the group.
    EXPECT_EQ(text().text(), kExample.left(footerAt) + group + kFooter);
    EXPECT_EQ(text().selStart(), footerAt + group.size());
    EXPECT_EQ(Box("thekey3")->text(), "");
}

TEST_F(MailtoBuilder, FailedChecksShowTheirMessageAndChangeNothing)
{
    Open();
    ShowActive();
    SetDocument("<P>x</P>", 8);
    ClickKind(2);
    QTest::keyClicks(Box("Entry2"), "red");
    // Each failed check shows one box, answered from the queue, and puts the focus in the box to
    // fix.
    fake.answerMessage(IdOk);
    PressOk();
    EXPECT_EQ(fake.messages().back().text, "You must specify the email address.");
    EXPECT_EQ(fake.messages().back().style, 48);
    EXPECT_EQ(QApplication::focusWidget(), Box("Emailbox"));

    QTest::keyClicks(Box("Emailbox"), "a@b");
    fake.answerMessage(IdOk);
    PressOk();
    // With the address filled the identifier check runs next, so checks stop at the first failure
    // in order.
    EXPECT_EQ(fake.messages().back().text, "Please enter the Identifier Name");
    EXPECT_EQ(fake.messages().back().style, 48);
    EXPECT_EQ(QApplication::focusWidget(), Box("thekey2"));
    // A failed OK keeps the typed row and the document as they were, and the frame stays open.
    EXPECT_EQ(builder().grid(MailtoKind::PullDownList).cell(1, 0), "red");
    EXPECT_EQ(text().text(), "<P>x</P>");
    EXPECT_TRUE(Frame(2)->isVisible());

    ReturnToBuilder();
    ClickKind(4);
    // The comment box's row and column counts must be numbers; an empty columns box also fails and
    // takes the focus.
    Box("Rowsbox4")->setText("abc");
    fake.answerMessage(IdOk);
    PressOk();
    EXPECT_EQ(fake.messages().back().text, "Invalid number");
    EXPECT_EQ(fake.messages().back().style, 0);
    EXPECT_EQ(QApplication::focusWidget(), Box("Rowsbox4"));
    Box("Rowsbox4")->setText("6");
    Box("Colsbox4")->setText("");
    fake.answerMessage(IdOk);
    PressOk();
    EXPECT_EQ(QApplication::focusWidget(), Box("Colsbox4"));
    EXPECT_EQ(text().text(), "<P>x</P>");
    // Nothing was written, so the document is not marked changed and the builder still starts a
    // new form.
    EXPECT_FALSE(form->registry().changed(doc->number()));
    EXPECT_TRUE(builder().startsNewForm());
}

TEST_F(MailtoBuilder, OkWithNoKindChosenDoesNothing)
{
    Open();
    ShowActive();
    SetDocument("<P>x</P>", 3);
    // With no kind chosen, OK writes nothing and leaves new-form mode.
    PressOk();
    EXPECT_EQ(text().text(), "<P>x</P>");
    EXPECT_TRUE(builder().startsNewForm());
    // Nor after a group went in, until a kind is chosen again.
    Box("Emailbox")->setText("a@b");
    // The comment box with its default 6 rows and 50 columns is enough for the first OK to write a
    // form.
    ClickKind(4);
    PressOk();
    // The text after the first insert; the second OK must leave it as it is.
    const QString once = text().text();
    ReturnToBuilder();
    PressOk();
    EXPECT_EQ(text().text(), once);
}

TEST_F(MailtoBuilder, KeyboardAlone)
{
    Open();
    ShowActive();
    // An empty document makes the first choice start a new form, so the address and button boxes
    // stay enabled and in the tab order.
    SetDocument("", 0);
    // Tab walks the controls on show in the order they are laid out.
    QStringList order;
    // Records the focused control before each Tab; six presses visit each shown control once.
    for (int i = 0; i < 6; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"Emailbox", "Submitbox", "Resetbox", "Selectionlist", "OKbutton0", "OKbutton1"}));

    // Down and Enter in the list choose a kind, as a click does; the focus
    // came with the first item current.
    List()->setFocus();
    QTest::keyClick(List(), Qt::Key_Down);
    QTest::keyClick(List(), Qt::Key_Down);
    EXPECT_EQ(List()->currentRow(), 2);
    QTest::keyClick(List(), Qt::Key_Return);
    ASSERT_TRUE(Frame(2)->isVisible());
    order.clear();
    // Nine presses run from the frame's controls through OK and Close and wrap to the address
    // boxes; the list, hidden after the choice, is skipped.
    for (int i = 0; i < 9; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, QStringList({"thekey2", "Multiplebox2", "Sizelist2", "Entry2", "Thegrid2", "OKbutton0",
                                  "OKbutton1", "Emailbox", "Submitbox"}));

    // Arrows move in the grid and each cell shows in the entry line; typing goes on there.
    Grid(2)->setFocus();
    QTest::keyClick(Grid(2), Qt::Key_Down);
    // Typing while the grid has the focus passes into the entry line and into the current cell,
    // row 2 after the Down.
    QTest::keyClicks(Grid(2), "red");
    EXPECT_EQ(QApplication::focusWidget(), Box("Entry2"));
    EXPECT_EQ(builder().grid(MailtoKind::PullDownList).cell(2, 0), "red");
    Grid(2)->setFocus();
    QTest::keyClick(Grid(2), Qt::Key_Up);
    // Up shows row 1's empty cell and Down shows red again, so the entry line follows the current
    // cell.
    EXPECT_EQ(Box("Entry2")->text(), "");
    QTest::keyClick(Grid(2), Qt::Key_Down);
    EXPECT_EQ(Box("Entry2")->text(), "red");

    // Enter presses OK wherever the focus is (the identifier is still missing).
    fake.answerMessage(IdOk);
    // Return in the grid acts as OK; with no address the first check fails.
    QTest::keyClick(Grid(2), Qt::Key_Return);
    EXPECT_EQ(fake.messages().back().text, "You must specify the email address.");
    QTest::keyClicks(Box("Emailbox"), "a@b");
    Box("thekey2")->setText("colour");
    // The keypad Enter key also acts as OK; this time both checks pass.
    QTest::keyClick(Box("thekey2"), Qt::Key_Enter);
    // Size 3 is the size list's default; row 2's red gives the only option, since row 1 is empty.
    EXPECT_EQ(text().text(),
              "\r\n<FORM METHOD=POST ACTION=\"mailto:a@b\">\r\n\r\n\r\n<SELECT NAME=\"colour\" SIZE=\"3\">"
              "\r\n <OPTION VALUE=\"red\">\r\n</SELECT><BR>\r\n"
                  + kFooter);

    // Esc closes the builder; the next opening starts afresh.
    ReturnToBuilder();
    // Escape in the list closes the builder, whose deletion is deferred as in CloseBuilder.
    QTest::keyClick(List(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(features.mailto->builder(), nullptr);
    Open();
    // A reopened builder starts over, in new-form mode with an empty address.
    EXPECT_TRUE(builder().startsNewForm());
    EXPECT_EQ(Box("Emailbox")->text(), "");
}

} // namespace
} // namespace corvel
