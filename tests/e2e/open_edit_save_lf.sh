#!/usr/bin/env bash
# A file with LF line breaks named on the command line opens; an edit saved
# with Ctrl+S keeps LF everywhere and adds one closing LF. Closing the main
# window stores the file in the recent-file list.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf '<p>caf\xc3\xa9</p>\n<p>two</p>\n' > "$HOME/lf.htm"
e2e_start_editor "$HOME/lf.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/lf.htm]")
e2e_key "$main" ctrl+End
e2e_type "$main" "<br>"
e2e_key "$main" Return
e2e_type "$main" "é"
e2e_key "$main" ctrl+s
e2e_wait_for "the saved file" 10 grep -q "<br>" "$HOME/lf.htm"
e2e_assert_file_bytes "$HOME/lf.htm" "$(e2e_hex $'<p>caf\xc3\xa9</p>\n<p>two</p>\n<br>\n\xc3\xa9\n')"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_assert_eq "$(e2e_setting_get LastFile File1)" "$HOME/lf.htm" "recent file stored"
e2e_pass
