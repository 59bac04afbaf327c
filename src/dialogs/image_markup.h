// The markup of the Graphics and Colored Bullets dialogs.
#pragma once

#include <QChar>
#include <QString>

#include <array>

namespace corvel {

// The Graphics dialog's boxes, by the index of its `Entry` array.
enum ImageEntry : int {
    EntrySource = 0,
    EntryAlt = 1,
    EntryWidth = 2,
    EntryHeight = 3,
    EntryHSpace = 4,
    EntryVSpace = 5,
    EntryBorder = 6,
};
inline constexpr int kImageEntryCount = 7;

struct ImageInputs {
    std::array<QString, kImageEntryCount> entries;
    QString alignment; // an item of the alignment list; "Default" writes none
    bool centered = false;
};

struct ImageMarkupResult {
    QString markup;        // valid when invalidEntry < 0
    int invalidEntry = -1; // the first number box that holds no number
};

// <IMG SRC="src" ALT="alt" ALIGN=a WIDTH=w HEIGHT=h HSPACE=x VSPACE=y BORDER=b>,
// wrapped in "<CENTER> " ... " </CENTER>" when centered. The number boxes are
// checked in the order width, height, horizontal space, vertical space,
// border: the first that is neither blank nor a number is reported and no
// markup is built. Blank boxes write no attribute; values are trimmed.
ImageMarkupResult ImageMarkup(const ImageInputs& inputs);

inline const QString kInvalidEntryMessage = QStringLiteral("Invalid entry");
inline const QString kDefaultAlignment = QStringLiteral("Default");

// The key filter of the number boxes (`Entry` 2 to 6): digits, backspace and
// "."; the width and height boxes take "%" as well. Other boxes take any key.
bool ImageEntryKeyAccepted(int entry, QChar c);

// The six bullet colours, by picture index.
inline constexpr int kBulletCount = 6;
// "blue.gif", "red.gif", "green.gif", "yellow.gif", "orange.gif",
// "purple.gif"; an index out of range gives the first.
QString BulletImageFile(int index);

// <IMG SRC = "file" ALT = "-"> followed by the text as it is.
QString BulletMarkup(int index, const QString& text);

} // namespace corvel
