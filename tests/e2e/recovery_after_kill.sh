#!/usr/bin/env bash
# Typing into a saved file and into an untitled document, then kill -9: the
# next start offers both, Restore All brings them back marked changed, and
# saving writes the typed text. A normal exit then leaves no recovery copies.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

recovery=$XDG_STATE_HOME/Corvel/recovery
printf '<p>saved</p>\n' >"$HOME/page.htm"
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")
e2e_key "$main" ctrl+End
e2e_type "$main" "<p>more</p>"
e2e_key "$main" alt+f n
title=$(e2e_wait_window "Title ")
e2e_key "$title" Escape
e2e_wait_window_gone "Title "
main=$(e2e_wait_window "Corvel v4.2 - [Untitled]")
e2e_type "$main" "<p>untitled caf"$'\u00e9'"</p>"
# The copies hold everything typed (at most two seconds after the last key).
e2e_wait_for "both copies up to date" 10 bash -c \
    "grep -qF '<p>more</p>' '$recovery'/run-*/copy-* && grep -qF '<p>untitled caf'$'\xc3\xa9''</p>' '$recovery'/run-*/copy-*"
e2e_kill_editor KILL

e2e_start_editor
dialog=$(e2e_wait_window "Recover Documents")
e2e_screenshot offer
e2e_key "$dialog" Return   # Restore All
e2e_wait_window_gone "Recover Documents"
# The untitled document was changed last, so it is restored last and in front.
main=$(e2e_wait_window "Corvel v4.2 - [Untitled]")
e2e_screenshot restored
e2e_key "$main" ctrl+s
box=$(e2e_wait_window "Save As")
e2e_key "$box" ctrl+a
e2e_type "$box" "$HOME/untitled.htm"
e2e_key "$box" Return
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/untitled.htm]")
e2e_key "$main" alt+f c
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")
e2e_key "$main" ctrl+s
e2e_wait_for "page.htm saved" 10 grep -q more "$HOME/page.htm"
e2e_assert_file_bytes "$HOME/page.htm" "$(e2e_hex $'<p>saved</p>\n<p>more</p>\n')"
e2e_assert_file_bytes "$HOME/untitled.htm" "$(e2e_hex $'<p>untitled caf\xc3\xa9</p>\r\n')"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_assert_eq "$(find "$recovery" -mindepth 1 | wc -l)" 0 "files left in the recovery folder"
e2e_pass
