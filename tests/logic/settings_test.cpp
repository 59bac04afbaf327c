/*
 * Checks how program settings are read from and written to a store of sections and keys held by
 * FakeServices. ReadSettings fills a ProgramValues and uses a default for each key that is missing
 * or cannot be used, and the tests expect it to write nothing back. WriteFontSettings and
 * WriteRecentFileSettings store values as text under the Fonts and LastFile sections, and they try
 * every key even when writes fail. AppDirFrom and HelpFilePathFrom derive the program folder and
 * the help file path from strings alone.
 */
#include "app/settings.h"

#include "support/fake_services.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

TEST(Settings, EmptyStoreGivesEveryDefault)
{
    FakeServices fake;
    ProgramValues v;
    ReadSettings(fake, v);
    EXPECT_EQ(v.editorFontName, "Arial");
    EXPECT_EQ(v.editorFontSize, 10.0);
    EXPECT_EQ(v.editorFontBold, 0);
    EXPECT_EQ(v.spellerExe, "");
    EXPECT_EQ(v.browserExe, "");
    EXPECT_EQ(v.reloadKeys, "%(VR);%(FF);%(VR);^O");
    // Missing recent-file keys still give four slots, each an empty string.
    EXPECT_EQ(v.recentFiles, QStringList({"", "", "", ""}));
    EXPECT_EQ(v.popupEnabled, 0);
    // The reload-keys default is not written back; reading writes nothing.
    EXPECT_TRUE(fake.settingWrites().isEmpty());
}

TEST(Settings, StoredValuesAreReadExactly)
{
    FakeServices fake;
    fake.setStoredSetting("Fonts", "Name", "Courier New");
    fake.setStoredSetting("Fonts", "Size", "9.75");
    // Bold is stored as a signed number, so "-1" reads back as -1.
    fake.setStoredSetting("Fonts", "Bold", "-1");
    fake.setStoredSetting("Defaults", "Speller", "/usr/bin/my speller");
    fake.setStoredSetting("Defaults", "Browser", "/usr/bin/firefox");
    fake.setStoredSetting("Defaults", "SendKeys", "{F5}");
    fake.setStoredSetting("LastFile", "File1", "/home/u/Index.HTM");
    // File2 and File3 are absent, so their slots stay empty and File4 keeps position 3.
    fake.setStoredSetting("LastFile", "File4", "/tmp/d.htm");
    fake.setStoredSetting("Popup", "Popup", "1");
    ProgramValues v;
    ReadSettings(fake, v);
    EXPECT_EQ(v.editorFontName, "Courier New");
    EXPECT_EQ(v.editorFontSize, 9.75);
    EXPECT_EQ(v.editorFontBold, -1);
    EXPECT_EQ(v.spellerExe, "/usr/bin/my speller");
    EXPECT_EQ(v.browserExe, "/usr/bin/firefox");
    EXPECT_EQ(v.reloadKeys, "{F5}");
    EXPECT_EQ(v.recentFiles, QStringList({"/home/u/Index.HTM", "", "", "/tmp/d.htm"}));
    EXPECT_EQ(v.popupEnabled, 1);
}

TEST(Settings, BlankSendKeysGivesDefaultButStoreKeepsIt)
{
    FakeServices fake;
    // A SendKeys value of only spaces counts as blank and gives the default keys, while the stored
    // spaces are left as they were.
    fake.setStoredSetting("Defaults", "SendKeys", "   ");
    ProgramValues v;
    ReadSettings(fake, v);
    EXPECT_EQ(v.reloadKeys, kDefaultReloadKeys);
    EXPECT_EQ(fake.storedSetting("Defaults", "SendKeys"), "   ");
}

// Stored text that is not a usable number falls back to the default rather
// than failing or giving a zero-size font.
TEST(Settings, StoredNumbersThatAreNotNumbers)
{
    struct Case {
        const char* name;
        const char* size;
        const char* bold;
        const char* popup;
        double wantSize;
        qint16 wantBold;
        qint16 wantPopup;
    };
    // The rows expect size to accept a positive finite fraction but not zero, a negative or a huge
    // value. Bold and popup take only whole numbers that fit a qint16, negatives included.
    // Surrounding spaces are trimmed, so " -1 " gives -1.
    const Case cases[] = {
        {"letters", "big", "yes", "on", 10.0, 0, 0},
        {"empty", "", "", "", 10.0, 0, 0},
        {"zeroSize", "0", "0", "0", 10.0, 0, 0},
        {"negativeSize", "-12", "1", "2", 10.0, 1, 2},
        {"spacesAround", " 12 ", " -1 ", " 1 ", 12.0, -1, 1},
        {"fractionalInteger", "11.5", "1.5", "1.0", 11.5, 0, 0},
        {"outOf16BitRange", "1e9", "40000", "-40000", 10.0, 0, 0},
        {"notFinite", "inf", "0", "0", 10.0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices fake;
        fake.setStoredSetting("Fonts", "Size", c.size);
        fake.setStoredSetting("Fonts", "Bold", c.bold);
        fake.setStoredSetting("Popup", "Popup", c.popup);
        ProgramValues v;
        ReadSettings(fake, v);
        EXPECT_EQ(v.editorFontSize, c.wantSize);
        EXPECT_EQ(v.editorFontBold, c.wantBold);
        EXPECT_EQ(v.popupEnabled, c.wantPopup);
    }
}

TEST(Settings, WritesFontAndRecentKeys)
{
    FakeServices fake;
    ProgramValues v;
    v.editorFontName = "Liberation Mono";
    v.editorFontSize = 9.75;
    v.editorFontBold = 1;
    WriteFontSettings(fake, v);
    EXPECT_EQ(fake.storedSetting("Fonts", "Name"), "Liberation Mono");
    EXPECT_EQ(fake.storedSetting("Fonts", "Size"), "9.75");
    // A bold value of 1 is written as "-1".
    EXPECT_EQ(fake.storedSetting("Fonts", "Bold"), "-1");

    // A key that cannot be written is skipped and the rest still go.
    fake.failSettingWrites(true);
    WriteRecentFileSettings(fake, {"/a", "/b", "", "/d"});
    // The three font writes from above plus four recent-file attempts make 7: every key is tried
    // even though each write fails.
    EXPECT_EQ(fake.settingWrites().size(), 3 + 4);
    fake.failSettingWrites(false);
    WriteRecentFileSettings(fake, {"/a", "/b", "", "/d"});
    EXPECT_EQ(fake.storedSetting("LastFile", "File1"), "/a");
    // An empty entry is written as an empty string rather than skipped.
    EXPECT_EQ(fake.storedSetting("LastFile", "File3"), "");
    EXPECT_EQ(fake.storedSetting("LastFile", "File4"), "/d");
}

TEST(Settings, ProgramFolderAndHelpFile)
{
    EXPECT_EQ(AppDirFrom("/opt/corvel"), "/opt/corvel/");
    // A trailing slash is added unless the folder already ends with one, so the root stays "/".
    EXPECT_EQ(AppDirFrom("/"), "/");
    EXPECT_EQ(HelpFilePathFrom("/opt/corvel/", "/opt/corvel/corvel"), "/opt/corvel/corvel.hlp");
    // The help file sits in the given program folder and takes the executable's base name with any
    // suffix replaced, so "corvel.bin" gives "corvel.hlp".
    EXPECT_EQ(HelpFilePathFrom("/x/", "/x/corvel.bin"), "/x/corvel.hlp");
    ProgramValues v;
    EXPECT_EQ(TechInfoText(v), "Application: Corvel v4.2 (7-Apr-97)");
}

} // namespace
} // namespace corvel
