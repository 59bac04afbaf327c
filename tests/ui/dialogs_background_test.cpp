// The Background dialog on real document windows: locating and selecting the
// BODY tag, the boxes and previews it fills, and the tag OK writes back.
#include "dialogs/ui/background_dialog.h"
#include "dialogs/ui/body_tag_document.h"
#include "dialogs_test_support.h"

#include <QLineEdit>
#include <QTest>

namespace corvel {
namespace {

// This is a double quote, used to build attribute values without escapes.
const QString q = QStringLiteral("\"");

using BackgroundDialogTest = DialogsWindow;

// Boxes are named Colorbox0 to Colorbox4. In these tests 0 holds the background, 1 the text, 2 the
// link and 3 the ALINK colour. The Latin-1 copy lives until the end of the statement, which is
// long enough for Child to read the name.
QLineEdit* Box(QWidget* d, int k)
{
    return Child<QLineEdit>(d, QStringLiteral("Colorbox%1").arg(k).toLatin1().constData());
}

TEST_F(BackgroundDialogTest, ReadsSelectsPreviewsAndWritesTheTag)
{
    // Text before the tag that takes more bytes than code units.
    const QString before = QStringLiteral("<HTML><TITLE>Caf\u00e9 \U0001F600</TITLE>\r\n");
    // The tag has lower-case attributes, a link colour without "#", an attribute no box shows and
    // a value with two spaces in it. The é and the emoji before it take more UTF-8 bytes than
    // UTF-16 code units, so a byte offset would land past the tag's real start.
    const QString tag = "<body bgcolor=" + q + "#ffffff" + q + " text=" + q + "#000080" + q + " link=" + q + "ffffff"
                        + q + " onload=" + q + "a  b" + q + ">";
    // The document opens with an empty selection at the start. Opening the dialog moves the
    // selection onto the tag.
    DocumentWindow& doc = Document(before + tag + "\r\n<P>x</P>", 0, 0);
    OnModal<BackgroundDialog>([&](BackgroundDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Background");
        // The tag is selected, in code units.
        EXPECT_EQ(doc.textbox()->selStart(), before.size());
        EXPECT_EQ(doc.textbox()->selLength(), tag.size());
        // Values are shown upper-cased without "#". The link value shows the first-digit loss
        // noted on its check.
        EXPECT_EQ(Box(d, 0)->text(), "FFFFFF");
        EXPECT_EQ(Box(d, 1)->text(), "000080");
        EXPECT_EQ(Box(d, 2)->text(), "FFFFF") << "no \"#\": the first digit is lost";
        EXPECT_TRUE(Box(d, 3)->text().isEmpty());
        EXPECT_TRUE(Child<QLineEdit>(d, "backimage")->text().isEmpty());
        // White behind every box; navy text in the text colour box.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Box(d, k)->palette().color(QPalette::Base), QColor(Qt::white)) << k;
        EXPECT_EQ(Box(d, 1)->palette().color(QPalette::Text), QColor(0, 0, 0x80));

        // Clearing the text box removes TEXT from the tag. The ALINK colour and the image are
        // added as new attributes, which come out first and in upper case. The onload value's
        // double space comes back as one.
        Box(d, 1)->clear();
        Box(d, 3)->setText("FF0000");
        Child<QLineEdit>(d, "backimage")->setText("Back.GIF");
        Click(d, "OKbutton0");
    });
    Trigger(Cmd::Background);
    // New attributes go right after "<BODY"; the case of the old tag's start
    // is kept, and so are the attributes whose boxes were left alone (the
    // link colour without "#" among them).
    EXPECT_EQ(doc.textbox()->text(), before + "<body ALINK=" + q + "#FF0000" + q + " BACKGROUND=" + q + "Back.GIF" + q
                                         + " bgcolor=" + q + "#ffffff" + q + " link=" + q + "ffffff" + q
                                         + " onload=" + q + "a b" + q + ">\r\n<P>x</P>");
    const QString after = doc.textbox()->text();
    // After OK the selection collapses to just past the '>' closing the rewritten tag. That '>' is
    // searched for from the end of the text before the tag.
    EXPECT_EQ(doc.textbox()->selStart(), after.indexOf(u'>', before.size()) + 1) << "the caret behind the tag";
    EXPECT_EQ(doc.textbox()->selLength(), 0);
    EXPECT_FALSE(Changed(doc)) << "OK leaves the flag alone";
    // One edit: one undo brings the old tag back.
    doc.textbox()->undo();
    EXPECT_EQ(doc.textbox()->text(), before + tag + "\r\n<P>x</P>");
}

TEST_F(BackgroundDialogTest, ColourBrowseStartsFromTheLastPickAndPreviews)
{
    DocumentWindow& doc = Document("<BODY>", 0, 0);
    // ColorValue keeps red in its lowest byte: 0x0000FF comes back as the box text FF0000 and a
    // red palette. The third colour request is cancelled.
    fake.answerColor(0x0000FF).answerColor(0x808080).cancelNextColor();
    OnModal<BackgroundDialog>([&](BackgroundDialog* d) {
        // The background pick is painted behind all five boxes.
        Click(d, "Colorsel0");
        EXPECT_EQ(Box(d, 0)->text(), "FF0000");
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(Box(d, k)->palette().color(QPalette::Base), QColor(255, 0, 0)) << k;
        // A pick for box 3 colours only that box's text. Boxes 0 and 1 still share their text
        // colour.
        Click(d, "Colorsel3");
        EXPECT_EQ(Box(d, 3)->text(), "808080");
        EXPECT_EQ(Box(d, 3)->palette().color(QPalette::Text), QColor(128, 128, 128));
        EXPECT_EQ(Box(d, 0)->palette().color(QPalette::Text), Box(d, 1)->palette().color(QPalette::Text));
        Click(d, "Colorsel1"); // cancelled
        EXPECT_TRUE(Box(d, 1)->text().isEmpty());
        Click(d, "OKbutton1");
    });
    Trigger(Cmd::Background);
    // Each colour dialog starts from the last colour picked in any box, starting from black. The
    // cancelled third request therefore started at 0x808080.
    EXPECT_EQ(fake.colorDialogs(), QList<ColorValue>({0x000000, 0x0000FF, 0x808080}));
    EXPECT_EQ(doc.textbox()->text(), "<BODY>") << "Close writes nothing";
    // Close leaves the tag selected as the dialog found it.
    EXPECT_EQ(doc.textbox()->selLength(), 6) << "the tag stays selected";
}

TEST_F(BackgroundDialogTest, ImageBrowseSharesTheImageFolderAndKeepsCase)
{
    DocumentWindow& doc = Document("<BODY>", 0, 0);
    // The image browse starts in the folder shared with other image choices. It keeps only the
    // file name, with its case as chosen.
    form->folders().lastImageDir = "/site/img";
    fake.answerOpenFile("/site/Art/Paper.JPG");
    OnModal<BackgroundDialog>([](BackgroundDialog* d) {
        Click(d, "Command1");
        EXPECT_EQ(Child<QLineEdit>(d, "backimage")->text(), "Paper.JPG");
        Click(d, "OKbutton0");
    });
    Trigger(Cmd::Background);
    EXPECT_EQ(fake.fileDialogs()[0].request.initialFolder, "/site/img");
    EXPECT_EQ(fake.fileDialogs()[0].request.filter, "GIF(*.gif)|*.gif|JPEG(*.jpg)|*.jpg");
    // The shared folder moves to the chosen file's folder.
    EXPECT_EQ(form->folders().lastImageDir, "/site/Art");
    // A bare tag gains the image as its only attribute.
    EXPECT_EQ(doc.textbox()->text(), "<BODY BACKGROUND=" + q + "Paper.JPG" + q + ">");
}

TEST_F(BackgroundDialogTest, MissingOrUnclosedTagMessagesAndNothingChanges)
{
    struct Case {
        const char* name;
        QString text;
    };
    // In the first case there is no BODY at all; in the second the tag has no closing '>'. Both
    // are treated as missing.
    const Case cases[] = {
        {"noBody", "<HTML><P>x</P></HTML>"},
        {"bodyWithoutBracket", "<HTML><BODY bgcolor="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two answers are queued: one for the message on opening and one for OK. The count is
        // taken first because the fake is shared by both cases.
        fake.answerMessage(IdOk).answerMessage(IdOk);
        const int before = fake.messages().size();
        DocumentWindow& doc = Document(c.text, 2, 3);
        OnModal<BackgroundDialog>([&](BackgroundDialog* d) {
            for (int k = 0; k < 5; ++k)
                EXPECT_TRUE(Box(d, k)->text().isEmpty());
            Box(d, 0)->setText("FFFFFF");
            // With no tag to write, OK shows the message again and the dialog stays open; Close
            // then ends it.
            Click(d, "OKbutton0"); // nothing to write: says so, stays open
            EXPECT_TRUE(d->isVisible());
            Click(d, "OKbutton1");
        });
        Trigger(Cmd::Background);
        ASSERT_EQ(fake.messages().size(), before + 2);
        for (int k = before; k < before + 2; ++k) {
            EXPECT_EQ(fake.messages()[k].text, "<BODY> code does not exist.");
            EXPECT_EQ(fake.messages()[k].style, 0);
            EXPECT_EQ(fake.messages()[k].title, kAppTitle);
        }
        EXPECT_EQ(doc.textbox()->text(), c.text);
        // A missing tag leaves the document's own selection in place.
        EXPECT_EQ(doc.textbox()->selStart(), 2) << "the selection is left as it was";
        EXPECT_EQ(doc.textbox()->selLength(), 3);
    }
}

TEST_F(BackgroundDialogTest, TooLongTagSaysSoAndOkKeepsWhatItDidNotShow)
{
    // The tag's 371 x's make it 402 characters long, one more than the dialog reads.
    const QString tag = "<BODY TEXT=" + q + "#000000" + q + " onload=" + q + QString(371, u'x') + q + ">";
    ASSERT_EQ(tag.size(), 402);
    DocumentWindow& doc = Document(tag, 0, 0);
    fake.answerMessage(IdOk);
    OnModal<BackgroundDialog>([&](BackgroundDialog* d) {
        // A tag that is too long is not selected and its values are not shown, so the text box
        // stays empty.
        EXPECT_TRUE(Box(d, 1)->text().isEmpty());
        EXPECT_EQ(doc.textbox()->selLength(), 0);
        Box(d, 0)->setText("FFFFFF");
        Click(d, "OKbutton0");
    });
    Trigger(Cmd::Background);
    ASSERT_EQ(fake.messages().size(), 1);
    EXPECT_EQ(fake.messages()[0].text, "Please check form.  The <BODY> code appears to be too long.");
    EXPECT_EQ(fake.messages()[0].style, 0);
    // OK still rewrites the whole tag. BGCOLOR is added and TEXT, which was never shown, is kept.
    EXPECT_EQ(doc.textbox()->text(), "<BODY BGCOLOR=" + q + "#FFFFFF" + q + " TEXT=" + q + "#000000" + q
                                         + " onload=" + q + QString(371, u'x') + q + ">");

    // One character less: 401 characters are read.
    DocumentWindow& fits = Document(QString(tag).remove(30, 1), 0, 0);
    OnModal<BackgroundDialog>([](BackgroundDialog* d) {
        EXPECT_EQ(Box(d, 1)->text(), "000000");
        Click(d, "OKbutton1");
    });
    Trigger(Cmd::Background);
    EXPECT_EQ(fits.textbox()->selLength(), 401);
}

TEST_F(BackgroundDialogTest, UnquotedValueIsReplacedWithoutReachingPastTheTag)
{
    // Unquoted values run up to the next space or '>'. The quoted attribute of the later P tag
    // shows the rewrite does not go past this tag's end.
    const QString page = "<BODY BGCOLOR=#ffffff TEXT=black>\r\n<P CLASS=" + q + "a" + q + ">b</P>";
    DocumentWindow& doc = Document(page, 0, 0);
    OnModal<BackgroundDialog>([](BackgroundDialog* d) {
        EXPECT_EQ(Box(d, 0)->text(), "FFFFFF");
        // An unquoted value without "#" is shown whole and upper-cased.
        EXPECT_EQ(Box(d, 1)->text(), "BLACK");
        Box(d, 1)->setText("000000");
        Click(d, "OKbutton0");
    });
    Trigger(Cmd::Background);
    // The background colour was left alone: it stays as written.
    EXPECT_EQ(doc.textbox()->text(),
              "<BODY BGCOLOR=#ffffff TEXT=" + q + "#000000" + q + ">\r\n<P CLASS=" + q + "a" + q + ">b</P>");
}

TEST_F(BackgroundDialogTest, DocumentHelpersWorkInBytesOfALargePage)
{
    // The tag near the end of a page with many multi-byte characters.
    QString page = QStringLiteral("<HTML>\r\n");
    // 2000 lines of CJK text, emoji and é push the tag far from its code-unit index in bytes.
    for (int k = 0; k < 2000; ++k)
        page += QStringLiteral("<P>\u65e5\u672c \U0001F680 caf\u00e9 %1</P>\r\n").arg(k);
    // at is measured in UTF-16 code units, the unit selStart is checked in.
    const int at = page.size();
    page += "<BODY LINK=" + q + "#0000FF" + q + ">\r\nend";
    DocumentWindow& doc = Document(page, 0, 0);
    BodyValues values;
    ASSERT_EQ(OpenBodyTag(*doc.textbox(), values), BodyTagSpan::Found);
    EXPECT_EQ(doc.textbox()->selStart(), at);
    EXPECT_EQ(values[BodyLink], "0000FF");
    values[BodyBgColor] = "000000";
    // RemoveAttribute drops any attribute whose value is empty. Here every value is set or kept,
    // so both colours are written.
    ASSERT_TRUE(WriteBodyTag(*doc.textbox(), values, EmptyBoxes::RemoveAttribute));
    EXPECT_EQ(doc.textbox()->text().mid(at),
              "<BODY BGCOLOR=" + q + "#000000" + q + " LINK=" + q + "#0000FF" + q + ">\r\nend");
    // Nothing to change: no edit, the caret behind the tag.
    const bool couldUndo = doc.textbox()->canUndo();
    doc.textbox()->undo();
    ASSERT_TRUE(couldUndo);
    const QString tag = "<BODY LINK=" + q + "#0000FF" + q + ">";
    // values is read again from the restored tag. Writing it back changes nothing, so no new undo
    // step appears and the caret moves past the tag.
    ASSERT_TRUE(OpenBodyTag(*doc.textbox(), values) == BodyTagSpan::Found);
    ASSERT_TRUE(WriteBodyTag(*doc.textbox(), values, EmptyBoxes::RemoveAttribute));
    EXPECT_FALSE(doc.textbox()->canUndo());
    EXPECT_EQ(doc.textbox()->selStart(), at + tag.size());
}

} // namespace
} // namespace corvel
