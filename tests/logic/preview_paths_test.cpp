/*
 * Tests the preview's gatekeeping and start-up rules. ResolvePreviewPath decides from the request
 * text alone whether a path is the document itself, a file under the document's folder, or refused
 * with a reason. FileInsidePreviewFolder then checks the real file system, following links, to see
 * that the target stays inside the folder. PreviewStartProblem turns facts about the environment
 * into the first message a user can act on. PreviewUpdatePauseMs chooses the wait before the next
 * reload.
 */
#include "preview/preview_paths.h"
#include "preview/preview_start.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// What a request path of the preview leads to, for a document page.html in
// /site. Each row names the way out of the folder it guards against.
TEST(PreviewPaths, ResolvesInsideTheFolderAndRefusesTheRest)
{
    struct Row {
        const char* name;
        const char* path;
        PreviewTarget::Kind kind;
        // Defaults to empty, so Document and Refused rows expect an empty filePath.
        const char* file = "";
    };
    // Only the document's own name at the root is the Document; the same name in a subfolder is an
    // ordinary File. Percent-decoding happens once: %2e%2e is refused as a parent segment, but
    // %252e%252e becomes the literal name "%2e%2e". Empty or "." segments, backslashes, encoded
    // slashes, NUL and control characters are all refused.
    const Row rows[] = {
        {"documentItself", "/page.html", PreviewTarget::Document},
        {"siblingStylesheet", "/style.css", PreviewTarget::File, "/site/style.css"},
        {"subfolderImage", "/img/logo.png", PreviewTarget::File, "/site/img/logo.png"},
        {"encodedSpaceAndUtf8", "/my%20pics/caf%C3%A9.png", PreviewTarget::File, "/site/my pics/caf\u00e9.png"},
        {"documentInSubfolderIsAFile", "/sub/page.html", PreviewTarget::File, "/site/sub/page.html"},
        {"dotsInsideANameAreFine", "/a..b/x..css", PreviewTarget::File, "/site/a..b/x..css"},
        {"parentSegment", "/../etc/passwd", PreviewTarget::Refused},
        {"parentSegmentDeeper", "/img/../../etc/passwd", PreviewTarget::Refused},
        {"parentSegmentAtEnd", "/img/..", PreviewTarget::Refused},
        {"encodedParent", "/%2e%2e/etc/passwd", PreviewTarget::Refused},
        {"encodedParentUpperCase", "/%2E%2E/etc/passwd", PreviewTarget::Refused},
        {"halfEncodedParent", "/.%2e/etc/passwd", PreviewTarget::Refused},
        {"doubleEncodedParentStaysAName", "/%252e%252e/x", PreviewTarget::File, "/site/%2e%2e/x"},
        {"encodedSlash", "/..%2fetc%2fpasswd", PreviewTarget::Refused},
        {"encodedSlashUpperCase", "/img%2F..%2F..%2Fetc", PreviewTarget::Refused},
        {"encodedBackslash", "/..%5cetc", PreviewTarget::Refused},
        {"backslash", "/..\\etc\\passwd", PreviewTarget::Refused},
        {"encodedNul", "/style.css%00.png", PreviewTarget::Refused},
        {"controlCharacter", "/a%0Ab.css", PreviewTarget::Refused},
        {"currentSegment", "/./style.css", PreviewTarget::Refused},
        {"absoluteInsideThePath", "//etc/passwd", PreviewTarget::Refused},
        {"emptySegment", "/img//logo.png", PreviewTarget::Refused},
        {"trailingSlashIsAFolder", "/img/", PreviewTarget::Refused},
        {"rootIsAFolder", "/", PreviewTarget::Refused},
        {"empty", "", PreviewTarget::Refused},
        {"relativeWithoutRoot", "style.css", PreviewTarget::Refused},
    };
    for (const Row& row : rows) {
        const PreviewTarget t =
            ResolvePreviewPath(QStringLiteral("/site"), QStringLiteral("page.html"), QString::fromUtf8(row.path));
        EXPECT_EQ(t.kind, row.kind) << row.name << " " << qPrintable(t.reason);
        EXPECT_EQ(t.filePath, QString::fromUtf8(row.file)) << row.name;
        // A reason is given exactly when the path is refused, and never otherwise.
        EXPECT_EQ(t.reason.isEmpty(), row.kind != PreviewTarget::Refused) << row.name;
    }
}

// An untitled document: its own address works; without a last document
// folder nothing else is served.
TEST(PreviewPaths, UntitledDocumentWithoutAFolderServesOnlyItself)
{
    // With an empty or relative folder, only the document's own address resolves. A folder ending
    // in "/" joins without a doubled slash, so "/last/" and "style.css" give "/last/style.css".
    EXPECT_EQ(ResolvePreviewPath("", "untitled.html", "/untitled.html").kind, PreviewTarget::Document);
    EXPECT_EQ(ResolvePreviewPath("", "untitled.html", "/style.css").kind, PreviewTarget::Refused);
    EXPECT_EQ(ResolvePreviewPath("relative/dir", "untitled.html", "/style.css").kind, PreviewTarget::Refused);
    EXPECT_EQ(ResolvePreviewPath("/last/", "untitled.html", "/style.css").filePath, "/last/style.css");
}

// The file-system step: links are followed, and where they lead decides.
TEST(PreviewPaths, LinksLeadingOutOfTheFolderAreRefused)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString site = root.filePath("site");
    const QString outside = root.filePath("outside");
    ASSERT_TRUE(QDir().mkpath(site + "/css"));
    ASSERT_TRUE(QDir().mkpath(outside));
    const auto write = [](const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    write(site + "/css/style.css");
    write(outside + "/secret.txt");
    // The links cover every case the check must handle: one to a file outside, one to a folder
    // outside, one to a file inside, and a dangling one.
    ASSERT_TRUE(QFile::link(outside + "/secret.txt", site + "/secret-link.txt"));
    ASSERT_TRUE(QFile::link(outside, site + "/linked-folder"));
    ASSERT_TRUE(QFile::link(site + "/css/style.css", site + "/inner-link.css"));
    ASSERT_TRUE(QFile::link(site + "/nowhere", site + "/dangling.css"));
    // The site itself reached through a link: its files are inside.
    ASSERT_TRUE(QFile::link(site, root.filePath("site-link")));

    struct Row {
        const char* name;
        QString folder;
        QString file;
        bool inside;
    };
    // "site2" begins with the same letters as "site", so a plain string-prefix test would wrongly
    // accept its file. The expected false shows the comparison is by whole folder. The site
    // reached through "site-link" must still count as inside.
    const Row rows[] = {
        {"plainFile", site, site + "/css/style.css", true},
        {"linkInsideTheFolder", site, site + "/inner-link.css", true},
        {"folderReachedThroughALink", root.filePath("site-link"), root.filePath("site-link") + "/css/style.css", true},
        {"linkToAFileOutside", site, site + "/secret-link.txt", false},
        {"linkToAFolderOutside", site, site + "/linked-folder/secret.txt", false},
        {"danglingLink", site, site + "/dangling.css", false},
        {"missingFile", site, site + "/missing.css", false},
        {"aFolderIsNoFile", site, site + "/css", false},
        {"siblingFolderWithTheSamePrefix", site, root.filePath("site2/x.css"), false},
    };
    // The sibling folder and its file are created before any row is checked, so that row fails
    // only because of where the file lies, not because it is missing.
    QDir().mkpath(root.filePath("site2"));
    write(root.filePath("site2/x.css"));
    for (const Row& row : rows)
        EXPECT_EQ(FileInsidePreviewFolder(row.folder, row.file), row.inside) << row.name;
}

// Why the preview cannot start, checked in the order a user can act on.
TEST(PreviewStart, SaysWhyTheEngineCannotStart)
{
    // These facts describe an environment where the preview can start. Each row changes a copy of
    // them to trigger one problem.
    PreviewStartFacts ready;
    ready.moduleFound = true;
    ready.moduleFile = "/opt/corvel/plugins/corvel_webpreview.so";
    ready.platform = "xcb";
    ready.sharedContexts = true;
    struct Row {
        const char* name;
        std::function<void(PreviewStartFacts&)> change;
        const char* says; // a phrase of the message; empty: no problem
    };
    // Rows fix the priority: a missing module is reported before a missing screen, and the module
    // message names the file it looked for. Running as root is reported unless the user has
    // already switched the sandbox off.
    const Row rows[] = {
        {"allWell", [](PreviewStartFacts&) {}, ""},
        {"moduleMissing", [](PreviewStartFacts& f) { f.moduleFound = false; }, "not available"},
        {"moduleMissingNamesWhere", [](PreviewStartFacts& f) { f.moduleFound = false; },
         "/opt/corvel/plugins/corvel_webpreview.so"},
        {"moduleMissingComesFirst",
         [](PreviewStartFacts& f) {
             f.moduleFound = false;
             f.platform = "offscreen";
         },
         "not available"},
        {"noScreen", [](PreviewStartFacts& f) { f.platform = "offscreen"; }, "needs a screen"},
        {"rootWithSandbox", [](PreviewStartFacts& f) { f.runningAsRoot = true; }, "QTWEBENGINE_DISABLE_SANDBOX=1"},
        {"rootWithSandboxOffByTheUser",
         [](PreviewStartFacts& f) {
             f.runningAsRoot = true;
             f.sandboxSwitchedOff = true;
         },
         ""},
        {"turnedOnDuringTheRun", [](PreviewStartFacts& f) { f.sharedContexts = false; }, "next run"},
    };
    for (const Row& row : rows) {
        PreviewStartFacts facts = ready;
        row.change(facts);
        const QString message = PreviewStartProblem(facts);
        if (row.says[0] == '\0')
            EXPECT_EQ(message, "") << row.name;
        else
            EXPECT_TRUE(message.contains(QString::fromUtf8(row.says))) << row.name << ": " << qPrintable(message);
    }
}

// The pause before an update: never shorter than typing pauses, never
// shorter than the last update took (a slow page is not reloaded while the
// user types), and bounded.
TEST(PreviewStart, UpdatePauseFollowsTheLastUpdate)
{
    // Worked numbers: 0 and 60 are raised to the minimum pause, a 1200 ms update gives a 1200 ms
    // pause, and 1000000 is capped at 10000.
    EXPECT_EQ(PreviewUpdatePauseMs(0), kPreviewMinimumPauseMs);
    EXPECT_EQ(PreviewUpdatePauseMs(60), kPreviewMinimumPauseMs);
    EXPECT_EQ(PreviewUpdatePauseMs(1200), 1200);
    EXPECT_EQ(PreviewUpdatePauseMs(1000000), 10000);
}

} // namespace
} // namespace corvel
