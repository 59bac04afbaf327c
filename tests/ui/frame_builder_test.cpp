/*
 * Drives the frame layout builder as a user would, then checks the results: it triggers Insert >
 * Frames, clicks buttons found by object name, types in cells, tabs and resizes. It then checks
 * the document text, the cells' names, geometry and colours, and the beeps counted by the fake
 * services. Each test gets a fresh host the size of the primary screen, holding one untitled
 * document that Open() writes into. Cells are reached through cellBox(i), which the helpers treat
 * as returning null past the last cell.
 */
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "builders/ui/frame_builder_window.h"
#include "builders/ui/frame_commands.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace corvel {
namespace {

// kPageWithoutBody is kPage with the run from "<body>" through "</body>" cut out, leaving
// "</HEAD>\r\n" directly followed by "\r\n</HTML>".
const QString kPage = "<HTML>\r\n<HEAD><TITLE>t</TITLE></HEAD>\r\n<body>\r\nold text\r\n</body>\r\n</HTML>";
const QString kPageWithoutBody = "<HTML>\r\n<HEAD><TITLE>t</TITLE></HEAD>\r\n\r\n</HTML>";
// Follows each FRAME SRC in finalized text; its leading and trailing spaces mean "SRC=left.html" +
// kMargins + " NAME=" carries two spaces before NAME.
const QString kMargins = " MARGINWIDTH=10 MARGINHEIGHT=10 SCROLLING=AUTO ";

class FrameBuilder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The host is built over fake, so beeps it makes are read back through fake.beeps().
        form = std::make_unique<TestHost>(fake);
        // As large as the screen, as the main window usually is.
        form->resize(QGuiApplication::primaryScreen()->geometry().size());
        form->show();
        features = InstallFeatures(*form);
        form->showDocumentControls();
        // The document every Open() call edits through text(); tests that add a second document
        // still operate on this one.
        doc = &form->registry().newDocumentWindow("Untitled");
    }
    // Destroys the host and its windows before the fixture's members, so nothing it owns outlives
    // fake.
    void TearDown() override { form.reset(); }

    FrameCommands& commands() { return *form->findChild<FrameCommands*>("FrameCommands"); }
    ScintillaTextControl& text() { return *doc->textbox(); }
    // Valid only while a builder is open; where a test expects the window to have closed it
    // compares commands().builder() with nullptr instead.
    FrameBuilderWindow& window() { return *commands().builder(); }

    // Insert > Frames on `page` with the caret at `caret`.
    FrameBuilderWindow& Open(const QString& page = kPage, int caret = 0)
    {
        // Text and caret are set before the command fires because the body removal reads the caret
        // to decide where it ends up.
        text().setText(page);
        text().setSelStart(caret);
        form->action(Cmd::Frames)->trigger();
        FrameBuilderWindow* w = commands().builder();
        EXPECT_NE(w, nullptr);
        return *w;
    }
    template <class T>
    T* Child(const QString& name)
    {
        T* child = window().findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QPushButton* Button(const QString& name) { return Child<QPushButton>(name); }
    // Object names do not match captions: Confirmbutton0 is Split, OKButton1 is Undo and OKButton0
    // is Clear, as the caption table in the first test pins down.
    void Split() { Button("Confirmbutton0")->click(); }
    void Undo() { Button("OKButton1")->click(); }
    void Clear() { Button("OKButton0")->click(); }
    QLineEdit* Size(int i) { return Child<QLineEdit>(QString("Sizebox%1").arg(i)); }
    QLineEdit* Cell(int i) { return window().cellBox(i); }
    // A real mouse click a few pixels inside the cell, which makes that cell the active one
    // (white, with Itemlabel showing its index).
    void ClickCell(int i) { QTest::mouseClick(Cell(i), Qt::LeftButton, {}, QPoint(3, 3)); }
    void ChooseNumber(int n)
    {
        QComboBox* box = Child<QComboBox>("Numberbox");
        // Item 0 is "1", so n maps to index n - 1; activated is emitted directly because Qt sends
        // it only on user choice, and setCurrentIndex would not trigger the builder.
        emit box->activated(n - 1);
    }
    // Row 0 is "Columns"; row 1 is the other of the two entries.
    void ChooseRows() { Child<QListWidget>("Orientation")->setCurrentRow(1); }
    int CellCount()
    {
        int n = 0;
        // Counts upward until cellBox returns null, so cells must be numbered without gaps.
        while (Cell(n))
            ++n;
        return n;
    }
    QStringList CellNames()
    {
        QStringList names;
        // Tooltips carry the frame names, e.g. "Frame11" for the first part of the split root.
        for (int i = 0; Cell(i); ++i)
            names << Cell(i)->toolTip();
        return names;
    }
    // The Base colour marks the active cell: white for active, 192 grey for the rest.
    QColor Color(int i) { return Cell(i)->palette().color(QPalette::Base); }
    QSize Root()
    {
        // Integer halves of the screen: 1920x1080 gives 960x540, and 1366x768 gives 683x384.
        const QSize s = QGuiApplication::primaryScreen()->geometry().size();
        return QSize(s.width() / 2, s.height() / 2);
    }
    void ShowActive()
    {
        form->activateWindow();
        // Keyboard focus and shortcuts only reach widgets once the host window is really active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Declared before form, so it is destroyed after the host that uses it.
    FakeServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
    DocumentWindow* doc = nullptr;
};

TEST_F(FrameBuilder, FramesRemovesTheBodyAndOpensTheLayoutBesideTheDocument)
{
    // The caret inside the body ends where the body was.
    FrameBuilderWindow& w = Open(kPage, int(kPage.indexOf("old")));
    // Trace: the caret sits at "old", inside the body pair, so the pair is removed and the caret
    // lands where "<body>" began; the document is still reported unchanged.
    EXPECT_EQ(text().text(), kPageWithoutBody);
    EXPECT_EQ(text().selStart(), kPage.indexOf("<body>"));
    EXPECT_FALSE(form->registry().changed(doc->number()));

    EXPECT_EQ(w.windowTitle(), "Layout Document");
    EXPECT_EQ(w.objectName(), "Frameform");
    EXPECT_EQ(w.mdiArea(), &form->workspace());
    EXPECT_EQ(form->workspace().currentSubWindow(), &w);
    // The layout window is in front, so no document is in front, yet the edited document stays
    // active.
    EXPECT_EQ(form->registry().activeDoc(), doc->number());
    EXPECT_EQ(form->registry().documentInFront(), nullptr);

    // The controls as they start.
    EXPECT_EQ(Child<QLabel>("Label1")->text(),
              "To split the active cell (white) into frames,  select from 'Columns' or 'Rows' list, specify the "
              "number of frames, and click on Split.  To finalize, click on OK.");
    EXPECT_EQ(Child<QLabel>("Label2")->text(), "Frames:");
    EXPECT_EQ(Child<QLabel>("Label3")->text(), "% or Pixels");
    QComboBox* number = Child<QComboBox>("Numberbox");
    EXPECT_EQ(number->count(), 8);
    EXPECT_EQ(number->itemText(0), "1");
    // Eight choices "1" to "8", starting at two frames, which is why only Sizebox0 and Sizebox1
    // show.
    EXPECT_EQ(number->currentText(), "2");
    EXPECT_FALSE(number->isEditable());
    EXPECT_EQ(Child<QListWidget>("Orientation")->currentItem()->text(), "Columns");
    EXPECT_EQ(Child<QListWidget>("Orientation")->count(), 2);
    EXPECT_EQ(Size(0)->text(), "50%");
    EXPECT_EQ(Size(1)->text(), "*");
    EXPECT_FALSE(Size(2)->isVisibleTo(&w));
    const std::pair<const char*, const char*> captions[] = {
        {"Confirmbutton0", "&Split"},
        {"OKButton1", "&Undo"},
        {"OKButton0", "Clear"},
        {"Confirmbutton1", "&Close"},
        {"Confirmbutton2", "&OK Finalize"},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(Button(name)->text(), caption);
    // OK Finalize stays disabled until the first split.
    EXPECT_FALSE(Button("Confirmbutton2")->isEnabled());
    EXPECT_EQ(Child<QLabel>("Itemlabel")->text(), "0");
    // Itemlabel holds the active cell's index but is never shown.
    EXPECT_FALSE(Child<QLabel>("Itemlabel")->isVisibleTo(&w));

    // The root cell: half the screen, white, the placeholder file name, all in view.
    ASSERT_EQ(CellCount(), 1);
    EXPECT_EQ(Cell(0)->size(), Root());
    EXPECT_EQ(Cell(0)->text(), "xxxxx.html");
    EXPECT_EQ(Cell(0)->toolTip(), "Frame1");
    EXPECT_EQ(Color(0), QColor(Qt::white));
    QScrollArea* area = Child<QScrollArea>("LayoutArea");
    EXPECT_GE(area->viewport()->width(), Root().width());
    EXPECT_GE(area->viewport()->height(), Root().height());

    // Without a body pair (an opening tag with attributes is no pair) the text stays.
    Open("<BODY BGCOLOR=white>\r\nx\r\n</BODY>", 5);
    EXPECT_EQ(text().text(), "<BODY BGCOLOR=white>\r\nx\r\n</BODY>");
    EXPECT_EQ(text().selStart(), 5);
    // A caret outside the body goes to the start.
    Open("<BODY>x</BODY>tail", 16);
    EXPECT_EQ(text().text(), "tail");
    EXPECT_EQ(text().selStart(), 0);
    EXPECT_EQ(commands().builder(), &w); // one window, brought forward
}

TEST_F(FrameBuilder, NumberBoxGivesDefaultSizes)
{
    Open();
    struct Case {
        int n;
        QStringList shown;
    };
    // Defaults are 100 / n truncated for every box but the last, which is "*": 3 gives 33%, and 8
    // gives 12%.
    const Case cases[] = {
        {4, {"25%", "25%", "25%", "*"}},
        {2, {"50%", "*"}},
        {3, {"33%", "33%", "*"}},
        {8, {"12%", "12%", "12%", "12%", "12%", "12%", "12%", "*"}},
        {1, {"*"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        ChooseNumber(c.n);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(Size(i)->isVisibleTo(&window()), i < c.n) << i;
            // value(i) past the end of shown is an empty string, matching the emptied hidden
            // boxes.
            EXPECT_EQ(Size(i)->text(), c.shown.value(i)) << i; // hidden boxes are emptied
        }
    }
}

TEST_F(FrameBuilder, SplitClickUndoAndClear)
{
    Open();
    const QSize root = Root();
    // A number without % is pixels; the preview is drawn at half screen scale, so 100 pixels shows
    // as a cell 50 wide, and the star cell takes root.width() - 50.
    Size(0)->setText("100");
    Split();
    ASSERT_EQ(CellCount(), 2);
    // Split parts are named by the divided cell's name plus a 1-based index: Frame1 becomes
    // Frame11 and Frame12.
    EXPECT_EQ(CellNames(), QStringList({"Frame11", "Frame12"}));
    EXPECT_EQ(Cell(0)->geometry(), QRect(0, 0, 50, root.height()));
    EXPECT_EQ(Cell(1)->geometry(), QRect(50, 0, root.width() - 50, root.height()));
    EXPECT_EQ(Cell(1)->text(), "xxxxx.html");
    EXPECT_EQ(Color(0), QColor(Qt::white));
    EXPECT_EQ(Color(1), QColor(192, 192, 192));
    EXPECT_TRUE(Button("Confirmbutton2")->isEnabled());

    ClickCell(1);
    EXPECT_EQ(Color(0), QColor(192, 192, 192));
    EXPECT_EQ(Color(1), QColor(Qt::white));
    EXPECT_EQ(Child<QLabel>("Itemlabel")->text(), "1");
    ChooseRows();
    ChooseNumber(2);
    Split();
    EXPECT_EQ(CellNames(), QStringList({"Frame11", "Frame121", "Frame122"}));
    // The star row takes the remainder, so odd heights still add up: 541 splits into 270 and 271.
    EXPECT_EQ(Cell(2)->geometry(), QRect(50, root.height() / 2, root.width() - 50, root.height() - root.height() / 2));

    // Undo: the new cell goes, the divided one gets its size and name back, and splits again.
    Undo();
    EXPECT_EQ(CellNames(), QStringList({"Frame11", "Frame12"}));
    EXPECT_EQ(Cell(1)->geometry(), QRect(50, 0, root.width() - 50, root.height()));
    EXPECT_EQ(Color(1), QColor(Qt::white));
    ChooseNumber(3);
    Split();
    EXPECT_EQ(CellNames(), QStringList({"Frame11", "Frame121", "Frame122", "Frame123"}));
    // The nested frameset is indented with a tab inside its parent.
    EXPECT_TRUE(window().layout().framesetText().contains("\t<FRAMESET ROWS=33%,33%,*>\r\n"));

    // Clear: the root alone again, OK Finalize disabled.
    Clear();
    EXPECT_EQ(CellNames(), QStringList({"Frame1"}));
    EXPECT_EQ(Cell(0)->size(), root);
    EXPECT_EQ(Color(0), QColor(Qt::white));
    EXPECT_FALSE(Button("Confirmbutton2")->isEnabled());
    // Clearing also empties the generated frameset text, and none of these steps beep.
    EXPECT_EQ(window().layout().framesetText(), "");
    EXPECT_EQ(fake.beeps(), 0);
}

TEST_F(FrameBuilder, SplitsThatCannotBeMadeBeep)
{
    Open();
    struct Case {
        const char* name;
        QStringList sizes;
        int cellsAfter;
        int beeps;
    };
    // Each case starts from the root alone; Undo goes back after a failure.
    const Case cases[] = {
        {"negativeNumber", {"-10", "*"}, 1, 1},
        {"starComesOutNegative", {"80%", "50%", "*"}, 3, 1}, // the third part is made but not shown
        {"onePart", {"*"}, 1, 1},
        {"emptiedBoxIsStar", {"50%", ""}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        const int beeps = fake.beeps();
        ChooseNumber(int(c.sizes.size()));
        for (int i = 0; i < int(c.sizes.size()); ++i)
            Size(i)->setText(c.sizes[i]);
        Split();
        EXPECT_EQ(fake.beeps() - beeps, c.beeps);
        EXPECT_EQ(CellCount(), c.cellsAfter);
        for (int i = 0; i < int(c.sizes.size()); ++i)
            EXPECT_FALSE(Size(i)->text().trimmed().isEmpty());
        // Undo brings back the lone root even when the failed split made no cells.
        Undo();
        EXPECT_EQ(CellNames(), QStringList({"Frame1"}));
    }
}

TEST_F(FrameBuilder, OkFinalizeInsertsTheFramesetAtTheDocumentsCaretAndCloses)
{
    Open(kPage, int(kPage.indexOf("old")));
    EXPECT_EQ(fake.beeps(), 0);
    // Clicking while disabled must neither write text nor beep; the beep count is checked only
    // before this.
    Button("Confirmbutton2")->click(); // disabled: nothing
    Split();
    ClickCell(0);
    Cell(0)->selectAll();
    // selectAll first, so typing replaces the placeholder "xxxxx.html" instead of appending to it.
    QTest::keyClicks(Cell(0), "left.html");
    ClickCell(1);
    Cell(1)->selectAll();
    QTest::keyClicks(Cell(1), "main page.html");
    Button("Confirmbutton2")->click();
    // The caret was left where "<body>" started, and that prefix is the same in both pages, so the
    // same index locates it in kPageWithoutBody.
    const int at = int(kPage.indexOf("<body>"));
    // The frameset is wrapped in CRLFs, and file names go in unquoted even with a space.
    EXPECT_EQ(text().text(), kPageWithoutBody.left(at) + "\r\n<FRAMESET COLS=50%,*>\r\n\t<FRAME SRC=left.html"
                                 + kMargins + " NAME=Frame11>\r\n\t<FRAME SRC=main page.html" + kMargins
                                 + " NAME=Frame12>\r\n</FRAMESET>\r\n" + kPageWithoutBody.mid(at));
    EXPECT_FALSE(form->registry().changed(doc->number()));
    QTest::qWait(0);
    // The window closes through deferred deletion, so builder() reads null only after
    // DeferredDelete events have run.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(commands().builder(), nullptr);

    // Undo of the first split leaves OK Finalize enabled, but nothing is written.
    Open(kPageWithoutBody, 3);
    Split();
    Undo();
    ASSERT_TRUE(Button("Confirmbutton2")->isEnabled());
    Button("Confirmbutton2")->click();
    EXPECT_EQ(text().text(), kPageWithoutBody);
    // Nothing is written and the builder stays open.
    EXPECT_NE(commands().builder(), nullptr);
}

TEST_F(FrameBuilder, TheDocumentLastInFrontServesWhileTheLayoutIsInFront)
{
    DocumentWindow* second = &form->registry().newDocumentWindow("Second");
    second->textbox()->setText("second");
    // The second document was opened last and is in front, but Open() edits the first through
    // text().
    Open("first", 0); // on the first document
    // The document that was last in front stays the active one.
    EXPECT_EQ(form->registry().activeDoc(), second->number());
    EXPECT_EQ(text().text(), "first");

    // Edit menu: no text control in front, so Undo on and Cut and Copy off.
    second->textbox()->setText("selected");
    second->textbox()->setSelStart(0);
    second->textbox()->setSelLength(3);
    QMenu* edit = form->menu(Cmd::EditMenu);
    // Emitting aboutToShow runs the menu's enable update; the selection in the second document
    // does not enable Cut or Copy while the layout is in front.
    emit edit->aboutToShow();
    EXPECT_TRUE(form->action(Cmd::Undo)->isEnabled());
    EXPECT_FALSE(form->action(Cmd::Cut)->isEnabled());
    EXPECT_FALSE(form->action(Cmd::Copy)->isEnabled());
    // Paired with aboutToShow so the menu's update state is closed off.
    emit edit->aboutToHide();

    // Edit > Undo works on the cell being typed in.
    Split();
    Cell(1)->setFocus();
    Cell(1)->selectAll();
    QTest::keyClicks(Cell(1), "b.html");
    // The host's Undo reverts the typing in the focused cell back to the placeholder.
    form->action(Cmd::Undo)->trigger();
    EXPECT_EQ(Cell(1)->text(), "xxxxx.html");

    // File > Close closes that document window, not the layout.
    const int secondNumber = second->number();
    // Close acts on the active document (the second), and only after deferred deletion is it gone
    // from the registry.
    form->action(Cmd::Close)->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->registry().window(secondNumber), nullptr);
    EXPECT_NE(commands().builder(), nullptr);
}

TEST_F(FrameBuilder, KeyboardReachesEveryControl)
{
    // Keyboard steps need the host active before the builder opens.
    ShowActive();
    text().setFocus();
    FrameBuilderWindow& w = Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // The window opens with the focus in the number box.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "Numberbox");
    // Alt+O with OK Finalize still disabled does nothing, and opens no Format menu either.
    Child<QComboBox>("Numberbox")->setFocus();
    // The builder takes Alt+O even while OK Finalize is disabled, so it does not fall through to
    // the Format menu.
    QTest::keyClick(Child<QComboBox>("Numberbox"), Qt::Key_O, Qt::AltModifier);
    EXPECT_FALSE(form->menu(Cmd::FormatMenu)->isVisible());
    EXPECT_EQ(commands().builder(), &w);
    Split();
    Child<QComboBox>("Numberbox")->setFocus();
    // Tab from the number box: the orientation, the visible size boxes, the
    // cells as they read, the enabled buttons, and round again.
    const QStringList expected = {"Orientation",    "Sizebox0",       "Sizebox1",  "Cell0",
                                  "Cell1",          "Confirmbutton0", "OKButton1", "OKButton0",
                                  "Confirmbutton1", "Confirmbutton2", "Numberbox"};
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none");
    }
    EXPECT_EQ(visited, expected);
    // Tab into a cell makes it the active cell.
    EXPECT_EQ(w.layout().activeCell(), 1);

    // Enter in a size box splits the active cell; Alt+U undoes from a cell that goes.
    Size(1)->setFocus();
    // Enter splits the active cell (Cell1) into two, giving three cells.
    QTest::keyClick(Size(1), Qt::Key_Return);
    ASSERT_EQ(CellCount(), 3);
    Cell(2)->setFocus();
    // Cell2 is the cell Undo removes; focus must land on another widget inside the builder, not
    // leave it.
    QTest::keyClick(Cell(2), Qt::Key_U, Qt::AltModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CellCount(), 2);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(w.isAncestorOf(QApplication::focusWidget()));
    // Alt+O is OK Finalize here, not the Format menu.
    Cell(0)->setFocus();
    // With a split made, Alt+O finalizes and the window closes after deferred deletion.
    QTest::keyClick(Cell(0), Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(text().text().contains("<FRAMESET COLS=50%,*>"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(commands().builder(), nullptr);

    // Esc closes.
    Open();
    Child<QComboBox>("Numberbox")->setFocus();
    QTest::keyClick(Child<QComboBox>("Numberbox"), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(commands().builder(), nullptr);
}

TEST_F(FrameBuilder, ControlsStayClearOfEachOtherWhenTheWindowIsResized)
{
    FrameBuilderWindow& w = Open();
    Split();
    // Large, small and preferred sizes; processEvents lets the layout settle before geometry is
    // read.
    for (const QSize size : {QSize(1200, 900), QSize(300, 200), w.sizeHint()}) {
        SCOPED_TRACE(QString("%1x%2").arg(size.width()).arg(size.height()).toStdString());
        w.resize(size);
        QCoreApplication::processEvents();
        QScrollArea* area = Child<QScrollArea>("LayoutArea");
        const QRect cells = area->geometry();
        EXPECT_GT(cells.width(), 0);
        EXPECT_GT(cells.height(), 0);
        // Every control lies in the client area and none overlaps another or the layout.
        std::vector<QWidget*> controls = {Child<QComboBox>("Numberbox"), Child<QListWidget>("Orientation"), Size(0),
                                          Size(1), area};
        for (const char* b : {"Confirmbutton0", "OKButton1", "OKButton0", "Confirmbutton1", "Confirmbutton2"})
            controls.push_back(Button(b));
        // Geometries are compared in the coordinates of the subwindow's inner widget.
        const QRect client = w.widget()->rect();
        for (std::size_t i = 0; i < controls.size(); ++i) {
            EXPECT_TRUE(client.contains(controls[i]->geometry())) << controls[i]->objectName().toStdString();
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(controls[i]->geometry().intersects(controls[j]->geometry()))
                    << controls[i]->objectName().toStdString() << " " << controls[j]->objectName().toStdString();
        }
        // The label's text fits its box.
        QLabel* label = Child<QLabel>("Label1");
        // The label is at least as tall as its wrapped text needs, so no line is cut off.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_LE(label->geometry().bottom(), cells.top());
        // Cells keep their size; the view scrolls to any of them.
        EXPECT_EQ(Cell(0)->size().height(), Root().height());
        area->ensureWidgetVisible(Cell(1));
        // Cell1's rectangle in viewport coordinates, which must overlap the viewport once scrolled
        // into view.
        const QRect inView(Cell(1)->mapTo(area->viewport(), QPoint(0, 0)), Cell(1)->size());
        EXPECT_TRUE(area->viewport()->rect().intersects(inView));
    }
}

} // namespace
} // namespace corvel
