/*
 * Runs the browser-preview commands end to end on a TestHost built over FakeServices, which
 * records each request to other programs instead of carrying it out. Each test sets the host's
 * browser executable and reload keys, runs a command from the command table, and then checks the
 * recorded window activations, key sends, program starts and message boxes. It also reads back the
 * preview file written under the temporary application folder. The fixture replaces the browser's
 * openUrl hook with a lambda, so previews in the desktop's default browser are collected in a list
 * and can be made to fail.
 */
#include "app/command_table.h"
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "support/fake_services.h"
#include "support/test_host.h"
#include "tools/ui/browser_commands.h"
#include "tools/ui/browser_setup_window.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// The calls to other programs, in order, without the busy pointer's.
QStringList Calls(const FakeServices& fake)
{
    // The log's order is kept, so a case also fails when the right calls happen in another order.
    // Whether every busy pointer is taken back is checked separately through busyDepth.
    QStringList out;
    for (const QString& c : fake.callLog())
        if (!c.startsWith("busy"))
            out << c;
    return out;
}

// The page's own title is Home, but every preview the tests expect carries the title TEST and ends
// in CRLF. That lets a check tell the written preview apart from a plain copy of the document
// text.
void AddPage(TestHost& host)
{
    DocumentWindow& doc = host.registry().newDocumentWindow("Untitled");
    doc.textbox()->setText("<HTML><HEAD><TITLE>Home</TITLE></HEAD><BODY>Hi</BODY></HTML>");
}

class Browser : public ::testing::Test {
protected:
    // The folder is checked first because appDir is built from its path. The hook captures this
    // and reads openWorks on each call, so a test can make later opens fail by changing the field.
    // The page is added last, after the browser's hook is in place.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        form = std::make_unique<TestHost>(fake);
        form->values().appDir = dir.path() + "/";
        form->values().reloadKeys = "%(VR);%(FF);^R;^O";
        features = InstallFeatures(*form);
        browser = features.browser;
        browser->openUrl = [this](const QUrl& url) {
            opened << url;
            return openWorks;
        };
        AddPage(*form);
    }
    // This is the file every preview command is expected to write: the temp folder under appDir.
    QString preview() const { return dir.path() + "/temp/temp.htm"; }
    QByteArray previewBytes() const
    {
        QFile f(preview());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }

    QTemporaryDir dir;
    FakeServices fake;
    // form is held by pointer so it is built in SetUp after the folder is checked. It is declared
    // after dir and fake, so it is destroyed before both of them.
    std::unique_ptr<TestHost> form;
    Features features{};
    BrowserCommands* browser = nullptr;
    QList<QUrl> opened;
    bool openWorks = true;
};

// Which windows are asked for, which keys go to the one found, or which
// program starts, for each browser and each set of open windows.
TEST_F(Browser, OpenBrowserBranches)
{
    const QString path = preview();
    // Each case lists the windows that already exist and the calls expected. For the first browser
    // kind, a window titled with the page's TEST title needs only the first reload key. Another
    // page of that browser takes the second key, the typed path and Enter. No window at all starts
    // the program. The second kind uses the third key "^R". The upper-case folder in the first
    // path shows the kind is matched regardless of case. An unknown executable gets only a
    // message.
    const struct Case {
        const char* name;
        const char* exe;
        QStringList windows;
        QStringList calls;
    } cases[] = {
        {"netscapeShowingThePreview",
         "/opt/NETSCAPE/bin/nav",
         {"Netscape - [TEST]"},
         {"activateWindow Netscape - [TEST]", "sendKeys %(VR)"}},
        {"netscapeShowingAnotherPage",
         "/opt/netscape/nav",
         {"Netscape - [News]"},
         {"activateWindow Netscape - [TEST]", "activateTask 0", "activateWindow Netscape", "sendKeys %(FF)",
          "typeText " + path, "sendKeys {Enter}"}},
        {"netscapeNotRunning",
         "/opt/netscape/nav",
         {"Editor"},
         {"activateWindow Netscape - [TEST]", "activateTask 0", "activateWindow Netscape",
          "startProgram /opt/netscape/nav"}},
        {"explorerShowingThePreview",
         "/opt/iexplore",
         {"TEST - Microsoft Internet Explorer"},
         {"activateWindow TEST - Microsoft", "sendKeys ^R"}},
        {"explorerNotRunning",
         "/opt/iexplore",
         {},
         {"activateWindow TEST - Microsoft", "activateTask 0", "startProgram /opt/iexplore"}},
        {"unsupported",
         "/usr/bin/firefox",
         {"Netscape - [TEST]"},
         {"messageBox 48 \"Only Netscape and Explorer browsers are supported.\""}},
    };
    // Each case gets its own fake and host, so call logs and message answers start empty. Only the
    // reload keys are copied from the fixture's host.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices services;
        TestHost host(services);
        host.values().appDir = dir.path() + "/";
        host.values().reloadKeys = form->values().reloadKeys;
        host.values().browserExe = QString::fromLatin1(c.exe);
        InstallFeatures(host);
        AddPage(host);
        // The file is removed first, so the bytes check below proves this case wrote it.
        QFile::remove(path);
        for (const QString& w : c.windows)
            services.addWindow(w);
        // Only the refused browser raises a message box, so only that case queues an answer for
        // it.
        if (QString(c.name) == "unsupported")
            services.answerMessage(IdOk);
        host.commands().run(Cmd::OpenBrowser);
        EXPECT_EQ(Calls(services), c.calls);
        // The same preview is expected in every case, the refused browser included. The file is
        // therefore written before the browser kind decides anything.
        EXPECT_EQ(previewBytes(), "<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY>Hi</BODY></HTML>\r\n");
        // Every busy pointer shown on each branch must also be taken away.
        EXPECT_EQ(services.busyDepth(), 0);
    }
}

// Started once, the browser is found again by its process the next time and
// is given the file to open; the keys wait until they are processed.
TEST_F(Browser, StartedBrowserIsFoundByItsProcess)
{
    // With no browser window present, the first run starts the program with the preview path as
    // its argument and keeps a task id other than zero.
    form->values().browserExe = "/opt/netscape/nav";
    form->commands().run(Cmd::OpenBrowser);
    ASSERT_EQ(fake.programStarts().size(), 1);
    EXPECT_EQ(fake.programStarts()[0].argument, preview());
    EXPECT_TRUE(fake.wasBusy());
    const qint64 task = browser->browserTask();
    ASSERT_NE(task, 0);

    // The first run asked for task 0, because no task was known yet. The second asks for the task
    // it started, which succeeds. Then the second reload key is sent and waited for, the preview
    // path is typed, and Enter follows.
    form->commands().run(Cmd::OpenBrowser);
    EXPECT_EQ(fake.taskActivations(), (QList<qint64>{0, task}));
    ASSERT_EQ(fake.keysSent().size(), 2);
    EXPECT_EQ(fake.keysSent()[0].keys, "%(FF)");
    EXPECT_TRUE(fake.keysSent()[0].wait);
    EXPECT_EQ(fake.textsTyped(), QStringList{preview()});
    EXPECT_EQ(fake.keysSent()[1].keys, "{Enter}");
}

TEST_F(Browser, BrowserThatCannotStartSaysWhatToDo)
{
    form->values().browserExe = "/opt/netscape/nav";
    // The program is marked missing, so starting it fails. The fake then answers the one message
    // box with OK.
    fake.setProgramMissing("/opt/netscape/nav");
    fake.answerMessage(IdOk);
    form->commands().run(Cmd::OpenBrowser);
    ASSERT_EQ(fake.messages().size(), 1);
    // Both the executable path and the preview path appear upper-cased in the message.
    EXPECT_TRUE(fake.messages()[0].text.startsWith("/OPT/NETSCAPE/NAV file could not be opened."));
    EXPECT_TRUE(fake.messages()[0].text.contains(preview().toUpper()));
    EXPECT_EQ(fake.messages()[0].style, MbIconExclamation);
    // A failed start keeps no task and leaves the busy pointer balanced.
    EXPECT_EQ(browser->browserTask(), 0);
    EXPECT_EQ(fake.busyDepth(), 0);
}

// No browser set up: F4 opens Browser Setup; the toolbar's button previews in
// the desktop's default browser instead, as it does for a browser it cannot drive.
TEST_F(Browser, NoBrowserSetUp)
{
    form->values().browserExe = "  ";
    form->commands().run(Cmd::OpenBrowser);
    ASSERT_NE(browser->setupWindow(), nullptr);
    EXPECT_TRUE(browser->setupWindow()->isVisible());
    EXPECT_TRUE(fake.programStarts().isEmpty());
    EXPECT_EQ(previewBytes(), "<none>");
    browser->setupWindow()->close();

    // An empty executable and one of an unknown kind both send the toolbar button to the
    // default-browser hook, with the preview's file URL and no message.
    for (const char* exe : {"", "/usr/bin/firefox"}) {
        opened.clear();
        form->values().browserExe = exe;
        form->commands().run(Cmd::BrowserButton);
        EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(preview())}) << exe;
        EXPECT_TRUE(fake.messages().isEmpty());
    }
    // A browser kind that can be driven is started instead, and the hook is not called.
    form->values().browserExe = "/opt/netscape/nav";
    opened.clear();
    form->commands().run(Cmd::BrowserButton);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(fake.programStarts().size(), 1);

    // When the hook reports failure, the default-browser command shows one exclamation message,
    // answered here with OK.
    openWorks = false;
    fake.answerMessage(IdOk);
    form->commands().run(Cmd::PreviewInDefaultBrowser);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].style, MbIconExclamation);
}

TEST_F(Browser, SetupWindow)
{
    form->values().browserExe = "/opt/netscape/nav";
    form->values().reloadKeys = "%(VR)";
    // The setup window is filled from the host's current values.
    form->commands().run(Cmd::SelectBrowser);
    BrowserSetupWindow* setup = browser->setupWindow();
    ASSERT_NE(setup, nullptr);
    EXPECT_EQ(setup->objectName(), "Browserform");
    EXPECT_EQ(setup->windowTitle(), "Browser Setup");
    EXPECT_EQ(setup->exeField()->text(), "/opt/netscape/nav");
    EXPECT_EQ(setup->keysField()->text(), "%(VR)");
    EXPECT_EQ(setup->instructionsLabel()->text(),
              "The Keystrokes represent the shortcut keys required to reload the document in the browser.  Do NOT "
              "change without advice from Technical Support  For detail, please click on the Instructions button "
              "below.");

    // Browse: executable files from the home folder; Cancel changes nothing.
    fake.answerOpenFile("/usr/local/bin/nav");
    // The queued file answer replaces the executable field. The cancelled dialog after it leaves
    // the field as it was.
    setup->browse();
    EXPECT_EQ(setup->exeField()->text(), "/usr/local/bin/nav");
    EXPECT_EQ(fake.fileDialogs().back().request.filter, "Executable Files(*.exe)|*.exe");
    fake.cancelNextFileDialog();
    setup->browse();
    EXPECT_EQ(setup->exeField()->text(), "/usr/local/bin/nav");

    // OK: both fields trimmed, stored, and an empty preview file made.
    setup->keysField()->setText("  ^R;^O  ");
    // OK trims both fields, keeps them in the host's values and stores them under Defaults. It
    // also writes a skeleton preview without the page's body text and hides the window.
    setup->findChild<QPushButton*>("OKbutton0")->click();
    EXPECT_EQ(form->values().browserExe, "/usr/local/bin/nav");
    EXPECT_EQ(form->values().reloadKeys, "^R;^O");
    EXPECT_EQ(fake.storedSetting("Defaults", "Browser"), "/usr/local/bin/nav");
    EXPECT_EQ(fake.storedSetting("Defaults", "SendKeys"), "^R;^O");
    EXPECT_EQ(previewBytes(), "<HTML><HEAD><TITLE>TEST</TITLE></HEAD></BODY></HTML>\r\n");
    EXPECT_FALSE(setup->isVisible());

    // Instructions: the message, then saved and closed as OK; Close saves nothing.
    form->commands().run(Cmd::SelectBrowser);
    // The window is fetched again after each SelectBrowser instead of reusing the earlier pointer.
    setup = browser->setupWindow();
    setup->keysField()->setText("^X");
    fake.answerMessage(IdOk);
    // Instructions shows its text with MbOk and then saves the keys as OK would, so "^X" reaches
    // the stored settings.
    setup->findChild<QPushButton*>("OKbutton1")->click();
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_TRUE(fake.messages()[0].text.startsWith(
        "There are four (4) keystroke elements, each separated by a semi-colon:\r\n    Keys for Reloading"));
    EXPECT_EQ(fake.messages()[0].style, MbOk);
    EXPECT_EQ(fake.storedSetting("Defaults", "SendKeys"), "^X");
    form->commands().run(Cmd::SelectBrowser);
    setup = browser->setupWindow();
    setup->keysField()->setText("^Y");
    // Close stores nothing: the setting still holds "^X" and not "^Y".
    setup->findChild<QPushButton*>("OKbutton2")->click();
    EXPECT_EQ(fake.storedSetting("Defaults", "SendKeys"), "^X");
}

} // namespace
} // namespace corvel
