/*
 * Checks where the template folder lives, how a template file's bytes are classed, which encoding
 * a new template gets, and how the user's template folder is first filled. The pure functions are
 * tested with case tables. The folder tests work in a QTemporaryDir, using the Write and Read
 * helpers, and check the results on disk.
 */
#include "document/template_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvel {
namespace {

TEST(TemplateFiles, FolderBesideTheProgramOrInTheUsersData)
{
    struct Case {
        const char* name;
        QString appDir;
        bool writable;
        QString userData;
        QString folder;
    };
    // A writable program folder gets Template beside the program. Otherwise the folder is Template
    // under the user's data folder, joined with one slash whether or not that folder ends in one,
    // so the root gives /Template.
    const Case cases[] = {
        {"writableProgramFolder_besideTheProgram", "/opt/corvel/", true, "/home/u/.local/share/Corvel",
         "/opt/corvel/Template"},
        {"installedCopy_usersDataFolder", "/usr/lib/corvel/", false, "/home/u/.local/share/Corvel",
         "/home/u/.local/share/Corvel/Template"},
        {"usersDataFolderEndingInSlash_oneSlash", "/usr/lib/corvel/", false, "/home/u/data/", "/home/u/data/Template"},
        {"usersDataFolderIsTheRoot", "/usr/lib/corvel/", false, "/", "/Template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TemplateFolder(c.appDir, c.writable, c.userData), c.folder);
    }
}

TEST(TemplateFiles, KindOfATemplateFile)
{
    // Empty text and plain markup count as Ascii. Valid UTF-8, with or without a byte order mark,
    // counts as Utf8, while a lone 0xE9 byte, which is not valid UTF-8, gives Windows1252.
    EXPECT_EQ(KindOfTemplate(""), TemplateKind::Ascii);
    EXPECT_EQ(KindOfTemplate("<HR>\r\n"), TemplateKind::Ascii);
    EXPECT_EQ(KindOfTemplate("caf\xC3\xA9"), TemplateKind::Utf8);
    EXPECT_EQ(KindOfTemplate("\xEF\xBB\xBFx"), TemplateKind::Utf8);
    EXPECT_EQ(KindOfTemplate("caf\xE9"), TemplateKind::Windows1252);
}

TEST(TemplateFiles, NewTemplateFollowsTheFolderWhenItCan)
{
    using K = TemplateKind;
    struct Case {
        const char* name;
        QString text;
        std::vector<TemplateKind> others;
        TextEncoding encoding;
    };
    // Windows1252 is chosen only when the folder holds a Windows1252 file and no Utf8 one, and the
    // text fits Windows1252; the euro sign fits. An empty or all-Ascii folder, a mixed folder, or
    // text beyond Windows1252 gives UTF-8.
    const Case cases[] = {
        {"emptyFolder_utf8", "caf\u00e9", {}, TextEncoding::Utf8},
        {"asciiOnlyFolder_utf8", "caf\u00e9", {K::Ascii, K::Ascii}, TextEncoding::Utf8},
        {"windows1252Folder_windows1252", "caf\u00e9", {K::Windows1252, K::Ascii}, TextEncoding::Windows1252},
        {"euroFitsWindows1252", "5 \u20ac", {K::Windows1252}, TextEncoding::Windows1252},
        {"folderMixingBoth_utf8", "caf\u00e9", {K::Windows1252, K::Utf8}, TextEncoding::Utf8},
        {"textBeyondWindows1252_utf8", "\u65e5\u672c", {K::Windows1252}, TextEncoding::Utf8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NewTemplateEncoding(c.text, c.others), c.encoding);
    }
}

void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE in a void helper returns from the helper only, so the calling test goes on after
    // a failed open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray Read(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as <missing>, so a failed comparison shows the absence
    // rather than empty text.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

TEST(TemplateFiles, KindsOfTheOtherTextFilesOfAFolder)
{
    QTemporaryDir dir;
    Write(dir.filePath("a.txt"), "caf\xE9");
    Write(dir.filePath("b.txt"), "plain");
    Write(dir.filePath("c.htm"), "caf\xC3\xA9");
    Write(dir.filePath("new.txt"), "caf\xC3\xA9");
    QDir(dir.path()).mkdir("d.txt");
    // The result lists a.txt then b.txt. c.htm is not a .txt file, d.txt is a folder, and new.txt
    // is the file being made, so none of those three is classed.
    EXPECT_EQ(TemplateKindsIn(dir.path(), dir.filePath("new.txt")),
              std::vector<TemplateKind>({TemplateKind::Windows1252, TemplateKind::Ascii}));
}

TEST(TemplateFiles, UsersFolderStartsWithTheShippedTemplatesOnce)
{
    QTemporaryDir dir;
    const QString shipped = dir.filePath("app/Template");
    const QString user = dir.filePath("data/Corvel/Template");
    QDir().mkpath(shipped);
    Write(shipped + "/footer.txt", "<HR>\r\n");
    Write(shipped + "/table.txt", "<TABLE>\r\n");

    // An empty result means success, and the shipped files are then copied into the new folder.
    EXPECT_EQ(MakeUserTemplateFolder(user, shipped), "");
    EXPECT_EQ(Read(user + "/footer.txt"), "<HR>\r\n");
    EXPECT_EQ(Read(user + "/table.txt"), "<TABLE>\r\n");

    // The user's own changes and deletions stay.
    Write(user + "/footer.txt", "mine");
    QFile::remove(user + "/table.txt");
    // The second call finds the folder already there, so the edited footer and the deleted table
    // stay as the user left them.
    EXPECT_EQ(MakeUserTemplateFolder(user, shipped), "");
    EXPECT_EQ(Read(user + "/footer.txt"), "mine");
    EXPECT_FALSE(QFile::exists(user + "/table.txt"));

    // A folder that cannot be made says so.
    Write(dir.filePath("file"), "x");
    // The path runs through the plain file written above, so no folder can be made beneath it.
    EXPECT_NE(MakeUserTemplateFolder(dir.filePath("file/Template"), shipped), "");
}

} // namespace
} // namespace corvel
