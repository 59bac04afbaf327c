#include "app/command_table.h"
#include "app/ui/command_set.h"
#include "app/ui/features.h"
#include "document/ui/document_registry.h"
#include "document/ui/document_window.h"
#include "document/ui/scintilla_text_control.h"
#include "preview/ui/preview_commands.h"
#include "support/fake_services.h"
#include "support/test_host.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace corvel {
namespace {

// The access key of a caption ("&View" -> 'v'); 0 for none.
QChar AccessKey(const QString& caption)
{
    const qsizetype i = caption.indexOf(u'&');
    return i >= 0 && i + 1 < caption.size() ? caption[i + 1].toLower() : QChar();
}

class LivePreview : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A program folder without the preview module.
        ASSERT_TRUE(appDir.isValid());
        form = std::make_unique<TestHost>(fake);
        form->values().appDir = appDir.path() + u'/';
        form->resize(900, 700);
        features = InstallFeatures(*form);
        preview = features.preview;
        form->show();
    }
    QString setting(const char* key) const
    {
        return fake.storedSetting("Preview", QString::fromLatin1(key)).value_or("(none)");
    }

    QTemporaryDir appDir;
    FakeServices fake;
    std::unique_ptr<TestHost> form;
    Features features{};
    PreviewCommands* preview = nullptr;
};

// View > Live Preview and its two switches: check items before Check Page,
// off at first, whose access keys and the View menu's collide with no other
// in their menu bar and menu.
TEST_F(LivePreview, TheViewMenuHoldsACheckItem)
{
    QAction* item = form->action(Cmd::LivePreview);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "&Live Preview");
    EXPECT_TRUE(item->isCheckable());
    EXPECT_FALSE(item->isChecked());
    EXPECT_TRUE(item->isEnabled());
    QList<QAction*> items = form->menu(Cmd::ViewMenu)->actions();
    items.removeIf([](QAction* a) { return a->isSeparator(); });
    EXPECT_EQ(items, QList<QAction*>({item, form->action(Cmd::PreviewJavaScript),
                                      form->action(Cmd::PreviewRemoteContent), form->action(Cmd::CheckPage)}));
    for (Cmd id : {Cmd::PreviewJavaScript, Cmd::PreviewRemoteContent}) {
        EXPECT_TRUE(form->action(id)->isCheckable());
        EXPECT_FALSE(form->action(id)->isChecked());
        EXPECT_TRUE(form->action(id)->isEnabled());
    }

    QSet<QChar> keys;
    for (QAction* a : form->menuBar()->actions()) {
        EXPECT_FALSE(keys.contains(AccessKey(a->text()))) << qPrintable(a->text());
        keys.insert(AccessKey(a->text()));
    }
    keys.clear();
    for (QAction* a : items) {
        EXPECT_FALSE(AccessKey(a->text()).isNull()) << qPrintable(a->text());
        EXPECT_FALSE(keys.contains(AccessKey(a->text()))) << qPrintable(a->text());
        keys.insert(AccessKey(a->text()));
    }
}

// Without the module the pane says why, in words, and the editor goes on:
// the document can still be edited, and the choice is remembered.
TEST_F(LivePreview, WithoutTheModuleThePaneSaysWhy)
{
    DocumentWindow& doc = form->registry().newDocumentWindow("page.htm");
    doc.textbox()->setText("<p>x</p>");
    form->action(Cmd::LivePreview)->trigger();

    EXPECT_TRUE(form->action(Cmd::LivePreview)->isChecked());
    ASSERT_NE(preview->pane(), nullptr);
    EXPECT_TRUE(preview->pane()->isVisible());
    EXPECT_FALSE(preview->hasView());
    EXPECT_TRUE(preview->message().contains("not available")) << qPrintable(preview->message());
    EXPECT_TRUE(preview->message().contains(appDir.path() + "/plugins/corvel_webpreview.so"));
    EXPECT_EQ(setting("LivePreview"), "1");
    // At the right of the workspace, in its splitter.
    auto* splitter = qobject_cast<QSplitter*>(form->workspace().parentWidget());
    ASSERT_NE(splitter, nullptr);
    EXPECT_EQ(splitter->indexOf(&form->workspace()), 0);
    EXPECT_EQ(splitter->indexOf(preview->pane()), 1);

    doc.textbox()->setSelStart(8);
    doc.textbox()->setSelText("<p>y</p>");
    EXPECT_EQ(doc.textbox()->text(), "<p>x</p><p>y</p>");

    form->action(Cmd::LivePreview)->trigger();
    EXPECT_FALSE(form->action(Cmd::LivePreview)->isChecked());
    EXPECT_FALSE(preview->pane()->isVisible());
    EXPECT_EQ(setting("LivePreview"), "0");
}

// Each reason the engine cannot start reaches the pane as it is.
TEST_F(LivePreview, ThePaneShowsTheStartProblem)
{
    preview->startFacts = [] {
        PreviewStartFacts facts;
        facts.moduleFound = true;
        facts.platform = "xcb";
        facts.runningAsRoot = true;
        facts.sharedContexts = true;
        return facts;
    };
    preview->setLivePreview(true);
    EXPECT_TRUE(preview->message().contains("QTWEBENGINE_DISABLE_SANDBOX=1")) << qPrintable(preview->message());
    EXPECT_FALSE(preview->hasView());
}

// JavaScript and remote content: the View menu's items are the pane's
// buttons too, each remembered when changed, with the pane open or not.
TEST_F(LivePreview, JavaScriptAndRemoteContentAreOnThePaneAndRemembered)
{
    QAction* javaScript = form->action(Cmd::PreviewJavaScript);
    QAction* remote = form->action(Cmd::PreviewRemoteContent);
    javaScript->trigger();
    EXPECT_EQ(setting("JavaScript"), "1");
    EXPECT_EQ(setting("RemoteContent"), "(none)");

    preview->setLivePreview(true);
    auto* toolbar = preview->pane()->findChild<QToolBar*>("previewToolbar");
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->actions().contains(javaScript));
    EXPECT_TRUE(toolbar->actions().contains(remote));
    auto* remoteButton = qobject_cast<QToolButton*>(toolbar->widgetForAction(remote));
    ASSERT_NE(remoteButton, nullptr);
    EXPECT_EQ(remoteButton->text(), "Remote Content");
    remoteButton->click();
    EXPECT_TRUE(remote->isChecked());
    EXPECT_EQ(setting("RemoteContent"), "1");
    javaScript->trigger();
    EXPECT_EQ(setting("JavaScript"), "0");
}

// On in the settings: the item starts checked and the pane opens by itself
// once the window is on screen.
TEST(LivePreviewAtStart, OnInTheSettingsOpensThePane)
{
    QTemporaryDir appDir;
    FakeServices fake;
    TestHost form(fake);
    form.values().appDir = appDir.path() + u'/';
    form.values().livePreview = true;
    form.values().previewJavaScript = true;
    const Features features = InstallFeatures(form);
    form.show();
    EXPECT_TRUE(form.action(Cmd::LivePreview)->isChecked());
    EXPECT_EQ(features.preview->pane(), nullptr); // not before the window is up
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    for (int i = 0; i < 50 && !features.preview->pane(); ++i)
        QTest::qWait(10);
    ASSERT_NE(features.preview->pane(), nullptr);
    EXPECT_TRUE(features.preview->pane()->isVisible());
    EXPECT_TRUE(form.action(Cmd::PreviewJavaScript)->isChecked());
    EXPECT_FALSE(form.action(Cmd::PreviewRemoteContent)->isChecked());
    EXPECT_TRUE(features.preview->message().contains("not available"));
}

} // namespace
} // namespace corvel
