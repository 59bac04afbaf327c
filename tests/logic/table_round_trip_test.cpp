#include "builders/table_grid.h"
#include "builders/table_reader.h"
#include "builders/table_writer.h"
#include "support/fake_services.h"
#include "support/golden.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

TableGrid ReadBack(const QString& html)
{
    FakeServices fake;
    TableGrid grid;
    ReadSelectedTable(grid, fake, html);
    return grid;
}

TEST(TableRoundTrip, WriteReadWriteGivesTheSameTable)
{
    TableGrid grid;
    grid.attributes.columns = "3";
    ApplyColumnCount(grid);
    grid.setRow(0, {"Name", "Price", "Notes"});
    grid.setRow(1, {"tea", "2.50", "hot <BR> sweet"});
    grid.setRow(2, {"", "", "a\tb"});                  // a Tab inside a cell
    grid.setRow(3, {"multi\r\nline", " ", "&amp; <"}); // a line break inside a cell
    grid.setAlignment(1, ColumnAlignment::Right);
    grid.setAlignment(2, ColumnAlignment::Center);
    grid.attributes.width = "80%";
    grid.attributes.border = "0";
    grid.attributes.spacing = "3";
    grid.attributes.padding = "12.5";
    grid.attributes.centered = true;

    const QString first = WriteTableHtml(grid).text;
    const TableGrid back = ReadBack(first);
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(back.row(r), grid.row(r)) << r;
    EXPECT_TRUE(back.rowIsEmpty(4));
    EXPECT_EQ(back.columnCount(), 3);
    EXPECT_EQ(back.attributes.width, "80");
    EXPECT_EQ(back.attributes.border, "0");
    EXPECT_EQ(back.attributes.spacing, "3");
    EXPECT_EQ(back.attributes.padding, "12.5");
    EXPECT_TRUE(back.attributes.centered);
    for (int c = 0; c < 3; ++c) // alignments are not read back
        EXPECT_EQ(back.alignment(c), ColumnAlignment::Left);

    TableGrid realigned = back;
    realigned.setAlignment(1, ColumnAlignment::Right);
    realigned.setAlignment(2, ColumnAlignment::Center);
    EXPECT_EQ(WriteTableHtml(realigned).text, first);
}

TEST(TableRoundTrip, DefaultsComeBackAsWritten)
{
    TableGrid grid;
    grid.setRow(0, {"a", "b", "c", "d"});
    const QString first = WriteTableHtml(grid).text;
    const TableGrid back = ReadBack(first);
    // The default width is written as 50% and read as 50; both are written alike.
    EXPECT_EQ(back.attributes.width, "50");
    EXPECT_EQ(back.attributes.border, "0");
    EXPECT_EQ(WriteTableHtml(back).text, QString(first).replace("WIDTH=50% ", "WIDTH=\"50%\" "));
}

// A width in pixels is written as a bare number and read back as pixels, a
// percentage as a percentage: either way the second writing is the first.
TEST(TableRoundTrip, WidthKeepsItsUnit)
{
    struct Case {
        const char* name;
        QString width;
        QString tagWidth; // as written
        QString readBack; // the Table Width list afterwards
    };
    const Case cases[] = {
        {"pixels_stayPixels", "400px", "WIDTH=400 ", "400px"},
        {"fractionPixels", "12.5px", "WIDTH=12.5 ", "12.5px"},
        {"percent_staysPercent", "80", "WIDTH=\"80%\" ", "80"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TableGrid grid;
        grid.setRow(0, {"a", "b"});
        grid.attributes.width = c.width;
        const QString first = WriteTableHtml(grid).text;
        EXPECT_TRUE(first.startsWith("<TABLE " + c.tagWidth)) << first.toStdString();
        const TableGrid back = ReadBack(first);
        EXPECT_EQ(back.attributes.width, c.readBack);
        EXPECT_EQ(WriteTableHtml(back).text, first);
    }
}

// Golden files: each case is a selection read into the builder and what OK
// writes for it.
TEST(TableRoundTrip, GoldenFiles)
{
    for (const QString& name : GoldenCases("table")) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(MatchesGolden("table", name, WriteTableHtml(ReadBack(GoldenInput("table", name))).text));
    }
}

} // namespace
} // namespace corvel
