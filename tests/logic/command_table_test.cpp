#include "app/command_table.h"

#include <QKeySequence>
#include <QSet>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// The table is data that the windows, the toolbar and the document control
// all read: a row out of place, an id used twice in a window, a menu left
// open or a shortcut Qt cannot parse would break them quietly.
TEST(CommandTable, HasNoProblems)
{
    EXPECT_EQ(CommandTableProblems(), QStringList());
    for (const CommandRow& row : CommandTable()) {
        if (row.shortcut[0] == '\0')
            continue;
        const QKeySequence seq(row.shortcutText(), QKeySequence::PortableText);
        EXPECT_EQ(seq.count(), 1) << row.name;
        EXPECT_NE(seq[0].key(), Qt::Key_unknown) << row.name;
    }
    int topLevel = 0;
    int depth = 0;
    for (const LayoutRow& row : MainMenuLayout()) {
        if (row.kind == LayoutKind::Menu && depth++ == 0)
            ++topLevel;
        if (row.kind == LayoutKind::EndMenu)
            --depth;
    }
    EXPECT_EQ(topLevel, 8);
    EXPECT_TRUE(MainWindowShortcuts().contains("F1"));
}

TEST(CommandTable, FindsBrokenLayouts)
{
    using K = LayoutKind;
    struct Case {
        const char* name;
        std::vector<std::vector<LayoutRow>> layouts;
        std::vector<Cmd> hidden;
        const char* problem;
    };
    const Case cases[] = {
        {"itemTwiceInOneMenu",
         {{{K::Menu, Cmd::FileMenu}, {K::Item, Cmd::New}, {K::Item, Cmd::New}, {K::EndMenu}}},
         {},
         "mnuNew appears twice"},
        {"itemInMenuAndPopup", {{{K::Item, Cmd::Cut}}, {{K::Item, Cmd::Cut}}}, {}, "mnuCut appears twice"},
        {"hiddenAlsoInMenu", {{{K::Item, Cmd::Help}}}, {Cmd::Help}, "helpKey appears twice"},
        {"twoCommandsOneName",
         {{{K::Item, Cmd::Undo}, {K::Item, Cmd::TableUndo}}},
         {},
         "two commands are named mnuUndo"},
        {"sameShortcutTwice", {{{K::Item, Cmd::Cut}, {K::Item, Cmd::TableCut}}}, {}, "shortcut Ctrl+X is used twice"},
        {"menuLeftOpen", {{{K::Menu, Cmd::FileMenu}, {K::Item, Cmd::New}}}, {}, "a menu is left open"},
        {"rowWithoutCommand", {{{K::Item}}}, {}, "a row names no command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList problems = WindowCommandProblems(QStringLiteral("w"), c.layouts, c.hidden);
        ASSERT_FALSE(problems.isEmpty());
        EXPECT_TRUE(problems.join(u'\n').contains(QString::fromLatin1(c.problem))) << qPrintable(problems.join(u'\n'));
    }
}

// Button 0 stands 60 twips from the left, 1 to 14 side by side after it, the
// quick-format row 120 twips right of button 14; button 15 stands 420 twips
// from the screen's right edge and button 16 (375 wide) directly left of it.
TEST(CommandTable, ToolbarGeometry)
{
    EXPECT_EQ(ToolbarLayout().size(), 17u);
    EXPECT_EQ(QuickFormatLayout().size(), 10u);
    EXPECT_EQ(ToolbarButtonLeftTwips(0, 19200), 60);
    EXPECT_EQ(ToolbarButtonLeftTwips(14, 19200), 60 + 14 * 360);
    EXPECT_EQ(ToolbarButtonLeftTwips(15, 19200), 19200 - 420);
    EXPECT_EQ(ToolbarButtonLeftTwips(16, 19200), 19200 - 420 - 375);
    // A narrow screen: they keep 120 twips right of the quick-format row.
    const double quickFormatEnd = QuickFormatFirstLeftTwips() + 3045;
    EXPECT_EQ(ToolbarButtonLeftTwips(16, 6000), quickFormatEnd + 120);
    EXPECT_EQ(ToolbarButtonLeftTwips(15, 6000), quickFormatEnd + 120 + 375);
    EXPECT_EQ(QuickFormatFirstLeftTwips(), 60 + 15 * 360 + 120);
    EXPECT_EQ(Command(ToolbarLayout()[14].id).tooltipText(), "Insert Break <BR>");
    EXPECT_EQ(Command(QuickFormatLayout()[4].id).tooltipText(), "Heading X-Large");
}

} // namespace
} // namespace corvel
