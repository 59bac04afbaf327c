#!/usr/bin/env bash
# A settings file that is a FIFO does not block the start: the editor says
# once that it keeps its default settings, shows its window, ends normally
# and leaves the FIFO as it was.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

ini=$XDG_CONFIG_HOME/Corvel/Corvel.ini
mkdir -p "${ini%/*}"
mkfifo "$ini"
e2e_start_editor
box=$(e2e_wait_window "Corvel Win95 ")
e2e_screenshot settings_refused
e2e_key "$box" Return
main=$(e2e_wait_window "Corvel v4.2")
e2e_close_window "$main"
e2e_expect_exit 5 0
[[ -p $ini ]] || e2e_fail "the settings FIFO was replaced"
e2e_pass
