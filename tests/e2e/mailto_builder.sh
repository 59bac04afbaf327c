#!/usr/bin/env bash
# Insert > Mailto Form on a real document with the keyboard alone: the address,
# Text Boxes chosen from the list, one row typed into the grid, Enter for OK;
# Ctrl+S writes the form's exact bytes, the caret left in front of its footer.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf '<P>x</P>\r\n' > "$HOME/page.htm"
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")
e2e_key "$main" ctrl+End
# Insert > Mailto Form: the twelfth item, after Tables and Frames.
e2e_key "$main" alt+i Down Down Down Down Down Down Down Down Down Down Down Return
builder=$(e2e_wait_window "Mailto Form Builder")
# The focus starts in the e-mail box; Tab past Submit and Reset to the list,
# where the first kind, Text Boxes, is current.
e2e_type "$builder" "me@example.com"
e2e_key "$builder" Tab Tab Tab Return
# Text Boxes: the focus is in the entry line over the grid's first cell.
e2e_type "$builder" "email"
# To the grid, one cell right: the prompt, whose empty width becomes 40.
e2e_key "$builder" Tab Right
e2e_type "$builder" "Your e-mail:"
e2e_key "$builder" Tab Right Right
e2e_type "$builder" "60"
e2e_screenshot typed
e2e_key "$builder" Return
# The group went in; typing goes where the caret was left, in front of the footer.
e2e_type "$main" "<P>"
e2e_key "$main" ctrl+s
e2e_wait_for "the saved form" 10 grep -q "MAXLENGTH" "$HOME/page.htm"
e2e_screenshot saved
e2e_assert_file_bytes "$HOME/page.htm" "$(e2e_hex $'<P>x</P>\r\n\r\n<FORM METHOD=POST ACTION="mailto:me@example.com">\r\n\r\n\r\nYour e-mail: <INPUT TYPE="text" NAME="email" SIZE="40" MAXLENGTH="60"> <BR>\r\n<P>\r\n\r\n<BR><INPUT TYPE="submit" VALUE="SEND">\r\n<INPUT TYPE="reset" VALUE="RESET">\r\n</FORM>\r\n')"

e2e_key "$builder" Escape
e2e_wait_window_gone "Mailto Form Builder"
e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
