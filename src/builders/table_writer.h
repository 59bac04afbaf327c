// The HTML table the builder writes from its grid and attributes.
#pragma once

#include <QString>

namespace corvel {

class TableGrid;

struct TableHtml {
    QString text;  // the markup, when error is empty
    QString error; // what went wrong, for the user; empty on success
};

inline const QString kOverflowError = QStringLiteral("Overflow");

// Builds the table markup, lines separated by CR LF, no line break after the
// last tag:
//   [<CENTER> CR LF] <TABLE WIDTH=… BORDER=… CELLSPACING=… CELLPADDING=… > CR LF
//   per row: <TR VALIGN=TOP> CR LF Tab <TD…>cell</TD>… CR LF </TR> CR LF
//   </TABLE> [CR LF </CENTER>]
// The rows end before the first row whose cells are all empty. Cell texts
// pass unchanged. The width is a percentage ("WIDTH=50% " when the width list
// does not start with a positive number), or in pixels when the width list
// ends in "px" ("400px" gives "WIDTH=400 "); border, spacing and padding take
// the number their list starts with, with 0, 5 and 5 in its place. A number
// too large to hold gives the error "Overflow" and no text.
TableHtml WriteTableHtml(const TableGrid& grid);

// Whether a row below the first empty row holds text, which the table as
// written leaves out; OK asks before leaving it out.
bool TextBelowFirstEmptyRow(const TableGrid& grid);

inline const QString kRowsLeftOutQuestion =
    QStringLiteral("The table ends at the first empty row; the rows with text below it will not be written. "
                   "Write the table anyway?");

} // namespace corvel
