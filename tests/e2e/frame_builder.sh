#!/usr/bin/env bash
# Insert > Frames on a real page, by the keyboard alone: the body goes, the
# root is split into two columns (Enter), the right one into rows of "100"
# and "*", the file names are typed into the cells, Alt+O inserts the
# frameset where the body was, and Ctrl+S writes the page's exact bytes.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf '<HTML>\r\n<HEAD><TITLE>f</TITLE></HEAD>\r\n<body>\r\n<P>old</P>\r\n</body>\r\n</HTML>' > "$HOME/frames.htm"
e2e_start_editor "$HOME/frames.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/frames.htm]")
# A click in the document, then the caret inside the body: the frameset goes
# where the body was.
xdotool mousemove 600 500 click 1
e2e_key "$main" ctrl+Home Down Down Down
# Insert > Frames: the eleventh item of the Insert menu.
e2e_key "$main" alt+i Down Down Down Down Down Down Down Down Down Down Return
e2e_wait_window "Corvel v4.2 - [Layout Document]" >/dev/null

# The number box has the focus: Up and Down choose 1 and 2 again (in the
# orientation list they would choose Rows), and Enter splits the root into
# 50% and *.
e2e_key "$main" Up Down Return
# Orientation Rows, size box 0 "100", then on into the right-hand cell (cell 1).
e2e_key "$main" Tab Down Tab
e2e_type "$main" "100"
e2e_key "$main" Tab Tab Tab
e2e_key "$main" Return
e2e_screenshot split_twice
# Back to the left cell, then through the cells as they read.
e2e_key "$main" shift+Tab
e2e_type "$main" "left.html"
e2e_key "$main" Tab
e2e_type "$main" "top.html"
e2e_key "$main" Tab
e2e_type "$main" "main.html"
e2e_screenshot named
e2e_key "$main" alt+o
e2e_wait_window "Corvel v4.2 - [$HOME/frames.htm]" >/dev/null
e2e_key "$main" ctrl+s
e2e_wait_for "the saved frameset" 10 grep -q "main.html" "$HOME/frames.htm"
m=' MARGINWIDTH=10 MARGINHEIGHT=10 SCROLLING=AUTO '
e2e_assert_file_bytes "$HOME/frames.htm" "$(e2e_hex $'<HTML>\r\n<HEAD><TITLE>f</TITLE></HEAD>\r\n\r\n<FRAMESET COLS=50%,*>\r\n\t<FRAME SRC=left.html'"$m"$' NAME=Frame11>\r\n\t<FRAMESET ROWS=100,*>\r\n\t\t<FRAME SRC=top.html'"$m"$' NAME=Frame121>\r\n\t\t<FRAME SRC=main.html'"$m"$' NAME=Frame122>\r\n\t</FRAMESET>\r\n</FRAMESET>\r\n\r\n</HTML>\r\n')"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
