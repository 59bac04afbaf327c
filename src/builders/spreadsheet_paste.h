// Filling the table builder's grid from text copied out of a spreadsheet.
#pragma once

namespace corvel {

class Services;
class TableGrid;

// Takes the clipboard's text, in which Tab separates the cells of a row and
// CR LF ends a row (a lone CR or LF does not), clears the grid
// (ClearTableGrid; when the user declines, the old rows stay and the pasted
// rows go above them), and inserts each line as a row from row 0 on. The
// column count follows the first line (1 + its Tabs): fields beyond it are
// kept out of the table, missing fields leave cells empty. Alignments go back
// to "Left".
// An empty clipboard leaves a cleared grid with two columns, and a declined
// grid as it was.
void PasteSpreadsheet(TableGrid& grid, Services& services);

} // namespace corvel
