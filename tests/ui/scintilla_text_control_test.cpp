#include "document/ui/scintilla_text_control.h"

#include "app/command_table.h"
#include "support/text_control_contract.h"
#include "text/line_breaks.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qscilexerhtml.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDropEvent>
#include <QFont>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>

using corvel::ScintillaTextControl;
using corvel::test::Shown;
using corvel::test::U;
using Sci = QsciScintillaBase;

INSTANTIATE_TEST_SUITE_P(Scintilla, TextControlContract,
                         corvel::test::TextControlContractCases(
                             {"ScintillaTextControl", [] { return std::make_unique<ScintillaTextControl>(); }}),
                         corvel::test::TextControlContractName);

// The same contract on a control that keeps a mixed file's line breaks and
// stores its own in LF or CR: positions and text must not show the difference.
std::unique_ptr<corvel::TextControl> KeepingBreaks(corvel::LineBreakStyle added)
{
    auto control = std::make_unique<ScintillaTextControl>();
    control->keepFileLineBreaks(added);
    return control;
}
INSTANTIATE_TEST_SUITE_P(
    ScintillaKeepingLf, TextControlContract,
    corvel::test::TextControlContractCases({"KeepingLf", [] { return KeepingBreaks(corvel::LineBreakStyle::Lf); }}),
    corvel::test::TextControlContractName);
INSTANTIATE_TEST_SUITE_P(
    ScintillaKeepingCr, TextControlContract,
    corvel::test::TextControlContractCases({"KeepingCr", [] { return KeepingBreaks(corvel::LineBreakStyle::Cr); }}),
    corvel::test::TextControlContractName);

namespace {

// The document control in a shown, active main window whose actions carry
// every menu shortcut, as the real main window does.
class ControlInWindow : public testing::Test {
protected:
    void SetUp() override
    {
        control_ = new ScintillaTextControl;
        window_.setCentralWidget(control_);
        for (const QString& key : menuKeys()) {
            auto* action = new QAction(key, &window_);
            action->setShortcut(QKeySequence::fromString(key, QKeySequence::PortableText));
            QObject::connect(action, &QAction::triggered, [this, key] { ++fired_[key]; });
            window_.addAction(action);
        }
        window_.resize(400, 300);
        window_.show();
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        control_->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control_);
    }

    static QStringList menuKeys()
    {
        QStringList keys = corvel::MainWindowShortcuts();
        keys.removeDuplicates();
        return keys;
    }

    // Presses the key over a selection; the control must keep both the text
    // and the selection.
    void pressOverSelection(const QString& key)
    {
        control_->setText(U(u"keep\r\nthis text"));
        control_->setSelStart(2);
        control_->setSelLength(5);
        const QKeyCombination combination = QKeySequence::fromString(key, QKeySequence::PortableText)[0];
        QTest::keyClick(control_, combination.key(), combination.keyboardModifiers());
        EXPECT_EQ(Shown(control_->text()), "keep\\r\\nthis text");
        EXPECT_EQ(control_->selStart(), 2);
        EXPECT_EQ(control_->selLength(), 5);
    }

    QMainWindow window_;
    ScintillaTextControl* control_ = nullptr;
    std::map<QString, int> fired_;
};

TEST_F(ControlInWindow, everyMenuShortcut_reachesWindowAction_notScintilla)
{
    for (const QString& key : menuKeys()) {
        SCOPED_TRACE(key.toStdString());
        pressOverSelection(key);
        EXPECT_EQ(fired_[key], 1);
        EXPECT_FALSE(control_->canUndo());
    }
}

// While a menu item is disabled its key reaches the control, which must not
// fall back to the binding it dropped (Ctrl+A selecting all, Shift+Del cutting).
TEST_F(ControlInWindow, disabledMenuItem_keyDoesNothingInControl)
{
    for (QAction* action : window_.actions())
        action->setEnabled(false);
    for (const QString& key : menuKeys()) {
        SCOPED_TRACE(key.toStdString());
        pressOverSelection(key);
    }
    EXPECT_TRUE(fired_.empty());
}

// Dropping the menus' keys must leave typing and Scintilla's other bindings.
TEST_F(ControlInWindow, typingAndOtherBindings_stillWork)
{
    control_->setText(U(u"ab"));
    QTest::keyClick(control_, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(control_->selStart(), 2);
    QTest::keyClick(control_, Qt::Key_X);
    QTest::keyClick(control_, Qt::Key_Return);
    QTest::keyClick(control_, Qt::Key_Y);
    EXPECT_EQ(Shown(control_->text()), "abx\\r\\ny");
    EXPECT_EQ(control_->selStart(), 6);
    EXPECT_TRUE(control_->canUndo());
    QTest::keyClick(control_, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(Shown(control_->selText()), "y");
    EXPECT_TRUE(fired_.empty());
}

TEST(ScintillaTextControl, selection_stillDrawn_whenFocusMovesAway)
{
    QWidget window;
    auto* control = new ScintillaTextControl(&window);
    auto* other = new QLineEdit(&window);
    control->setGeometry(0, 0, 300, 100);
    other->setGeometry(0, 110, 300, 30);
    control->setText(U(u"some selected words"));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), other);
    const QImage unselected = control->grab().toImage();
    control->setSelStart(0);
    control->setSelLength(control->length());
    EXPECT_NE(control->grab().toImage(), unselected);
}

TEST(ScintillaTextControl, paste_loneLineBreaks_becomeCrLf)
{
    ScintillaTextControl control;
    control.setText(U(u"ab"));
    control.setSelStart(1);
    QApplication::clipboard()->setText(U(u"x\ny\rz"));
    control.paste();
    EXPECT_EQ(Shown(control.text()), "ax\\r\\ny\\r\\nzb");
    EXPECT_EQ(control.selStart(), 8);
}

// The file layer's way in and out: bytes, untouched.
TEST(ScintillaTextControl, loadUtf8_bytesComeBackIdentical_positionsInCodeUnits)
{
    const QByteArray bytes("caf\xc3\xa9\r\n\x00\xf0\x9f\x98\x80x\r\n", 15);
    ScintillaTextControl control;
    control.setText(U(u"old"));
    control.setSelText(U(u"er"));
    control.loadUtf8(bytes);
    EXPECT_EQ(control.utf8View(), QByteArrayView(bytes));
    EXPECT_EQ(control.length(), 12); // é 1, NUL 1, U+1F600 2
    EXPECT_FALSE(control.canUndo());
    control.setSelStart(10);
    control.setSelLength(2);
    EXPECT_EQ(Shown(control.selText()), "\\r\\n");
}

// --- a file of mixed line breaks ------------------------------------------------

const QByteArray kMixedFile("<p>1</p>\r\n<p>2</p>\n<p>3</p>\r\n<p>4</p>\r<p>5</p>\r\n");

QByteArray StoredBytes(const ScintillaTextControl& c)
{
    return c.utf8View().toByteArray();
}

// The position of `needle` in the control's text, for the rows below.
int IndexOf(const ScintillaTextControl& c, const char* needle)
{
    const int i = int(c.text().indexOf(QString::fromUtf8(needle)));
    EXPECT_GE(i, 0) << needle;
    return i;
}

// Every index, and selections from it, agree with the text: positions count
// each lone break as the CR LF the text shows.
void ExpectPositionsAgreeWithText(ScintillaTextControl& c)
{
    const QString text = c.text();
    ASSERT_EQ(c.length(), text.size());
    ASSERT_EQ(Shown(c.crlfUtf8View().toByteArray()), Shown(text.toUtf8()));
    for (int i = 0; i <= text.size(); ++i) {
        SCOPED_TRACE(i);
        const bool insideBreak = i > 0 && i < text.size() && text[i - 1] == u'\r' && text[i] == u'\n';
        c.setSelStart(i);
        if (!insideBreak) {
            EXPECT_EQ(c.selStart(), i);
        }
        for (int n : {1, 2, 5}) {
            c.setSelLength(n);
            EXPECT_EQ(Shown(c.selText()), Shown(text.mid(c.selStart(), c.selLength())));
        }
    }
}

struct MixedEditRow {
    const char* name;
    QByteArray file;
    corvel::LineBreakStyle mainStyle;
    std::function<void(ScintillaTextControl&)> act;
    QByteArray stored; // the bytes the control holds afterwards (what is saved)
};

// A mixed file's breaks stay in the control as they were read; breaks that
// edits add take the file's main style, and no edit merges two breaks into one.
TEST(ScintillaKeptBreaks, EditsKeepEveryUntouchedBreak)
{
    using L = corvel::LineBreakStyle;
    const QByteArray lfMain("a\nb\r\nc\nd\re\n");
    const MixedEditRow rows[] = {
        {"unchanged_bytesAsRead", kMixedFile, L::CrLf, [](ScintillaTextControl&) {}, kMixedFile},
        {"enter_crlfMain_addsCrLf", kMixedFile, L::CrLf,
         [](ScintillaTextControl& c) {
             c.setSelStart(IndexOf(c, "\r\n<p>3"));
             QTest::keyClick(&c, Qt::Key_Return);
         },
         "<p>1</p>\r\n<p>2</p>\r\n\n<p>3</p>\r\n<p>4</p>\r<p>5</p>\r\n"},
        {"enter_lfMain_addsLf", lfMain, L::Lf,
         [](ScintillaTextControl& c) {
             c.setSelStart(1);
             QTest::keyClick(&c, Qt::Key_Return);
         },
         "a\n\nb\r\nc\nd\re\n"},
        {"enter_lfMain_afterLoneCr_addsCrLfNotAJoinedPair", lfMain, L::Lf,
         [](ScintillaTextControl& c) {
             c.setSelStart(IndexOf(c, "e"));
             QTest::keyClick(&c, Qt::Key_Return);
         },
         "a\nb\r\nc\nd\r\r\ne\n"},
        {"enter_crMain_beforeLoneLf_addsCrLfNotAJoinedPair", "a\rb\rc\nd", L::Cr,
         [](ScintillaTextControl& c) {
             c.setSelStart(IndexOf(c, "\r\nd"));
             QTest::keyClick(&c, Qt::Key_Return);
         },
         "a\rb\rc\r\n\nd"},
        {"commandInsertsCrLfText_takesMainStyle", lfMain, L::Lf,
         [](ScintillaTextControl& c) {
             c.setSelStart(IndexOf(c, "c"));
             c.setSelText(QStringLiteral("<br>\r\n<hr>\r\n"));
         },
         "a\nb\r\n<br>\n<hr>\nc\nd\re\n"},
        {"commandReplacesAcrossBreaks_onlyThoseGo", kMixedFile, L::CrLf,
         [](ScintillaTextControl& c) {
             c.setSelStart(IndexOf(c, "2</p>"));
             c.setSelLength(IndexOf(c, "4</p>") - c.selStart());
             c.setSelText(QStringLiteral("x"));
         },
         "<p>1</p>\r\n<p>x4</p>\r<p>5</p>\r\n"},
        {"undo_bringsBackTheBytesAsRead", kMixedFile, L::CrLf,
         [](ScintillaTextControl& c) {
             c.setSelStart(0);
             c.setSelLength(c.length());
             c.setSelText(QStringLiteral("gone\r\n"));
             c.undo();
         },
         kMixedFile},
        {"deletedBreak_othersKept", kMixedFile, L::CrLf,
         [](ScintillaTextControl& c) {
             c.setSelStart(IndexOf(c, "\r\n<p>3"));
             c.setSelLength(2);
             c.setSelText(QString());
         },
         "<p>1</p>\r\n<p>2</p><p>3</p>\r\n<p>4</p>\r<p>5</p>\r\n"},
        {"deletedBreak_undone_comesBackAsRead", kMixedFile, L::CrLf,
         [](ScintillaTextControl& c) {
             c.setSelStart(IndexOf(c, "\r\n<p>5"));
             c.setSelLength(2);
             c.setSelText(QString());
             c.undo();
         },
         kMixedFile},
        {"deletedLineBetweenLoneCrAndLf_bothBreaksStay", "a\rX\nb", L::Lf,
         [](ScintillaTextControl& c) {
             c.setSelStart(IndexOf(c, "X"));
             c.setSelLength(1);
             c.setSelText(QString());
         },
         "a\r\r\nb"},
        {"typedCharacters_lineIndexFollows", "a\nb\r\nc\nd", L::Lf,
         [](ScintillaTextControl& c) {
             c.setSelStart(IndexOf(c, "d"));
             QTest::keyClicks(&c, "xy");
             QTest::keyClick(&c, Qt::Key_Return);
             QTest::keyClicks(&c, "z");
             QTest::keyClick(&c, Qt::Key_Backspace);
             QTest::keyClick(&c, Qt::Key_Backspace);
         },
         "a\nb\r\nc\nxyd"},
    };
    for (const MixedEditRow& row : rows) {
        SCOPED_TRACE(row.name);
        ScintillaTextControl c;
        c.loadUtf8(row.file);
        c.keepFileLineBreaks(row.mainStyle);
        row.act(c);
        EXPECT_EQ(Shown(QString::fromLatin1(StoredBytes(c))), Shown(QString::fromLatin1(row.stored)));
        EXPECT_EQ(Shown(c.text()), Shown(corvel::ToCrLf(QString::fromUtf8(row.stored))));
        ExpectPositionsAgreeWithText(c);
    }
}

// Text assigned to a control keeping a file's breaks is stored in the file's
// main style and the mode stays; the next load ends it.
TEST(ScintillaKeptBreaks, SetTextKeepsTheModeLoadEndsIt)
{
    ScintillaTextControl c;
    c.loadUtf8("a\r\nb\nc\n");
    c.keepFileLineBreaks(corvel::LineBreakStyle::Lf);
    EXPECT_EQ(c.SendScintilla(Sci::SCI_GETEOLMODE), long(Sci::SC_EOL_LF));
    c.setText(QStringLiteral("x\r\ny"));
    EXPECT_EQ(StoredBytes(c), "x\ny");
    EXPECT_EQ(c.text(), "x\r\ny");
    EXPECT_TRUE(c.keepsFileLineBreaks());
    c.loadUtf8("p\r\nq");
    EXPECT_FALSE(c.keepsFileLineBreaks());
    EXPECT_EQ(c.SendScintilla(Sci::SCI_GETEOLMODE), long(Sci::SC_EOL_CRLF));
    EXPECT_EQ(c.length(), 4);
}

double Luminance(QColor c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

QColor SciColour(long bgr)
{
    return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
}

// Every style the HTML lexer can give a character, and the default style,
// must show the editor font in black-on-white-readable colours; applying a
// second font must reach them all again.
TEST(ScintillaTextControl, applyEditorFont_reachesEveryLexerStyle_onWhite)
{
    ScintillaTextControl control;
    QsciLexer* lexer = control.lexer();
    ASSERT_NE(lexer, nullptr);
    EXPECT_STREQ(lexer->language(), "HTML");
    struct Font {
        QString name;
        double size;
        bool bold;
    };
    const Font fonts[] = {{"MS Sans Serif", 9.75, true}, // before any editor font is applied
                          {"DejaVu Sans Mono", 12, false},
                          {"Arial", 10.5, true}};
    for (const Font& font : fonts) {
        SCOPED_TRACE(font.name.toStdString());
        if (&font != &fonts[0])
            control.applyEditorFont(font.name, font.size, font.bold);
        std::vector<int> styles{Sci::STYLE_DEFAULT};
        for (int style = 0; style <= Sci::STYLE_MAX; ++style)
            if (!lexer->description(style).isEmpty())
                styles.push_back(style);
        ASSERT_GT(styles.size(), 50u);
        for (int style : styles) {
            SCOPED_TRACE(style);
            char name[256] = {};
            control.SendScintilla(Sci::SCI_STYLEGETFONT, static_cast<unsigned long>(style), static_cast<void*>(name));
            EXPECT_EQ(QString::fromUtf8(name), font.name);
            EXPECT_EQ(control.SendScintilla(Sci::SCI_STYLEGETSIZEFRACTIONAL, static_cast<unsigned long>(style)),
                      long(font.size * 100));
            // QScintilla stores the Qt font weight, negated.
            EXPECT_EQ(-control.SendScintilla(Sci::SCI_STYLEGETWEIGHT, static_cast<unsigned long>(style)),
                      font.bold ? QFont::Bold : QFont::Normal);
            const QColor paper =
                SciColour(control.SendScintilla(Sci::SCI_STYLEGETBACK, static_cast<unsigned long>(style)));
            EXPECT_EQ(paper, QColor(Qt::white));
            const QColor ink =
                SciColour(control.SendScintilla(Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(style)));
            // Contrast against white of at least 3:1 (large-text readability).
            EXPECT_GE(1.05 / (Luminance(ink) + 0.05), 3.0) << ink.name().toStdString();
        }
    }
}

TEST(ScintillaTextControl, looksLikeAPlainTextBox)
{
    ScintillaTextControl control;
    control.setText(U(u"short line"));
    control.resize(300, 200);
    control.show();
    QApplication::processEvents();
    EXPECT_EQ(control.frameShape(), QFrame::NoFrame);
    EXPECT_EQ(control.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(control.horizontalScrollBar()->maximum(), 0);
    for (int margin = 0; margin < control.SendScintilla(Sci::SCI_GETMARGINS); ++margin)
        EXPECT_EQ(control.marginWidth(margin), 0) << margin;
    EXPECT_EQ(control.SendScintilla(Sci::SCI_GETEOLMODE), long(Sci::SC_EOL_CRLF));
}

} // namespace

// --- a very long line -------------------------------------------------------------

// A minified page: one line of tags, text and a few characters beyond ASCII,
// longer than the control shows as one row.
QByteArray OneLinePage(qsizetype bytes)
{
    const QByteArray piece("<p class=\"x\">Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 text</p><b>bold</b>"
                           "<a href=\"https://example.com/long/path\">link</a>");
    QByteArray page("<!DOCTYPE html><html><body>");
    while (page.size() < bytes)
        page += piece;
    return page + "</body></html>";
}

QByteArray SoftBreakless(QByteArrayView stored)
{
    QByteArray out;
    for (qsizetype i = 0; i < stored.size(); ++i)
        if (stored[i] != '\n' || (i > 0 && stored[i - 1] == '\r'))
            out += stored[i];
    return out;
}

// Loaded in rows that end in soft breaks, which the text, the saved bytes and
// every position leave out.
TEST(ScintillaLongLine, loadedInRows_textAndPositionsAsInTheFile)
{
    const QByteArray page = "<p>first</p>\r\n" + OneLinePage(40 * 1024) + "\r\n<p>last</p>";
    ScintillaTextControl control;
    control.loadUtf8(page);
    ASSERT_TRUE(control.hasSoftBreaks());
    EXPECT_GT(control.SendScintilla(Sci::SCI_GETLINECOUNT), 3 + 40 * 1024 / ScintillaTextControl::kRowBytes / 2);
    EXPECT_EQ(SoftBreakless(control.utf8View()), page);
    EXPECT_EQ(control.savedUtf8View(), QByteArrayView(page));
    EXPECT_EQ(control.crlfUtf8View(), QByteArrayView(page));
    const QString text = QString::fromUtf8(page);
    EXPECT_EQ(control.text(), text);
    ASSERT_EQ(control.length(), text.size());
    for (int i = 0; i < text.size(); i += 7) {
        SCOPED_TRACE(i);
        control.setSelStart(i);
        if (!(i > 0 && text[i - 1].isHighSurrogate())) {
            EXPECT_EQ(control.selStart(), i);
        }
        control.setSelLength(9);
        EXPECT_EQ(Shown(control.selText()), Shown(text.mid(control.selStart(), control.selLength())));
    }
}

// Lines that are long but not huge, and a file of mixed line breaks, whose
// lone LFs are its own, stay single lines.
TEST(ScintillaLongLine, shorterLinesAndMixedFiles_stayWhole)
{
    ScintillaTextControl control;
    const QByteArray line = OneLinePage(ScintillaTextControl::kLongLineBytes - 200);
    control.loadUtf8(line + "\r\n" + line);
    EXPECT_FALSE(control.hasSoftBreaks());
    EXPECT_EQ(control.SendScintilla(Sci::SCI_GETLINECOUNT), 2);

    const QByteArray mixed = "a\nb\r\n" + OneLinePage(40 * 1024);
    control.beginLoad();
    control.allowSoftBreaks(false);
    control.appendLoad(mixed);
    control.endLoad();
    control.keepFileLineBreaks(corvel::LineBreakStyle::CrLf);
    EXPECT_FALSE(control.hasSoftBreaks());
    EXPECT_EQ(control.utf8View(), QByteArrayView(mixed));
    EXPECT_EQ(control.SendScintilla(Sci::SCI_GETLINECOUNT), 3);
}

// A page that arrives in pieces, cut anywhere inside the line, is cut into
// the same rows as when it comes whole.
TEST(ScintillaLongLine, piecesCutAnywhere_sameRows)
{
    const QByteArray page = OneLinePage(50 * 1024) + "\r\n<p>end</p>\r\n";
    ScintillaTextControl whole;
    whole.loadUtf8(page);
    for (qsizetype piece : {1000, 4096, 33333}) {
        SCOPED_TRACE(piece);
        ScintillaTextControl pieces;
        pieces.beginLoad();
        for (qsizetype at = 0; at < page.size(); at += piece)
            pieces.appendLoad(QByteArrayView(page).sliced(at, std::min(piece, page.size() - at)));
        pieces.endLoad();
        EXPECT_EQ(pieces.utf8View(), whole.utf8View());
    }
}

struct LongLineEditRow {
    const char* name;
    std::function<void(ScintillaTextControl&, int rowStart)> act;
    std::function<QString(const QString& before, int rowStart)> expected;
};

// Typing, Backspace and Delete at the edges of a row act on the text, never
// on the soft break; the text and positions stay in step.
TEST(ScintillaLongLine, editsAtRowEdges_actOnText)
{
    const auto key = [](ScintillaTextControl& c, Qt::Key k, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&c, &press);
    };
    const LongLineEditRow rows[] = {
        {"backspace_atRowStart_deletesCharBeforeIt", [&](ScintillaTextControl& c, int) { key(c, Qt::Key_Backspace); },
         [](const QString& t, int at) { return t.left(at - 1) + t.mid(at); }},
        {"delete_atRowEnd_deletesCharAfterIt",
         [&](ScintillaTextControl& c, int) {
             // The caret in front of the soft break: the end of the row before.
             c.SendScintilla(Sci::SCI_GOTOPOS,
                             static_cast<unsigned long>(c.SendScintilla(Sci::SCI_GETLINEENDPOSITION, 1UL)));
             key(c, Qt::Key_Delete);
         },
         [](const QString& t, int at) { return t.left(at) + t.mid(at + 1); }},
        {"typing_atRowStart_insertsThere",
         [&](ScintillaTextControl& c, int) { key(c, Qt::Key_X, QStringLiteral("x")); },
         [](const QString& t, int at) { return t.left(at) + u'x' + t.mid(at); }},
        {"enter_atRowStart_addsCrLf",
         [&](ScintillaTextControl& c, int) { key(c, Qt::Key_Return, QStringLiteral("\r")); },
         [](const QString& t, int at) { return t.left(at) + QStringLiteral("\r\n") + t.mid(at); }},
        {"undo_afterBackspace_restores",
         [&](ScintillaTextControl& c, int) {
             key(c, Qt::Key_Backspace);
             c.undo();
         },
         [](const QString& t, int) { return t; }},
    };
    for (const LongLineEditRow& row : rows) {
        SCOPED_TRACE(row.name);
        ScintillaTextControl control;
        control.loadUtf8(OneLinePage(40 * 1024));
        const QString before = control.text();
        // The caret at the start of the third row.
        const long rowStart = control.SendScintilla(Sci::SCI_POSITIONFROMLINE, 2UL);
        control.SendScintilla(Sci::SCI_GOTOPOS, static_cast<unsigned long>(rowStart));
        const int at = control.selStart();
        row.act(control, at);
        const QString after = control.text();
        EXPECT_EQ(Shown(after.mid(at - 20, 40)), Shown(row.expected(before, at).mid(at - 20, 40)));
        EXPECT_EQ(after, row.expected(before, at));
        EXPECT_EQ(control.length(), after.size());
        EXPECT_EQ(control.savedUtf8View(), QByteArrayView(after.toUtf8()));
    }
}

// Copying a selection across rows puts the text on the clipboard as it is in
// the file.
TEST(ScintillaLongLine, copyAcrossRows_leavesSoftBreaksOut)
{
    ScintillaTextControl control;
    const QByteArray page = OneLinePage(40 * 1024);
    control.loadUtf8(page);
    control.setSelStart(100);
    control.setSelLength(1000);
    control.copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(page).mid(100, 1000));
}

// Shift+Insert (Scintilla's own paste key) puts a huge line in as rows too;
// undo and redo keep the text and its rows in step.
TEST(ScintillaLongLine, pastedByKey_inRows_undoRedo)
{
    ScintillaTextControl control;
    control.loadUtf8("<p>x</p>");
    const QString line = QString::fromUtf8(OneLinePage(40 * 1024));
    QApplication::clipboard()->setText(line);
    control.setSelStart(3);
    QTest::keyClick(&control, Qt::Key_Insert, Qt::ShiftModifier);
    const QString pasted = "<p>" + line + "x</p>";
    EXPECT_TRUE(control.hasSoftBreaks());
    EXPECT_TRUE(control.text() == pasted);
    EXPECT_EQ(control.savedUtf8View(), QByteArrayView(pasted.toUtf8()));
    EXPECT_EQ(control.selStart(), 3 + line.size());
    control.undo();
    EXPECT_EQ(control.text(), "<p>x</p>");
    EXPECT_EQ(control.length(), 8);
    control.redo();
    EXPECT_TRUE(control.text() == pasted);
    EXPECT_EQ(control.length(), pasted.size());
}

// Text dropped from another program goes in where it is dropped, a huge line
// in rows; the file gets the text as dropped, its lone LF as CR LF.
TEST(ScintillaLongLine, droppedFromElsewhere_inRows_savedAsDropped)
{
    ScintillaTextControl control;
    control.resize(400, 300);
    control.loadUtf8("<p>x</p>\r\n<p>y</p>");
    const QString line = QString::fromUtf8(OneLinePage(40 * 1024));
    QMimeData mime;
    mime.setText(line + "\n");
    const int secondLineY = int(control.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL)) * 3 / 2;
    QDragEnterEvent enter(QPoint(1, secondLineY), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control.viewport(), &enter);
    QDropEvent drop(QPointF(1, secondLineY), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(control.viewport(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    const QString dropped = "<p>x</p>\r\n" + line + "\r\n<p>y</p>";
    EXPECT_TRUE(control.hasSoftBreaks());
    EXPECT_TRUE(control.text() == dropped);
    EXPECT_EQ(control.savedUtf8View(), QByteArrayView(dropped.toUtf8()));
    control.undo();
    EXPECT_EQ(control.text(), "<p>x</p>\r\n<p>y</p>");
}

// --- colouring a large page near the view -------------------------------------------

namespace {

// Lines of markup with a comment and a script now and then, about `bytes`.
QByteArray MarkupPage(qsizetype bytes)
{
    QByteArray page("<!DOCTYPE html>\r\n<html><body>\r\n");
    for (int n = 0; page.size() < bytes; ++n) {
        page += "<p class=\"c" + QByteArray::number(n) + "\">Caf\xc3\xa9 <b>text</b> &amp; more</p>\r\n";
        if (n % 40 == 0)
            page += "<!-- a comment\r\nover two lines -->\r\n<script>\r\nvar n = \"<p>\";\r\n</script>\r\n";
    }
    return page + "</body></html>\r\n";
}

QByteArray Styles(ScintillaTextControl& c, long from, long to)
{
    QByteArray styles;
    for (long p = from; p < to; ++p)
        styles += char(c.SendScintilla(ScintillaTextControl::SCI_GETSTYLEAT, static_cast<unsigned long>(p)));
    return styles;
}

// The byte range shown, whole lines.
std::pair<long, long> ShownRange(ScintillaTextControl& c)
{
    const long top = c.SendScintilla(ScintillaTextControl::SCI_GETFIRSTVISIBLELINE);
    const long lines = c.SendScintilla(ScintillaTextControl::SCI_LINESONSCREEN);
    return {c.SendScintilla(ScintillaTextControl::SCI_POSITIONFROMLINE, static_cast<unsigned long>(top)),
            c.SendScintilla(ScintillaTextControl::SCI_POSITIONFROMLINE, static_cast<unsigned long>(top + lines))};
}

void ShowAt(ScintillaTextControl& c, long position)
{
    c.SendScintilla(ScintillaTextControl::SCI_GOTOPOS, static_cast<unsigned long>(position));
    QApplication::processEvents();
    c.grab();
    QApplication::processEvents();
    c.grab();
}

} // namespace

// A far jump colours what is shown as colouring from the start would, without
// colouring what lies between; that part is coloured once it is shown.
TEST(ScintillaColouring, farJump_viewColouredAsFromTheStart_skippedPartWhenShown)
{
    const QByteArray page = MarkupPage(3 * ScintillaTextControl::kStyleJumpBytes);
    ScintillaTextControl whole;
    whole.loadUtf8(page);
    whole.SendScintilla(ScintillaTextControl::SCI_COLOURISE, 0UL, -1L);

    ScintillaTextControl c;
    c.resize(500, 300);
    c.show();
    c.loadUtf8(page);
    ShowAt(c, 0);
    const long length = c.SendScintilla(ScintillaTextControl::SCI_GETLENGTH);

    ShowAt(c, length);
    auto [from, to] = ShownRange(c);
    EXPECT_EQ(Styles(c, from, std::min(to, length)), Styles(whole, from, std::min(to, length))) << "at the end";
    const long middle = length / 2;
    EXPECT_EQ(Styles(c, middle, middle + 200), QByteArray(200, '\0')) << "the middle is not coloured yet";

    ShowAt(c, middle);
    std::tie(from, to) = ShownRange(c);
    EXPECT_EQ(Styles(c, from, to), Styles(whole, from, to)) << "the middle once shown";

    // Typing at the end leaves the colours there as they were.
    ShowAt(c, length - 2);
    QTest::keyClicks(&c, "<i>x</i>");
    whole.SendScintilla(ScintillaTextControl::SCI_GOTOPOS, static_cast<unsigned long>(length - 2));
    whole.SendScintilla(ScintillaTextControl::SCI_ADDTEXT, 8UL, "<i>x</i>");
    whole.SendScintilla(ScintillaTextControl::SCI_COLOURISE, 0UL, -1L);
    ShowAt(c, length + 6);
    std::tie(from, to) = ShownRange(c);
    const long end = c.SendScintilla(ScintillaTextControl::SCI_GETLENGTH);
    EXPECT_EQ(Styles(c, from, std::min(to, end)), Styles(whole, from, std::min(to, end))) << "after typing";
}

// Elements and attributes of today's HTML are coloured as known ones, in
// lower case as in upper; a made-up name stays unknown.
TEST(ScintillaColouring, newerElementsAndAttributes_areKnown)
{
    const struct {
        QByteArray page;
        int at;
        int style;
    } cases[] = {
        {"<main>x</main>", 1, QsciLexerHTML::Tag},
        {"<SECTION>x</SECTION>", 1, QsciLexerHTML::Tag},
        {"<img loading=\"lazy\">", 6, QsciLexerHTML::Attribute},
        {"<p aria-label=\"x\">", 4, QsciLexerHTML::Attribute},
        {"<p>x</p>", 1, QsciLexerHTML::Tag},
        {"<blink2>x</blink2>", 1, QsciLexerHTML::UnknownTag},
        {"<p madeup=\"x\">", 4, QsciLexerHTML::UnknownAttribute},
    };
    for (const auto& c : cases) {
        ScintillaTextControl control;
        control.loadUtf8(c.page);
        control.SendScintilla(ScintillaTextControl::SCI_COLOURISE, 0UL, -1L);
        EXPECT_EQ(control.SendScintilla(ScintillaTextControl::SCI_GETSTYLEAT, static_cast<unsigned long>(c.at)),
                  c.style)
            << c.page.constData();
    }
}

// Assistive technology reads the document in the control's own positions:
// UTF-16 code units, CR LF counting two.
TEST(ScintillaAccessibility, textAndCaret_inCodeUnits)
{
    ScintillaTextControl c;
    c.show();
    c.setText(U(u"a\u00e9\U0001F600b\r\ncd"));
    c.setSelStart(7);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&c);
    ASSERT_NE(iface, nullptr);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::EditableText);
    EXPECT_EQ(text->characterCount(), 9);
    EXPECT_EQ(text->cursorPosition(), 7);
    EXPECT_EQ(text->text(2, 8), U(u"\U0001F600b\r\nc"));
    text->setSelection(0, 1, 4);
    EXPECT_EQ(c.selText(), U(u"\u00e9\U0001F600"));
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 4));
}

// Input methods get the caret's line around the caret, the caret counted in
// UTF-16 code units from the start of that text.
TEST(ScintillaInputMethod, surroundingText_isTheCaretsLine)
{
    ScintillaTextControl c;
    c.setText(U(u"first\r\n\u00e9\U0001F600ab\r\nlast"));
    c.setSelStart(7 + 4); // after the a
    EXPECT_EQ(c.inputMethodQuery(Qt::ImSurroundingText).toString(), U(u"\u00e9\U0001F600ab"));
    EXPECT_EQ(c.inputMethodQuery(Qt::ImCursorPosition).toInt(), 4);
    c.setSelLength(1);
    EXPECT_EQ(c.inputMethodQuery(Qt::ImCurrentSelection).toString(), U(u"b"));
    EXPECT_EQ(c.inputMethodQuery(Qt::ImAnchorPosition).toInt(), 4);
}
