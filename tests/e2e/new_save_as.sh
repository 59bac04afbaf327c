#!/usr/bin/env bash
# File > New with a title, a typed line, then Save As through the real file
# dialog: the file holds the page skeleton with the line in its body, and one
# closing line break.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

e2e_start_editor
main=$(e2e_wait_window "Corvel v4.2")
e2e_key "$main" alt+f n
title=$(e2e_wait_window "Title ")
e2e_type "$title" "Hi"
e2e_key "$title" Return
e2e_wait_window_gone "Title "
main=$(e2e_wait_window "Corvel v4.2 - [Untitled]")
e2e_type "$main" "Hello"
e2e_key "$main" ctrl+a
dialog=$(e2e_wait_window "Save As")
e2e_key "$dialog" ctrl+a
e2e_type "$dialog" "$HOME/page.htm"
e2e_key "$dialog" Return
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")
e2e_screenshot saved
e2e_assert_file_bytes "$HOME/page.htm" "$(e2e_hex $'<HTML>\r\n<HEAD>\r\n<TITLE>Hi</TITLE>\r\n</HEAD>\r\n<BODY>\r\n<A NAME = "TOP"> </A> \r\nHello\r\n</BODY> \r\n</HTML>\r\n\r\n')"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
