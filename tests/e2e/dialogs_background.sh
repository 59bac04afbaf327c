#!/usr/bin/env bash
# Insert > Background on a page: the dialog reads the BODY tag's colour, the
# user types a new background and a text colour, OK writes them into the
# same tag (the old one in place, the new one after "<BODY"), and the saved
# file holds the rewritten tag with the rest of the page unchanged.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf '<HTML>\r\n<TITLE>Caf\xc3\xa9</TITLE>\r\n<body bgcolor="#ffffff" onload="go()">\r\n<P>x</P>\r\n</BODY>\r\n</HTML>\r\n' \
    > "$HOME/page.htm"
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")

e2e_key "$main" alt+i k
dialog=$(e2e_wait_window "Background")
e2e_screenshot opened
e2e_key "$dialog" ctrl+a                 # the background colour box has the focus
e2e_type "$dialog" "000000"
e2e_key "$dialog" Tab Tab ctrl+a         # on to the text colour box
e2e_type "$dialog" "FFFFFF"
e2e_key "$dialog" Return
e2e_wait_window_gone "Background"

e2e_key "$main" ctrl+s
e2e_wait_for "the saved file" 10 grep -q "TEXT=" "$HOME/page.htm"
e2e_assert_file_bytes "$HOME/page.htm" \
    "$(e2e_hex $'<HTML>\r\n<TITLE>Caf\xc3\xa9</TITLE>\r\n<body TEXT="#FFFFFF" BGCOLOR="#000000" onload="go()">\r\n<P>x</P>\r\n</BODY>\r\n</HTML>\r\n\r\n')"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
