/*
 * Checks how ParseFileFilter turns a pipe-separated description|pattern string into entries whose
 * name filters a QFileDialog can show, how entryFor maps a chosen name filter back to its entry,
 * and which folder DialogStartFolder gives the dialog. The first test runs a table of filter
 * strings through the parser and compares, for each, the name filters, every entry's
 * executableOnly flag and the initial name filter. The second test reparses each entry's name
 * filter the way the dialog does, to check that an odd description never changes the masks read
 * back.
 */
#include "platform/file_filter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace corvel {
namespace {

struct FilterCase {
    const char* name;
    QString filter;
    QStringList nameFilters;    // what QFileDialog is given
    QList<bool> executableOnly; // one per entry
};

TEST(FileFilter, ParsesFilterStringsIntoNameFilters)
{
    // Fields pair up as description then pattern. Masks are split at ';', trimmed, and blanks and
    // repeats are dropped, with '*.*' written as '*'. A pattern made only of .exe masks, in any
    // case, becomes '*' with executableOnly set, while .exe mixed with other masks stays as
    // written. A trailing description with no pattern is dropped, so 'Text(*.txt)' alone yields no
    // entry at all.
    const FilterCase cases[] = {
        {"empty_noEntries", "", {}, {}},
        {"allFiles_starDotStarIsStar", "All(*.*)|*.*|HTML(*.htm)|*.htm", {"All (*)", "HTML (*.htm)"}, {false, false}},
        {"twoPairs_keepOrder", "GIF(*.gif)|*.gif|JPEG(*.jpg)|*.jpg", {"GIF (*.gif)", "JPEG (*.jpg)"}, {false, false}},
        {"severalMasks_spaceSeparated", "Images(*.gif;*.jpg)|*.gif;*.jpg", {"Images (*.gif *.jpg)"}, {false}},
        {"masksWithBlanks_trimmed", "Images|*.gif; *.jpg ;", {"Images (*.gif *.jpg)"}, {false}},
        {"unclosedParenthesis_stillOneEntry", "Text(*.txt|*.txt", {"Text (*.txt)"}, {false}},
        {"templates", "Templates(*.txt)|*.txt", {"Templates (*.txt)"}, {false}},
        {"programs_executableOnly", "Programs(*.exe)|*.exe", {"Programs (*)"}, {true}},
        {"programsUpperCase_executableOnly", "Programs|*.EXE", {"Programs (*)"}, {true}},
        {"exeMixedWithOthers_notExecutableOnly", "Mixed|*.exe;*.txt", {"Mixed (*.exe *.txt)"}, {false}},
        {"programsThenAll_eachEntryOwnFlag",
         "Programs(*.exe)|*.exe|All(*.*)|*.*",
         {"Programs (*)", "All (*)"},
         {true, false}},
        {"oddFieldCount_lastDescriptionDropped", "HTML(*.htm)|*.htm|Text(*.txt)", {"HTML (*.htm)"}, {false}},
        {"singleField_noEntries", "Text(*.txt)", {}, {}},
        {"emptyPattern_meansEveryFile", "Anything|", {"Anything (*)"}, {false}},
        {"emptyDescription_labelIsPattern", "|*.htm", {"*.htm (*.htm)"}, {false}},
        {"descriptionParenthesesNotMasks_kept", "Web pages (HTML)|*.htm", {"Web pages (HTML) (*.htm)"}, {false}},
        {"lineBreakInDescription_madeSpace", "Two\nlines(*.x)|*.x", {"Two lines (*.x)"}, {false}},
        {"duplicateMasks_once", "Any|*.*;*", {"Any (*)"}, {false}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FileFilter f = ParseFileFilter(c.filter);
        EXPECT_EQ(f.nameFilters(), c.nameFilters);
        QList<bool> exec;
        for (const FileFilterEntry& e : f.entries)
            exec << e.executableOnly;
        EXPECT_EQ(exec, c.executableOnly);
        // initialNameFilter is the first entry's name filter; value(0) gives an empty string for
        // the cases that have no entries.
        EXPECT_EQ(f.initialNameFilter(), c.nameFilters.value(0));
    }
}

// QFileDialog takes the masks from the last "(...)" of a name filter and
// splits them at spaces; this is that parsing, so the text we hand over must
// give back exactly our masks.
QStringList MasksQFileDialogReads(const QString& nameFilter)
{
    // The greedy first group lets the last parenthesised group at the very end win, so for 'A
    // (*.a) (*.b)' the masks read are '*.b'. A string with no match is split whole at blanks.
    static const QRegularExpression re(
        QStringLiteral("^(.*)\\(([a-zA-Z0-9_.,*? +;#\\-\\[\\]@\\{\\}/!<>\\$%&=^~:\\|]*)\\)$"));
    const QRegularExpressionMatch m = re.match(nameFilter);
    return (m.hasMatch() ? m.captured(2) : nameFilter).split(u' ', Qt::SkipEmptyParts);
}

TEST(FileFilter, DescriptionCannotChangeTheMasksTheDialogReads)
{
    // Each string makes exactly one entry whose description holds stray parentheses or line breaks
    // that could otherwise pose as a mask list.
    const QString filters[] = {
        "Text(*.txt|*.txt", "Odd (*.a) (*.b)|*.htm", "Paren)|*.htm", "Bracket(|*.gif;*.jpg", "Line\r\nbreak(*.x|*.htm",
    };
    for (const QString& filter : filters) {
        SCOPED_TRACE(filter.toStdString());
        const FileFilter f = ParseFileFilter(filter);
        ASSERT_EQ(f.entries.size(), 1);
        EXPECT_EQ(MasksQFileDialogReads(f.entries[0].nameFilter()), f.entries[0].masks);
    }
}

TEST(FileFilter, EntryForFindsTheEntryOfANameFilter)
{
    const FileFilter f = ParseFileFilter("Programs(*.exe)|*.exe|All(*.*)|*.*");
    ASSERT_NE(f.entryFor("Programs (*)"), nullptr);
    EXPECT_TRUE(f.entryFor("Programs (*)")->executableOnly);
    ASSERT_NE(f.entryFor("All (*)"), nullptr);
    EXPECT_FALSE(f.entryFor("All (*)")->executableOnly);
    // entryFor matches the name filter exactly as the dialog shows it; the raw description from
    // the filter string finds nothing and gives nullptr.
    EXPECT_EQ(f.entryFor("Programs(*.exe)"), nullptr);
}

TEST(FileFilter, DialogStartFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(DialogStartFolder(""), QDir::currentPath()) << "empty_isCurrentFolder";
    EXPECT_EQ(DialogStartFolder(dir.path()), dir.path()) << "existingFolder_kept";
    EXPECT_EQ(DialogStartFolder(dir.path() + "/missing"), QDir::currentPath()) << "missingFolder_isCurrentFolder";
    // A path written with a drive letter, bare or with folders after it, starts in the home
    // folder, while an empty or missing folder starts in the current one.
    EXPECT_EQ(DialogStartFolder("C:\\"), QDir::homePath()) << "driveRoot_isHome";
    EXPECT_EQ(DialogStartFolder("c:"), QDir::homePath()) << "bareDrive_isHome";
    EXPECT_EQ(DialogStartFolder("D:\\Web\\pages"), QDir::homePath()) << "drivePath_isHome";
}

} // namespace
} // namespace corvel
