// Reading a selected HTML table back into the table builder's grid.
#pragma once

#include <QString>

namespace corvel {

class Services;
class TableGrid;

// Clears the grid (ClearTableGrid, which asks first when the grid holds text)
// and loads the table found in `selection`: the Centered box (set when the
// text holds "<CENTER>"), the width, border, spacing and padding lists, and
// the cells, one grid row per TR element followed by the empty rows of the
// cleared grid. Tags are tidied first (blanks after "<", "</", "</T", "<T"
// and before ">" removed, in cell texts too); tags and attribute names are
// found in any letter case, and attribute values may be quoted or not.
//
// The rules it follows for what a table may hold:
// - The width comes from the TABLE tag alone (a cell's WIDTH is the cell's):
//   WIDTH=80%, WIDTH="80%" read as 80 (percent), WIDTH=400 and WIDTH="400"
//   as 400px (pixels, which the writer writes back as such).
// - BORDER, CELLSPACING or CELLPADDING missing from the TABLE tag is looked
//   for further on, in later tags and cell texts (a bare BORDER reads as
//   "Default", none at all as "None").
// - A row's cells end before its "</TR>": line breaks, tabs and blanks in
//   front of it and the closing "</TD>" of the last cell are not cell text,
//   so a row written on one line, or with lone line feeds, keeps every cell.
// - A cell runs from its "<TD" tag's ">" to the next "</TD"; the next cell
//   is the next "<TD" after the ">" that ends that closing tag, so a closing
//   tag with something before its ">" (a Tab, a line break) still ends its
//   cell. A "</TD" with no ">" after it ends the row's cells.
// - A TR element holding no TD cell (an empty TR, a row of TH cells) gives an
//   empty grid row.
// - Cell texts are kept exactly, Tabs and line breaks included.
// - The column count is the cell count of the last row that had cells, at
//   most TableGrid::kMaxColumns (as a typed count); cells of longer rows
//   beyond it are kept out of the table (choosing more columns brings them
//   back). Alignments are all "Left".
// The current cell is column 0 of the last row that received cells.
void ReadSelectedTable(TableGrid& grid, Services& services, const QString& selection);

} // namespace corvel
