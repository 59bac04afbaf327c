// What the number boxes of the element dialogs accept as a number.
#pragma once

#include <QString>

namespace corvel {

// True when `text`, spaces around it allowed, is one plain decimal number: an
// optional sign, digits with an optional decimal part (".5" and "5." count),
// nothing else. No exponents, no thousands separators, no "%".
bool IsNumericEntry(const QString& text);

// The value of the number `text` begins with, read as a number is read from
// the start of a text: leading spaces skipped, an optional sign, digits, an
// optional decimal part. 0 when the text begins with no number.
double LeadingNumberValue(const QString& text);

} // namespace corvel
