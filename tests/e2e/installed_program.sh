#!/usr/bin/env bash
# `cmake --install` into a fresh prefix (with a space in its name) lays the
# program out as a desktop program: the executable, help file and templates in
# lib/corvel (the live preview's module in lib/corvel/plugins), a relative
# link bin/corvel, a valid desktop entry and AppStream metadata, and the icon
# at every theme size. The program started through the link, with a file
# named as the desktop entry's %F names it, opens the file, and Online Help
# shows the installed help text: the program found its folder through the link.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

build=$(dirname "$E2E_EXE")
[[ -f $build/CMakeCache.txt ]] || e2e_fail "$build is not the build folder corvel was built in"
top=$(cd "$(dirname "$0")/../.." && pwd)
id=org.corvel.Corvel
prefix="$HOME/the prefix"

cmake --install "$build" --prefix "$prefix" >"$E2E_ART/install.log" 2>&1 ||
    e2e_fail "cmake --install failed (see install.log)"

# --- the layout -----------------------------------------------------------
[[ -L $prefix/bin/corvel ]] || e2e_fail "bin/corvel is not a symbolic link"
e2e_assert_eq "$(readlink "$prefix/bin/corvel")" "../lib/corvel/corvel" "bin/corvel points to"
[[ -x $prefix/lib/corvel/corvel && ! -L $prefix/lib/corvel/corvel ]] ||
    e2e_fail "lib/corvel/corvel is not the program itself"
cmp -s "$top/resources/corvel.hlp" "$prefix/lib/corvel/corvel.hlp" || e2e_fail "lib/corvel/corvel.hlp differs"
diff -r "$top/resources/Template" "$prefix/lib/corvel/Template" >"$E2E_ART/template.diff" 2>&1 ||
    e2e_fail "lib/corvel/Template differs from the sources (see template.diff)"
# The live preview's module, where the program looks for it (when this build has one).
if [[ -f $build/plugins/corvel_webpreview.so ]]; then
    cmp -s "$build/plugins/corvel_webpreview.so" "$prefix/lib/corvel/plugins/corvel_webpreview.so" ||
        e2e_fail "lib/corvel/plugins/corvel_webpreview.so is missing or differs from the build's"
fi

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
out=$(desktop-file-validate "$desktop" 2>&1) || e2e_fail "desktop-file-validate: $out"
e2e_assert_eq "$out" "" "desktop-file-validate's complaints"
appstreamcli validate --no-net "$metainfo" >"$E2E_ART/appstream.log" 2>&1 ||
    e2e_fail "appstreamcli validate failed: $(cat "$E2E_ART/appstream.log")"
# The entry, the metadata and the icon name one another.
entry() { sed -n "s/^$1=//p" "$desktop"; }
e2e_assert_eq "$(entry Icon)" "$id" "the desktop entry's Icon"
e2e_assert_eq "$(entry Exec)" "corvel %F" "the desktop entry's Exec"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    e2e_fail "the metadata does not launch $id.desktop"
grep -q '<binary>corvel</binary>' "$metainfo" || e2e_fail "the metadata does not provide the binary corvel"

# Each fixed-size icon is a PNG of its size (width and height from its IHDR).
for size in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [[ -f $png ]] || e2e_fail "no icon $png"
    e2e_assert_eq "$(od -An -tx1 -N24 "$png" | tr -d ' \n')" \
        "89504e470d0a1a0a0000000d49484452$(printf '%08x%08x' "$size" "$size")" "the PNG header of $png"
done
cmp -s "$top/resources/icons/corvel.svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ||
    e2e_fail "the scalable icon is not resources/icons/corvel.svg"

# --- the installed program, started through the link ------------------------
E2E_EXE=$prefix/bin/corvel
printf '<p>installed</p>\r\n' >"$HOME/page.htm"
e2e_start_editor "$HOME/page.htm"
main=$(e2e_wait_window "Corvel v4.2 - [$HOME/page.htm]")
e2e_key "$main" alt+h h
help=$(e2e_wait_window "Corvel Help")
e2e_screenshot help
# The help window's text (it has the keyboard focus), through the clipboard.
e2e_key "$help" ctrl+a ctrl+c
help_copied() {
    timeout 2 xclip -o -selection clipboard >"$E2E_ART/clipboard.txt" 2>/dev/null || true
    grep -q "Corvel is an editor for writing web pages" "$E2E_ART/clipboard.txt"
}
e2e_wait_for "the help text on the clipboard (see clipboard.txt)" 5 help_copied

e2e_close_window "$help"
e2e_wait_window_gone "Corvel Help"
e2e_close_window "$main"
e2e_expect_exit 5 0
e2e_pass
