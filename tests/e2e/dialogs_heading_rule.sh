#!/usr/bin/env bash
# Ctrl+H and Ctrl+R from the keyboard on an opened page: a heading with a
# chosen size and alignment, then a rule whose width box drops a letter typed
# into it; Ctrl+S writes both lines where the caret stood.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf '<P>x</P>\r\n' > "$HOME/page.htm"
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")
e2e_key "$main" ctrl+End

e2e_key "$main" ctrl+h
dialog=$(e2e_wait_window "Headings")
e2e_type "$dialog" "Hello"
e2e_key "$dialog" Tab Home Tab End      # size "1 - Largest", alignment "Right"
e2e_screenshot headings
e2e_key "$dialog" Return
e2e_wait_window_gone "Headings"

e2e_key "$main" ctrl+r
dialog=$(e2e_wait_window "Horizontal Rule")
e2e_key "$dialog" Tab ctrl+a
e2e_type "$dialog" "5x0%"
e2e_screenshot rule
e2e_key "$dialog" Return
e2e_wait_window_gone "Horizontal Rule"

e2e_key "$main" ctrl+s
e2e_wait_for "the saved file" 10 grep -q "<HR" "$HOME/page.htm"
e2e_assert_file_bytes "$HOME/page.htm" \
    "$(e2e_hex $'<P>x</P>\r\n<H1 ALIGN = Right> Hello </H1> \r\n<HR SIZE=3 WIDTH=50% ALIGN=Center>\r\n\r\n')"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
