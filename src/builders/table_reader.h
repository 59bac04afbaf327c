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
// and before ">" removed, in cell texts too); words are found regardless of
// case, except the closing "</TD" of a cell, which must be upper case.
//
// The rules it follows for what a table may hold:
// - An attribute missing from the TABLE tag is looked for further on, in
//   later tags and cell texts (a bare BORDER reads as "Default", none at all
//   as "None"; WIDTH=80%, WIDTH="80%" and WIDTH=400 read as 80, 80 and 400).
// - A row's cells end before its "</TR>": line breaks, tabs and blanks in
//   front of it and the closing "</TD>" of the last cell are not cell text,
//   so a row written on one line, or with lone line feeds, keeps every cell.
// - A cell closed by "</TD" with something before its ">" (a Tab, a line
//   break) ends at "</TD"; the next cell starts after that ">". A "</TD"
//   with no ">" after it ends the row's cells.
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
