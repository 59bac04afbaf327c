#!/usr/bin/env bash
# A first start with no settings shows the maximized main window; Help >
# TechInfo from the keyboard shows the version box; closing the main window
# ends the program by itself with exit code 0.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

e2e_start_editor
main=$(e2e_wait_window "Corvel v4.2")
e2e_screenshot 1-started

e2e_key "$main" alt+h t
box=$(e2e_wait_window "TechInfo")
e2e_screenshot 2-techinfo
e2e_key "$box" Return
e2e_wait_window_gone "TechInfo"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
