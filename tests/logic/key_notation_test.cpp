/*
 * Checks ParseKeyNotation, which turns a key notation string into key strokes. Here ^, + and % add
 * ctrl, shift and alt to the next key, or to each key of a parenthesised group. Braces name a key
 * or quote a literal character, ~ is Return, '{Left 3}' repeats a key, and runs of plain
 * characters join into one Text stroke. A malformed string gives no strokes at all.
 */
#include "platform/key_notation.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

// Each stroke written as toString() gives it, text in quotes.
QStringList Strokes(const QString& notation)
{
    const auto parsed = ParseKeyNotation(notation);
    // A failed parse is shown as one marker entry, so that malformed input differs from an empty
    // string, which gives an empty list.
    if (!parsed)
        return {"<malformed>"};
    QStringList out;
    for (const KeyStroke& k : *parsed)
        out << (k.kind == KeyStroke::Kind::Text ? u'"' + k.text + u'"' : k.toString());
    return out;
}

TEST(KeyNotation, StringsAndTheirStrokes)
{
    const struct {
        const char* notation;
        QStringList strokes;
    } cases[] = {
        {"%(VR)", {"alt+v", "alt+r"}},
        {"%(FF)", {"alt+f", "alt+f"}},
        {"^O", {"ctrl+o"}},
        {"^F", {"ctrl+f"}},
        {"+{tab}", {"shift+Tab"}},
        {"^+%a", {"ctrl+shift+alt+a"}},
        {"^(+a)", {"ctrl+shift+a"}},
        {"{Enter}", {"Return"}},
        {"~", {"Return"}},
        {"{F1}{F12}", {"F1", "F12"}},
        {"{End}{tab}{HOME}", {"End", "Tab", "Home"}},
        {"{Left 3}", {"Left", "Left", "Left"}},
        {"{PGDN}{del}", {"Next", "Delete"}},
        {"/tmp/a b.htm", {"\"/tmp/a b.htm\""}},
        {"ab{+}c{}}{{}", {"\"ab+c}{\""}},
        {"^{+}", {"ctrl+plus"}},
        {"%{F4}", {"alt+F4"}},
        {"^é", {"ctrl+U00E9"}},
        {"x%(VR)y", {"\"x\"", "alt+v", "alt+r", "\"y\""}},
        {"", {}},
        // Malformed: nothing at all is sent.
        {"%(VR", {"<malformed>"}},
        {"{Enter", {"<malformed>"}},
        {"{}", {"<malformed>"}},
        {"{Nokey}", {"<malformed>"}},
        {"{Left x}", {"<malformed>"}},
        {"a)", {"<malformed>"}},
        {"(ab)", {"<malformed>"}},
        {"^", {"<malformed>"}},
        {"%(V{Enter)", {"<malformed>"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Strokes(QString::fromUtf8(c.notation)), c.strokes) << c.notation;
}

} // namespace
} // namespace corvel
