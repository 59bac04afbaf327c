#!/usr/bin/env bash
# Tools > MS Word Speller on a page in today's lower-case HTML: the spelling
# dialog offers the misspelled word of the text ("Thsi"), which is corrected,
# and not the misspelled attribute name ("clas"), nor the tag, the comment or
# the script. Saved with Ctrl+S, the file holds the corrected text in its own
# LF line breaks; the clipboard holds what the user had copied before.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf '<html lang="en">\n<p clas="intro" title="A greeting">Thsi is a test.</p>\n<!-- wrnog --><script>var wrnog;</script>\n</html>\n' \
    > "$HOME/page.htm"
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")
printf 'copied before' | xclip -selection clipboard

# Tools > MS Word Speller from the keyboard.
e2e_key "$main" alt+t w
dialog=$(e2e_wait_window "Spelling")
e2e_screenshot spelling-dialog
# The Change to box has the focus with its text selected: type over it, Enter
# presses Change.
e2e_type "$dialog" "This"
e2e_key "$dialog" Return
box=$(e2e_wait_window "Corvel Win95 ")
# No other word was offered: the check has ended.
e2e_wait_window_gone "Spelling" 2
e2e_key "$box" Return
e2e_wait_window_gone "Corvel Win95 "

e2e_key "$main" ctrl+s
e2e_wait_for "the saved file" 10 grep -q "This is" "$HOME/page.htm"
e2e_assert_file_bytes "$HOME/page.htm" "$(e2e_hex $'<html lang="en">\n<p clas="intro" title="A greeting">This is a test.</p>\n<!-- wrnog --><script>var wrnog;</script>\n</html>\n\n')"
e2e_assert_eq "$(timeout 5 xclip -selection clipboard -o)" "copied before" "the user's clipboard"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
