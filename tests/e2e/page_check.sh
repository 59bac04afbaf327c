#!/usr/bin/env bash
# View > Check Page (Shift+F6) on a broken page lists its finding; Enter on it
# puts the caret at the image without alt text (after a tab and non-ASCII
# text on its line): a marker typed there and saved lands before the tag.
# The check itself leaves the text alone.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf '<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">\n<title>t</title></head>\n<body>\n<p>\tGr\xc3\xbc\xc3\x9fe \xe6\xbc\xa2 <img src="y.png"></p>\n</body></html>' > "$HOME/broken.htm"

e2e_start_display
e2e_start_editor "$HOME/broken.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/broken.htm]")

e2e_key "$main" shift+F6
sleep 1 # the check runs on a worker thread; a page this small takes milliseconds
e2e_screenshot page-check-list
e2e_key "$main" Return
e2e_type "$main" "@@"
e2e_key "$main" ctrl+s
e2e_wait_for "the saved file" 10 grep -q "@@" "$HOME/broken.htm"
e2e_assert_file_bytes "$HOME/broken.htm" "$(e2e_hex $'<!DOCTYPE html>\n<html lang="en"><head><meta charset="utf-8">\n<title>t</title></head>\n<body>\n<p>\tGr\xc3\xbc\xc3\x9fe \xe6\xbc\xa2 @@<img src="y.png"></p>\n</body></html>\n')"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
