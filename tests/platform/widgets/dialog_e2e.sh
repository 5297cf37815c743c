#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# A real message dialog under a window manager: Ctrl+C puts its copy on the X clipboard,
# the window manager's close request (the title bar's close box) returns mrCancel, and
# Escape presses the cancel button. Run inside `run-in-x --wm`.
# Usage: dialog_e2e.sh DIALOG_DRIVER
set -euo pipefail
driver=$1
. "$(dirname "$0")/../../x-wait.sh"
work=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# start TITLE ARGS...: runs the driver, waits for its window and activates it.
start() {
    local title=$1
    shift
    "$driver" "$@" >"$work/result" 2>"$work/stderr" &
    pid=$!
    wid=$(wait_window "$title") || { echo "no window titled $title"; cat "$work/stderr"; exit 1; }
    activate "$wid" || { echo "the window titled $title did not become active"; exit 1; }
}

# finish EXPECTED: waits for the driver and checks the result it printed.
finish() {
    if ! wait_for ended "$pid"; then
        fail "dialog still open, expected result $1"
        kill "$pid"
    fi
    wait "$pid" || true
    pid=""
    local got
    got=$(cat "$work/result")
    [ "$got" = "$1" ] || fail "result $got, expected $1"
}

copied_is() {
    timeout 5 xclip -o -selection clipboard >"$work/copied" 2>/dev/null &&
        cmp -s "$work/copied" "$work/expected"
}

# 1. The not-ready message: Ctrl+C copies it byte for byte, then the title bar closes it.
start Information "You have not entered all the necessary data." 2 4 0
printf '%s\r\n' --------------------------- Information --------------------------- \
    "You have not entered all the necessary data." --------------------------- "OK   " \
    --------------------------- >"$work/expected"
xdotool key --clearmodifiers ctrl+c
wait_for copied_is || { fail "clipboard after Ctrl+C:"; od -c "$work/copied" | head; }
holds running "$pid" || fail "Ctrl+C closed the dialog"
wmctrl -i -c "$wid"
finish 2

# 2. Yes and No: closed through the title bar it still returns mrCancel.
start Confirmation "Continue?" 3 3 0
wmctrl -i -c "$wid"
finish 2

# 3. Yes and No: Escape presses No.
start Confirmation "Continue?" 3 3 0
xdotool key --clearmodifiers Escape
finish 7

# 4. Abort, Retry, Ignore: Escape does nothing, Enter presses Abort, which has the focus.
start Avertissement "Disk?" 0 112 0
xdotool key --clearmodifiers Escape
holds running "$pid" || fail "Escape closed a dialog without a cancel button"
xdotool key --clearmodifiers Return
finish 3

# 5. No buttons: only the title bar closes it.
start Erreur "Nothing to press" 1 0 0
xdotool key --clearmodifiers Return Escape
holds running "$pid" || fail "a key closed a dialog without buttons"
wmctrl -i -c "$wid"
finish 2

if [ "$failures" -eq 0 ]; then
    echo "5 passed, 0 failed"
    exit 0
fi
echo "$((5 - failures)) passed, $failures failed"
exit 1
