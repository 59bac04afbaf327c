#!/usr/bin/env bash
# Another program changes the open file: the editor asks to reload (no
# unsaved changes) and shows the new text; after an edit, a rename over the
# file asks again, No keeps the editor's text, and saving then asks before it
# replaces the other program's version.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

page=$HOME/page.htm
printf '<p>one</p>\n' >"$page"
e2e_start_editor "$page"
main=$(e2e_wait_window "Corvel v4.2 - [$page]")

printf '<p>two</p>\n<p>2</p>' >"$page"
box=$(e2e_wait_window "Corvel Win95 ")
e2e_screenshot reload_prompt
e2e_key "$box" Return      # Yes: reload
e2e_wait_window_gone "Corvel Win95 "
e2e_type "$main" "x"       # at the start of the reloaded text
e2e_key "$main" ctrl+s     # the reloaded file is the editor's version: no question
e2e_wait_for "saved over the reloaded text" 10 grep -q 'x<p>two' "$page"
e2e_assert_file_bytes "$page" "$(e2e_hex $'x<p>two</p>\n<p>2</p>\n')"

e2e_type "$main" "y"
printf '<p>three</p>\n' >"$page.new"
mv "$page.new" "$page"
box=$(e2e_wait_window "Corvel Win95 ")
e2e_screenshot changed_prompt
e2e_key "$box" n           # No: keep the editor's text
e2e_wait_window_gone "Corvel Win95 "
e2e_key "$main" ctrl+s
box=$(e2e_wait_window "Corvel Win95 ")
e2e_screenshot overwrite_question
e2e_key "$box" y           # Yes: replace the other program's version
e2e_wait_for "saved over the renamed file" 10 grep -q 'xy<p>two' "$page"
e2e_assert_file_bytes "$page" "$(e2e_hex $'xy<p>two</p>\n<p>2</p>\n')"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
