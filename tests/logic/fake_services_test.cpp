/*
 * Tests FakeServices, which answers message boxes and file, colour, font and print-setup dialogs
 * from queues filled in advance, and records each call for later checks. It also keeps settings,
 * started programs, windows, keys, clipboard, beeps and busy-pointer depth in memory.
 * EXPECT_NONFATAL_FAILURE from gtest-spi checks that the fake itself reports a broken script: an
 * unscripted dialog, an answer that does not fit the call, answers left unused, or a busy pointer
 * left on. Answers left unused and a pointer left on are only reported when the fake is destroyed,
 * so those fakes live inside the macro's braces.
 */
#include "support/fake_services.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace corvel {
namespace {

TEST(FakeServices, AnswersFromItsQueuesAndRecordsEachCall)
{
    FakeServices fake;
    // The answer methods return the fake so calls chain. The queued Open answer goes to
    // openFileName and the queued cancel to saveFileName below.
    fake.answerMessage(IdYes).answerOpenFile("/tmp/x.htm").cancelNextFileDialog();
    fake.answerColor(0x0000FF).answerFont({"Arial", 9.75, true}).answerPrintSetup(true);

    // The style is recorded as the sum of its flags, 35 here.
    EXPECT_EQ(fake.messageBox("Save changes?", MbYesNoCancel + MbIconQuestion, "Corvel"), IdYes);
    FileDialogRequest open{"HTML(*.htm)|*.htm", "/tmp", "", "Open"};
    EXPECT_EQ(fake.openFileName(open), QString("/tmp/x.htm"));
    EXPECT_EQ(fake.saveFileName({}), std::nullopt);
    EXPECT_EQ(fake.chooseColor(0xFFFFFF), ColorValue(0x0000FF));
    EXPECT_EQ(fake.chooseFont({"Courier", 10, false}), (FontChoice{"Arial", 9.75, true}));
    EXPECT_TRUE(fake.printSetup());

    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "Save changes?");
    EXPECT_EQ(fake.messages()[0].style, 35);
    EXPECT_EQ(fake.messages()[0].title, "Corvel");
    ASSERT_EQ(fake.fileDialogs().size(), 2);
    EXPECT_EQ(fake.fileDialogs()[0].kind, FakeServices::FileDialogKind::Open);
    EXPECT_EQ(fake.fileDialogs()[0].request.filter, "HTML(*.htm)|*.htm");
    EXPECT_EQ(fake.fileDialogs()[1].kind, FakeServices::FileDialogKind::Save);
    // The colour and font dialogs record the starting value passed in, not the scripted answer.
    EXPECT_EQ(fake.colorDialogs(), QList<ColorValue>{0xFFFFFF});
    EXPECT_EQ(fake.fontDialogs().value(0).name, "Courier");
    EXPECT_EQ(fake.printSetups(), 1);
    // The call log keeps the order across all services; only message boxes add style and text.
    EXPECT_EQ(fake.callLog(), (QStringList{"messageBox 35 \"Save changes?\"", "openFileName", "saveFileName",
                                           "chooseColor", "chooseFont", "printSetup"}));
    // Every queued answer was consumed, so nothing is reported when the fake is destroyed.
    EXPECT_TRUE(fake.unusedAnswers().isEmpty());
}

TEST(FakeServices, DefaultMessageTitleIsTheApplicationTitle)
{
    FakeServices fake;
    fake.answerMessage(IdOk);
    fake.messageBox("Done", MbIconInformation);
    // With no title given, the application's title string is used, trailing space included.
    EXPECT_EQ(fake.messages().value(0).title, "Corvel Win95 ");
}

TEST(FakeServices, UnscriptedDialogFailsNamingTheCallAndCancels)
{
    // An unscripted dialog reports a failure naming the call and then acts as cancelled: IdCancel
    // for a message box, nullopt for a file or colour dialog.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fake;
            EXPECT_EQ(fake.messageBox("Replace all?", MbYesNoCancel + MbIconQuestion), IdCancel);
        },
        "message box with no scripted answer: text \"Replace all?\", style 35");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fake;
            EXPECT_EQ(fake.openFileName({"GIF(*.gif)|*.gif", "", "", ""}), std::nullopt);
        },
        "Open file dialog with no scripted answer");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fake;
            EXPECT_EQ(fake.chooseColor(0), std::nullopt);
        },
        "colour dialog with no scripted answer");
}

TEST(FakeServices, MismatchedScriptFailsTheTest)
{
    // Yes is not a button of the OK-only style 48, a queued Open answer met by a Save dialog is a
    // mismatch, and an answer never used is reported at destruction.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fake;
            fake.answerMessage(IdYes);
            fake.messageBox("Not found", MbIconExclamation);
        },
        "scripted answer Yes is not a button of style 48 (OK + exclamation)");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fake;
            fake.answerOpenFile("/tmp/a.htm");
            fake.saveFileName({});
        },
        "Save file dialog shown where the test scripted an answer for Open");
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices fake;
            fake.answerMessage(IdNo);
        },
        "scripted answers never used: message No");
}

TEST(FakeServices, SettingsStoreInMemoryAndWritesCanFail)
{
    FakeServices fake;
    // Seeding a setting is not counted as a write; settingWrites below holds only the two
    // writeSetting calls.
    fake.setStoredSetting("Fonts", "Name", "Arial");
    EXPECT_EQ(fake.readSetting("Fonts", "Name", "x"), "Arial");
    EXPECT_EQ(fake.readSetting("Fonts", "Size", "10"), "10");

    EXPECT_TRUE(fake.writeSetting("Fonts", "Size", "9.75"));
    // After this, a write returns false and stores nothing, but it is still recorded with stored
    // false.
    fake.failSettingWrites();
    EXPECT_FALSE(fake.writeSetting("Fonts", "Bold", "-1"));

    EXPECT_EQ(fake.storedSetting("Fonts", "Size"), QString("9.75"));
    EXPECT_EQ(fake.storedSetting("Fonts", "Bold"), std::nullopt);
    ASSERT_EQ(fake.settingWrites().size(), 2);
    EXPECT_EQ(fake.settingWrites()[1].key, "Bold");
    EXPECT_FALSE(fake.settingWrites()[1].stored);
}

TEST(FakeServices, ProgramsWindowsAndKeys)
{
    FakeServices fake;
    fake.setProgramMissing("/opt/missing");
    fake.addWindow("Netscape - [temp.htm]");

    // A program marked missing starts with task 0 and is still recorded, so two starts appear.
    const qint64 task = fake.startProgram("/usr/bin/browser", "/tmp/temp.htm");
    EXPECT_NE(task, 0);
    EXPECT_EQ(fake.startProgram("/opt/missing"), 0);
    EXPECT_TRUE(fake.activateTask(task));
    EXPECT_FALSE(fake.activateTask(task + 100));
    // Part of a window's title is enough to find it here; every attempt is recorded, whether it
    // succeeds or fails.
    EXPECT_TRUE(fake.activateWindow("Netscape"));
    EXPECT_FALSE(fake.activateWindow("Microsoft Internet Explorer"));
    EXPECT_TRUE(fake.sendKeys("%(VR)", true));

    ASSERT_EQ(fake.programStarts().size(), 2);
    EXPECT_EQ(fake.programStarts()[0].argument, "/tmp/temp.htm");
    EXPECT_EQ(fake.windowActivations(), (QStringList{"Netscape", "Microsoft Internet Explorer"}));
    ASSERT_EQ(fake.keysSent().size(), 1);
    EXPECT_EQ(fake.keysSent()[0].keys, "%(VR)");
    EXPECT_TRUE(fake.keysSent()[0].wait);
}

TEST(FakeServices, ClipboardBeepAndBusyPointer)
{
    FakeServices fake;
    fake.setClipboardText("a\r\nb");
    EXPECT_EQ(fake.clipboardText(), "a\r\nb") << "kept exactly as given";
    fake.clearClipboard();
    EXPECT_EQ(fake.clipboard(), "");
    fake.beep();
    EXPECT_EQ(fake.beeps(), 1);
    {
        // Each BusyPointer raises busyDepth while it lives, nested ones add up, and wasBusy
        // remembers that it was ever raised.
        BusyPointer outer(fake);
        BusyPointer inner(fake);
        EXPECT_EQ(fake.busyDepth(), 2);
    }
    EXPECT_EQ(fake.busyDepth(), 0);
    EXPECT_TRUE(fake.wasBusy());

    // A busy pointer switched on and never off is reported when the fake is destroyed.
    EXPECT_NONFATAL_FAILURE(
        {
            FakeServices leaky;
            leaky.setBusy(true);
        },
        "busy pointer still on");
}

} // namespace
} // namespace corvel
