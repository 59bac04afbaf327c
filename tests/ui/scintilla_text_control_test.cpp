#include "document/ui/scintilla_text_control.h"

#include "app/command_table.h"
#include "support/text_control_contract.h"

#include <Qsci/qscilexer.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <map>

using corvel::ScintillaTextControl;
using corvel::test::Shown;
using corvel::test::U;
using Sci = QsciScintillaBase;

INSTANTIATE_TEST_SUITE_P(Scintilla, TextControlContract,
                         corvel::test::TextControlContractCases(
                             {"ScintillaTextControl", [] { return std::make_unique<ScintillaTextControl>(); }}),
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
            const QColor paper = SciColour(control.SendScintilla(Sci::SCI_STYLEGETBACK, static_cast<unsigned long>(style)));
            EXPECT_EQ(paper, QColor(Qt::white));
            const QColor ink = SciColour(control.SendScintilla(Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(style)));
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
