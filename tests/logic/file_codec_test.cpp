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
        {"allBytes_cp1252", [] {
             QByteArray b;
             for (int i = 1; i < 256; ++i)
                 if (i != '\r' && i != '\n')
                     b.append(char(i));
             return b;
         }(), {E::Windows1252, L::CrLf}, "\r\n"},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const FileFormat f = DetectFormat(c.file);
        EXPECT_EQ(int(f.encoding), int(c.format.encoding));
        EXPECT_EQ(int(f.lineBreaks), int(c.format.lineBreaks));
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
        Bytes("\xEF\xBB\xBF" "a\r\nb\rc\nd\xC3\xA9\xF0\x9F\x98\x80\r"),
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
