// The page's BODY tag as the Background dialog reads and rewrites it: where
// the tag is, the five colours and the background image it names, and the
// tag with new values written into it.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

namespace corvel {

// The rows of the Background dialog, in the order of its boxes.
enum BodyRow : int {
    BodyBgColor = 0,
    BodyText = 1,
    BodyLink = 2,
    BodyALink = 3,
    BodyVLink = 4,
    BodyBackground = 5,
};
inline constexpr int kBodyRowCount = 6;

// The boxes: a hexadecimal RGB triplet per colour row (no "#"), a file name
// or path for the image row.
using BodyValues = std::array<QString, kBodyRowCount>;

// The longest tag read: its ">" at most this many characters after its "<".
inline constexpr int kBodyTagMaxDistance = 400;

inline const QString kBodyTooLongMessage =
    QStringLiteral("Please check form.  The <BODY> code appears to be too long.");
inline const QString kBodyMissingMessage = QStringLiteral("<BODY> code does not exist.");

struct BodyTagSpan {
    enum Status {
        Found,    // [start, end) is the tag, "<" through ">"
        TooLong,  // found, but its ">" lies more than 400 characters after "<"
        Missing,  // no "<BODY" (any case)
        Unclosed, // a "<BODY" with no ">" after it; start is set
    };
    Status status = Missing;
    qsizetype start = -1;
    qsizetype end = -1; // one past the ">"

    bool located() const { return status == Found || status == TooLong; }
};

// The first "<BODY" (any letter case) and the first ">" from there on.
// Positions count the units of the view: UTF-16 code units for a string,
// bytes for UTF-8; the length limit counts UTF-16 code units in both.
BodyTagSpan FindBodyTag(QStringView text);
BodyTagSpan FindBodyTag(QByteArrayView utf8);

// Reads each row from the tag (its text "<" through ">"). A row is the
// attribute of its name, in any letter case; names count only where an
// attribute's name stands, never inside a quoted value ("img/alink/bg.gif"
// holds no ALINK), and only whole (TEXT is not TEXTURE). For a quoted value
// (either quote) the box gets what lies between the quotes, a colour row
// dropping the first character (the "#"): a colour written without "#" thus
// reads as five digits. An unquoted value runs to the next white space,
// double quote or the tag's end, a colour row dropping one leading "#".
// Colours read in upper case, the image keeps its case. Absent rows and
// attributes without "=" read as empty.
BodyValues ReadBodyAttributes(QStringView tag);

// What an empty box does on writing.
enum class EmptyBoxes {
    RemoveAttribute, // the attribute goes (the boxes were read from the tag)
    KeepAttribute,   // the attribute stays as it is (the tag could not be read)
};

// The tag with the six attributes written, in the order BACKGROUND, VLINK,
// ALINK, LINK, TEXT, BGCOLOR. A box (trimmed) that still holds what
// ReadBodyAttributes reads from the tag was left alone: its attribute stays
// exactly as written. Otherwise an attribute in the tag (found as the reading
// finds it) is replaced where it stands (from the first letter of its name
// to the end of its value, never past the tag's ">"); an absent one is
// inserted right after "<BODY", so new attributes read BGCOLOR TEXT LINK
// ALINK VLINK BACKGROUND. A box that is blank writes nothing. Then every
// double space between "<" and ">" becomes one, and "<BODY >" becomes
// "<BODY>".
QString RewriteBodyTag(QStringView tag, const BodyValues& boxes, EmptyBoxes empty = EmptyBoxes::RemoveAttribute);

} // namespace corvel
