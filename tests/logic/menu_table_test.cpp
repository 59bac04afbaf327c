#include "app/menu_table.h"

#include <QKeySequence>
#include <QSet>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// The table is data that the window and the document control both read: a
// slip in it (an unbalanced submenu, a name used twice, a shortcut Qt cannot
// parse or that two items share) would break both quietly.
TEST(MenuTable, IsWellFormed)
{
    QSet<QString> names;
    QSet<QString> shortcuts;
    int depth = 0;
    int topLevel = 0;
    for (const MenuRow& row : MainMenuRows()) {
        switch (row.kind) {
        case MenuRowKind::Menu:
            if (depth == 0)
                ++topLevel;
            ++depth;
            break;
        case MenuRowKind::EndMenu:
            --depth;
            ASSERT_GE(depth, 0);
            continue;
        case MenuRowKind::Separator:
            EXPECT_GT(depth, 0);
            continue;
        default:
            break;
        }
        EXPECT_GT(depth, 0) << row.name;
        const QString name = row.objectName();
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(names.contains(name)) << qPrintable(name);
        names.insert(name);
        if (row.shortcut[0] != '\0') {
            const QString text = QString::fromLatin1(row.shortcut);
            const QKeySequence seq(text, QKeySequence::PortableText);
            EXPECT_EQ(seq.count(), 1) << row.shortcut;
            EXPECT_NE(seq[0].key(), Qt::Key_unknown) << row.shortcut;
            EXPECT_FALSE(shortcuts.contains(text)) << row.shortcut;
            shortcuts.insert(text);
        }
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(topLevel, 7);
    EXPECT_TRUE(MainMenuShortcuts().contains("F1"));
}

} // namespace
} // namespace corvel
