#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# quorvel --edit as an editor runs it, on a real X server with a window manager: the call
# comes on standard input, a person changes the message and ticks a button through the
# keyboard, presses Start and closes the window with Alt+F4; standard output then holds the
# new call in the old one's place. Closed without Start, the input comes back unchanged. A
# call that cannot be read, or no display, opens nothing and gives the input back; a closed
# standard output is an error status, and so is an input without end.
# Usage: edit_e2e.sh PATH/TO/quorvel
set -euo pipefail
app=$1
tmp=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    cat "$tmp/err" >&2 2>/dev/null || true
    exit 1
}

# shellcheck source=../x-wait.sh
source "$(dirname "$0")/../x-wait.sh"
keys() { xdotool key --delay 30 "$@"; }

# Starts quorvel --edit with standard input from file $1 and the arguments after it,
# standard output and error to files, and waits for its window to show and take the focus.
open_window() {
    local input=$1
    shift
    "$app" --edit "$@" <"$input" >"$tmp/out" 2>"$tmp/err" &
    pid=$!
    main=$(wait_window Quorvel) || fail "the main window did not appear for --edit $*"
    activate "$main" || fail "the main window did not take the focus"
}
# Waits for the program to end by itself; sets status.
wait_end() {
    wait_for ended "$pid" || fail "$1 did not end the program"
    status=0
    wait "$pid" || status=$?
    pid=
}
# Compares the bytes of file $1 with those of $2.
same_bytes() {
    cmp -s "$1" "$2" || fail "$3: expected $(od -c "$2"), got $(od -c "$1")"
}

printf '  if MessageDlg('"'"'Save?'"'"', mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n    Save;\n' \
    >"$tmp/then.pas"
printf '  if MessageDlg('"'"'Save? Really'"'"',\n     mtConfirmation, [mbCancel,mbYes,mbNo], 0) = mrYes \n     then\n    Save;\n' \
    >"$tmp/then-expected.pas"

# 1. Change the message and tick Cancel, Start, Alt+F4.
open_window "$tmp/then.pas"
keys Tab Tab ctrl+End                       # the message field, at the end of its text
xdotool type --delay 30 " Really"
keys $(printf 'Tab %.0s' $(seq 13)) space   # ten return values, three buttons: Cancel
keys $(printf 'Tab %.0s' $(seq 13)) space   # the other buttons and inputs, then Start
keys alt+F4
wait_end "Alt+F4"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
same_bytes "$tmp/out" "$tmp/then-expected.pas" "after Start"
echo "ok - a changed call replaces the old one, indented, with LF line breaks"

# 2. Closed without Start: the input (here with CR LF) comes back unchanged.
printf 'MessageDlg('"'"'Hi'"'"', mtError, [mbOk], 0);\r\nClose;\r\n' >"$tmp/plain.pas"
open_window /dev/null "$tmp/plain.pas"
keys alt+F4
wait_end "Alt+F4 without Start"
[ "$status" -eq 0 ] || fail "closed without Start, the program ended with status $status"
same_bytes "$tmp/out" "$tmp/plain.pas" "closed without Start"
echo "ok - closed without Start, the input comes back unchanged"

# 3. A call that cannot be read opens nothing: the error names FILE, line and column.
printf '  ShowMessage('"'"'Hi'"'"');\n' >"$tmp/bad.pas"
"$app" --edit "$tmp/bad.pas" >"$tmp/out" 2>"$tmp/err" &
pid=$!
wait_end "an unreadable call"
[ "$status" -eq 1 ] || fail "an unreadable call ended with status $status"
if xdotool search --onlyvisible --name '^Quorvel$' >/dev/null 2>&1; then
    fail "an unreadable call opened a window"
fi
same_bytes "$tmp/out" "$tmp/bad.pas" "an unreadable call"
[ "$(cat "$tmp/err")" = "quorvel: $tmp/bad.pas:1:3: expected a MessageDlg call, found 'ShowMessage'" ] ||
    fail "an unreadable call said: $(cat "$tmp/err")"
echo "ok - an unreadable call opens nothing and gives the input back"

# 4. No display: one line on standard error, the input back, status 1.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" --edit <"$tmp/then.pas" \
    >"$tmp/out" 2>"$tmp/err" || status=$?
[ "$status" -eq 1 ] || fail "without a display the status was $status"
same_bytes "$tmp/out" "$tmp/then.pas" "without a display"
[ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q '^quorvel: cannot open a window: no display' "$tmp/err" ||
    fail "without a display it said: $(cat "$tmp/err")"
echo "ok - without a display the input comes back with one line of error"

# 5. Standard output that cannot be written: a pipe whose reader is gone, a full device.
status=$(python3 -c '
import os, subprocess, sys
r, w = os.pipe()
os.close(r)
print(subprocess.run([sys.argv[1], "--edit", sys.argv[2]], stdout=w,
                     stderr=subprocess.DEVNULL).returncode)' "$app" "$tmp/bad.pas")
[ "$status" -eq 3 ] || fail "a closed pipe on standard output gave status $status"
status=0
"$app" --edit "$tmp/bad.pas" >/dev/full 2>"$tmp/err" || status=$?
[ "$status" -eq 3 ] || fail "a full standard output gave status $status"
grep -q '^quorvel: cannot write to standard output' "$tmp/err" ||
    fail "a full standard output said: $(cat "$tmp/err")"
echo "ok - standard output that cannot be written is status 3"

# 6. Endless input: reading stops past 256 MiB with status 4, and nothing is written.
status=0
yes | "$app" --edit >"$tmp/out" 2>"$tmp/err" || status=$?
[ "$status" -eq 4 ] || fail "endless input gave status $status"
[ ! -s "$tmp/out" ] || fail "endless input wrote $(wc -c <"$tmp/out") bytes"
[ "$(cat "$tmp/err")" = "quorvel: message larger than 256 MiB on standard input" ] ||
    fail "endless input said: $(cat "$tmp/err")"
echo "ok - endless input stops at the limit with status 4"
echo "6 passed, 0 failed"
