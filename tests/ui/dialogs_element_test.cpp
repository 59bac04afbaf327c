// The element dialogs opened from their menu items: what they show, what OK
// and Close put in the document, the changed flag, and what survives to the
// next opening.
#include "dialogs/ui/anchor_dialog.h"
#include "dialogs/ui/bullet_dialog.h"
#include "dialogs/ui/characters_window.h"
#include "dialogs/ui/copyright_dialog.h"
#include "dialogs/ui/email_dialog.h"
#include "dialogs/ui/font_color_window.h"
#include "dialogs/ui/font_size_dialog.h"
#include "dialogs/ui/graphic_dialog.h"
#include "dialogs/ui/heading_dialog.h"
#include "dialogs/ui/link_dialog.h"
#include "dialogs/ui/rule_dialog.h"
#include "dialogs/ui/signature_dialog.h"
#include "dialogs_test_support.h"
#include "markup/selection_gate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

namespace corvel {
namespace {

// This is a double quote, used to build attribute values without escapes.
const QString q = QStringLiteral("\"");

using ElementDialogs = DialogsWindow;

// --- Headings ----------------------------------------------------------------------

TEST_F(ElementDialogs, HeadingReplacesTheSelectionWithBreaksAndSetsTheFlag)
{
    // The selected "A\r\nB" fills the text box. Size index 5 and alignment index 2 give H6 and
    // Right.
    DocumentWindow& doc = Document("x A\r\nB y", 2, 4);
    OnModal<HeadingDialog>([](HeadingDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Headings");
        auto* text = Child<MultiLineBox>(d, "Textinputbox");
        EXPECT_EQ(text->text(), "A\r\nB");
        auto* size = Child<QComboBox>(d, "List1");
        auto* align = Child<QComboBox>(d, "list2");
        EXPECT_EQ(size->count(), 6);
        EXPECT_EQ(size->currentText(), "2 - Large");
        EXPECT_EQ(align->currentText(), "Left");
        size->setCurrentIndex(5);
        align->setCurrentIndex(2);
        Click(d, "OKbutton0");
    });
    Trigger(Cmd::Heading);
    // Each line break in the text becomes "<br>" followed by CRLF. The text is padded with one
    // space on each side, and the heading ends in a space and CRLF.
    const QString line = "<H6 ALIGN = Right> A<br>\r\nB </H6> \r\n";
    EXPECT_EQ(doc.textbox()->text(), "x " + line + " y");
    // The caret lands just after the inserted heading.
    EXPECT_EQ(doc.textbox()->selStart(), 2 + line.size());
    EXPECT_TRUE(Changed(doc));

    // The Format menu's entry opens it afresh: the defaults again.
    OnModal<HeadingDialog>([](HeadingDialog* d) {
        // The sizes list has six entries and the default is index 1. The earlier choices of index
        // 5 and Right are not carried over.
        EXPECT_EQ(Child<QComboBox>(d, "List1")->currentIndex(), 1);
        EXPECT_EQ(Child<QComboBox>(d, "list2")->currentIndex(), 0);
        EXPECT_TRUE(Child<MultiLineBox>(d, "Textinputbox")->text().isEmpty());
        Click(d, "OKbutton1");
    });
    Trigger(Cmd::HeadingFormat);
}

TEST_F(ElementDialogs, BlankHeadingClosesSilently)
{
    DocumentWindow& doc = Document("abc", 1, 0);
    OnModal<HeadingDialog>([](HeadingDialog* d) {
        // Text made only of spaces counts as empty. OK then closes with no edit, no flag and no
        // message.
        Child<MultiLineBox>(d, "Textinputbox")->setText("   ");
        Click(d, "OKbutton0");
    });
    Trigger(Cmd::Heading);
    EXPECT_EQ(doc.textbox()->text(), "abc");
    EXPECT_FALSE(Changed(doc));
    EXPECT_TRUE(fake.messages().isEmpty());
}

TEST_F(ElementDialogs, MultiLineBoxLeavesEnterAndEscToTheDialog)
{
    DocumentWindow& doc = Document("", 0, 0);
    OnModal<HeadingDialog>([](HeadingDialog* d) {
        auto* text = Child<MultiLineBox>(d, "Textinputbox");
        QTest::keyClicks(text, "Hi");
        // Ctrl+Return adds a line break, which the box reports as CRLF. A plain Return is passed
        // on to the dialog as OK.
        QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier); // a new line
        QTest::keyClicks(text, "there");
        EXPECT_EQ(text->text(), "Hi\r\nthere");
        QTest::keyClick(text, Qt::Key_Return); // OK
    });
    Trigger(Cmd::Heading);
    // Untouched defaults give H2 with Left alignment.
    EXPECT_EQ(doc.textbox()->text(), "<H2 ALIGN = Left> Hi<br>\r\nthere </H2> \r\n");

    OnModal<HeadingDialog>([](HeadingDialog* d) {
        auto* text = Child<MultiLineBox>(d, "Textinputbox");
        QTest::keyClicks(text, "Gone");
        // Escape reaches the dialog as Close, so the typed "Gone" is dropped.
        QTest::keyClick(text, Qt::Key_Escape); // Close
    });
    Trigger(Cmd::Heading);
    EXPECT_EQ(doc.textbox()->text(), "<H2 ALIGN = Left> Hi<br>\r\nthere </H2> \r\n");
}

// --- Horizontal rule -------------------------------------------------------------------

TEST_F(ElementDialogs, RuleDefaultsWidthFilterAndInvalidWidth)
{
    DocumentWindow& doc = Document("ab", 1, 0);
    fake.answerMessage(IdOk);
    // This captures this to read the fake's messages inside the dialog.
    OnModal<RuleDialog>([this](RuleDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Horizontal Rule");
        auto* size = Child<QComboBox>(d, "list1");
        auto* width = Child<QComboBox>(d, "widthbox");
        auto* align = Child<QComboBox>(d, "List3");
        EXPECT_EQ(size->currentText(), "Medium ");
        EXPECT_EQ(width->currentText(), "100%");
        EXPECT_EQ(align->currentText(), "Center");
        EXPECT_FALSE(Child<QCheckBox>(d, "Shadecheck")->isChecked());

        // Typing keeps digits, ".", "%" and Backspace only; keys reach the
        // combo box, which hands them to its line edit.
        width->lineEdit()->clear();
        // The filter drops "a", " ", "-" and "x", whether keys go to the combo box or straight to
        // its line edit. Backspace still passes.
        QTest::keyClicks(width, "7a5 -%x");
        EXPECT_EQ(width->currentText(), "75%");
        QTest::keyClicks(width->lineEdit(), "y");
        EXPECT_EQ(width->currentText(), "75%");
        QTest::keyClick(width, Qt::Key_Backspace);
        EXPECT_EQ(width->currentText(), "75");

        // A pasted width is checked by OK; the dialog stays open.
        width->setEditText("%");
        Click(d, "OKbutton0");
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(fake.messages().size(), 1);
        EXPECT_EQ(fake.messages()[0].text, "Width value is not valid");
        EXPECT_EQ(fake.messages()[0].style, 0);
        EXPECT_EQ(fake.messages()[0].title, kAppTitle);

        // An empty width passes and gives no WIDTH attribute. Size index 0 writes SIZE=1, and the
        // checked shade box writes NOSHADE.
        width->setEditText("");
        size->setCurrentIndex(0);
        Child<QCheckBox>(d, "Shadecheck")->setChecked(true);
        QTest::keyClick(width->lineEdit(), Qt::Key_Return); // Enter in the combo box presses OK
    });
    Trigger(Cmd::HorizontalRule);
    const QString rule = "<HR SIZE=1 ALIGN=Center NOSHADE>\r\n";
    // The rule and its CRLF go in at the caret, and the caret ends up after them.
    EXPECT_EQ(doc.textbox()->text(), "a" + rule + "b");
    EXPECT_EQ(doc.textbox()->selStart(), 1 + rule.size());
    EXPECT_TRUE(Changed(doc));
}

// --- Graphics -------------------------------------------------------------------------

TEST_F(ElementDialogs, GraphicKeyFiltersInvalidEntryAndWhatOkKeeps)
{
    DocumentWindow& doc = Document("[]", 1, 0);
    fake.answerMessage(IdOk).answerMessage(IdOk);
    OnModal<GraphicDialog>([this](GraphicDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Graphics");
        EXPECT_EQ(Child<QComboBox>(d, "Alignmentlist")->currentText(), "Default");
        // Alignment has ten choices and starts at Default.
        EXPECT_EQ(Child<QComboBox>(d, "Alignmentlist")->count(), 10);
        auto entry = [d](int k) {
            return Child<QLineEdit>(d, QStringLiteral("Entry%1").arg(k).toLatin1().constData());
        };
        // The source box takes any text, "%1" included.
        QTest::keyClicks(entry(0), "pic %1.gif");
        // The width box keeps digits and "%". The spacing and border boxes keep digits and "."
        // only, so "5x0%" becomes "50%", "1%2a." becomes "12." and "b" is dropped.
        QTest::keyClicks(entry(2), "5x0%");  // width takes "%"
        QTest::keyClicks(entry(4), "1%2a."); // spacing does not
        QTest::keyClicks(entry(6), "b");     // nor letters
        EXPECT_EQ(entry(0)->text(), "pic %1.gif");
        EXPECT_EQ(entry(2)->text(), "50%");
        EXPECT_EQ(entry(4)->text(), "12.");
        EXPECT_EQ(entry(6)->text(), "");

        // Width and border both wrong: the width is reported and gets the focus.
        entry(6)->setText("1.2.3");
        entry(0)->setFocus();
        // The width is checked before the border. Each failure moves the focus to the box at fault
        // and leaves the dialog open.
        Click(d, "OKButton0");
        ASSERT_EQ(fake.messages().size(), 1);
        EXPECT_EQ(fake.messages()[0].text, "Invalid entry");
        EXPECT_EQ(fake.messages()[0].style, 0);
        EXPECT_EQ(d->focusWidget(), entry(2));
        // The width " 80 " is accepted trimmed. The border "0" then passes as well.
        entry(2)->setText(" 80 ");
        Click(d, "OKButton0");
        EXPECT_EQ(d->focusWidget(), entry(6));
        entry(6)->setText("0");

        Child<QComboBox>(d, "Alignmentlist")->setCurrentText("Right");
        Child<QCheckBox>(d, "Centeredbox")->setChecked(true);
        Click(d, "OKButton0");
    });
    Trigger(Cmd::Graphic);
    // Empty boxes are left out, the spacing keeps its trailing dot, the source is quoted as typed,
    // and the checked centring box wraps the image in CENTER with spaces.
    const QString markup =
        "<CENTER> <IMG SRC=" + q + "pic %1.gif" + q + " ALIGN=Right WIDTH=80 HSPACE=12. BORDER=0> </CENTER>";
    EXPECT_EQ(doc.textbox()->text(), "[" + markup + "]");
    EXPECT_TRUE(Changed(doc));
    GraphicDialog* kept = commands().graphicDialog();
    ASSERT_NE(kept, nullptr);
    // OK hides the dialog but keeps the same object.
    EXPECT_FALSE(kept->isVisible());

    // OK only hid it: boxes emptied, alignment and centring kept.
    OnModal<GraphicDialog>([kept](GraphicDialog* d) {
        // The reopened dialog is that same object. The seven entry boxes are emptied while the
        // alignment and the centring box keep their values.
        EXPECT_EQ(d, kept);
        for (int k = 0; k < 7; ++k)
            EXPECT_TRUE(Child<QLineEdit>(d, QStringLiteral("Entry%1").arg(k).toLatin1().constData())->text().isEmpty());
        EXPECT_EQ(Child<QComboBox>(d, "Alignmentlist")->currentText(), "Right");
        EXPECT_TRUE(Child<QCheckBox>(d, "Centeredbox")->isChecked());
        Click(d, "OKButton1");
    });
    Trigger(Cmd::Graphic);
    // Close destroys the dialog, so the command table no longer holds it.
    EXPECT_EQ(commands().graphicDialog(), nullptr) << "Close ends the dialog";

    // So the next opening starts from the defaults.
    OnModal<GraphicDialog>([](GraphicDialog* d) {
        EXPECT_EQ(Child<QComboBox>(d, "Alignmentlist")->currentText(), "Default");
        EXPECT_FALSE(Child<QCheckBox>(d, "Centeredbox")->isChecked());
        // Escape closes this fresh dialog without inserting anything.
        QTest::keyClick(d, Qt::Key_Escape);
    });
    Trigger(Cmd::Graphic);
    EXPECT_EQ(doc.textbox()->text(), "[" + markup + "]");
}

TEST_F(ElementDialogs, GraphicBrowseSharesTheImageFolder)
{
    Document("", 0, 0);
    // The first browse answers with a file. The second is cancelled.
    fake.answerOpenFile("/site/Images/Logo.GIF").cancelNextFileDialog();
    OnModal<GraphicDialog>([this](GraphicDialog* d) {
        Click(d, "Command1");
        // Only the file name goes into the source box; its folder becomes the shared image folder.
        EXPECT_EQ(Child<QLineEdit>(d, "Entry0")->text(), "Logo.GIF");
        EXPECT_EQ(form->folders().lastImageDir, "/site/Images");
        Child<QLineEdit>(d, "Entry0")->setText("kept");
        Click(d, "Command1"); // cancelled: nothing changes
        EXPECT_EQ(Child<QLineEdit>(d, "Entry0")->text(), "kept");
        Click(d, "OKButton1");
    });
    Trigger(Cmd::Graphic);
    ASSERT_EQ(fake.fileDialogs().size(), 2);
    EXPECT_EQ(fake.fileDialogs()[0].request.filter, "GIF(*.gif)|*.gif|JPEG(*.jpg)|*.jpg");
    EXPECT_EQ(fake.fileDialogs()[0].request.fileName, "*.gif;*.jpg");
    // The first dialog starts with no folder because none was stored yet. The second starts in the
    // folder the first one chose.
    EXPECT_EQ(fake.fileDialogs()[0].request.initialFolder, "");
    EXPECT_EQ(fake.fileDialogs()[1].request.initialFolder, "/site/Images");
    EXPECT_EQ(form->folders().lastImageDir, "/site/Images");
}

// --- Colored bullets ------------------------------------------------------------------

TEST_F(ElementDialogs, BulletKeepsItsColourAndRefillsItsText)
{
    // The selected "one" becomes the bullet's text.
    DocumentWindow& doc = Document("one two", 0, 3);
    OnModal<BulletDialog>([](BulletDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Colored Bullets");
        EXPECT_EQ(Child<MultiLineBox>(d, "Textinputbox")->text(), "one");
        // Bullet images are named Image10 upward, and the chosen one is framed with a box.
        // Clicking Image12 moves the frame to it and makes index 2 the choice.
        EXPECT_EQ(d->chosen(), 0);
        EXPECT_EQ(Child<QLabel>(d, "Image10")->frameShape(), QFrame::Box);
        auto* green = Child<QLabel>(d, "Image12");
        ASSERT_FALSE(green->pixmap().isNull());
        QTest::mouseClick(green, Qt::LeftButton);
        EXPECT_EQ(green->frameShape(), QFrame::Box);
        EXPECT_EQ(Child<QLabel>(d, "Image10")->frameShape(), QFrame::NoFrame);
        Click(d, "OKButton0");
    });
    Trigger(Cmd::Bullet);
    // The selection is replaced by the image markup, a space and the text, so " two" follows it
    // unchanged.
    EXPECT_EQ(doc.textbox()->text(), "<IMG SRC = " + q + "green.gif" + q + " ALT = " + q + "-" + q + "> one two");
    EXPECT_FALSE(Changed(doc)) << "the bullet leaves the flag alone";

    BulletDialog* kept = commands().bulletDialog();
    // This collapses the selection to the start, so the reopened dialog refills its text from an
    // empty selection.
    doc.textbox()->setSelStart(0);
    OnModal<BulletDialog>([kept](BulletDialog* d) {
        EXPECT_EQ(d, kept);
        // The choice of bullet survives hiding, while the text is taken again from the current
        // selection.
        EXPECT_EQ(d->chosen(), 2) << "green still chosen";
        EXPECT_TRUE(Child<MultiLineBox>(d, "Textinputbox")->text().isEmpty()) << "refilled from the selection";
        Click(d, "OKButton1");
    });
    Trigger(Cmd::Bullet);
    EXPECT_EQ(commands().bulletDialog(), kept) << "Close only hides it";

    OnModal<BulletDialog>([](BulletDialog* d) { Click(d, "OKButton0"); });
    // OK with an empty text still inserts the image markup and its trailing space.
    Trigger(Cmd::Bullet);
    EXPECT_TRUE(
        doc.textbox()->text().startsWith("<IMG SRC = " + q + "green.gif" + q + " ALT = " + q + "-" + q + "> <IMG SRC"))
        << "an empty text leaves the markup ending in \"> \"";
}

// --- Links -----------------------------------------------------------------------------

TEST_F(ElementDialogs, HypertextLinkStartValuesRefusalAndBrowse)
{
    DocumentWindow& doc = Document("go Home now", 3, 4);
    // One answer is queued for the refusal message and one for the browse.
    fake.answerMessage(IdOk).answerOpenFile("/web/Pages/Page2.htm");
    OnModal<LinkDialog>([this](LinkDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Hypertext Link");
        auto* address = Child<QLineEdit>(d, "Textinputbox0");
        auto* visible = Child<QLineEdit>(d, "Textinputbox1");
        auto* anchor = Child<QLineEdit>(d, "Textinputbox2");
        // The address starts with a fixed prefix and the caret after it, unselected, so typing
        // adds to it. The visible text is taken from the selected "Home".
        EXPECT_EQ(address->text(), "http://www");
        EXPECT_EQ(address->cursorPosition(), 10);
        EXPECT_FALSE(address->hasSelectedText()) << "typing goes on after the start text";
        EXPECT_EQ(d->focusWidget(), address);
        EXPECT_EQ(visible->text(), "Home");
        EXPECT_TRUE(anchor->text().isEmpty());
        EXPECT_EQ(Child<QLabel>(d, "Label1")->text(),
                  "Hypertext reference for the link, for example: " + form->values().exampleWebAddress + ". ");

        // Visible text made only of spaces is refused with a style-48 message titled Hypertext.
        // The dialog stays open and the document is not flagged.
        visible->setText("   ");
        Click(d, "OKButton0");
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(fake.messages().size(), 1);
        EXPECT_EQ(fake.messages()[0].text, "You must enter the visible text.");
        EXPECT_EQ(fake.messages()[0].style, 48);
        EXPECT_EQ(fake.messages()[0].title, "Hypertext");
        EXPECT_FALSE(Changed(*registry().window(registry().activeDoc())));

        // Browse puts only the chosen file's name into the address and stores its folder as the
        // link folder.
        Click(d, "Browsebutton");
        EXPECT_EQ(address->text(), "Page2.htm");
        anchor->setText("top");
        visible->setText(" Next ");
        Click(d, "OKButton0");
    });
    Trigger(Cmd::HypertextLink);
    // A non-empty anchor is added to the address after "#". The visible text keeps its spaces, and
    // the link replaces the selection.
    EXPECT_EQ(doc.textbox()->text(), "go <A HREF=" + q + "Page2.htm#top" + q + "> Next </A> now");
    EXPECT_TRUE(Changed(doc));
    EXPECT_EQ(form->folders().lastLinkDir, "/web/Pages");
    // Link browsing has its own folder; the image folder stays unset.
    EXPECT_TRUE(form->folders().lastImageDir.isEmpty());
    EXPECT_EQ(fake.fileDialogs()[0].request.filter, "HTML(*.htm*)|*.htm*|All Files(*.*)|*.*");
    EXPECT_EQ(fake.fileDialogs()[0].request.fileName, "*.*");
}

// The four small link dialogs: what OK and Close insert and whether they mark
// the document as changed.
TEST_F(ElementDialogs, LinkDialogsOkAndCloseFlags)
{
    // The signature starts with the current date in the form day-short month name-two-digit year,
    // the month name taken from the system locale.
    const QString signatureStart = "<Address>\r\nLast Updated " + QDate::currentDate().toString("dd-")
                                   + QLocale::system().monthName(QDate::currentDate().month(), QLocale::ShortFormat)
                                   + QDate::currentDate().toString("-yy");
    struct Case {
        const char* name;
        Cmd item;
        const char* box;
        // A null string keeps whatever the dialog put in the box. An empty string clears it.
        QString typed;      // replaces the box's text; null leaves it
        const char* button; // OKButton0 or OKButton1
        QString inserted;
        bool changed;
    };
    const Case cases[] = {
        {"anchorOk", Cmd::Anchor, "Textinputbox0", " top ", "OKButton0", " <A NAME = " + q + "top" + q + "></A>", true},
        {"anchorEmptyOk_flagAnyway", Cmd::Anchor, "Textinputbox0", "", "OKButton0", "", true},
        {"anchorClose_noFlag", Cmd::Anchor, "Textinputbox0", "top", "OKButton1", "", false},
        {"emailOk_trimmedTwice", Cmd::EmailLink, "Textinputbox", " me@x.org ", "OKButton0",
         " <A HREF = mailto:me@x.org>me@x.org</A>", true},
        {"emailClose_flagAnyway", Cmd::EmailLink, "Textinputbox", "me@x.org", "OKButton1", "", true},
        {"signatureOk", Cmd::Signature, "Textinputbox", QString(), "OKButton0", signatureStart, true},
        {"signatureClose_flagAnyway", Cmd::Signature, "Textinputbox", QString(), "OKButton1", "", true},
        {"copyrightOk", Cmd::Copyright, "Textinputbox", "1997 Example Ltd.", "OKButton0",
         "Copyright &copy; 1997 Example Ltd.", true},
        {"copyrightEmptyOk_flagAnyway", Cmd::Copyright, "Textinputbox", " ", "OKButton0", "", true},
        {"copyrightClose_noFlag", Cmd::Copyright, "Textinputbox", "1997", "OKButton1", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DocumentWindow& doc = Document("ab", 1, 0);
        // Each of these dialogs is handled through the shared ElementDialog type and opens with
        // the focus in its text box.
        OnModal<ElementDialog>([&c](ElementDialog* d) {
            auto* box = Child<QLineEdit>(d, c.box);
            EXPECT_EQ(d->focusWidget(), box);
            if (!c.typed.isNull())
                box->setText(c.typed);
            Click(d, c.button);
        });
        Trigger(c.item);
        const QString text = doc.textbox()->text();
        EXPECT_TRUE(text.startsWith("a" + c.inserted)) << text.toStdString();
        // A signature inserted by OK goes on past the date line, so for that case only the start
        // is compared.
        if (c.item != Cmd::Signature || QString(c.button) != "OKButton0") {
            EXPECT_EQ(text, "a" + c.inserted + "b");
        }
        EXPECT_EQ(Changed(doc), c.changed);
    }
}

TEST_F(ElementDialogs, LinkDialogStartTexts)
{
    Document("Acme 1999", 0, 9);
    // The whole text "Acme 1999" is selected, but the signature box ignores it and starts from the
    // stored address.
    OnModal<SignatureDialog>([this](SignatureDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Author Signature");
        auto* box = Child<QLineEdit>(d, "Textinputbox");
        EXPECT_EQ(box->text(), form->values().signatureAddress);
        EXPECT_TRUE(box->text().endsWith('@'));
        // The caret sits at the end of the start text with nothing selected.
        EXPECT_EQ(box->cursorPosition(), box->text().size());
        EXPECT_FALSE(box->hasSelectedText());
        EXPECT_EQ(Child<QLabel>(d, "Label1")->text(),
                  "Enter the Authors's e-mail address, for example: " + form->values().exampleEmail + ".");
        box->setText("me@x.org");
        Click(d, "OKButton0");
    });
    Trigger(Cmd::Signature);
    // The address is inserted both as the mailto target and as the link text, and the block closes
    // with an Address end tag.
    EXPECT_TRUE(
        registry().active().textbox()->text().endsWith("  <A HREF = mailto:me@x.org>me@x.org</A>\r\n</Address>\r\n"));

    Document("Acme 1999", 0, 9);
    OnModal<EmailDialog>([this](EmailDialog* d) {
        EXPECT_EQ(d->windowTitle(), "E-mail");
        EXPECT_EQ(Child<QLineEdit>(d, "Textinputbox")->text(), "Acme 1999");
        EXPECT_EQ(Child<QLabel>(d, "Label1")->text(),
                  "Enter the e-mail address, for example: " + form->values().exampleEmail + ".");
        Click(d, "OKButton1");
    });
    Trigger(Cmd::EmailLink);
    OnModal<CopyrightDialog>([](CopyrightDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Copyright");
        EXPECT_EQ(Child<QLineEdit>(d, "Textinputbox")->text(), "Acme 1999");
        EXPECT_EQ(Child<QLabel>(d, "Label2")->text(), QStringLiteral("Copyright \u00a9  "));
        Click(d, "OKButton0");
    });
    Trigger(Cmd::Copyright);
    EXPECT_EQ(registry().active().textbox()->text(), "Copyright &copy; Acme 1999");
    OnModal<AnchorDialog>([](AnchorDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Anchor Name");
        EXPECT_TRUE(Child<QLineEdit>(d, "Textinputbox0")->text().isEmpty());
        Click(d, "OKButton1");
    });
    Trigger(Cmd::Anchor);
}

// --- Font size ---------------------------------------------------------------------------

TEST_F(ElementDialogs, FontSizeGateResetAndInvalidInput)
{
    // No document in front, then one without a selection: the gate's message only.
    fake.answerMessage(IdOk).answerMessage(IdOk);
    // The font-size gate stops the command both with no document in front and with an empty
    // selection. Each time it shows only the select-first message, and no dialog is made.
    Trigger(Cmd::FontSize);
    DocumentWindow& doc = Document("a word b", 2, 0);
    Trigger(Cmd::FontSize);
    ASSERT_EQ(fake.messages().size(), 2);
    for (const auto& m : fake.messages()) {
        EXPECT_EQ(m.text, kSelectFirstMessage);
        EXPECT_EQ(m.style, 48);
        EXPECT_EQ(m.title, "Corvel");
    }
    EXPECT_EQ(commands().fontSizeDialog(), nullptr);

    doc.textbox()->setSelLength(4);
    OnModal<FontSizeDialog>([](FontSizeDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Font Size");
        auto* size = Child<QComboBox>(d, "Fontlist");
        // Twelve sizes, starting at "+1". An edited size is taken as typed.
        EXPECT_EQ(size->count(), 12);
        EXPECT_EQ(size->currentText(), "+1");
        size->setEditText("+2");
        Child<QCheckBox>(d, "Bold_ck")->setChecked(true);
        Child<QCheckBox>(d, "Italic_ck")->setChecked(true);
        Click(d, "OKButton0");
    });
    Trigger(Cmd::FontSize);
    // Italic wraps bold inside the FONT tag. The selected word is padded with spaces inside FONT,
    // and the flag is not set.
    EXPECT_EQ(doc.textbox()->text(), "a <FONT SIZE = +2> <I><B>word</B></I> </FONT> b");
    EXPECT_FALSE(Changed(doc));
    FontSizeDialog* kept = commands().fontSizeDialog();
    ASSERT_NE(kept, nullptr);

    // Shown again: the same dialog, reset.
    doc.textbox()->setSelStart(0);
    doc.textbox()->setSelLength(1);
    fake.answerMessage(IdOk);
    // The dialog is kept and reset on each showing: size back to "+1", both boxes unchecked.
    OnModal<FontSizeDialog>([kept](FontSizeDialog* d) {
        EXPECT_EQ(d, kept);
        auto* size = Child<QComboBox>(d, "Fontlist");
        EXPECT_EQ(size->currentText(), "+1");
        EXPECT_FALSE(Child<QCheckBox>(d, "Bold_ck")->isChecked());
        EXPECT_FALSE(Child<QCheckBox>(d, "Italic_ck")->isChecked());
        // A size that is not a number gives a message with style 0. The dialog then closes with
        // the text unchanged and stays kept.
        size->setEditText("3x");
        Click(d, "OKButton0");
    });
    Trigger(Cmd::FontSize);
    ASSERT_EQ(fake.messages().size(), 3);
    EXPECT_EQ(fake.messages()[2].text, "Invalid input");
    EXPECT_EQ(fake.messages()[2].style, 0);
    EXPECT_EQ(doc.textbox()->text(), "a <FONT SIZE = +2> <I><B>word</B></I> </FONT> b");
    EXPECT_FALSE(kept->isVisible());
    EXPECT_EQ(commands().fontSizeDialog(), kept);

    // Zero: closes without a word.
    OnModal<FontSizeDialog>([](FontSizeDialog* d) {
        // A size of "0" closes the dialog silently, with no message and no edit.
        Child<QComboBox>(d, "Fontlist")->setEditText("0");
        Click(d, "OKButton0");
    });
    Trigger(Cmd::FontSize);
    EXPECT_EQ(fake.messages().size(), 3);
    EXPECT_EQ(doc.textbox()->text(), "a <FONT SIZE = +2> <I><B>word</B></I> </FONT> b");
}

// Tab goes through the Graphics dialog as it is laid out: top to bottom, left
// to right, Browse beside the source, then OK and Close.
TEST_F(ElementDialogs, GraphicTabOrderFollowsTheLayout)
{
    Document("ab", 1, 0);
    QStringList order;
    OnModal<GraphicDialog>([&order](GraphicDialog* d) {
        QWidget* w = d->focusWidget();
        // The walk stops after twelve steps or when nothing has the focus. Entry6 comes between
        // Entry3 and the alignment list, following the layout rather than the name order.
        for (int i = 0; i < 12 && w; ++i) {
            order << w->objectName();
            QTest::keyClick(w, Qt::Key_Tab);
            w = d->focusWidget();
        }
        Click(d, "OKButton1");
    });
    Trigger(Cmd::Graphic);
    EXPECT_EQ(order, QStringList({"Entry0", "Command1", "Entry1", "Entry2", "Entry3", "Entry6", "Alignmentlist",
                                  "Entry4", "Entry5", "Centeredbox", "OKButton0", "OKButton1"}));
}

// --- Font colours (not modal) ------------------------------------------------------------

TEST_F(ElementDialogs, FontColorPicksFromTheLastColourAndEnds)
{
    DocumentWindow& doc = Document("a Warning b", 2, 7);
    // This window is not modal, so the command returns with it still open. The QPointer shows
    // later whether it was deleted.
    Trigger(Cmd::FontColor);
    QPointer<FontColorWindow> window = commands().fontColorWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(window->windowTitle(), "Font Colors");
    auto* box = Child<QLineEdit>(window, "Colorbox");
    EXPECT_TRUE(box->text().isEmpty());
    EXPECT_EQ(window->focusWidget(), box) << "typing goes into the colour box";

    // The first colour dialog starts from black and the second from the last pick. The cancelled
    // second pick keeps "FF0000".
    fake.answerColor(0x0000FF).cancelNextColor();
    Click(window, "Colorsel");
    EXPECT_EQ(box->text(), "FF0000");
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(255, 0, 0));
    Click(window, "Colorsel"); // cancelled: kept
    EXPECT_EQ(box->text(), "FF0000");
    EXPECT_EQ(fake.colorDialogs(), QList<ColorValue>({0x000000, 0x0000FF}));

    Click(window, "OKbutton0");
    // OK wraps the selection in FONT with the quoted "#" value and sets the flag.
    EXPECT_EQ(doc.textbox()->text(), "a <FONT COLOR=" + q + "#FF0000" + q + ">Warning</FONT> b");
    EXPECT_TRUE(Changed(doc));
    // The window ends through a deferred delete, so posted deletions are processed before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "OK ends the window";

    // Opened again: an empty box, and Close inserts nothing.
    Trigger(Cmd::FontColor);
    window = commands().fontColorWindow();
    EXPECT_TRUE(Child<QLineEdit>(window, "Colorbox")->text().isEmpty());
    fake.answerColor(0x808080);
    Click(window, "Colorsel");
    // A new window starts its colour dialog from black again rather than from the earlier window's
    // pick.
    EXPECT_EQ(fake.colorDialogs().last(), 0x000000u) << "black again in a new window";
    Click(window, "OKbutton1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // Close inserts nothing and also deletes the window.
    EXPECT_EQ(doc.textbox()->text(), "a <FONT COLOR=" + q + "#FF0000" + q + ">Warning</FONT> b");
}

// --- Special characters (not modal) -------------------------------------------------------

TEST_F(ElementDialogs, SpecialCharactersInsertHideAndCloseMarksChanged)
{
    DocumentWindow& doc = Document("a<b", 1, 1);
    Trigger(Cmd::SpecialCharacters);
    QPointer<SpecialCharactersWindow> window = commands().specialCharactersWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    auto* list = Child<QListWidget>(window, "Charlist");
    // There are 99 entries, each shown after two spaces, in bold 13.5-point type.
    ASSERT_EQ(list->count(), 99);
    EXPECT_EQ(list->item(0)->text(), "  <");
    EXPECT_EQ(list->item(3)->text(), "  ''");
    EXPECT_EQ(list->item(98)->text(), QStringLiteral("  \u00ff"));
    EXPECT_TRUE(list->font().bold());
    EXPECT_DOUBLE_EQ(list->font().pointSizeF(), 13.5);
    // Seven columns, top to bottom: item 15 starts the second column.
    EXPECT_EQ(list->visualItemRect(list->item(15)).top(), list->visualItemRect(list->item(0)).top());
    EXPECT_GT(list->visualItemRect(list->item(15)).left(), list->visualItemRect(list->item(0)).left());
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(98))));

    // A click replaces the selection with the reference and hides the window.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(doc.textbox()->text(), "a &#60; b");
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(Changed(doc));

    // The command shows the same window again; Close marks the document changed.
    Trigger(Cmd::SpecialCharacters);
    EXPECT_EQ(commands().specialCharactersWindow(), window.data());
    EXPECT_TRUE(window->isVisible());
    // The window shown again is the same object. Item 4's reference goes in at the caret with its
    // own padding.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(4)).center());
    EXPECT_EQ(doc.textbox()->text(), "a &#60;  &#161; b");
    Trigger(Cmd::SpecialCharacters);
    // Close both flags the document and deletes the window.
    Click(window, "Closeform");
    EXPECT_TRUE(Changed(doc));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

} // namespace
} // namespace corvel
