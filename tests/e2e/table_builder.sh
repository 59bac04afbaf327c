#!/usr/bin/env bash
# Insert > Tables on a real document: cells typed with Tab, OK, Ctrl+S writes
# the table's exact bytes. Then the written table, selected, opens the builder
# again with its cells: a cell is changed and OK writes the table back.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# Insert > Tables: the tenth item of the Insert menu.
open_table_builder() {
    e2e_key "$main" alt+i Down Down Down Down Down Down Down Down Down Return
    e2e_wait_window "Table Builder"
}

printf '<P>x</P>\r\n' > "$HOME/page.htm"
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")
e2e_key "$main" ctrl+End
builder=$(open_table_builder)
e2e_type "$builder" "Name"
e2e_key "$builder" Tab
e2e_type "$builder" "Price"
e2e_key "$builder" Tab Tab Tab
e2e_type "$builder" "tea"
e2e_key "$builder" Tab
e2e_type "$builder" "2.50"
e2e_screenshot typed
e2e_key "$builder" alt+o
e2e_wait_window_gone "Table Builder"
e2e_key "$main" ctrl+s
e2e_wait_for "the saved table" 10 grep -q "2.50" "$HOME/page.htm"
e2e_assert_file_bytes "$HOME/page.htm" "$(e2e_hex $'<P>x</P>\r\n<TABLE WIDTH=50% BORDER=0 CELLSPACING=5 CELLPADDING=5 >\r\n<TR VALIGN=TOP>\r\n\t<TD>Name</TD><TD>Price</TD><TD></TD><TD></TD>\r\n</TR>\r\n<TR VALIGN=TOP>\r\n\t<TD>tea</TD><TD>2.50</TD><TD></TD><TD></TD>\r\n</TR>\r\n</TABLE>\r\n')"

# The caret stands after "</TABLE>": select the table's eight lines upward.
e2e_key "$main" shift+Home shift+Up shift+Up shift+Up shift+Up shift+Up shift+Up shift+Up
builder=$(open_table_builder)
e2e_screenshot reopened
# The editor holds the last row's first cell, "tea".
e2e_key "$builder" End
e2e_type "$builder" "s"
e2e_key "$builder" alt+o
e2e_wait_window_gone "Table Builder"
e2e_key "$main" ctrl+s
e2e_wait_for "the saved change" 10 grep -q "teas" "$HOME/page.htm"
# Read back, the default width is written in quotes.
e2e_assert_file_bytes "$HOME/page.htm" "$(e2e_hex $'<P>x</P>\r\n<TABLE WIDTH="50%" BORDER=0 CELLSPACING=5 CELLPADDING=5 >\r\n<TR VALIGN=TOP>\r\n\t<TD>Name</TD><TD>Price</TD><TD></TD><TD></TD>\r\n</TR>\r\n<TR VALIGN=TOP>\r\n\t<TD>teas</TD><TD>2.50</TD><TD></TD><TD></TD>\r\n</TR>\r\n</TABLE>\r\n')"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
