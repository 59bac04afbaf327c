#!/usr/bin/env bash
# A page opened from the command line: F7, a word typed into "Find What:" and
# Find Next (Alt+F) select it; back in the document F8 takes the selection into
# "Replace What:"; Start/Next, then Replace twice replace both occurrences (the
# last search finds nothing). Ctrl+S writes the page with both replaced.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf '<P>one cat</P>\r\n<P>two Cat</P>\r\n' > "$HOME/page.htm"
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")

e2e_key "$main" F7
search=$(e2e_wait_window "Search")
e2e_type "$search" "cat"
e2e_key "$search" alt+f
e2e_screenshot found

e2e_key "$main" F8
replace=$(e2e_wait_window "Text Replace")
e2e_type "$replace" "dog"
e2e_key "$replace" alt+s alt+r alt+r
e2e_screenshot replaced
e2e_key "$replace" Escape
e2e_wait_window_gone "Text Replace"

e2e_key "$main" ctrl+s
e2e_wait_for "the saved file" 10 grep -q "two dog" "$HOME/page.htm"
e2e_assert_file_bytes "$HOME/page.htm" "$(e2e_hex $'<P>one dog</P>\r\n<P>two dog</P>\r\n\r\n')"

e2e_close_window "$search"
e2e_wait_window_gone "Search"
e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
