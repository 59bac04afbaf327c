#!/usr/bin/env bash
# View > Live Preview on a page with a relative stylesheet: turned on in a run
# where it was off, it starts with the next run (the setting is kept); then a
# heading typed into the document shows in the pane, styled by the stylesheet
# (green on magenta), while the file on disk stays as it was.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

# The engine runs pages in a sandbox that refuses root; a test that runs as
# root says so itself (the editor never switches the sandbox off).
if [[ $(id -u) == 0 ]]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi

mkdir -p "$HOME/site/css"
printf '<!DOCTYPE html>\n<html><head><meta charset="utf-8"><title>t</title>\n<link rel="stylesheet" href="css/style.css"></head>\n<body>\n<p>Hello</p>\n</body></html>\n' > "$HOME/site/page.html"
printf 'h1 { color: #00aa00; background: #ff00ff; font-size: 40px; }\n' > "$HOME/site/css/style.css"
cp "$HOME/site/page.html" "$HOME/page.orig"

# The fraction of the pane's part of the screen (right of x=900) in the
# stylesheet's magenta.
magenta() {
    import -window root -crop 380x900+900+100 png:- 2>/dev/null |
        convert - -fuzz 8% -fill black +opaque '#ff00ff' -fill white -opaque '#ff00ff' -format '%[fx:mean]' info:
}
has_magenta() { [[ $(magenta) != 0 ]]; }
# The page shows in the pane: white where the pane stands in the maximized window.
page_shown() { import -window root -crop 1x1+1100+400 txt:- 2>/dev/null | grep -qi '#FFFFFF'; }

e2e_start_editor "$HOME/site/page.html"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/site/page.html]")
e2e_key "$main" alt+v l
e2e_wait_for "the setting to be stored" 5 grep -q '^LivePreview=1' "$XDG_CONFIG_HOME/Corvel/Corvel.ini"
e2e_screenshot preview-next-run
e2e_kill_editor TERM

e2e_start_editor "$HOME/site/page.html"
e2e_wait_window "Corvel v4.2 - [$HOME/site/page.html]" >/dev/null
# The engine's first view makes the toolkit remake the window (another id),
# which the editor maximizes again: the window is taken once the page shows.
# The pane may turn white a moment before the window is remade, so the window
# is taken once its id has stayed the same for a second with the page shown.
e2e_wait_for "the page in the pane" 20 page_shown
title="Corvel v4.2 - [$HOME/site/page.html]"
main=$(e2e_wait_window "$title")
for _ in $(seq 20); do
    sleep 1
    again=$(e2e_wait_window "$title")
    [[ $again == "$main" ]] && page_shown && break
    main=$again
done
e2e_assert_eq "$(has_magenta && echo yes || echo no)" no "magenta before the heading"
# After the paragraph: a heading that the stylesheet paints.
e2e_key "$main" ctrl+Home Down Down Down Down End Return
e2e_type "$main" "<h1>Big Heading</h1>"
e2e_wait_for "the heading in the pane, in the stylesheet's colours" 30 has_magenta
e2e_screenshot preview-heading
e2e_assert_file_bytes "$HOME/site/page.html" "$HOME/page.orig"
e2e_pass
