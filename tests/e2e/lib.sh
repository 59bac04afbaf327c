# End-to-end harness: drives the real corvel executable on a private Xvfb
# display with openbox as window manager, through xdotool.
#
# A case is a bash script that sources this file, calls e2e_init "$@" (the
# argument is the path to the executable) and ends with e2e_pass. Everything it
# starts (Xvfb, openbox, the editor and whatever the editor starts) is stopped
# and its temporary folders removed when the script exits, passes, fails or is
# killed. See tests/e2e/README.md.
#
# Timeouts are in seconds (fractions allowed). E2E_TIMEOUT sets the default
# (15); E2E_ARTIFACTS is where each case keeps its screenshots and logs.

set -Eeuo pipefail

E2E_NAME=$(basename "$0" .sh)
E2E_PID=$$                 # the case's own shell: only it cleans up
E2E_POLL=0.05
E2E_TIMEOUT=${E2E_TIMEOUT:-15}
E2E_EXE=""
E2E_TMP=""
E2E_ART=""
E2E_XVFB_PID=""
E2E_WM_PID=""
E2E_EDITOR_PID=""
E2E_EDITOR_RC=""
E2E_EDITOR_STARTS=0
E2E_WATCHDOG_PID=""
E2E_PASSED=0
E2E_FAILED=0
E2E_T0=$(( 10#${EPOCHREALTIME//[!0-9]/} ))

# --- reporting ---------------------------------------------------------------

_e2e_log() {
    printf 'e2e %7ss  %s\n' "$(_e2e_elapsed "$E2E_T0")" "$*" >&2
}

# Microseconds since the epoch (the decimal point of $EPOCHREALTIME follows
# the locale, so only its digits are kept).
_e2e_now() { echo $(( 10#${EPOCHREALTIME//[!0-9]/} )); }

# Seconds since a time taken with _e2e_now, as "S.mmm".
_e2e_elapsed() {
    local us=$(( $(_e2e_now) - $1 ))
    printf '%d.%03d' $(( us / 1000000 )) $(( us % 1000000 / 1000 ))
}

# The time TIMEOUT seconds (fractions allowed) from now; _e2e_past tells
# whether it has come.
_e2e_deadline() {
    local t=${1:-$E2E_TIMEOUT} sec frac=""
    sec=${t%%.*}
    if [[ $t == *.* ]]; then frac=${t#*.}; fi
    frac=${frac}000000
    echo $(( $(_e2e_now) + 10#${sec:-0} * 1000000 + 10#${frac:0:6} ))
}
_e2e_past() { (( $(_e2e_now) > $1 )); }

# Writes what the screen and the editor looked like, once per failure.
_e2e_diagnose() {
    [[ -n $E2E_ART ]] || return 0
    if [[ -n $E2E_TMP ]]; then
        [[ ! -e $E2E_TMP/diagnosed ]] || return 0
        : >"$E2E_TMP/diagnosed"
    fi
    if [[ -n ${DISPLAY:-} ]]; then
        import -window root "$E2E_ART/failure.png" 2>/dev/null || true
        _e2e_window_list >"$E2E_ART/windows.txt" 2>&1 || true
        echo "visible windows:" >&2
        sed 's/^/  /' "$E2E_ART/windows.txt" >&2 || true
    fi
    if [[ -d $E2E_TMP/config ]]; then
        cp -r "$E2E_TMP/config" "$E2E_ART/config" 2>/dev/null || true
    fi
    if [[ -s $E2E_ART/editor.log ]]; then
        echo "editor log (last 20 lines):" >&2
        tail -n 20 "$E2E_ART/editor.log" | sed 's/^/  /' >&2
    fi
    echo "artifacts: $E2E_ART" >&2
}

# e2e_fail MESSAGE: reports the failure, keeps a screenshot, the window list,
# the settings folder and the editor's log in the artifacts folder, and ends
# the case. Also works inside $(...): the failing assignment then ends the case.
e2e_fail() {
    _e2e_mark_failed
    echo "FAIL [$E2E_NAME]: $*" >&2
    _e2e_diagnose
    exit 1
}

# A failure reported in a subshell ($(...)) is seen by the case's shell
# through a marker file, so it is reported once.
_e2e_mark_failed() {
    E2E_FAILED=1
    if [[ -n $E2E_TMP ]]; then : >"$E2E_TMP/failed"; fi
}
_e2e_failure_reported() { (( E2E_FAILED )) || [[ -n $E2E_TMP && -e $E2E_TMP/failed ]]; }

# A command that failed without going through e2e_fail (set -e).
_e2e_on_err() {
    local rc=$? line=$1 cmd=$2
    # In a subshell, the command that used its output reports it.
    [[ $BASHPID == "$E2E_PID" ]] || exit "$rc"
    if ! _e2e_failure_reported; then
        _e2e_mark_failed
        echo "FAIL [$E2E_NAME]: line $line: '$cmd' returned $rc" >&2
        _e2e_diagnose
    fi
    exit "$rc"
}

e2e_assert_eq() {  # ACTUAL EXPECTED [WHAT]
    [[ $1 == "$2" ]] || e2e_fail "${3:-value}: expected '$2', got '$1'"
}

# e2e_hex TEXT: the bytes of TEXT as hex (use $'...' for CR, LF, tabs).
e2e_hex() {
    printf '%s' "$1" | od -An -v -tx1 | tr -d ' \n'
}

# e2e_assert_file_bytes FILE EXPECTED: FILE holds exactly the bytes of
# EXPECTED, which is either an existing file or hex digits (spaces allowed).
e2e_assert_file_bytes() {
    local file=$1 expected=$2 want got
    [[ -f $file ]] || e2e_fail "file $file does not exist"
    if [[ -f $expected ]]; then
        want=$(od -An -v -tx1 "$expected" | tr -d ' \n')
    else
        want=${expected//[[:space:]]/}
        want=${want,,}
        [[ $want =~ ^([0-9a-f][0-9a-f])*$ ]] ||
            e2e_fail "e2e_assert_file_bytes: '$expected' is neither a file nor hex bytes"
    fi
    got=$(od -An -v -tx1 "$file" | tr -d ' \n')
    [[ $got == "$want" ]] && return 0
    local i=0
    while [[ ${got:i:2} == "${want:i:2}" ]]; do i=$(( i + 2 )); done
    local kept=$E2E_ART/$(basename "$file").actual
    cp "$file" "$kept" 2>/dev/null || true
    e2e_fail "$file: bytes differ at offset $(( i / 2 )) ($(( ${#got} / 2 )) bytes, expected $(( ${#want} / 2 )));" \
        "there: '${got:i:32}' expected: '${want:i:32}' (file kept as $kept)"
}

# e2e_wait_for WHAT TIMEOUT COMMAND...: polls COMMAND until it succeeds.
e2e_wait_for() {
    local what=$1 timeout=$2; shift 2
    local end; end=$(_e2e_deadline "$timeout")
    until "$@"; do
        _e2e_past "$end" && e2e_fail "timed out after ${timeout}s waiting for $what"
        _e2e_check_editor_alive "$what"
        sleep "$E2E_POLL"
    done
}

# --- set-up ------------------------------------------------------------------

# e2e_init PATH_TO_CORVEL: checks the tools, makes the private folders and the
# artifacts folder, and installs the clean-up.
e2e_init() {
    trap _e2e_exit EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM
    trap 'exit 129' HUP
    trap '_e2e_on_err $LINENO "$BASH_COMMAND"' ERR

    local art_root=${E2E_ARTIFACTS:-${TMPDIR:-/tmp}/corvel-e2e-artifacts}
    E2E_ART=$art_root/$E2E_NAME
    rm -rf "$E2E_ART"
    mkdir -p "$E2E_ART"

    local missing=() tool
    for tool in Xvfb openbox xdotool xprop import od; do
        command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
    done
    [[ ${#missing[@]} -eq 0 ]] ||
        e2e_fail "missing tools: ${missing[*]} (scripts/install-deps.sh installs them)"
    [[ $# -ge 1 && -x $1 ]] || e2e_fail "usage: $0 PATH_TO_CORVEL (got '${1:-}')"
    E2E_EXE=$(readlink -f "$1")

    _e2e_sweep_stale
    E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/corvel-e2e.$E2E_PID.XXXXXX")
    mkdir -p "$E2E_TMP"/{home,config,cache,data,state,runtime}
    chmod 700 "$E2E_TMP/runtime"
    export HOME=$E2E_TMP/home
    export XDG_CONFIG_HOME=$E2E_TMP/config
    export XDG_CACHE_HOME=$E2E_TMP/cache
    export XDG_DATA_HOME=$E2E_TMP/data
    export XDG_STATE_HOME=$E2E_TMP/state
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    export XAUTHORITY=$E2E_TMP/home/.Xauthority
    # No session bus: a missing socket fails fast instead of auto-starting one.
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$E2E_TMP/runtime/bus
    export LC_ALL=C.UTF-8 LANG=C.UTF-8
    export QT_QPA_PLATFORM=xcb QT_FORCE_STDERR_LOGGING=1
    unset WAYLAND_DISPLAY SESSION_MANAGER QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
          QT_AUTO_SCREEN_SCALE_FACTOR QT_STYLE_OVERRIDE DISPLAY

    _e2e_start_watchdog
    _e2e_log "case $E2E_NAME, artifacts in $E2E_ART"
}

# Removes the private folders of earlier cases whose shell is gone (a case
# killed outright, e.g. by a test timeout, cannot remove its own).
_e2e_sweep_stale() {
    local d pid
    for d in "${TMPDIR:-/tmp}"/corvel-e2e.*.*; do
        [[ -d $d ]] || continue
        pid=${d#"${TMPDIR:-/tmp}"/corvel-e2e.}; pid=${pid%%.*}
        if [[ $pid =~ ^[0-9]+$ ]] && ! kill -0 "$pid" 2>/dev/null; then rm -rf "$d"; fi
    done
}

# A watcher that stops everything if the case's shell dies without running its
# EXIT trap (SIGKILL); it reads the pids from the pid files as they appear.
# It waits on a pipe of its own rather than on sleep, so it leaves no child
# behind, and ends at once when e2e_stop writes to that pipe.
_e2e_start_watchdog() {
    mkfifo "$E2E_TMP/watchdog"
    (
        trap - EXIT ERR INT TERM HUP
        set +e
        exec 3<>"$E2E_TMP/watchdog"
        while kill -0 "$E2E_PID" 2>/dev/null; do
            read -r -t 0.5 -u 3 && exit 0
        done
        for f in "$E2E_TMP"/*.pgid; do [[ -e $f ]] && kill -KILL -- "-$(<"$f")"; done
        for f in "$E2E_TMP"/*.pid; do [[ -e $f ]] && kill -KILL "$(<"$f")"; done
        rm -rf "$E2E_TMP"
    ) </dev/null >/dev/null 2>&1 &
    E2E_WATCHDOG_PID=$!
}

# e2e_start_display: a private Xvfb display (the server picks a free number)
# with openbox managing its windows; exports DISPLAY.
e2e_start_display() {
    [[ -z $E2E_XVFB_PID ]] || return 0
    local numfile=$E2E_TMP/display
    : >"$numfile"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$numfile" </dev/null >"$E2E_ART/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    echo "$E2E_XVFB_PID" >"$E2E_TMP/xvfb.pid"
    local end; end=$(_e2e_deadline 10)
    local num
    until read -r num <"$numfile"; do
        kill -0 "$E2E_XVFB_PID" 2>/dev/null ||
            { E2E_XVFB_PID=""; e2e_fail "Xvfb did not start (see xvfb.log)"; }
        _e2e_past "$end" && e2e_fail "Xvfb gave no display number within 10s"
        sleep "$E2E_POLL"
    done
    export DISPLAY=":$num"

    openbox --sm-disable </dev/null >"$E2E_ART/openbox.log" 2>&1 &
    E2E_WM_PID=$!
    echo "$E2E_WM_PID" >"$E2E_TMP/openbox.pid"
    e2e_wait_for "openbox to manage the display" 10 _e2e_wm_running
    _e2e_log "display $DISPLAY ready with openbox"
}

_e2e_wm_running() {
    kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "openbox ended (see openbox.log)"
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# e2e_setting SECTION KEY VALUE: stores a setting before the editor starts,
# the way the editor's own settings store (QSettings, INI) writes it.
e2e_setting() {
    local section key value ini=$XDG_CONFIG_HOME/Corvel/Corvel.ini
    section=$(_e2e_ini_key "$1"); key=$(_e2e_ini_key "$2"); value=$(_e2e_ini_value "$3")
    mkdir -p "${ini%/*}"
    touch "$ini"
    E2E_SEC="[$section]" E2E_KEY=$key E2E_LINE="$key=$value" awk '
        BEGIN { sec = ENVIRON["E2E_SEC"]; key = ENVIRON["E2E_KEY"]; line = ENVIRON["E2E_LINE"] }
        function flush() { if (insec && !done) { print line; done = 1 } }
        /^\[/ { flush(); insec = ($0 == sec); print; next }
        insec && index($0, key "=") == 1 { if (!done) print line; done = 1; next }
        /^[[:space:]]*$/ && insec { flush(); print; next }
        { print }
        END { flush(); if (!done) { print ""; print sec; print line } }
    ' "$ini" >"$ini.new"
    mv "$ini.new" "$ini"
}

# e2e_setting_get SECTION KEY: prints a stored setting (after the editor wrote
# it); fails when it is missing.
e2e_setting_get() {
    local section key ini=$XDG_CONFIG_HOME/Corvel/Corvel.ini raw
    section=$(_e2e_ini_key "$1"); key=$(_e2e_ini_key "$2")
    [[ -f $ini ]] || e2e_fail "no settings file $ini"
    raw=$(E2E_SEC="[$section]" E2E_KEY=$key awk '
        BEGIN { sec = ENVIRON["E2E_SEC"]; key = ENVIRON["E2E_KEY"] }
        /^\[/ { insec = ($0 == sec); next }
        insec && index($0, key "=") == 1 { print substr($0, length(key) + 2); found = 1; exit }
        END { exit !found }' "$ini") || e2e_fail "setting [$1] $2 is not stored"
    if [[ $raw == \"*\" ]]; then raw=${raw:1:-1}; fi
    raw=${raw//\\\\/$'\1'}; raw=${raw//\\\"/\"}; raw=${raw//$'\1'/\\}
    [[ $raw == @@* ]] && raw=${raw:1}
    printf '%s\n' "$raw"
}

# QSettings keeps letters, digits, "_", "-" and "." of a key; the rest is %XX.
_e2e_ini_key() {
    local s=$1 out="" c i
    for (( i = 0; i < ${#s}; i++ )); do
        c=${s:i:1}
        if [[ $c == [A-Za-z0-9_.-] ]]; then out+=$c
        elif [[ $c == / ]]; then out+='\'
        else
            printf -v c '%d' "'$c"
            if (( c > 255 )); then out+=$(printf '%%U%04X' "$c"); else out+=$(printf '%%%02X' "$c"); fi
        fi
    done
    printf '%s' "$out"
}

# Values: backslash and quote escaped; quoted when they hold , ; = or start or
# end with a space (QSettings would otherwise read a list or trim them).
_e2e_ini_value() {
    local v=$1
    v=${v//\\/\\\\}; v=${v//\"/\\\"}
    [[ $v == @* ]] && v="@$v"
    if [[ $v == *[,\;=]* || $v == " "* || $v == *" " ]]; then v="\"$v\""; fi
    printf '%s' "$v"
}

# e2e_start_editor [ARGS...]: starts the editor (and the display if needed) in
# the background with the private HOME and XDG folders; its output goes to
# editor.log in the artifacts folder. It runs in its own process group, so the
# programs it starts are stopped with it.
e2e_start_editor() {
    [[ -z $E2E_EDITOR_PID ]] || e2e_fail "e2e_start_editor: the editor is already running"
    e2e_start_display
    E2E_EDITOR_STARTS=$(( E2E_EDITOR_STARTS + 1 ))
    echo "=== start $E2E_EDITOR_STARTS: $E2E_EXE $*" >>"$E2E_ART/editor.log"
    setsid "$E2E_EXE" "$@" </dev/null >>"$E2E_ART/editor.log" 2>&1 &
    E2E_EDITOR_PID=$!
    E2E_EDITOR_RC=""
    echo "$E2E_EDITOR_PID" >"$E2E_TMP/editor.pgid"
    _e2e_log "editor started (pid $E2E_EDITOR_PID)"
}

# Whether the editor process is still running (a finished one is reaped and
# its exit status kept in E2E_EDITOR_RC).
_e2e_editor_running() {
    [[ -n $E2E_EDITOR_PID ]] || return 1
    _e2e_alive "$E2E_EDITOR_PID" && return 0
    local rc=0
    if [[ $BASHPID == "$E2E_PID" ]]; then
        wait "$E2E_EDITOR_PID" || rc=$?
    else
        rc=unknown  # only the case's shell can collect the exit status
    fi
    E2E_EDITOR_RC=$rc
    E2E_EDITOR_PID=""
    return 1
}

_e2e_check_editor_alive() {
    [[ -n $E2E_EDITOR_PID ]] || return 0
    _e2e_editor_running ||
        e2e_fail "the editor ended ($(_e2e_describe_rc "$E2E_EDITOR_RC")) while waiting for $1"
}

_e2e_describe_rc() {
    if [[ $1 == unknown ]]; then echo "exit status not known here"
    elif (( $1 > 128 )); then echo "killed by signal $(( $1 - 128 )) ($(kill -l $(( $1 - 128 )) 2>/dev/null))"
    else echo "exit code $1"; fi
}

# --- windows and keys ----------------------------------------------------------

# Visible windows whose title is exactly TITLE (xdotool matches a regular
# expression without regard to case, so the title is escaped and checked again).
_e2e_find_windows() {
    local title=$1 re id
    re=$(printf '%s' "$title" | sed 's/[][\.*^$+?(){}|]/\\&/g')
    for id in $(xdotool search --onlyvisible --name "^${re}\$" 2>/dev/null || true); do
        if [[ $(xdotool getwindowname "$id" 2>/dev/null || true) == "$title" ]]; then echo "$id"; fi
    done
    return 0
}

# Visible windows that have a title, one "id "title"" a line.
_e2e_window_list() {
    local id name
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
        name=$(xdotool getwindowname "$id" 2>/dev/null || true)
        if [[ -n $name ]]; then printf '%s "%s"\n' "$id" "$name"; fi
    done
}

# e2e_wait_window TITLE [TIMEOUT]: waits for a visible window titled exactly
# TITLE and prints its id (use as: win=$(e2e_wait_window "Corvel v4.2")).
e2e_wait_window() {
    local title=$1 timeout=${2:-$E2E_TIMEOUT} ids
    local end; end=$(_e2e_deadline "$timeout")
    while :; do
        ids=$(_e2e_find_windows "$title")
        [[ -n $ids ]] && break
        _e2e_past "$end" && e2e_fail "no window \"$title\" within ${timeout}s"
        _e2e_check_editor_alive "window \"$title\""
        sleep "$E2E_POLL"
    done
    _e2e_log "window \"$title\" is ${ids%%$'\n'*}"
    echo "${ids%%$'\n'*}"
}

# e2e_wait_window_gone TITLE [TIMEOUT]: waits until no visible window is titled
# exactly TITLE.
e2e_wait_window_gone() {
    local title=$1 timeout=${2:-$E2E_TIMEOUT}
    local end; end=$(_e2e_deadline "$timeout")
    while [[ -n $(_e2e_find_windows "$title") ]]; do
        _e2e_past "$end" && e2e_fail "window \"$title\" still there after ${timeout}s"
        sleep "$E2E_POLL"
    done
    _e2e_log "window \"$title\" gone"
}

# Makes WINDOW the active window with the keyboard focus. openbox activates it;
# if it does not (e.g. a modal dialog is in the way) the focus is set directly.
e2e_focus() {
    local win=$1
    if ! timeout 3 xdotool windowactivate --sync "$win" >/dev/null 2>&1; then
        timeout 3 xdotool windowfocus --sync "$win" >/dev/null 2>&1 ||
            e2e_fail "cannot focus window $win ($(xdotool getwindowname "$win" 2>&1))"
    fi
}

# e2e_key WINDOW KEYS...: focuses WINDOW and presses each chord in turn
# (xdotool names: alt+h t Return ctrl+s Escape).
e2e_key() {
    local win=$1; shift
    e2e_focus "$win"
    _e2e_log "keys $*"
    xdotool key --clearmodifiers --delay 60 "$@" ||
        e2e_fail "xdotool could not press: $*"
}

# e2e_type WINDOW TEXT: focuses WINDOW and types TEXT. Characters outside the
# keyboard map (é, €) need a slower pace to arrive.
e2e_type() {
    local win=$1 text=$2 delay=20
    [[ -n $(printf '%s' "$text" | LC_ALL=C tr -d '\000-\177') ]] && delay=200
    e2e_focus "$win"
    _e2e_log "type '$text'"
    xdotool type --clearmodifiers --delay "$delay" -- "$text" ||
        e2e_fail "xdotool could not type: $text"
}

# e2e_close_window WINDOW: asks the window to close the way a user does
# (Alt+F4, handled by openbox).
e2e_close_window() {
    e2e_key "$1" alt+F4
}

# e2e_screenshot NAME: the whole screen into the artifacts folder as NAME.png.
e2e_screenshot() {
    import -window root "$E2E_ART/$1.png" 2>>"$E2E_ART/import.log" ||
        e2e_fail "screenshot $1 failed (see import.log)"
    _e2e_log "screenshot $E2E_ART/$1.png"
}

# e2e_kill_editor [SIGNAL]: kills the editor (default KILL, as a crash or a
# power cut ends it: nothing of its own runs) and waits until it is gone.
e2e_kill_editor() {
    local sig=${1:-KILL}
    [[ -n $E2E_EDITOR_PID ]] || e2e_fail "e2e_kill_editor: the editor is not running"
    kill "-$sig" "$E2E_EDITOR_PID" 2>/dev/null || true
    local end; end=$(_e2e_deadline 5)
    while _e2e_editor_running; do
        _e2e_past "$end" && e2e_fail "the editor did not end after SIG$sig"
        sleep "$E2E_POLL"
    done
    _e2e_log "editor killed with SIG$sig"
    _e2e_kill_editor_group
}

# --- ending --------------------------------------------------------------------

# e2e_expect_exit [TIMEOUT] [CODE]: the editor must end by itself within
# TIMEOUT seconds (default 5) with exit code CODE (default 0).
e2e_expect_exit() {
    local timeout=${1:-5} code=${2:-0}
    [[ -n $E2E_EDITOR_PID ]] || e2e_fail "e2e_expect_exit: the editor is not running"
    local end; end=$(_e2e_deadline "$timeout")
    while _e2e_editor_running; do
        _e2e_past "$end" && e2e_fail "the editor did not end within ${timeout}s"
        sleep "$E2E_POLL"
    done
    [[ $E2E_EDITOR_RC == "$code" ]] ||
        e2e_fail "the editor ended with $(_e2e_describe_rc "$E2E_EDITOR_RC"), expected exit code $code"
    _e2e_log "editor ended with exit code $code"
    _e2e_kill_editor_group
}

# Ends processes: TERM to each, then KILL to those still there after a
# second. Arguments are pids, or "-PGID" for a whole process group.
_e2e_terminate() {
    local p i left
    (( $# )) || return 0
    for p in "$@"; do kill -TERM -- "$p" 2>/dev/null || true; done
    for (( i = 0; i < 20; i++ )); do
        left=0
        for p in "$@"; do
            if [[ $p == -* ]]; then
                if kill -0 -- "$p" 2>/dev/null; then left=1; fi
            elif _e2e_alive "$p"; then left=1; fi
        done
        (( left )) || break
        sleep "$E2E_POLL"
    done
    for p in "$@"; do kill -KILL -- "$p" 2>/dev/null || true; done
}

# Ends the editor's process group (the editor and what it started).
_e2e_kill_editor_group() {
    local f=$E2E_TMP/editor.pgid
    [[ -e $f ]] || return 0
    _e2e_terminate "-$(<"$f")"
    rm -f "$f"
}

# Whether process PID runs (bash reaps its children as they end, so an ended
# child is usually gone; one not yet reaped is a zombie).
_e2e_alive() {
    local stat
    read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
    stat=${stat##*) }
    [[ ${stat%% *} != Z ]]
}

# e2e_stop: stops the editor if it still runs, then openbox and Xvfb, and
# removes the private folders. Runs by itself when the case's shell exits.
e2e_stop() {
    [[ $BASHPID == "$E2E_PID" && -n $E2E_TMP ]] || return 0
    if [[ -n $E2E_EDITOR_PID ]]; then
        if _e2e_editor_running; then
            _e2e_log "stopping the editor"
        else
            _e2e_log "the editor had ended with $(_e2e_describe_rc "$E2E_EDITOR_RC")"
        fi
    fi
    local procs=()
    if [[ -e $E2E_TMP/editor.pgid ]]; then procs+=("-$(<"$E2E_TMP/editor.pgid")"); fi
    if [[ -n $E2E_WM_PID ]]; then procs+=("$E2E_WM_PID"); fi
    if [[ -n $E2E_XVFB_PID ]]; then procs+=("$E2E_XVFB_PID"); fi
    _e2e_terminate "${procs[@]}"
    rm -f "$E2E_TMP/editor.pgid"
    local p
    for p in $E2E_EDITOR_PID $E2E_WM_PID $E2E_XVFB_PID; do wait "$p" 2>/dev/null || true; done
    E2E_EDITOR_PID="" E2E_WM_PID="" E2E_XVFB_PID=""
    if [[ -n $E2E_WATCHDOG_PID ]]; then
        echo stop 1<>"$E2E_TMP/watchdog" || true  # read-write: never blocks
        wait "$E2E_WATCHDOG_PID" 2>/dev/null || true
        E2E_WATCHDOG_PID=""
    fi
    if [[ -n $E2E_TMP ]]; then rm -rf "$E2E_TMP"; fi
    E2E_TMP=""
}

# e2e_pass: the case got to its end.
e2e_pass() {
    E2E_PASSED=1
    exit 0
}

_e2e_exit() {
    local rc=$?
    [[ $BASHPID == "$E2E_PID" ]] || return 0
    trap - ERR
    set +e
    if (( rc == 0 && ! E2E_PASSED )); then
        echo "FAIL [$E2E_NAME]: the script ended before e2e_pass" >&2
        _e2e_diagnose
        rc=1
    elif (( rc != 0 )); then
        _e2e_failure_reported || { echo "FAIL [$E2E_NAME]: exit $rc" >&2; _e2e_diagnose; }
    fi
    e2e_stop
    _e2e_log "done"
    if (( rc == 0 )); then echo "1 passed, 0 failed"; else echo "0 passed, 1 failed"; fi
    exit "$rc"
}
