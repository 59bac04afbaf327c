#!/usr/bin/env bash
# A save that goes past the file-size limit (standing in for a full disk)
# fails with a message box instead of ending the program, and leaves the file
# as it was; once the limit is lifted, Save writes the file.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

for i in $(seq 4000); do echo "<p>line $i of a page long enough to pass the limit</p>"; done >"$HOME/page.htm"
cp "$HOME/page.htm" "$E2E_TMP/original.htm"
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")
e2e_type "$main" "new"
prlimit --pid "$E2E_EDITOR_PID" --fsize=65536:
e2e_key "$main" ctrl+s
box=$(e2e_wait_window "Corvel Win95 ")
e2e_screenshot save_failed
e2e_key "$box" Return
e2e_wait_window_gone "Corvel Win95 "
e2e_assert_file_bytes "$HOME/page.htm" "$E2E_TMP/original.htm"

prlimit --pid "$E2E_EDITOR_PID" --fsize=unlimited:
e2e_key "$main" ctrl+s
e2e_wait_for "the saved file" 10 grep -q "^new<p>line 1 " "$HOME/page.htm"
e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
