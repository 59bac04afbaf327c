#!/usr/bin/env bash
# A file with CR LF, LF and CR line breaks mixed, whose name holds a space and
# a Latin-1 byte (not UTF-8), named on the command line: it opens, Ctrl+S
# saves it unchanged, and the file comes back byte for byte plus the closing
# CR LF (the style most of its breaks use). No other file appears.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

name=$'corvel caf\xe9.htm'
printf '<p>1</p>\r\n<p>2</p>\n<p>3</p>\r\n<p>4</p>\r<p>5</p>\r\n' > "$HOME/$name"
e2e_start_editor "$HOME/$name"
# The caption shows the Latin-1 byte as U+FFFD.
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/corvel caf"$'\xef\xbf\xbd'".htm]")
e2e_screenshot opened
size=$(stat -c %s "$HOME/$name")
saved() { [[ $(stat -c %s "$HOME/$name") != "$size" ]]; }
e2e_key "$main" ctrl+s
e2e_wait_for "the saved file" 10 saved
e2e_assert_file_bytes "$HOME/$name" \
    "$(e2e_hex $'<p>1</p>\r\n<p>2</p>\n<p>3</p>\r\n<p>4</p>\r<p>5</p>\r\n\r\n')"
others=$(cd "$HOME" && find . -mindepth 1 -maxdepth 1 -name '*.htm*' ! -name "$name" -o -name '.corvel-save-*')
e2e_assert_eq "$others" "" "other files beside the saved one"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
