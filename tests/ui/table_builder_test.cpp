/*
 * Google Test cases for the table builder window, run against a test host built on fake services
 * that record message boxes, answer them from a queue and hold the clipboard. Each test opens the
 * builder through the host's Tables command on a fresh document whose text and selection are set
 * first, so the builder can read a selected table. The tests then drive the grid, the line editor
 * mirroring the current cell, the option lists and the buttons, and check the grid, the HTML
 * written into the document and the state of the Edit menu. Answers must be queued on the fake
 * before the press that raises the question.
 */
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "app/ui/help_window.h"
#include "builders/ui/table_builder_window.h"
#include "builders/ui/table_commands.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "platform/ui/twips.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace corvel {
namespace {

const QString kEmptyTable = "<TABLE WIDTH=50% BORDER=0 CELLSPACING=5 CELLPADDING=5 >\r\n</TABLE>";

// Fixture giving each test a new host, its installed features and one empty document window the
// builder reads from and writes into.
class TableBuilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host is built on fake, so message boxes and clipboard traffic in the tests land in
        // fake, where they are read back.
        form = std::make_unique<TestHost>(fake);
        features = InstallFeatures(*form);
        doc = &form->registry().newDocumentWindow("Untitled");
    }
    // Resets the host explicitly at the end of each test, so it goes before fake, which it was
    // built from.
    void TearDown() override { form.reset(); }

    // Looks the commands object up by object name and dereferences it, so every test assumes the
    // host has such a child.
    TableCommands& commands() { return *form->findChild<TableCommands*>("TableCommands"); }
    ScintillaTextControl& text() { return *doc->textbox(); }

    // Opens the builder on the document's text with [start, start + length) selected.
    TableBuilderWindow& Open(const QString& docText = QString(), int start = 0, int length = 0)
    {
        // Text and selection are set before the command fires, because the builder reads the
        // selection when it opens.
        text().setText(docText);
        text().setSelStart(start);
        text().setSelLength(length);
        form->action(Cmd::Tables)->trigger();
        TableBuilderWindow* builder = commands().builder();
        // A failed expectation is recorded here, but the test still dereferences the result.
        EXPECT_NE(builder, nullptr);
        return *builder;
    }
    TableBuilderWindow& builder() { return *commands().builder(); }
    template <class T>
    T* Child(const QString& name)
    {
        // EXPECT rather than ASSERT lets a test go on after a missing widget; the object name goes
        // into the failure message.
        T* child = builder().findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QLineEdit* Text1() { return Child<QLineEdit>("Text1"); }
    QTableView* Grid() { return Child<QTableView>("Thegrid"); }
    QComboBox* List(const QString& name) { return Child<QComboBox>(name); }
    // Fires the builder's own command set, not the host's, so the builder's handlers run.
    void Trigger(Cmd id) { builder().commands().action(id)->trigger(); }
    // Buttons are named OKButton0 to OKButton2; the first test shows these are OK, Clear and
    // Cancel.
    void Press(int button) { Child<QPushButton>(QString("OKButton%1").arg(button))->click(); }
    // A mouse click on a cell of the grid, as the user moves there.
    void ClickCell(int row, int column)
    {
        QTableView* grid = Grid();
        const QModelIndex i = grid->model()->index(row, column);
        grid->scrollTo(i);
        // scrollTo brings the cell into view first, so its visual rectangle lies inside the
        // viewport and the click hits it; the assert checks that it did.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(i).center());
        ASSERT_EQ(grid->currentIndex(), i);
    }
    // The user moves to a cell by the grid's keys (not necessarily in view).
    void MoveTo(int row, int column) { Grid()->setCurrentIndex(Grid()->model()->index(row, column)); }
    // Reads the builder's own grid rather than the view's model; tests that check both confirm the
    // two agree.
    QString Cell(int row, int column) { return builder().grid().cell(row, column); }
    QPair<int, int> Current() { return {builder().grid().currentRow(), builder().grid().currentColumn()}; }
    void ShowActive()
    {
        // Activation is needed for tests that depend on focus: Escape, Ctrl key shortcuts and the
        // editor taking focus.
        builder().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&builder()));
    }

    QTemporaryDir dir;
    FakeServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
    DocumentWindow* doc = nullptr;
};

// Checks the state of a new builder: a 24 by 4 grid, Left in every alignment list, default option
// lists and the button captions.
TEST_F(TableBuilder, OpensClearedWithTheDefaultChoices)
{
    // A selection with no table in it leaves every choice at its default.
    TableBuilderWindow& b = Open("no table here", 0, 5);
    EXPECT_EQ(b.windowTitle(), "Table Builder");
    EXPECT_TRUE(b.isVisible());
    EXPECT_EQ(b.grid().rowCount(), 24);
    EXPECT_EQ(b.grid().columnCount(), 4);
    EXPECT_EQ(Grid()->model()->rowCount(), 24);
    EXPECT_EQ(Grid()->model()->columnCount(), 4);
    EXPECT_EQ(Current(), qMakePair(0, 0));
    for (int i = 0; i < 4; ++i) {
        QComboBox* align = List(QString("Alignlist%1").arg(i));
        EXPECT_TRUE(align->isVisibleTo(&b));
        EXPECT_EQ(align->currentText(), "Left");
        EXPECT_EQ(align->count(), 3);
        EXPECT_FALSE(align->isEditable());
    }
    // The column list starts at 2, and 4 is chosen.
    EXPECT_EQ(List("Collist")->currentText(), "4");
    EXPECT_EQ(List("Collist")->itemText(0), "2");
    EXPECT_EQ(List("Widthlist")->currentText(), "Default");
    EXPECT_EQ(List("Widthlist")->count(), 17);
    EXPECT_EQ(List("Widthlist")->itemText(16), "100");
    EXPECT_EQ(List("Borderlist")->currentText(), "Default");
    EXPECT_EQ(List("Borderlist")->count(), 12);
    // Padding and spacing show empty text although their lists hold entries.
    EXPECT_EQ(List("Paddinglist")->currentText(), "");
    EXPECT_EQ(List("Paddinglist")->count(), 11);
    EXPECT_EQ(List("Spacinglist")->currentText(), "");
    EXPECT_FALSE(Child<QCheckBox>("Centeredcheck")->isChecked());
    EXPECT_EQ(Text1()->text(), "");
    EXPECT_EQ(Child<QPushButton>("OKButton0")->text(), "&OK");
    EXPECT_EQ(Child<QPushButton>("OKButton1")->text(), "Clea&r");
    EXPECT_EQ(Child<QPushButton>("OKButton2")->text(), "&Cancel");
    // At the top-left corner, 120 twips narrower than the screen; rows 600 twips high.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(b.frameGeometry().topLeft(), screen.topLeft());
    EXPECT_EQ(b.width(), TwipsToPixelsX(ScreenWidthTwips() - 120));
    EXPECT_EQ(Grid()->rowHeight(5), TwipsToPixelsY(600));
    // The buttons stand at the right edge, 1200 twips from it.
    EXPECT_NEAR(Child<QPushButton>("OKButton0")->x(), b.centralWidget()->width() - TwipsToPixelsX(1200), 1);
}

// The editor and the current cell mirror each other in both directions.
TEST_F(TableBuilder, EditorMirrorsTheCurrentCellBothWays)
{
    Open();
    ClickCell(2, 1);
    QTest::keyClicks(Text1(), "abc");
    EXPECT_EQ(Cell(2, 1), "abc"); // at once, key by key
    EXPECT_EQ(Grid()->model()->index(2, 1).data().toString(), "abc");
    ClickCell(0, 0);
    EXPECT_EQ(Text1()->text(), "");

    // Loading the editor from a cell writes nothing back into the grid.
    QSignalSpy written(Grid()->model(), &QAbstractItemModel::dataChanged);
    ClickCell(2, 1);
    EXPECT_EQ(Text1()->text(), "abc");
    MoveTo(0, 0);
    MoveTo(2, 1);
    EXPECT_EQ(written.count(), 0);
    // A cell longer than a line edit holds by default comes back whole.
    const QString longText(40000, u'x');
    Text1()->setText(longText);
    MoveTo(0, 0);
    MoveTo(2, 1);
    EXPECT_EQ(Text1()->text().size(), 40000);
    QTest::keyClick(Text1(), Qt::Key_End);
    QTest::keyClicks(Text1(), "y");
    EXPECT_EQ(Cell(2, 1), longText + "y");
}

// Tab is taken by the builder: it moves the current cell instead of typing a character or moving
// focus.
TEST_F(TableBuilder, TabMovesRightAndWrapsToTheNextRow)
{
    Open();
    ClickCell(3, 2);
    QTest::keyClick(Text1(), Qt::Key_Tab);
    EXPECT_EQ(Current(), qMakePair(3, 3));
    QTest::keyClick(Text1(), Qt::Key_Tab);
    // From the last column (3) of row 3, Tab wraps to column 0 of row 4.
    EXPECT_EQ(Current(), qMakePair(4, 0));
    EXPECT_EQ(Grid()->currentIndex(), Grid()->model()->index(4, 0));
    EXPECT_EQ(Text1()->text(), ""); // no Tab character typed
    EXPECT_EQ(Cell(3, 3), "");
    // Typing and tabbing fills a row.
    QTest::keyClicks(Text1(), "a");
    QTest::keyClick(Text1(), Qt::Key_Tab);
    QTest::keyClicks(Text1(), "b");
    // Each keystroke goes into the cell being edited, so the two Tabs leave "a" and "b" in row 4.
    EXPECT_EQ(builder().grid().row(4), QStringList({"a", "b", "", ""}));
}

// The grid keeps at least five rows below the current one: current row r needs r + 6 rows.
TEST_F(TableBuilder, MovingDownKeepsFiveRowsBelow)
{
    Open();
    MoveTo(19, 0);
    // Row 19 needs 19 + 6 = 25 rows, one more than the 24 at the start.
    EXPECT_EQ(Grid()->model()->rowCount(), 25);
    MoveTo(20, 2);
    EXPECT_EQ(Grid()->model()->rowCount(), 26);
    EXPECT_EQ(Current(), qMakePair(20, 2));
    // Tab from the last column of the lowest rows never runs out of rows.
    MoveTo(25, 3);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(Text1(), Qt::Key_Tab);
    // From (25, 3), the first Tab reaches (26, 0) and each further four Tabs add a row, so ten
    // Tabs end at (28, 1) with 28 + 6 = 34 rows.
    EXPECT_EQ(Current(), qMakePair(28, 1));
    EXPECT_EQ(Grid()->model()->rowCount(), 34);
}

// Clear asks first only when text lies in the top-left four by four cells; declining keeps
// everything.
TEST_F(TableBuilder, ClearAsksWhenTheCornerHoldsText)
{
    Open();
    QCheckBox* centered = Child<QCheckBox>("Centeredcheck");
    centered->setChecked(true);
    List("Borderlist")->setCurrentText("3");
    ClickCell(0, 1);
    QTest::keyClicks(Text1(), "keep");
    MoveTo(6, 0);
    // The answer is queued before the press that raises the question.
    fake.answerMessage(IdNo);
    Press(1);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "OK to clear the screen?");
    // The style value is fixed by the test and not decoded here.
    EXPECT_EQ(fake.messages()[0].style, 35);
    EXPECT_EQ(fake.messages()[0].title, "Clear Screen");
    EXPECT_EQ(Cell(0, 1), "keep");
    EXPECT_EQ(List("Borderlist")->currentText(), "3");

    fake.answerMessage(IdYes);
    Press(1);
    EXPECT_EQ(fake.messages().size(), 2);
    EXPECT_EQ(Cell(0, 1), "");
    // Clearing also returns the grid to its starting 24 rows and the editor to empty text.
    EXPECT_EQ(Grid()->model()->rowCount(), 24);
    EXPECT_EQ(List("Borderlist")->currentText(), "Default");
    EXPECT_EQ(Text1()->text(), "");
    EXPECT_TRUE(centered->isChecked()); // Clear leaves Centered alone
    EXPECT_TRUE(builder().isVisible());

    // Text only outside rows 0 to 3, columns 0 to 3: cleared without a question.
    MoveTo(5, 0);
    QTest::keyClicks(Text1(), "row five");
    // No answer is queued, and the message count stays at 2, so no question was asked.
    Press(1);
    EXPECT_EQ(fake.messages().size(), 2);
    EXPECT_EQ(Cell(5, 0), "");
}

// Add Row inserts an empty row at the current row and pushes the rest down; Remove Row deletes the
// current row and pulls the rest up; the editor reloads from the new current cell each time.
TEST_F(TableBuilder, AddRowAndRemoveRowAtTheCurrentRow)
{
    Open();
    MoveTo(3, 1);
    QTest::keyClicks(Text1(), "three");
    MoveTo(4, 1);
    QTest::keyClicks(Text1(), "four");
    MoveTo(3, 1);
    Trigger(Cmd::TableAddRow);
    EXPECT_EQ(Grid()->model()->rowCount(), 25);
    EXPECT_EQ(Current(), qMakePair(3, 1));
    EXPECT_EQ(Cell(3, 1), "");
    EXPECT_EQ(Cell(4, 1), "three");
    EXPECT_EQ(Text1()->text(), "");
    EXPECT_EQ(Grid()->currentIndex(), Grid()->model()->index(3, 1));

    Trigger(Cmd::TableRemoveRow);
    EXPECT_EQ(Grid()->model()->rowCount(), 24);
    EXPECT_EQ(Cell(3, 1), "three");
    EXPECT_EQ(Text1()->text(), "three");
    Trigger(Cmd::TableRemoveRow);
    EXPECT_EQ(Cell(3, 1), "four");
    EXPECT_EQ(Text1()->text(), "four");
    // Removing rows never leaves fewer than five rows below the current one.
    MoveTo(18, 0);
    for (int i = 0; i < 10; ++i)
        Trigger(Cmd::TableRemoveRow);
    EXPECT_EQ(Grid()->model()->rowCount(), 24);
    EXPECT_EQ(Current(), qMakePair(18, 0));
}

// Changing the column count resizes the grid and the row of alignment lists, and keeps cell text.
TEST_F(TableBuilder, ColumnCountKeepsAndDropsCells)
{
    Open();
    for (int c = 0; c < 4; ++c) {
        MoveTo(0, c);
        QTest::keyClicks(Text1(), QString::number(c));
    }
    List("Alignlist1")->setCurrentText("Right");
    EXPECT_EQ(builder().grid().alignment(1), ColumnAlignment::Right);

    QComboBox* columns = List("Collist");
    // The choice takes effect at once; new columns start empty with Left alignment.
    columns->setCurrentText("6"); // chosen from the list
    EXPECT_EQ(Grid()->model()->columnCount(), 6);
    EXPECT_EQ(builder().grid().row(0), QStringList({"0", "1", "2", "3", "", ""}));
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(List(QString("Alignlist%1").arg(i))->isVisibleTo(&builder())) << i;
        EXPECT_EQ(List(QString("Alignlist%1").arg(i))->currentText(), "Left") << i;
    }
    // Equal widths; each list stands over its column.
    EXPECT_EQ(Grid()->columnWidth(0), Grid()->columnWidth(5));
    EXPECT_LT(List("Alignlist1")->x(), List("Alignlist2")->x());
    // Two pixels of tolerance allow for rounding between the list positions and the column widths.
    EXPECT_NEAR(List("Alignlist1")->x() - List("Alignlist0")->x(), Grid()->columnWidth(0), 2);

    MoveTo(1, 5);
    QTest::keyClicks(Text1(), "five");
    // Typed: "3" drops columns 3 to 5; the current cell moves inside.
    columns->lineEdit()->selectAll();
    QTest::keyClicks(columns->lineEdit(), "3");
    EXPECT_EQ(Grid()->model()->columnCount(), 3);
    EXPECT_EQ(builder().grid().row(0), QStringList({"0", "1", "2"}));
    EXPECT_FALSE(List("Alignlist3")->isVisibleTo(&builder()));
    // Column 5 is gone, so the current cell moves to column 2 of the same row.
    EXPECT_EQ(Current(), qMakePair(1, 2));

    // While retyping, texts that are no count leave the grid alone.
    columns->lineEdit()->selectAll();
    // An empty box and then "x" are no counts, so the grid keeps its 3 columns.
    QTest::keyClick(columns->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(columns->lineEdit(), "x");
    EXPECT_EQ(Grid()->model()->columnCount(), 3);
    EXPECT_EQ(builder().grid().row(0), QStringList({"0", "1", "2"}));
    // Typing 12 passes through 1 column; the cells come back at 12.
    columns->lineEdit()->selectAll();
    // The text passes through "1", one column, on the way to "12".
    QTest::keyClicks(columns->lineEdit(), "12");
    EXPECT_EQ(Grid()->model()->columnCount(), 12);
    EXPECT_EQ(builder().grid().row(0).mid(0, 4), QStringList({"0", "1", "2", "3"}));
    // Text typed into column 5 before the drop to 3 columns, and the text of columns 1 to 3 after
    // passing through 1, reappear, so dropping columns does not erase their cells.
    EXPECT_EQ(Cell(1, 5), "five");
    EXPECT_TRUE(List("Alignlist11")->isVisibleTo(&builder()));
}

// OK replaces the selected "SEL" (start 7, length 3) with the table and closes the builder.
TEST_F(TableBuilder, OkReplacesTheSelectionWithTheTable)
{
    Open("before SEL after", 7, 3);
    QTest::keyClicks(Text1(), "a");
    QTest::keyClick(Text1(), Qt::Key_Tab);
    QTest::keyClicks(Text1(), "b");
    // With 2 columns, only cells "a" and "b" are written, and only row 0, since row 1 is empty.
    List("Collist")->setCurrentText("2");
    List("Alignlist1")->setCurrentText("Center");
    Press(0);
    // Default width, border, spacing and padding appear as 50%, 0, 5 and 5; Left adds no attribute
    // and Center adds ALIGN=CENTER.
    EXPECT_EQ(text().text(), "before <TABLE WIDTH=50% BORDER=0 CELLSPACING=5 CELLPADDING=5 >\r\n"
                             "<TR VALIGN=TOP>\r\n\t<TD>a</TD><TD ALIGN=CENTER>b</TD>\r\n</TR>\r\n"
                             "</TABLE> after");
    // The caret ends just after the inserted table.
    EXPECT_EQ(text().selStart(), text().text().indexOf(" after"));
    EXPECT_FALSE(form->registry().changed(doc->number()));
    // The window is deleted later, so posted deletions are processed before checking that it is
    // gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(commands().builder(), nullptr); // closed, and gone
}

// A value too large for a number stops OK with a message; the document stays unchanged and the
// builder stays open.
TEST_F(TableBuilder, OkWithANumberTooLargeSaysSoAndStaysOpen)
{
    Open("x");
    List("Widthlist")->setCurrentText("9E999");
    fake.answerMessage(IdOk);
    Press(0);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "Overflow");
    EXPECT_EQ(fake.messages()[0].style, 0);
    EXPECT_EQ(fake.messages()[0].title, "Corvel Win95 ");
    EXPECT_EQ(text().text(), "x");
    EXPECT_TRUE(builder().isVisible());
}

// Rows 0 and 2 hold text while row 1 is empty, so OK asks before dropping row 2.
TEST_F(TableBuilder, OkAsksBeforeLeavingOutRowsBelowAnEmptyRow)
{
    Open("x");
    QTest::keyClicks(Text1(), "a");
    MoveTo(2, 0);
    QTest::keyClicks(Text1(), "c");
    fake.answerMessage(IdNo);
    Press(0);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "The table ends at the first empty row; the rows with text below it will "
                                       "not be written. Write the table anyway?");
    EXPECT_EQ(fake.messages()[0].style, 36);
    EXPECT_EQ(text().text(), "x");
    EXPECT_TRUE(builder().isVisible());

    fake.answerMessage(IdYes);
    Press(0);
    // With no selection the table goes in at the caret, position 0, before "x"; row 0 gets four
    // cells, empty ones included.
    EXPECT_EQ(text().text(), "<TABLE WIDTH=50% BORDER=0 CELLSPACING=5 CELLPADDING=5 >\r\n"
                             "<TR VALIGN=TOP>\r\n\t<TD>a</TD><TD></TD><TD></TD><TD></TD>\r\n</TR>\r\n"
                             "</TABLE>x");
}

// Cancel and Escape both close and delete the builder without writing the typed text.
TEST_F(TableBuilder, CancelAndEscapeLeaveTheDocumentAlone)
{
    Open("x");
    QTest::keyClicks(Text1(), "typed");
    Press(2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(commands().builder(), nullptr);
    EXPECT_EQ(text().text(), "x");

    Open("y");
    // The window must be active for the Escape key to reach it.
    ShowActive();
    QTest::keyClicks(Text1(), "typed");
    QTest::keyClick(Text1(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(commands().builder(), nullptr);
    EXPECT_EQ(text().text(), "y");
}

// A selected table, wrapped in CENTER and starting after "<P>\r\n" at offset 5, is read into the
// grid and options, and OK writes it back so the page is unchanged.
TEST_F(TableBuilder, ReadsTheSelectedTableAndWritesItBack)
{
    const QString table = "<CENTER>\r\n<TABLE WIDTH=\"70%\" BORDER=2 CELLSPACING=5 CELLPADDING=3 >\r\n"
                          "<TR VALIGN=TOP>\r\n\t<TD>a</TD><TD>b</TD><TD>c</TD>\r\n</TR>\r\n"
                          "<TR VALIGN=TOP>\r\n\t<TD>d</TD><TD>e</TD><TD>f</TD>\r\n</TR>\r\n"
                          "</TABLE>\r\n</CENTER>";
    const QString page = "<P>\r\n" + table + "\r\n</P>";
    Open(page, 5, int(table.size()));
    EXPECT_EQ(Grid()->model()->columnCount(), 3);
    // Two table rows are read and the grid has 26 rows, the same count as after pasting two rows
    // from the clipboard.
    EXPECT_EQ(Grid()->model()->rowCount(), 26);
    EXPECT_EQ(Cell(1, 2), "f");
    // The current cell ends on the last row read, and the editor shows its first cell.
    EXPECT_EQ(Current(), qMakePair(1, 0));
    EXPECT_EQ(Text1()->text(), "d");
    EXPECT_EQ(List("Collist")->currentText(), "3");
    // The quoted "70%" width reads as 70.
    EXPECT_EQ(List("Widthlist")->currentText(), "70");
    EXPECT_EQ(List("Borderlist")->currentText(), "2");
    EXPECT_EQ(List("Spacinglist")->currentText(), "5");
    EXPECT_EQ(List("Paddinglist")->currentText(), "3");
    EXPECT_TRUE(Child<QCheckBox>("Centeredcheck")->isChecked());
    EXPECT_FALSE(List("Alignlist3")->isVisibleTo(&builder()));
    Press(0);
    EXPECT_EQ(text().text(), page);
}

// While the builder is open, the Tables command returns the same window and does not read the new
// selection.
TEST_F(TableBuilder, TablesCommandBringsTheOpenBuilderToTheFront)
{
    TableBuilderWindow& first = Open("<TABLE><TR><TD>old</TD></TR></TABLE>", 0, 36);
    EXPECT_EQ(Cell(0, 0), "old");
    QTest::keyClicks(Text1(), "er");
    text().setText("<TABLE><TR><TD>new</TD></TR></TABLE>");
    text().setSelStart(0);
    text().setSelLength(36);
    form->action(Cmd::Tables)->trigger();
    EXPECT_EQ(commands().builder(), &first);
    // "old" plus the typed "er" shows the grid kept its edits.
    EXPECT_EQ(Cell(0, 0), "older"); // not read again
}

// Pasted spreadsheet text splits into rows at CR LF and into cells at tabs, and the column count
// follows the rows.
TEST_F(TableBuilder, PasteSpreadsheetFillsTheGrid)
{
    Open();
    fake.setClipboard("a\tb\r\nc\td\r\n");
    Trigger(Cmd::TableSpreadsheet);
    EXPECT_EQ(Grid()->model()->columnCount(), 2);
    EXPECT_EQ(Grid()->model()->rowCount(), 26);
    EXPECT_EQ(Grid()->model()->index(1, 1).data().toString(), "d");
    EXPECT_EQ(List("Collist")->currentText(), "2");
    EXPECT_FALSE(List("Alignlist2")->isVisibleTo(&builder()));
    EXPECT_EQ(Text1()->text(), "a");
    // Declining the clearing question keeps the rows below the pasted ones.
    fake.setClipboard("x\ty");
    fake.answerMessage(IdNo);
    Trigger(Cmd::TableSpreadsheet);
    EXPECT_EQ(builder().grid().row(0), QStringList({"x", "y"}));
    EXPECT_EQ(builder().grid().row(1), QStringList({"a", "b"}));
    EXPECT_EQ(Grid()->model()->rowCount(), 27);
}

// Insert BR appends " <BR>" to the end of the cell wherever the cursor is, and moves the cursor to
// the end: length 8 for "abc <BR>".
TEST_F(TableBuilder, InsertBrAppendsToTheCell)
{
    Open();
    MoveTo(1, 1);
    QTest::keyClicks(Text1(), "abc");
    Text1()->setCursorPosition(1);
    Trigger(Cmd::TableInsertBreak);
    EXPECT_EQ(Cell(1, 1), "abc <BR>");
    EXPECT_EQ(Text1()->cursorPosition(), 8);
    EXPECT_EQ(Child<QAction>("mnuBR")->shortcut(), QKeySequence(Qt::Key_F9));
}

// The builder's Cut, Copy, Paste and Undo act on the focused editor through the fake clipboard,
// and the cell follows each change.
TEST_F(TableBuilder, CutCopyPasteUndoWorkOnTheFocusedEditor)
{
    Open();
    ShowActive();
    MoveTo(0, 0);
    QTest::keyClicks(Text1(), "hello");
    // Selects 3 characters from position 1, "ell".
    Text1()->setSelection(1, 3);
    EXPECT_FALSE(form->registry().changed(doc->number()));
    Trigger(Cmd::TableCopy);
    EXPECT_EQ(fake.clipboard(), "ell");
    EXPECT_EQ(Cell(0, 0), "hello");

    Trigger(Cmd::TableCut);
    EXPECT_EQ(fake.clipboard(), "ell");
    EXPECT_EQ(Cell(0, 0), "ho");
    // The document is marked changed although its text is untouched.
    EXPECT_TRUE(form->registry().changed(doc->number()));

    fake.setClipboard("X\r\nY");
    Text1()->setCursorPosition(1);
    Trigger(Cmd::TablePaste);
    // Pasted at position 1 of "ho".
    EXPECT_EQ(Cell(0, 0), "hX\r\nYo"); // the line break is kept in the cell

    Trigger(Cmd::TableUndo); // the line edit's own undo, and the cell follows
    EXPECT_NE(Text1()->text(), "hX\r\nYo");
    EXPECT_EQ(Cell(0, 0), Text1()->text());

    // The keys reach the window's commands, not the line edit's own clipboard.
    Text1()->setText("ho");
    Text1()->selectAll();
    // Ctrl+C, Ctrl+V and Ctrl+X reach the builder's commands: the fake clipboard changes and
    // Ctrl+X marks the document.
    QTest::keyClick(Text1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(fake.clipboard(), "ho");
    fake.setClipboard("Z");
    QTest::keyClick(Text1(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Cell(0, 0), "Z");
    form->registry().setChanged(doc->number(), false);
    Text1()->selectAll();
    QTest::keyClick(Text1(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(form->registry().changed(doc->number()));
    EXPECT_EQ(Cell(0, 0), "");
    // F9 is the window's Insert <BR>.
    QTest::keyClick(Text1(), Qt::Key_F9);
    EXPECT_EQ(Cell(0, 0), " <BR>");
}

// Copy and Cut in the builder with nothing selected in the focused box leave
// the clipboard alone; Cut still marks the document changed.
TEST_F(TableBuilder, CopyAndCutWithNothingSelectedKeepTheClipboard)
{
    Open();
    ShowActive();
    MoveTo(0, 0);
    QTest::keyClicks(Text1(), "hello");
    Text1()->setCursorPosition(2);
    // Each round resets the changed flag and the clipboard, so each command is judged alone.
    for (Cmd id : {Cmd::TableCopy, Cmd::TableCut}) {
        SCOPED_TRACE(Command(id).name);
        form->registry().setChanged(doc->number(), false);
        fake.setClipboard("copied elsewhere");
        Trigger(id);
        EXPECT_EQ(fake.clipboard(), "copied elsewhere");
        EXPECT_EQ(Cell(0, 0), "hello");
        EXPECT_EQ(form->registry().changed(doc->number()), id == Cmd::TableCut);
    }
    // Paste replaces the selected "ell" with the clipboard text.
    Text1()->setSelection(1, 3);
    Trigger(Cmd::TablePaste);
    EXPECT_EQ(Cell(0, 0), "hcopied elsewhereo");
}

// Activating the builder moves focus to the editor even when another control had it.
TEST_F(TableBuilder, EditorTakesTheFocusAndHelpOpensTheHelpFile)
{
    Open();
    List("Widthlist")->setFocus();
    ShowActive();
    EXPECT_TRUE(Text1()->hasFocus());
    Trigger(Cmd::TableOnlineHelp);
    // The host counts Help requests; one request shows the help once.
    EXPECT_EQ(form->helpShown, 1);
}

// On showing, the Edit menu enables Undo from the document's undo history, Cut and Copy from its
// selection and Paste from a non-empty clipboard.
TEST_F(TableBuilder, EditMenuFollowsTheDocumentInFrontAndTheClipboard)
{
    Open("some text", 0, 4);
    QMenu* edit = Child<QMenu>("mnuEdit");
    QAction* undo = Child<QAction>("mnuUndo");
    QAction* cut = Child<QAction>("mnuCut");
    QAction* copy = Child<QAction>("mnuCopy");
    QAction* paste = Child<QAction>("mnuPaste");
    fake.setClipboard("");
    emit edit->aboutToShow();
    EXPECT_FALSE(undo->isEnabled()); // setText leaves nothing to undo
    EXPECT_TRUE(cut->isEnabled());
    EXPECT_TRUE(copy->isEnabled());
    EXPECT_FALSE(paste->isEnabled());

    // Replacing the selection leaves an empty selection and something to undo.
    text().setSelText("new ");
    fake.setClipboard("x");
    emit edit->aboutToShow();
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(cut->isEnabled());
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_TRUE(paste->isEnabled());
    // The table entries stay enabled whatever the document or clipboard holds.
    for (const char* always : {"mnuAddRow", "mnuRemoveRow", "mnuSpreadsheet", "mnuBR"})
        EXPECT_TRUE(Child<QAction>(always)->isEnabled()) << always;

    // No document in front: Undo, Cut and Copy stay as they were.
    form->registry().setChanged(doc->number(), false);
    // Clearing both the registry flag and the text's modified flag lets the document close without
    // asking to save.
    doc->textbox()->setModified(false); // closes without its save prompt
    doc->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(form->registry().documentInFront(), nullptr);
    fake.setClipboard("");
    emit edit->aboutToShow();
    // With no document in front, Undo and Cut keep the state from the last update, while Paste
    // still follows the empty clipboard.
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(cut->isEnabled());
    EXPECT_FALSE(paste->isEnabled());
}

} // namespace
} // namespace corvel
