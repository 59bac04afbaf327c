#include "document/file_codec.h"

#include <gtest/gtest.h>

namespace corvel {
namespace {

QByteArray Bytes(const char* s, qsizetype n = -1)
{
    return n < 0 ? QByteArray(s) : QByteArray(s, n);
}

struct RoundTrip {
    const char* name;
    QByteArray file;
    FileFormat format;
    QByteArray closingBreak; // what saving adds after the text, in the file's style
};

// A file opened and saved unchanged gives back its bytes plus one closing line
// break in its own style, whatever its encoding and line breaks.
TEST(FileCodec, OpenAndSaveUnchangedKeepsEveryByte)
{
    using E = TextEncoding;
    using L = LineBreakStyle;
    const RoundTrip cases[] = {
        {"empty", "", {E::Utf8, L::CrLf}, "\r\n"},
        {"ascii_crlf", "<P>a</P>\r\n<BR>\r\n", {E::Utf8, L::CrLf}, "\r\n"},
        {"utf8_lf", Bytes("caf\xC3\xA9 \xE2\x82\xAC\nx\n"), {E::Utf8, L::Lf}, "\n"},
        {"utf8_cr", Bytes("a\rb\r"), {E::Utf8, L::Cr}, "\r"},
        {"utf8Bom_crlf", Bytes("\xEF\xBB\xBFhi\r\nthere"), {E::Utf8Bom, L::CrLf}, "\r\n"},
        {"nonBmp_utf8", Bytes("\xF0\x9F\x98\x80!\n"), {E::Utf8, L::Lf}, "\n"},
        {"latin1_e_acute", Bytes("caf\xE9\r\n"), {E::Windows1252, L::CrLf}, "\r\n"},
        {"cp1252_euro_and_quotes", Bytes("\x80 \x93q\x94\n"), {E::Windows1252, L::Lf}, "\n"},
        {"cp1252_unassignedBytes", Bytes("\x81\x8D\x8F\x90\x9D"), {E::Windows1252, L::CrLf}, "\r\n"},
        {"invalidUtf8_truncatedSequence", Bytes("ab\xE2\x82"), {E::Windows1252, L::CrLf}, "\r\n"},
        {"invalidUtf8_overlong", Bytes("\xC0\xAF"), {E::Windows1252, L::CrLf}, "\r\n"},
        {"invalidUtf8_surrogate", Bytes("\xED\xA0\x80"), {E::Windows1252, L::CrLf}, "\r\n"},
        {"nulBytes_utf8", Bytes("a\0b\r\n\0", 6), {E::Utf8, L::CrLf}, "\r\n"},
        {"nulBytes_cp1252", Bytes("\xFF\0\n", 3), {E::Windows1252, L::Lf}, "\n"},
        {"allBytes_cp1252",
         [] {
             QByteArray b;
             for (int i = 1; i < 256; ++i)
                 if (i != '\r' && i != '\n')
                     b.append(char(i));
             return b;
         }(),
         {E::Windows1252, L::CrLf},
         "\r\n"},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const FileFormat f = DetectFormat(c.file);
        EXPECT_EQ(int(f.encoding), int(c.format.encoding));
        EXPECT_EQ(int(f.lineBreaks), int(c.format.lineBreaks));
        EXPECT_FALSE(f.mixedLineBreaks);
        const QByteArray doc = DecodeDocument(c.file, f.encoding) + "\r\n";
        const auto saved = EncodeDocument(doc, f);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->toHex(' '), (c.file + c.closingBreak).toHex(' '));
    }
}

TEST(FileCodec, DocumentHoldsUtf8WithCrLf)
{
    EXPECT_EQ(DecodeDocument("a\nb\rc\r\nd", TextEncoding::Utf8), QByteArray("a\r\nb\r\nc\r\nd"));
    EXPECT_EQ(DecodeDocument("\xEF\xBB\xBFx", TextEncoding::Utf8Bom), QByteArray("x"));
    EXPECT_EQ(DecodeDocument("\xE9\x80", TextEncoding::Windows1252), QByteArray("\xC3\xA9\xE2\x82\xAC"));
}

TEST(FileCodec, LineBreakStyleIsTheMajority)
{
    EXPECT_EQ(DetectFormat("a\nb\nc\r\n").lineBreaks, LineBreakStyle::Lf);
    EXPECT_EQ(DetectFormat("a\r\nb\r\nc\n").lineBreaks, LineBreakStyle::CrLf);
    EXPECT_EQ(DetectFormat("a\rb\rc\n").lineBreaks, LineBreakStyle::Cr);
    EXPECT_EQ(DetectFormat("a\nb\r").lineBreaks, LineBreakStyle::Lf);
    EXPECT_EQ(DetectFormat("no breaks").lineBreaks, LineBreakStyle::CrLf);
}

// Large files go through in chunks: every split point must give the same
// result as the whole buffer, also inside a CR LF pair or a UTF-8 sequence.
TEST(FileCodec, ChunkBoundariesChangeNothing)
{
    const QByteArray inputs[] = {
        Bytes("\xEF\xBB\xBF"
              "a\r\nb\rc\nd\xC3\xA9\xF0\x9F\x98\x80\r"),
        Bytes("x\xE9\r\n\x80y\r"),
    };
    for (const QByteArray& file : inputs) {
        const FileFormat whole = DetectFormat(file);
        const QByteArray wholeDoc = DecodeDocument(file, whole.encoding);
        const QByteArray wholeSaved = *EncodeDocument(wholeDoc, whole);
        for (qsizetype split = 0; split <= file.size(); ++split) {
            SCOPED_TRACE(split);
            FormatDetector d;
            d.feed(QByteArrayView(file).first(split));
            d.feed(QByteArrayView(file).sliced(split));
            EXPECT_EQ(d.result(), whole);

            DocumentDecoder dec(whole.encoding);
            QByteArray doc;
            dec.feed(QByteArrayView(file).first(split), doc);
            dec.feed(QByteArrayView(file).sliced(split), doc);
            dec.finish(doc);
            EXPECT_EQ(doc, wholeDoc);

            if (split > wholeDoc.size())
                continue;
            DocumentEncoder enc(whole);
            QByteArray saved;
            ASSERT_TRUE(enc.feed(QByteArrayView(wholeDoc).first(split), saved));
            ASSERT_TRUE(enc.feed(QByteArrayView(wholeDoc).sliced(split), saved));
            ASSERT_TRUE(enc.finish(saved));
            EXPECT_EQ(saved, wholeSaved);
        }
    }
}

struct MixedCase {
    const char* name;
    QByteArray file;
    TextEncoding encoding;
    LineBreakStyle mainStyle;
    QByteArray document; // what the document holds: the file's own breaks
};

// A file that mixes line-break styles keeps each break as it was read; the
// closing break that saving adds takes the style most of its breaks use.
TEST(FileCodec, MixedLineBreaksComeBackAsRead)
{
    using E = TextEncoding;
    using L = LineBreakStyle;
    const MixedCase cases[] = {
        {"crlfMajority_everyBreakKept", "<p>1</p>\r\n<p>2</p>\n<p>3</p>\r\n<p>4</p>\r<p>5</p>\r\n", E::Utf8, L::CrLf,
         "<p>1</p>\r\n<p>2</p>\n<p>3</p>\r\n<p>4</p>\r<p>5</p>\r\n"},
        {"lfMajority_ownLastCrLfIsNotTheClosingBreak", "a\nb\nc\r\n", E::Utf8, L::Lf, "a\nb\nc\r\n"},
        {"crMajority_endsWithLoneCr", "a\rb\rc\r\nd\r", E::Utf8, L::Cr, "a\rb\rc\r\nd\r"},
        {"lfThenCr_areTwoBreaks", "a\n\rb\n", E::Utf8, L::Lf, "a\n\rb\n"},
        {"crThenCrLf_areTwoBreaks", "a\r\r\nb\r", E::Utf8, L::Cr, "a\r\r\nb\r"},
        {"cp1252_breaksKept_textDecoded", Bytes("caf\xE9\r\nx\ny\n"), E::Windows1252, L::Lf,
         Bytes("caf\xC3\xA9\r\nx\ny\n")},
        {"utf8Bom_markSkipped_breaksKept",
         Bytes("\xEF\xBB\xBF"
               "a\rb\r\n"),
         E::Utf8Bom, L::CrLf, "a\rb\r\n"},
    };
    for (const MixedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const FileFormat f = DetectFormat(c.file);
        EXPECT_TRUE(f.mixedLineBreaks);
        EXPECT_EQ(int(f.encoding), int(c.encoding));
        EXPECT_EQ(int(f.lineBreaks), int(c.mainStyle));
        const QByteArray doc = DecodeDocument(c.file, f);
        EXPECT_EQ(doc.toHex(' '), c.document.toHex(' '));
        const auto saved = EncodeDocument(doc + "\r\n", f);
        ASSERT_TRUE(saved.has_value());
        EXPECT_EQ(saved->toHex(' '), (c.file + LineBreakBytes(c.mainStyle).toByteArray()).toHex(' '));
    }
}

// The encoder of a mixed file holds back a CR or CR LF at the end of a chunk
// until it knows whether it ends the input: every split point, also between
// the CR and LF of the closing break, gives the same bytes.
TEST(FileCodec, MixedLineBreaksSurviveEveryChunkBoundary)
{
    const QByteArray inputs[] = {
        Bytes("a\nb\r\nc\rd\n\xC3\xA9\r"),
        Bytes("x\xE9\r\n\x80y\n\r"),
    };
    for (const QByteArray& file : inputs) {
        const FileFormat f = DetectFormat(file);
        ASSERT_TRUE(f.mixedLineBreaks);
        const QByteArray expected = file + LineBreakBytes(f.lineBreaks).toByteArray();
        for (qsizetype split = 0; split <= file.size(); ++split) {
            SCOPED_TRACE(split);
            DocumentDecoder dec(f);
            QByteArray doc;
            dec.feed(QByteArrayView(file).first(split), doc);
            dec.feed(QByteArrayView(file).sliced(split), doc);
            dec.finish(doc);
            EXPECT_EQ(doc, DecodeDocument(file, f));

            const QByteArray input = doc + "\r\n";
            for (qsizetype cut = 0; cut <= input.size(); ++cut) {
                DocumentEncoder enc(f);
                QByteArray saved;
                ASSERT_TRUE(enc.feed(QByteArrayView(input).first(cut), saved));
                ASSERT_TRUE(enc.feed(QByteArrayView(input).sliced(cut), saved));
                ASSERT_TRUE(enc.finish(saved));
                EXPECT_EQ(saved.toHex(' '), expected.toHex(' ')) << "cut " << cut;
            }
        }
    }
}

struct FeffCase {
    const char* name;
    QByteArray document;
    FileFormat format;
    std::optional<QByteArray> file; // nullopt: the encoding cannot hold the text
};

// U+FEFF at the start of a document is a character like any other: Windows-1252
// cannot hold it anywhere, and UTF-8 writes it (a UTF-8 file's own mark is not
// part of its document, so it comes back in front of it).
TEST(FileCodec, LeadingFeffIsACharacterNotAMark)
{
    using E = TextEncoding;
    using L = LineBreakStyle;
    const FeffCase cases[] = {
        {"cp1252_leadingFeff_notDroppedSilently",
         Bytes("\xEF\xBB\xBF"
               "a"),
         {E::Windows1252, L::CrLf},
         std::nullopt},
        {"cp1252_feffLater_sameAnswer", Bytes("a\xEF\xBB\xBF"), {E::Windows1252, L::CrLf}, std::nullopt},
        {"cp1252_mixedBreaks_leadingFeff",
         Bytes("\xEF\xBB\xBF"
               "a\n"),
         {E::Windows1252, L::CrLf, true},
         std::nullopt},
        {"utf8_leadingFeff_written",
         Bytes("\xEF\xBB\xBF"
               "a"),
         {E::Utf8, L::Lf},
         Bytes("\xEF\xBB\xBF"
               "a")},
        {"utf8Bom_leadingFeff_afterTheMark",
         Bytes("\xEF\xBB\xBF"
               "a"),
         {E::Utf8Bom, L::CrLf},
         Bytes("\xEF\xBB\xBF\xEF\xBB\xBF"
               "a")},
    };
    for (const FeffCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto saved = EncodeDocument(c.document, c.format);
        ASSERT_EQ(saved.has_value(), c.file.has_value());
        if (saved) {
            EXPECT_EQ(saved->toHex(' '), c.file->toHex(' '));
        }
    }
    // Split inside the character: the same refusal.
    DocumentEncoder enc({E::Windows1252, L::CrLf});
    QByteArray out;
    EXPECT_FALSE(enc.feed("\xEF\xBB", out)
                 && enc.feed("\xBF"
                             "a",
                             out));
}

// A character that Windows-1252 cannot hold is never dropped or replaced:
// encoding fails and the caller offers UTF-8.
TEST(FileCodec, UnencodableCharacterFailsInsteadOfReplacing)
{
    const FileFormat cp1252{TextEncoding::Windows1252, LineBreakStyle::CrLf};
    EXPECT_FALSE(EncodeDocument("\xE2\x98\x83", cp1252).has_value()); // snowman
    EXPECT_FALSE(EncodeDocument("\xF0\x9F\x98\x80", cp1252).has_value());
    EXPECT_EQ(*EncodeDocument("\xC3\xA9", cp1252), QByteArray("\xE9"));
}

} // namespace
} // namespace corvel
