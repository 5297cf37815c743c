#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# The application as a person uses it, on a real X server with a window manager:
# type a message, reach Start through the tab order, press it, press Copy and read the
# system clipboard; open About with Alt+A and close it with Alt+F4; Preview shows the
# dialog and Enter closes it; Alt+C ends the program.
# Usage: mainform_e2e.sh PATH/TO/quorvel
set -euo pipefail
app=$1
log=$(mktemp)
trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT

fail() { echo "FAIL: $*" >&2; cat "$log" >&2; exit 1; }

# Waits for a visible window titled exactly $1; prints its id.
wait_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
keys() { xdotool key --delay 30 "$@"; sleep 0.2; }

# Checks that the window's frame stands centred on the screen (integer division).
check_centred() {
    local id=$1 info x y w h left right top bottom sw sh
    info=$(xwininfo -id "$id")
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    w=$(sed -n 's/.*Width: *//p' <<<"$info")
    h=$(sed -n 's/.*Height: *//p' <<<"$info")
    read -r left right top bottom <<<"$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    read -r sw sh <<<"$(xwininfo -root | sed -n 's/.*-geometry \([0-9]*\)x\([0-9]*\).*/\1 \2/p')"
    local fw=$((w + left + right)) fh=$((h + top + bottom))
    [ $((x - left)) -eq $(((sw - fw) / 2)) ] && [ $((y - top)) -eq $(((sh - fh) / 2)) ] ||
        fail "$2 is not centred: frame at $((x - left)),$((y - top)) size ${fw}x${fh} on ${sw}x${sh}"
}

"$app" >"$log" 2>&1 &
pid=$!
main=$(wait_window Quorvel) || fail "the main window did not appear"
xdotool windowactivate --sync "$main"
sleep 0.5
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
actual=$( (xclip -o -selection clipboard 2>/dev/null || true) | od -An -tx1)
[ "$actual" = "$expected" ] || fail "clipboard holds $(xclip -o -selection clipboard | od -c)"
echo "ok - centred; Start and Copy through the keyboard"

keys alt+a
about=$(wait_window FormAbout) || fail "Alt+A did not open the About window"
sleep 0.3
check_centred "$about" "the About window"
keys Escape Return
xdotool search --onlyvisible --name '^FormAbout$' >/dev/null || fail "Escape or Enter closed About"
keys alt+F4
wait_gone FormAbout || fail "Alt+F4 did not close About"
echo "ok - About opened with Alt+A, centred, closed with Alt+F4"

xdotool windowactivate --sync "$main"
keys Tab space      # Preview
dialog=$(wait_window Information) || fail "Preview showed no dialog"
keys Return
wait_gone Information || fail "Enter did not close the preview"
echo "ok - Preview shown and closed"

xdotool windowactivate --sync "$main"
keys alt+c
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "Alt+C did not end the program"
wait "$pid" || fail "the program ended with status $?"
echo "ok - Alt+C ended the program"
echo "4 passed, 0 failed"
