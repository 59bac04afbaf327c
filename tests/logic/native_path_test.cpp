#include "platform/native_path.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

namespace corvel {
namespace {

struct PathCase {
    const char* name;
    QByteArray bytes;
    bool qtCanName;
};

// Every byte of a path survives the trip through a QString, whatever it is,
// and Qt's file classes reach every path that is valid UTF-8. (Qt's own
// decoding is no help: it makes each stray byte U+FFFD and drops a leading
// EF BB BF.)
TEST(NativePath, EveryByteComesBack)
{
    const PathCase cases[] = {
        {"ascii", "/tmp/page.htm", true},
        {"utf8_accent", "/tmp/caf\xC3\xA9.htm", true},
        {"utf8_nonBmp", "/tmp/\xF0\x9F\x98\x80.htm", true},
        {"utf8_nonBmp_lowHalfInEscapeRange", "/tmp/\xF0\x90\x82\x80", true}, // U+10080: D800 DC80
        {"utf8_leadingFeffInName",
         "\xEF\xBB\xBF"
         "x",
         true},
        {"latin1Byte_withSpace", "/tmp/corvel caf\xE9.htm", false},
        {"latin1Byte_inFolder", "/tmp/d\xE9j\xE0/x.htm", false},
        {"truncatedSequence", "a\xE2\x82", false},
        {"overlong", "\xC0\xAF", false},
        {"encodedSurrogate", "\xED\xB3\xA9", false},
        {"highBytesOnly", "\x80\xFF\xFE", false},
        {"replacementCharacterItself_isUtf8", "a\xEF\xBF\xBD", true},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = PathFromNative(c.bytes);
        EXPECT_EQ(NativePath(path).toHex(' '), c.bytes.toHex(' '));
        EXPECT_EQ(QtCanName(path), c.qtCanName);
        EXPECT_EQ(QFile::encodeName(path) == c.bytes, c.qtCanName);
        if (c.qtCanName) {
            EXPECT_EQ(DisplayPath(path), path);
        } else {
            EXPECT_EQ(DisplayPath(path), QFile::decodeName(c.bytes)) << "shown as Qt shows it";
        }
    }
}

// A file that exists under a name that is not UTF-8.
void MakeFile(const QByteArray& path)
{
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path.constData();
    ::close(fd);
}

// A path Qt showed (U+FFFD for each byte that is not UTF-8) leads back to the
// one file it showed; when it cannot tell which, it changes nothing.
TEST(NativePath, PathFromDisplayFindsTheFileShown)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    MakeFile(folder + "/corvel caf\xE9.htm");
    MakeFile(folder + "/twin\xE8");
    MakeFile(folder + "/twin\xE9");
    ASSERT_EQ(::mkdir((folder + "/d\xE9j\xE0").constData(), 0755), 0);
    MakeFile(folder + "/d\xE9j\xE0/in.htm");

    struct Case {
        const char* name;
        QString shown;
        QByteArray bytes;
    };
    const QString f = dir.path();
    const Case cases[] = {
        {"nameWithLatin1Byte", f + QString::fromUtf16(u"/corvel caf\uFFFD.htm"), folder + "/corvel caf\xE9.htm"},
        {"folderWithLatin1Bytes", f + QString::fromUtf16(u"/d\uFFFDj\uFFFD/in.htm"), folder + "/d\xE9j\xE0/in.htm"},
        {"twoNamesShownAlike_unchanged", f + QString::fromUtf16(u"/twin\uFFFD"),
         (f + QString::fromUtf16(u"/twin\uFFFD")).toUtf8()},
        {"noSuchName_unchanged", f + QString::fromUtf16(u"/gone\uFFFD.htm"),
         (f + QString::fromUtf16(u"/gone\uFFFD.htm")).toUtf8()},
        {"plainPath_unchanged", f + QString::fromUtf16(u"/plain.htm"), (f + "/plain.htm").toUtf8()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NativePath(PathFromDisplay(c.shown)).toHex(' '), c.bytes.toHex(' '));
    }
    EXPECT_FALSE(NativePathMissing(PathFromNative(folder + "/corvel caf\xE9.htm")));
    EXPECT_TRUE(NativePathMissing(PathFromNative(folder + "/corvel caf\xE8.htm")));
}

TEST(NativePath, RelativePathsJoinTheCurrentFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path()) + "/sub\xE9";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    const QString before = QDir::currentPath();
    ASSERT_EQ(::chdir(folder.constData()), 0);
    const QString absolute = AbsoluteNativePath(PathFromNative("new \xE9.htm"));
    ASSERT_EQ(::chdir(QFile::encodeName(before).constData()), 0);
    EXPECT_EQ(NativePath(absolute), folder + "/new \xE9.htm");
    EXPECT_EQ(AbsoluteNativePath("/abs/x.htm"), "/abs/x.htm");
}

} // namespace
} // namespace corvel
