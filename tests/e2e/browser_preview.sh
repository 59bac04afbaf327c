#!/usr/bin/env bash
# Open Browser (F4) with a stand-in browser: while a window titled
# "Netscape - [TEST]" shows the preview, F4 sends it the reload keys (the
# first keystroke element); once that window is gone, F4 starts the browser
# program with the preview file as its one argument.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
recorder=${E2E_KEY_RECORDER:?the key recorder program}

# The browser path must name the family; the link does.
ln -s "$recorder" "$HOME/netscape"
export KEY_RECORDER_LOG=$HOME/keys.log
e2e_setting Defaults Browser "$HOME/netscape"
e2e_setting Defaults SendKeys "%(VR);%(FF);%(VR);^O"
printf '<HTML><HEAD><TITLE>Mine</TITLE></HEAD><BODY>Hi</BODY></HTML>\n' > "$HOME/page.htm"

e2e_start_display
"$HOME/netscape" &
e2e_wait_window "Netscape - [TEST]" >/dev/null
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")

e2e_key "$main" F4
e2e_wait_for "the reload keys" 10 grep -q "Alt+R" "$KEY_RECORDER_LOG"
e2e_assert_eq "$(grep -v -e '^pid:' -e '^args:' "$KEY_RECORDER_LOG" | tr '\n' ' ')" "Alt+V Alt+R " "keys the browser received"
preview=$(dirname "$E2E_EXE")/temp/temp.htm
e2e_assert_file_bytes "$preview" "$(e2e_hex $'<HTML><HEAD><TITLE>TEST</TITLE></HEAD><BODY>Hi</BODY></HTML>\n\n')"

# The browser window gone, F4 starts the program with the preview file.
kill "$(sed -n 's/^pid: //p' "$KEY_RECORDER_LOG" | head -1)"
e2e_wait_window_gone "Netscape - [TEST]"
: > "$KEY_RECORDER_LOG"
e2e_key "$main" F4
e2e_wait_for "the started browser" 10 grep -q "^args:" "$KEY_RECORDER_LOG"
e2e_assert_eq "$(sed -n 's/^args: //p' "$KEY_RECORDER_LOG")" "$preview" "the started browser's argument"
kill "$(sed -n 's/^pid: //p' "$KEY_RECORDER_LOG" | head -1)"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
