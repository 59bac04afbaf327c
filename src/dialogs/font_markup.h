// The markup of the Font Size, Font Colors and Special Characters dialogs.
#pragma once

#include <QString>

namespace corvel {

struct FontSizeResult {
    enum Outcome {
        Insert,  // `markup` replaces the selection
        Invalid, // the size only begins with a number: "Invalid input"
        Nothing, // empty, zero or no number: the dialog just closes
    };
    Outcome outcome = Nothing;
    QString markup;
};

inline const QString kInvalidInputMessage = QStringLiteral("Invalid input");

// "<FONT SIZE = T> S </FONT>" where S is the selected text, in <B>..</B>
// when bold and then in <I>..</I> when italic. T (an item such as "+2" or
// what was typed) must be a number as a whole, and not zero.
FontSizeResult FontSizeMarkup(const QString& size, bool bold, bool italic, const QString& selected);

// <FONT COLOR="#triplet">selected</FONT>, the triplet trimmed and not checked.
QString FontColorMarkup(const QString& triplet, const QString& selected);

// The Special Characters list: 99 items, "<", ">", "&", the double quote
// (shown as two apostrophes), then the characters 161 to 255 of the
// Windows-1252 set.
inline constexpr int kSpecialCharacterCount = 99;
// The character code an item inserts: 60, 62, 38, 34, then 161 to 255; -1
// for an index out of range.
int SpecialCharacterCode(int item);
// The item as the list shows it: two spaces and the character.
QString SpecialCharacterItem(int item);
// " &#code; " (with a space either side).
QString SpecialCharacterMarkup(int code);

} // namespace corvel
