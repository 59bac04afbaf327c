#!/usr/bin/env bash
# Markup from the keyboard on a real document: a Repeater pair is set from a
# selection, then Ctrl+B wraps a selected word, F9 adds a line break, Shift+Del
# strips the tags of a selected line and F12 wraps a word in the Repeater pair.
# Saved with Ctrl+S, the file holds exactly that, in its own LF line breaks.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf '<I>t</I>\none two three\n' > "$HOME/page.htm"
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")

# Format > Set Repeater on "<I>t</I>", answered Yes (the default button).
e2e_key "$main" ctrl+Home shift+End alt+o s
box=$(e2e_wait_window "Corvel Win95 ")
e2e_key "$box" Return
e2e_wait_window_gone "Corvel Win95 "

# "one" selected, Ctrl+B; then F9 at the caret behind "</B>".
e2e_key "$main" Down Home shift+Right shift+Right shift+Right ctrl+b F9
# The first line selected, Shift+Del: "<I>t</I>" becomes "t".
e2e_key "$main" ctrl+Home shift+End shift+Delete
# "three" selected, F12.
e2e_key "$main" Down End ctrl+shift+Left F12

e2e_key "$main" ctrl+s
e2e_wait_for "the saved file" 10 grep -q "three</I>" "$HOME/page.htm"
e2e_assert_file_bytes "$HOME/page.htm" "$(e2e_hex $'t\n<B>one</B><BR> two <I>three</I>\n\n')"

# Saved, so closing asks nothing.
e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
