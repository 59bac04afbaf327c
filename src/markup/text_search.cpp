#include "markup/text_search.h"

#include "document/text_control.h"

#include <QByteArray>
#include <QChar>
#include <QList>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#define CORVEL_SEARCH_SSE2 1
#endif

namespace corvel {

namespace {

// --- UTF-8 bytes and UTF-16 positions ----------------------------------------
//
// In valid UTF-8 every byte that is not a continuation byte (10xxxxxx) starts
// a character, and a character takes two UTF-16 code units exactly when its
// lead byte is 11110xxx. So the UTF-16 length of a run of bytes is a count of
// byte classes, which needs no decoding.

bool IsContinuation(uchar b)
{
    return (b & 0xC0) == 0x80;
}

int Utf16Units(uchar lead)
{
    return lead >= 0xF0 ? 2 : 1;
}

qsizetype Utf16LengthScalar(const uchar* p, qsizetype n)
{
    qsizetype units = 0;
    for (qsizetype i = 0; i < n; ++i)
        units += (IsContinuation(p[i]) ? 0 : 1) + (p[i] >= 0xF0 ? 1 : 0);
    return units;
}

// The UTF-16 length of the UTF-8 bytes p[0..n).
qsizetype Utf16Length(const uchar* p, qsizetype n)
{
    qsizetype units = 0;
    qsizetype i = 0;
#if CORVEL_SEARCH_SSE2
    // Sixteen bytes at a time: each byte lane adds 1 for a byte that starts a
    // character (signed value above -65, i.e. not 0x80..0xBF) and 1 more for a
    // lead byte 0xF0 or above. A lane grows by 2 at most per block, so 127
    // blocks fit in a byte before the lanes are summed.
    const __m128i minus65 = _mm_set1_epi8(-65);
    const __m128i f0 = _mm_set1_epi8(char(0xF0));
    const __m128i zero = _mm_setzero_si128();
    while (n - i >= 16) {
        __m128i lanes = zero;
        const qsizetype blocks = std::min<qsizetype>((n - i) / 16, 127);
        for (qsizetype b = 0; b < blocks; ++b, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            lanes = _mm_sub_epi8(lanes, _mm_cmpgt_epi8(v, minus65));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(_mm_max_epu8(v, f0), v));
        }
        const __m128i sums = _mm_sad_epu8(lanes, zero);
        units += _mm_cvtsi128_si64(sums) + _mm_cvtsi128_si64(_mm_unpackhi_epi64(sums, sums));
    }
#endif
    return units + Utf16LengthScalar(p + i, n - i);
}

// A character boundary in UTF-8 bytes and its UTF-16 index.
struct Utf8Place {
    qsizetype byte;
    qsizetype index;
};

// The first character whose UTF-16 index is `index` or more (the character
// after a surrogate pair when `index` falls inside one); {n, length} when
// there is none.
Utf8Place SeekIndex(const uchar* p, qsizetype n, qsizetype index)
{
    // Whole chunks whose characters all lie before the index are counted,
    // not walked.
    constexpr qsizetype kChunk = 4096;
    qsizetype byte = 0;
    qsizetype at = 0;
    while (n - byte > kChunk) {
        const qsizetype units = Utf16Length(p + byte, kChunk);
        if (at + units > index)
            break;
        at += units;
        byte += kChunk;
    }
    for (; byte < n; ++byte) {
        if (IsContinuation(p[byte]))
            continue;
        if (at >= index)
            return {byte, at};
        at += Utf16Units(p[byte]);
    }
    return {n, at};
}

struct Decoded {
    char32_t cp;
    int length;
};

// The character at p[0..n), n >= 1. A byte that does not begin a well-formed
// sequence is read as one character U+FFFD, as QString::fromUtf8 reads it.
Decoded Decode(const uchar* p, qsizetype n)
{
    const uchar b0 = p[0];
    if (b0 < 0x80)
        return {b0, 1};
    auto follows = [p, n](qsizetype k, uchar low = 0x80, uchar high = 0xBF) {
        return k < n && p[k] >= low && p[k] <= high;
    };
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        if (follows(1))
            return {char32_t((b0 & 0x1F) << 6 | (p[1] & 0x3F)), 2};
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        // No overlong forms, no surrogates.
        if (follows(1, b0 == 0xE0 ? 0xA0 : 0x80, b0 == 0xED ? 0x9F : 0xBF) && follows(2))
            return {char32_t((b0 & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F)), 3};
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        // No overlong forms, nothing past U+10FFFF.
        if (follows(1, b0 == 0xF0 ? 0x90 : 0x80, b0 == 0xF4 ? 0x8F : 0xBF) && follows(2) && follows(3))
            return {char32_t((b0 & 0x07) << 18 | (p[1] & 0x3F) << 12 | (p[2] & 0x3F) << 6 | (p[3] & 0x3F)), 4};
    }
    return {0xFFFD, 1};
}

uchar LeadByte(char32_t cp)
{
    if (cp < 0x80)
        return uchar(cp);
    if (cp < 0x800)
        return uchar(0xC0 | cp >> 6);
    if (cp < 0x10000)
        return uchar(0xE0 | cp >> 12);
    return uchar(0xF0 | cp >> 18);
}

// --- case folding ----------------------------------------------------------------

char32_t Fold(char32_t cp)
{
    if (cp < 0x80)
        return cp - U'A' < 26u ? cp + 32 : cp;
    return QChar::toCaseFolded(cp);
}

// Every code point whose simple case folding is `folded` (a folded code point
// itself), `folded` first.
std::vector<char32_t> CaseVariants(char32_t folded)
{
    // The folding inverted once: (folding, code point) for each code point the
    // folding changes, sorted. A constant table of Unicode data, not state.
    static const std::vector<std::pair<char32_t, char32_t>> inverse = [] {
        std::vector<std::pair<char32_t, char32_t>> pairs;
        for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
            const char32_t f = QChar::toCaseFolded(cp);
            if (f != cp)
                pairs.emplace_back(f, cp);
        }
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    }();
    std::vector<char32_t> variants{folded};
    for (auto it = std::lower_bound(inverse.begin(), inverse.end(), std::make_pair(folded, char32_t(0)));
         it != inverse.end() && it->first == folded; ++it)
        variants.push_back(it->second);
    return variants;
}

// --- scanning for the bytes an occurrence may begin with -------------------------

class ByteSet {
public:
    explicit ByteSet(std::vector<uchar> bytes) : bytes_(std::move(bytes))
    {
        std::sort(bytes_.begin(), bytes_.end());
        bytes_.erase(std::unique(bytes_.begin(), bytes_.end()), bytes_.end());
        std::fill(std::begin(member_), std::end(member_), false);
        for (uchar b : bytes_)
            member_[b] = true;
    }

    // The first position at or after `i` holding one of the bytes; n if none.
    qsizetype next(const uchar* p, qsizetype i, qsizetype n) const
    {
        if (bytes_.size() == 1) {
            const void* hit = std::memchr(p + i, bytes_[0], size_t(n - i));
            return hit ? static_cast<const uchar*>(hit) - p : n;
        }
#if CORVEL_SEARCH_SSE2
        if (bytes_.size() <= 4) {
            auto byte = [this](size_t k) { return _mm_set1_epi8(char(bytes_[std::min(k, bytes_.size() - 1)])); };
            const __m128i b0 = byte(0), b1 = byte(1), b2 = byte(2), b3 = byte(3);
            for (; n - i >= 16; i += 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, b0), _mm_cmpeq_epi8(v, b1)),
                                                  _mm_or_si128(_mm_cmpeq_epi8(v, b2), _mm_cmpeq_epi8(v, b3)));
                if (const int mask = _mm_movemask_epi8(hits))
                    return i + __builtin_ctz(unsigned(mask));
            }
        }
#endif
        for (; i < n; ++i)
            if (member_[p[i]])
                return i;
        return n;
    }

private:
    std::vector<uchar> bytes_;
    bool member_[256];
};

// The case-insensitive search over UTF-8: Knuth-Morris-Pratt over the folded
// characters, so no character is read twice, and while no occurrence is under
// way it skips ahead to the next byte that can begin one (the lead byte of a
// character folding to the search text's first), sixteen bytes at a time.
qsizetype FindFoldedUtf8(const uchar* p, qsizetype n, Utf8Place start, QStringView needle)
{
    std::vector<char32_t> folded;
    for (char32_t cp : needle.toUcs4())
        folded.push_back(Fold(cp));
    const qsizetype k = qsizetype(folded.size());

    // fail[i]: the length of the longest proper prefix of folded[0..i] that
    // is also its suffix.
    std::vector<qsizetype> fail(static_cast<size_t>(k), 0);
    for (qsizetype i = 1, j = 0; i < k; ++i) {
        while (j > 0 && folded[size_t(i)] != folded[size_t(j)])
            j = fail[size_t(j - 1)];
        if (folded[size_t(i)] == folded[size_t(j)])
            ++j;
        fail[size_t(i)] = j;
    }

    std::vector<uchar> leads;
    for (char32_t cp : CaseVariants(folded[0]))
        leads.push_back(LeadByte(cp));
    const ByteSet first(std::move(leads));

    // Where the last k characters read begin, round robin: when all k match,
    // the oldest is where the occurrence begins.
    std::vector<qsizetype> begins(static_cast<size_t>(k));
    qsizetype read = 0;
    qsizetype matched = 0;
    qsizetype i = start.byte;
    while (i < n) {
        if (matched == 0) {
            i = first.next(p, i, n);
            if (i == n)
                break;
        }
        const Decoded c = Decode(p + i, n - i);
        const char32_t f = Fold(c.cp);
        while (matched > 0 && folded[size_t(matched)] != f)
            matched = fail[size_t(matched - 1)];
        if (folded[size_t(matched)] == f)
            ++matched;
        begins[size_t(read++ % k)] = i;
        i += c.length;
        if (matched == k) {
            const qsizetype at = begins[size_t(read % k)];
            return start.index + Utf16Length(p + start.byte, at - start.byte);
        }
    }
    return -1;
}

} // namespace

bool IsBlankSearchText(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

qsizetype FindText(QStringView text, QStringView needle, qsizetype from, Qt::CaseSensitivity cs)
{
    return text.indexOf(needle, std::max<qsizetype>(from, 0), cs);
}

qsizetype FindTextUtf8(QByteArrayView text, QStringView needle, qsizetype from, Qt::CaseSensitivity cs)
{
    const auto* p = reinterpret_cast<const uchar*>(text.data());
    const qsizetype n = text.size();
    from = std::max<qsizetype>(from, 0);
    const Utf8Place start = SeekIndex(p, n, from);
    if (needle.isEmpty())
        return start.byte < n || start.index >= from ? from : -1;
    if (cs == Qt::CaseInsensitive)
        return FindFoldedUtf8(p, n, start, needle);
    // Exact: the search text's own bytes (glibc's memmem is linear).
    const QByteArray pattern = needle.toUtf8();
    const void* hit = memmem(p + start.byte, size_t(n - start.byte), pattern.constData(), size_t(pattern.size()));
    if (!hit)
        return -1;
    return start.index + Utf16Length(p + start.byte, static_cast<const uchar*>(hit) - (p + start.byte));
}

qsizetype SearchDocument::find(QStringView needle, qsizetype from, Qt::CaseSensitivity cs) const
{
    if (utf8)
        return FindTextUtf8(utf8(), needle, from, cs);
    return FindText(control.text(), needle, from, cs);
}

namespace {

// Selects the first occurrence from `from` on: the caret at its start, the
// selection as long as the search text.
SearchOutcome SelectNext(const SearchDocument& doc, const QString& searchText, qsizetype from, Qt::CaseSensitivity cs)
{
    const qsizetype at = doc.find(searchText, from, cs);
    if (at < 0)
        return SearchOutcome::NotFound;
    doc.control.setSelStart(int(at));
    doc.control.setSelLength(int(searchText.size()));
    return SearchOutcome::Found;
}

// The caret at 0 with nothing selected: where both windows put it to search
// from the top (the Search window's "Top", the Text Replace window on
// activation). Such a search looks from 0 itself.
bool AtTop(const TextControl& control)
{
    return control.selStart() == 0 && control.selLength() == 0;
}

} // namespace

SearchOutcome SearchWindowFindNext(const SearchDocument& doc, const QString& searchText, Qt::CaseSensitivity cs)
{
    if (IsBlankSearchText(searchText))
        return SearchOutcome::Idle;
    // An occurrence at the caret itself (or at the start of the selection,
    // the one found last) is passed over, except from the top.
    const qsizetype caret = doc.control.selStart();
    return SelectNext(doc, searchText, AtTop(doc.control) ? 0 : caret + 1, cs);
}

FindInDocumentResult FindInDocument(const SearchDocument& doc, FindMode mode, const SearchTexts& texts,
                                    Qt::CaseSensitivity cs)
{
    FindInDocumentResult result;
    if (IsBlankSearchText(texts.searchText))
        return result;
    TextControl& control = doc.control;
    const bool fromTop = mode == FindMode::Find && AtTop(control);
    if (mode == FindMode::Replace) {
        if (control.selLength() == 0)
            return result; // nothing selected: not even a search
        control.setSelText(texts.replaceText);
        control.setSelStart(std::min(control.selStart() + 1, control.length()));
        result.replaced = true;
    }
    control.setSelStart(std::min(control.selStart() + 2, control.length()));
    const int caret = control.selStart();
    if (caret == 0)
        return result; // the text is empty
    result.search = SelectNext(doc, texts.searchText, fromTop ? 0 : caret - 1, cs);
    return result;
}

} // namespace corvel
