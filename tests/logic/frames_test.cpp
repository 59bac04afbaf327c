/*
 * Tests the Frames command's pieces. RemoveBody cuts the first <BODY>…</BODY> pair out of a page
 * and moves the caret; FrameLayout divides the active cell into columns or rows from sizes typed
 * as percentages, pixels or stars; and the frameset text helpers build and patch the <FRAMESET>
 * markup. A FrameLayout starts as one root cell named Frame1, each split renames the divided cell
 * and appends its new parts, Undo restores the state before the last split, and finishedFrameset
 * gives what OK Finalize inserts. Golden cases replay scripted user steps and compare the result
 * with stored files.
 */
#include "builders/body_removal.h"
#include "builders/frame_layout.h"
#include "builders/frameset_text.h"
#include "support/golden.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// --- The Frames command's body removal -------------------------------------------

TEST(FramesBody, RemovesTheFirstBodyPairAndPlacesTheCaret)
{
    const QString page = "<HTML>\r\n<BODY>\r\ntext\r\n</BODY>\r\n</HTML>";
    // b = 8 ("<BODY>" starts there), e = 22 ("</BODY>" starts there).
    struct Case {
        const char* name;
        QString text;
        int caret;
        bool removed;
        QString after;
        int caretAfter;
    };
    const QString without = "<HTML>\r\n\r\n</HTML>";
    // The caret counts as inside when b < caret <= e + 1: carets 9, 16 and 23 land at 8, where the
    // body was, while 8, 24 and the end go to 0. The cut spans '<BODY>' through '</BODY>' but
    // keeps the line breaks around them, leaving '<HTML>\r\n\r\n</HTML>'. In 'a<Body>x</bODY>b', b
    // is 1 and e is 8, so caret 3 lands at 1. Only a bare opening tag matches, not one with
    // attributes.
    const Case cases[] = {
        {"caretInsideBody_goesWhereTheBodyWas", page, 16, true, without, 8},
        {"caretBeforeOpeningTag_goesToStart", page, 8, true, without, 0},
        {"caretAfterFirstCharOfOpeningTag_inside", page, 9, true, without, 8},
        {"caretOneAfterFirstCharOfClosingTag_inside", page, 23, true, without, 8},
        {"caretFurtherIntoClosingTag_goesToStart", page, 24, true, without, 0},
        {"caretAtEnd_goesToStart", page, int(page.size()), true, without, 0},
        {"lowerCaseTags_removed", "<html><body>x</body></html>", 3, true, "<html></html>", 0},
        {"mixedCaseTags_removed", "a<Body>x</bODY>b", 3, true, "ab", 1},
        {"openingTagWithAttributes_bodyKept", "<BODY BGCOLOR=white>x</BODY>", 3, false, "<BODY BGCOLOR=white>x</BODY>",
         3},
        {"noClosingTag_unchanged", "<BODY>x", 2, false, "<BODY>x", 2},
        {"closingTagOnlyBeforeOpening_unchanged", "</BODY>x<BODY>", 2, false, "</BODY>x<BODY>", 2},
        {"closingTagBeforeOpening_laterOneUsed", "</BODY>a<BODY>b</BODY>c", 0, true, "</BODY>ac", 0},
        {"firstPairOnly", "<BODY>1</BODY><BODY>2</BODY>", 0, true, "<BODY>2</BODY>", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BodyRemoval r = RemoveBody(c.text, c.caret);
        EXPECT_EQ(r.removed, c.removed);
        EXPECT_EQ(r.text, c.after);
        EXPECT_EQ(r.caret, c.caretAfter);
    }
}

// --- Splitting --------------------------------------------------------------------

struct Extents {
    // Index k of both vectors belongs to cell k, so values come in cell order rather than in order
    // of position.
    std::vector<double> positions;
    std::vector<double> extents;
};

// Positions and extents along the split's axis of cells 0 to the last.
Extents AlongAxis(const FrameLayout& layout, FrameOrientation orientation)
{
    Extents e;
    for (int i = 0; i <= layout.lastFrameCell(); ++i) {
        const FrameRect& r = layout.cell(i).rect;
        const bool columns = orientation == FrameOrientation::Columns;
        e.positions.push_back(columns ? r.left : r.top);
        e.extents.push_back(columns ? r.width : r.height);
    }
    return e;
}

TEST(FrameSplit, SizesPercentagesOfTheCellPixelsHalvedStarsShareTheRest)
{
    using O = FrameOrientation;
    struct Case {
        const char* name;
        double width, height;
        O orientation;
        QStringList sizes;
        std::vector<double> extents;
        std::vector<double> positions;
    };
    // Percentages take that share of the cell, pixel counts are halved, and stars share what is
    // left equally: on a 400-wide cell '100' gives 50 and the two blank boxes split the remaining
    // 350 as 175 each. Sizes are not scaled to fit, so two '600' parts reach 600 on a 512 cell and
    // two '25%' parts leave 256 unused. '4*' is read as the pixel count 4, halved to 2; seven
    // '12%' parts of 800 take 672 and the star gets 128.
    const Case cases[] = {
        {"halfAndStar_columns", 512, 384, O::Columns, {"50%", "*"}, {256, 256}, {0, 256}},
        {"pixelsHalved_starTakesTheRest", 512, 384, O::Columns, {"100", "*"}, {50, 462}, {0, 50}},
        {"twoStarsShare_rows", 512, 400, O::Rows, {"30%", "*", "*"}, {120, 140, 140}, {0, 120, 260}},
        {"starFirst", 512, 384, O::Columns, {"*", "100"}, {462, 50}, {0, 462}},
        {"blanksAroundSizes_ignored", 512, 384, O::Columns, {" 25% ", " * "}, {128, 384}, {0, 128}},
        {"emptiedBox_isStar", 512, 384, O::Columns, {"50%", ""}, {256, 256}, {0, 256}},
        {"blankBox_isStar", 400, 384, O::Columns, {"  ", "  ", "100"}, {175, 175, 50}, {0, 175, 350}},
        {"noStar_gapLeft", 512, 384, O::Columns, {"25%", "25%"}, {128, 128}, {0, 128}},
        {"tooLarge_overlapsBeyond", 512, 384, O::Columns, {"600", "600"}, {300, 300}, {0, 300}},
        {"eightParts_numberBoxDefaults",
         800,
         384,
         O::Columns,
         {"12%", "12%", "12%", "12%", "12%", "12%", "12%", "*"},
         {96, 96, 96, 96, 96, 96, 96, 128},
         {0, 96, 192, 288, 384, 480, 576, 672}},
        {"relativeStarNotationReadAsPixels", 512, 384, O::Columns, {"4*", "*"}, {2, 510}, {0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLayout layout(c.width, c.height);
        // split may rewrite the list it is given, so the table's sizes are copied first.
        QStringList sizes = c.sizes;
        ASSERT_EQ(layout.split(c.orientation, sizes), SplitOutcome::Done);
        const Extents e = AlongAxis(layout, c.orientation);
        EXPECT_EQ(e.extents, c.extents);
        EXPECT_EQ(e.positions, c.positions);
        // The cross direction is the divided cell's.
        const O cross = c.orientation == O::Columns ? O::Rows : O::Columns;
        const Extents x = AlongAxis(layout, cross);
        // Every part keeps the divided root's full extent across the split and starts at 0 in that
        // direction.
        EXPECT_EQ(x.extents, std::vector<double>(c.sizes.size(), c.orientation == O::Columns ? c.height : c.width));
        EXPECT_EQ(x.positions, std::vector<double>(c.sizes.size(), 0));
        // Blank boxes must come back filled; the next test shows they become '*'.
        for (const QString& s : sizes)
            EXPECT_FALSE(s.trimmed().isEmpty());
    }
}

TEST(FrameSplit, EmptiedBoxesBecomeStarsInTheSizeList)
{
    FrameLayout layout(512, 384);
    QStringList sizes = {"50%", "  "};
    ASSERT_EQ(layout.split(FrameOrientation::Columns, sizes), SplitOutcome::Done);
    EXPECT_EQ(sizes, QStringList({"50%", "*"}));
    // The frameset text is built from the rewritten list, so the blank box appears there as '*'.
    EXPECT_TRUE(layout.framesetText().startsWith("<FRAMESET COLS=50%,*>\r\n"));
}

QStringList Names(const FrameLayout& layout)
{
    QStringList names;
    for (int i = 0; i <= layout.lastFrameCell(); ++i)
        names << layout.cell(i).name;
    return names;
}

TEST(FrameSplit, NamesFollowTheSplitsAndTheActiveCellStays)
{
    FrameLayout layout(512, 384);
    // A fresh layout holds only the root, whose file name is the placeholder, and OK Finalize
    // stays off until a split succeeds.
    EXPECT_EQ(Names(layout), QStringList({"Frame1"}));
    EXPECT_EQ(layout.cell(0).fileName, "xxxxx.html");
    EXPECT_FALSE(layout.finalizeEnabled());
    QStringList two = {"50%", "*"};
    ASSERT_EQ(layout.split(FrameOrientation::Columns, two), SplitOutcome::Done);
    // The divided cell keeps index 0 and gets suffix 1; each new part takes the next digit and is
    // appended at the end of the cell list.
    EXPECT_EQ(Names(layout), QStringList({"Frame11", "Frame12"}));
    EXPECT_EQ(layout.activeCell(), 0);
    EXPECT_TRUE(layout.finalizeEnabled());

    layout.setActiveCell(1);
    ASSERT_EQ(layout.split(FrameOrientation::Rows, two), SplitOutcome::Done);
    // Cell 1, Frame12, 256 wide, is halved over 384 rows: it becomes Frame121 in place and
    // Frame122 joins as cell 2, 192 high.
    EXPECT_EQ(Names(layout), QStringList({"Frame11", "Frame121", "Frame122"}));
    // The new part lies under the divided cell, within its column.
    EXPECT_EQ(layout.cell(2).rect, (FrameRect{256, 192, 256, 192}));

    layout.setActiveCell(0);
    QStringList eight(8, "*");
    // Eight star rows of the 384-high Frame11 are 48 each; the new parts Frame112 to Frame118
    // follow the existing cells as indices 3 to 9, so cell 9 sits at 7 * 48 = 336.
    ASSERT_EQ(layout.split(FrameOrientation::Rows, eight), SplitOutcome::Done);
    EXPECT_EQ(Names(layout).mid(3),
              QStringList({"Frame112", "Frame113", "Frame114", "Frame115", "Frame116", "Frame117", "Frame118"}));
    EXPECT_EQ(layout.cell(0).name, "Frame111");
    EXPECT_EQ(layout.cell(9).rect, (FrameRect{0, 336, 256, 48}));
}

TEST(FrameSplit, UndoGoesBackOneSplitWithTheDividedCellsName)
{
    FrameLayout layout(512, 384);
    layout.undo(); // the root alone: nothing
    EXPECT_EQ(Names(layout), QStringList({"Frame1"}));

    QStringList two = {"50%", "*"};
    ASSERT_EQ(layout.split(FrameOrientation::Columns, two), SplitOutcome::Done);
    const QString afterFirst = layout.framesetText();
    layout.setActiveCell(1);
    // The file name set before the second split must come back after its Undo.
    layout.setFileName(1, "right.html");
    ASSERT_EQ(layout.split(FrameOrientation::Rows, two), SplitOutcome::Done);

    for (int time = 1; time <= 2; ++time) { // a second Undo gives the same state
        SCOPED_TRACE(time);
        layout.undo();
        EXPECT_EQ(Names(layout), QStringList({"Frame11", "Frame12"}));
        EXPECT_EQ(layout.cell(1).rect, (FrameRect{256, 0, 256, 384}));
        EXPECT_EQ(layout.cell(1).fileName, "right.html");
        EXPECT_EQ(layout.framesetText(), afterFirst);
        EXPECT_EQ(layout.activeCell(), 1);
        EXPECT_TRUE(layout.finalizeEnabled());
    }
    // The cell is found again by its earlier name.
    ASSERT_EQ(layout.split(FrameOrientation::Rows, two), SplitOutcome::Done);
    // The frame line carries the placeholder source even though cell 1 was given right.html before
    // this split, and it is nested one level, so its opening line has one tab.
    EXPECT_TRUE(layout.framesetText().contains("\t<FRAMESET ROWS=50%,*>\r\n\t\t<FRAME SRC=xxxxx.html NAME=Frame121>"));

    // Undo of the first split: the root again; OK Finalize stays enabled but finds nothing to write.
    FrameLayout once(512, 384);
    ASSERT_EQ(once.split(FrameOrientation::Columns, two), SplitOutcome::Done);
    once.undo();
    EXPECT_EQ(Names(once), QStringList({"Frame1"}));
    EXPECT_EQ(once.cell(0).rect, (FrameRect{0, 0, 512, 384}));
    // Back at the root the text is empty and finishedFrameset has nothing to give; only reset
    // turns Finalize off again.
    EXPECT_EQ(once.framesetText(), "");
    EXPECT_TRUE(once.finalizeEnabled());
    EXPECT_EQ(once.finishedFrameset(), std::nullopt);
    once.reset(512, 384);
    EXPECT_FALSE(once.finalizeEnabled());
}

TEST(FrameSplit, ANegativePartFailsWhereItStandsAndUndoGoesBack)
{
    using O = FrameOrientation;
    struct Case {
        const char* name;
        QStringList sizes;
        QStringList namesAfter;
        std::vector<bool> shown;
        std::vector<double> extents;
    };
    // In starComesOutNegative, 409.6 + 256 leaves 512 - 665.6 = -153.6 pixels for the star, so its
    // part gets extent 0 and stays hidden. In numberTooLargeToShow no part is made and the root
    // keeps its 512.
    const Case cases[] = {
        // Part 0 fails before anything changes.
        {"negativeFirstPart", {"-10", "*"}, {"Frame1"}, {true}, {512}},
        // 80 + 50 leaves -30 for the star: parts 0 and 1 stay, part 2 is made but not shown.
        {"starComesOutNegative",
         {"80%", "50%", "*"},
         {"Frame11", "Frame12", "Frame13"},
         {true, true, false},
         {409.6, 256, 0}},
        {"numberTooLargeToShow", {"*", "1E300"}, {"Frame1"}, {true}, {512}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLayout layout(512, 384);
        QStringList sizes = c.sizes;
        // A failed split keeps the parts it already made and leaves framesetText untouched;
        // Finalize is on in every case, even where nothing changed.
        EXPECT_EQ(layout.split(O::Columns, sizes), SplitOutcome::Failed);
        EXPECT_EQ(Names(layout), c.namesAfter);
        std::vector<bool> shown;
        for (int i = 0; i <= layout.lastFrameCell(); ++i)
            shown.push_back(layout.cell(i).shown);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(AlongAxis(layout, O::Columns).extents, c.extents);
        EXPECT_EQ(layout.framesetText(), ""); // brought up to date only at the end
        EXPECT_TRUE(layout.finalizeEnabled());

        // Undo after a failure returns to the root, and a normal split then works and names its
        // parts as usual.
        layout.undo();
        EXPECT_EQ(Names(layout), QStringList({"Frame1"}));
        EXPECT_EQ(layout.cell(0).rect, (FrameRect{0, 0, 512, 384}));
        QStringList two = {"50%", "*"};
        EXPECT_EQ(layout.split(O::Columns, two), SplitOutcome::Done);
        EXPECT_EQ(Names(layout), QStringList({"Frame11", "Frame12"}));
    }
}

TEST(FrameSplit, RefusedSplitsChangeNothing)
{
    using O = FrameOrientation;
    QStringList two = {"50%", "*"};

    // A layout left half split is not split again until Undo.
    FrameLayout broken(512, 384);
    QStringList bad = {"80%", "50%", "*"};
    ASSERT_EQ(broken.split(O::Columns, bad), SplitOutcome::Failed);
    broken.setActiveCell(1);
    // The failed split left cells 0 to 2, one hidden; any further split is Refused until Undo.
    EXPECT_EQ(broken.split(O::Rows, two), SplitOutcome::Refused);
    EXPECT_EQ(broken.lastFrameCell(), 2);

    // One part divides nothing.
    FrameLayout one(512, 384);
    QStringList single = {"*"};
    EXPECT_EQ(one.split(O::Columns, single), SplitOutcome::Refused);
    EXPECT_EQ(Names(one), QStringList({"Frame1"}));
    EXPECT_FALSE(one.finalizeEnabled());

    // The active cell was removed by Undo.
    FrameLayout gone(512, 384);
    ASSERT_EQ(gone.split(O::Columns, two), SplitOutcome::Done);
    ASSERT_EQ(gone.split(O::Columns, two), SplitOutcome::Done);
    // Both splits divide cell 0, giving Frame111, Frame12 and Frame112; Undo then removes cell 2,
    // the active one.
    gone.setActiveCell(2);
    gone.undo();
    const QString text = gone.framesetText();
    EXPECT_EQ(gone.split(O::Rows, two), SplitOutcome::Refused);
    EXPECT_EQ(gone.framesetText(), text);
    gone.undo(); // the undo state is still that of the last split made
    EXPECT_EQ(Names(gone), QStringList({"Frame11", "Frame12"}));

    // 101 cells: the undo keeps no more, so no split; Undo still goes back one split.
    FrameLayout full(100000, 384);
    // Each pass divides the last cell in two and adds one cell, so 100 passes leave indices 0 to
    // 100.
    for (int i = 0; i < 100; ++i) {
        QStringList sizes = {"*", "*"};
        full.setActiveCell(full.lastFrameCell());
        ASSERT_EQ(full.split(O::Columns, sizes), SplitOutcome::Done) << i;
    }
    ASSERT_EQ(full.lastFrameCell(), 100);
    EXPECT_EQ(full.split(O::Rows, two), SplitOutcome::Refused);
    EXPECT_EQ(full.lastFrameCell(), 100);
    full.undo();
    EXPECT_EQ(full.lastFrameCell(), 99);
}

// --- Frameset text ----------------------------------------------------------------

TEST(FramesetText, FrameLinesAndTheOpeningLineByLevel)
{
    struct Case {
        const char* name;
        FrameOrientation orientation;
        QStringList sizes;
        QStringList frames;
        int level;
        QString piece;
    };
    // Frame lines are indented by level + 1 tabs and the closing line by level tabs, while the
    // opening line has no tab at level 0 and one tab from level 1 on. In these cases the level
    // AppendFrameLine returns equals the digits after 'Frame' minus two, so Frame11 gives 0 and
    // Frame12121 gives 3. Sizes are written as given, blanks included.
    const Case cases[] = {
        {"level0_noIndent",
         FrameOrientation::Columns,
         {"50%", "*"},
         {"Frame11", "Frame12"},
         0,
         "<FRAMESET COLS=50%,*>\r\n\t<FRAME SRC=xxxxx.html NAME=Frame11>\r\n"
         "\t<FRAME SRC=xxxxx.html NAME=Frame12>\r\n</FRAMESET>"},
        {"level1_oneTab",
         FrameOrientation::Rows,
         {"100", "*"},
         {"Frame121", "Frame122"},
         1,
         "\t<FRAMESET ROWS=100,*>\r\n\t\t<FRAME SRC=xxxxx.html NAME=Frame121>\r\n"
         "\t\t<FRAME SRC=xxxxx.html NAME=Frame122>\r\n\t</FRAMESET>"},
        // From level 2 on the opening line has one Tab: the rest stands in front of the piece.
        {"level3_openingOneTab",
         FrameOrientation::Columns,
         {" 1 ", "*"},
         {"Frame12121", "Frame12122"},
         3,
         "\t<FRAMESET COLS= 1 ,*>\r\n\t\t\t\t<FRAME SRC=xxxxx.html NAME=Frame12121>\r\n"
         "\t\t\t\t<FRAME SRC=xxxxx.html NAME=Frame12122>\r\n\t\t\t</FRAMESET>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FramesetPiece piece(c.orientation, c.sizes);
        for (const QString& f : c.frames)
            EXPECT_EQ(piece.AppendFrameLine(f), c.level);
        EXPECT_EQ(piece.closed(), c.piece);
    }
}

TEST(FramesetText, LocatingAFrameLineLeavesItsLastTabOut)
{
    const QString text = "<FRAMESET COLS=*,*>\r\n\t<FRAME SRC=xxxxx.html NAME=Frame11>\r\n"
                         "\t<FRAME SRC=xxxxx.html NAME=Frame12>\r\n</FRAMESET>";
    // head runs up to the tab that begins the Frame12 line, a tab that belongs to neither part,
    // and tail starts at that line's closing CR LF.
    const FrameLineSplice s = LocateFrameLine(text, "Frame12");
    EXPECT_TRUE(s.found);
    EXPECT_EQ(s.head, "<FRAMESET COLS=*,*>\r\n\t<FRAME SRC=xxxxx.html NAME=Frame11>\r\n");
    EXPECT_EQ(s.tail, "\r\n</FRAMESET>");
    // A name is matched whole and in its case.
    EXPECT_FALSE(LocateFrameLine(text, "Frame1").found);
    EXPECT_FALSE(LocateFrameLine(text, "frame11").found);
    // On empty text nothing is found and head is empty as well.
    EXPECT_EQ(LocateFrameLine("", "Frame1").head, "");
}

TEST(FramesetText, FileNamesFilledOnceAndDeepNamesReadWhole)
{
    const QString deep = "Frame1" + QString("2").repeated(20);
    // The deep name has 21 digits after 'Frame' and must still match whole.
    const QString text = "\t<FRAME SRC=xxxxx.html NAME=" + deep + ">\r\n\t<FRAME SRC=xxxxx.html NAME=Frame13>";
    // A file name that holds the placeholder itself is not filled again.
    const QString filled = FillFrameFileNames(text, [&](const QString& name) {
        return name == deep ? QString("deep.html") : name == "Frame13" ? QString("xxxxx.html") : QString();
    });
    // Each frame line gains the margin and scrolling attributes, with two blanks before NAME. The
    // callback's result replaces the placeholder, and where it returns the placeholder itself,
    // SRC=xxxxx.html stays as it was.
    EXPECT_EQ(filled,
              "\t<FRAME SRC=deep.html MARGINWIDTH=10 MARGINHEIGHT=10 SCROLLING=AUTO  NAME=" + deep
                  + ">\r\n\t<FRAME SRC=xxxxx.html MARGINWIDTH=10 MARGINHEIGHT=10 SCROLLING=AUTO  NAME=Frame13>");
}

// Golden cases: the input is a script of what the user does in the layout
// window, one step a line:
//   root W H                     the Frames command on a root W by H layout pixels
//   split columns|rows S1 S2 …   sizes as typed in the size boxes
//   select I                     click cell I
//   file I NAME                  type NAME (the rest of the line) into cell I
//   undo / clear
// and the expected file is what OK Finalize inserts into the document.
QString RunFramesScript(const QString& script)
{
    // A script is expected to begin with a root step, which sets the layout's size.
    FrameLayout layout;
    double width = 0;
    double height = 0;
    for (const QString& line : script.split(QRegularExpression("\r?\n"))) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString& step = words[0];
        if (step == "root") {
            // Width and height are kept so that clear can reset to the last root size.
            width = words.value(1).toDouble();
            height = words.value(2).toDouble();
            layout.reset(width, height);
        } else if (step == "split") {
            QStringList sizes = words.mid(2);
            const auto o = words.value(1) == "rows" ? FrameOrientation::Rows : FrameOrientation::Columns;
            EXPECT_EQ(layout.split(o, sizes), SplitOutcome::Done) << line.toStdString();
        } else if (step == "select") {
            layout.setActiveCell(words.value(1).toInt());
        } else if (step == "file") {
            // Searching from index 5 skips 'file ' and finds the blank after the cell index, so
            // the name is the rest of the line, blanks included; 'file 1 right.html' gives
            // 'right.html'. This relies on a single blank after 'file'.
            const qsizetype at = line.indexOf(u' ', 5);
            layout.setFileName(words.value(1).toInt(), at < 0 ? QString() : line.mid(at + 1));
        } else if (step == "undo") {
            layout.undo();
        } else if (step == "clear") {
            layout.reset(width, height);
        } else {
            ADD_FAILURE() << "unknown step: " << line.toStdString();
        }
    }
    // When the final state has no finished frameset, the empty string is compared instead.
    return layout.finishedFrameset().value_or(QString());
}

TEST(FramesetText, GoldenFramesets)
{
    for (const QString& name : GoldenCases("frames")) {
        SCOPED_TRACE(name.toStdString());
        // Each case's script is run and its output compared with that case's stored expected file.
        EXPECT_TRUE(MatchesGolden("frames", name, RunFramesScript(GoldenInput("frames", name))));
    }
}

} // namespace
} // namespace corvel
