// The number a text begins with, as the table builder reads the numbers typed
// into its lists ("80%" is 80, "Default" is 0), and the way such a number is
// written back into markup.
#pragma once

#include <QString>
#include <QStringView>

namespace corvel {

// The value of the number `text` starts with: leading blanks are skipped;
// digits with an optional sign, one decimal point and an optional exponent
// are read; blanks, tabs and line feeds inside the number are skipped; "&H"
// and "&O" start a hexadecimal and an octal number. Reading stops at the first
// character that cannot continue the number; a text that starts with no
// number gives 0. A number too large to hold gives infinity (see
// IsUsableNumber).
double LeadingNumber(QStringView text);

// False for the infinity LeadingNumber gives for a number too large to hold.
bool IsUsableNumber(double value);

// Decimal text in its shortest form: 80, 12.5, -3 (never an exponent).
QString NumberText(double value);

} // namespace corvel
