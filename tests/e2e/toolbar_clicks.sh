#!/usr/bin/env bash
# The toolbar with the mouse on a real document: resting on Cut shows its
# tooltip in the yellow label under the buttons; then Cut, Paste, Mark
# Paragraph, Insert Break and Save are clicked and the file holds the result.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

printf 'one two\n' > "$HOME/page.htm"
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")
e2e_focus "$main"
sleep 0.5

# The toolbar strip is the first row of its grey (C0C0C0) below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$main")"
e2e_screenshot start
strip_top=$(convert "$E2E_ART/start.png" -crop "1x200+$((X + 150))+$Y" +repage txt:- |
            awk -F'[,:]' 'toupper($0) ~ /C0C0C0/ && !found { print $2; found = 1 }')
[[ -n $strip_top ]] || e2e_fail "no toolbar strip found below y=$Y"
strip_top=$((Y + strip_top))
# Toolbar button i: left edge 60 + 360 i twips, 360 wide, 30 down, 330 high.
button_x() { echo $((X + (60 + 360 * $1 + 180) / 15)); }
button_y=$((strip_top + (30 + 165) / 15))
click_button() {
    _e2e_log "click toolbar button $1"
    xdotool mousemove --sync "$(button_x "$1")" "$button_y" click 1
    sleep 0.3
}

# Resting on Cut: the label shows in the tooltip strip after 600 ms.
xdotool mousemove --sync "$(button_x 3)" "$button_y"
xdotool mousemove --sync "$(( $(button_x 3) + 2 ))" "$button_y"
sleep 1.2
e2e_screenshot tooltip
# Inside the label's border, left of its centred text.
label_y=$((strip_top + (435 + 15) / 15 + 2))
label_x=$((X + (60 + 360 * 3) / 15 + 2))
colour=$(convert "$E2E_ART/tooltip.png" -format "%[hex:p{$label_x,$label_y}]" info:)
e2e_assert_eq "${colour:0:6}" "FFFF80" "colour of the tooltip label over Cut"

# "one" selected and cut; pasted at the end of the line; <P> and <BR> after it.
e2e_key "$main" ctrl+Home shift+Right shift+Right shift+Right
click_button 3
e2e_key "$main" End
click_button 5
click_button 13
click_button 14
click_button 2
e2e_wait_for "the saved file" 10 grep -q "BR" "$HOME/page.htm"
e2e_assert_file_bytes "$HOME/page.htm" "$(e2e_hex $' twoone<P><BR>\n\n')"

e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
