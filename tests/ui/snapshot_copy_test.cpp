#include "recovery/ui/snapshot_copy.h"

#include "document/ui/scintilla_text_control.h"

#include <gtest/gtest.h>

#include <functional>

namespace corvel {
namespace {

// Short lines of ordinary markup, CR LF, about `bytes` long.
QByteArray Lines(qsizetype bytes)
{
    QByteArray page;
    for (int n = 0; page.size() < bytes; ++n)
        page += "<p>Line " + QByteArray::number(n) + " caf\xc3\xa9</p>\r\n";
    return page;
}

// One line longer than the control shows whole: loaded in rows.
QByteArray LongLine(qsizetype bytes)
{
    QByteArray page("<body>");
    while (page.size() < bytes)
        page += "<a href=\"x.htm\">caf\xc3\xa9 \xe2\x82\xac</a> text ";
    return page + "</body>";
}

enum class Kind { Lines, Rows, MixedBreaks };

void Load(ScintillaTextControl& text, Kind kind)
{
    switch (kind) {
    case Kind::Lines:
        text.loadUtf8(Lines(20 * 1024));
        break;
    case Kind::Rows:
        text.loadUtf8("<p>first</p>\r\n" + LongLine(40 * 1024) + "\r\n<p>last</p>\r\n");
        ASSERT_TRUE(text.hasSoftBreaks());
        break;
    case Kind::MixedBreaks:
        text.beginLoad();
        text.allowSoftBreaks(false);
        text.appendLoad("a\nb\rc\r\n" + Lines(20 * 1024).replace("\r\n", "\n") + "\r\rend");
        text.endLoad();
        text.keepFileLineBreaks(LineBreakStyle::Lf);
        break;
    }
}

void Insert(ScintillaTextControl& text, int at, const QString& what)
{
    text.setSelStart(at);
    text.setSelText(what);
}

void Remove(ScintillaTextControl& text, int at, int length)
{
    text.setSelStart(at);
    text.setSelLength(length);
    text.setSelText(QString());
}

struct EditRow {
    const char* name;
    Kind kind;
    // An edit made after three slices of 4 KB have been copied.
    std::function<void(ScintillaTextControl&)> edit;
    int setBacks; // how often it takes the copy back
};

// Whatever happens to the text while a copy is taken, the finished copy is
// the text as saving writes it at the end, never a mix of old and new.
TEST(SnapshotCopy, editsWhileCopying_copyIsTheTextAtTheEnd)
{
    const EditRow rows[] = {
        {"noEdit", Kind::Lines, [](ScintillaTextControl&) {}, 0},
        {"typingBehindTheCopiedPart_keepsIt", Kind::Lines,
         [](ScintillaTextControl& t) { Insert(t, t.length() - 10, "typed"); }, 0},
        {"typingInTheCopiedPart_setsBack", Kind::Lines, [](ScintillaTextControl& t) { Insert(t, 5000, "typed"); }, 1},
        {"typingAtTheStart_setsBackToTheStart", Kind::Lines, [](ScintillaTextControl& t) { Insert(t, 0, "x"); }, 1},
        {"deletingAcrossASliceEdge", Kind::Lines, [](ScintillaTextControl& t) { Remove(t, 4000, 300); }, 1},
        {"deletingEverything", Kind::Lines, [](ScintillaTextControl& t) { Remove(t, 0, t.length()); }, 1},
        {"reloaded", Kind::Lines, [](ScintillaTextControl& t) { t.loadUtf8("short"); }, 1},
        {"hugeLinePastedBehind_rowsBegin_copyBeginsAnew", Kind::Lines,
         [](ScintillaTextControl& t) { Insert(t, t.length(), QString::fromUtf8(LongLine(40 * 1024))); }, 1},
        {"rows_copiedWithoutSoftBreaks", Kind::Rows, [](ScintillaTextControl&) {}, 0},
        {"rows_typingInTheCopiedPart", Kind::Rows, [](ScintillaTextControl& t) { Insert(t, 3000, "x\r\ny"); }, 1},
        {"rows_breakBeforeASoftBreakDeleted", Kind::Rows,
         [](ScintillaTextControl& t) {
             Remove(t, 0, 14); // "<p>first</p>\r\n"
         },
         1},
        {"rows_endedByAReload", Kind::Rows, [](ScintillaTextControl& t) { t.loadUtf8(Lines(9000)); }, 1},
        {"mixedBreaks_keptAsTheyAre", Kind::MixedBreaks, [](ScintillaTextControl& t) { Insert(t, 4, "\r\n"); }, 1},
    };
    for (const EditRow& row : rows) {
        SCOPED_TRACE(row.name);
        ScintillaTextControl text;
        Load(text, row.kind);
        SnapshotCopy copy(text, 4096);
        copy.start();
        for (int slice = 0; slice < 3; ++slice)
            ASSERT_FALSE(copy.step());
        row.edit(text);
        int slices = 0;
        while (!copy.step())
            ASSERT_LT(++slices, 100);
        EXPECT_EQ(copy.setBacks(), row.setBacks);
        const QByteArray bytes = copy.take();
        EXPECT_EQ(bytes.size(), text.savedUtf8View().size());
        EXPECT_TRUE(bytes == text.savedUtf8View());
    }
}

// finish() copies the rest at once; a copy not yet complete can be released.
TEST(SnapshotCopy, finishAndRelease)
{
    ScintillaTextControl text;
    Load(text, Kind::Rows);
    SnapshotCopy copy(text, 4096);
    copy.start();
    ASSERT_FALSE(copy.step());
    Insert(text, 10, "x");
    copy.finish();
    EXPECT_FALSE(copy.running());
    EXPECT_TRUE(copy.take() == text.savedUtf8View());

    copy.start();
    copy.step();
    copy.release();
    EXPECT_FALSE(copy.running());
    EXPECT_TRUE(copy.step()) << "nothing left to copy";
}

// A copy handed on (to the writing thread) is never written over by the
// next one while it is held; once let go, its buffer (pages already mapped)
// takes the next copy.
TEST(SnapshotCopy, copyHandedOn_staysAsItWas_bufferUsedAgainOnceLetGo)
{
    ScintillaTextControl text;
    Load(text, Kind::Lines);
    SnapshotCopy copy(text, 4096);
    copy.start();
    copy.finish();
    QByteArray held = copy.take();
    const QByteArray heldBytes(held.constData(), held.size()); // a deep copy to compare with
    Insert(text, 0, "new start");
    copy.start();
    copy.finish();
    QByteArray second = copy.take();
    EXPECT_TRUE(held == heldBytes);
    EXPECT_TRUE(second == text.savedUtf8View());

    const char* buffer = second.constData();
    held = QByteArray();
    second = QByteArray();
    Insert(text, 3, "more");
    copy.start();
    copy.finish();
    const QByteArray third = copy.take();
    EXPECT_TRUE(third == text.savedUtf8View());
    EXPECT_EQ(third.constData(), buffer);
}

} // namespace
} // namespace corvel
