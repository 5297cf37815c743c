#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# The application as a person uses it, on a real X server with a window manager:
# type a message, reach Start through the tab order, press it, press Copy and read the
# system clipboard; open About with Alt+A and close it with Alt+F4; Preview shows the
# dialog and Enter closes it; Alt+C ends the program, and so do the title bar's close box
# and Alt+F4.
# Usage: mainform_e2e.sh PATH/TO/quorvel
set -euo pipefail
app=$1
. "$(dirname "$0")/../x-wait.sh"
log=$(mktemp)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -f "$log"' EXIT

fail() { echo "FAIL: $*" >&2; cat "$log" >&2; exit 1; }

# frame ID: prints the left, top, width and height of the window's outer frame.
frame() {
    local info x y w h left right top bottom
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    read -r left right top bottom <<<"$(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    echo $((x - left)) $((y - top)) $((w + left + right)) $((h + top + bottom))
}

# centred ID: the window's frame stands centred on the screen (integer division).
centred() {
    local fx fy fw fh sw sh
    read -r fx fy fw fh <<<"$(frame "$1")"
    read -r sw sh <<<"$(xwininfo -root | sed -n 's/.*-geometry \([0-9]*\)x\([0-9]*\).*/\1 \2/p')"
    [ "$fx" -eq $(((sw - fw) / 2)) ] && [ "$fy" -eq $(((sh - fh) / 2)) ]
}
check_centred() {
    wait_for centred "$1" || fail "$2 is not centred: frame $(frame "$1") on $(xwininfo -root | grep -o 'geometry .*')"
}

# launch: starts the program and waits until its main window is shown and active.
launch() {
    "$app" >"$log" 2>&1 &
    pid=$!
    main=$(wait_window Quorvel) || fail "the main window did not appear"
    activate "$main" || fail "the main window did not become active"
}

# ends_cleanly WHAT: the program ends within the deadline, with status 0.
ends_cleanly() {
    wait_for ended "$pid" || fail "$1 did not end the program"
    local status=0
    wait "$pid" || status=$?
    pid=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status after $1"
}

clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null | od -An -tx1; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }

launch
check_centred "$main" "the main window"

# The focus starts in the output pane: the page tab, then the message field.
keys Tab Tab
xdotool type --delay 30 "Hello"
# Ten return values, eleven buttons, help context, dialog type, radio group, Break Lines,
# then Start.
keys $(printf 'Tab %.0s' $(seq 26))
keys space          # Start
keys Tab space      # Copy
expected=$(printf 'if MessageDlg('"'"'Hello'"'"',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then' | od -An -tx1)
wait_for clipboard_is "$expected" ||
    fail "clipboard holds $(timeout 5 xclip -o -selection clipboard | od -c)"
echo "ok - centred; Start and Copy through the keyboard"

keys alt+a
about=$(wait_window FormAbout) || fail "Alt+A did not open the About window"
check_centred "$about" "the About window"
keys Escape Return
holds window_shown FormAbout || fail "Escape or Enter closed About"
keys alt+F4
wait_for window_gone FormAbout || fail "Alt+F4 did not close About"
echo "ok - About opened with Alt+A, centred, closed with Alt+F4"

activate "$main" || fail "the main window did not become active again"
keys Tab space      # Preview
wait_window Information >/dev/null || fail "Preview showed no dialog"
keys Return
wait_for window_gone Information || fail "Enter did not close the preview"
echo "ok - Preview shown and closed"

activate "$main" || fail "the main window did not become active again"
keys alt+c
ends_cleanly "Alt+C"
echo "ok - Alt+C ended the program"

# The title bar's close box: the rightmost button of the window manager's title bar.
launch
read -r fx fy fw _ <<<"$(frame "$main")"
read -r _ _ top _ <<<"$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
xdotool mousemove $((fx + fw - top / 2 - 1)) $((fy + top / 2)) click 1
ends_cleanly "the title bar's close box"
echo "ok - the title bar's close box ended the program"

launch
keys alt+F4
ends_cleanly "Alt+F4"
echo "ok - Alt+F4 ended the program"
echo "6 passed, 0 failed"
