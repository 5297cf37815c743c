# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Waiting in the end-to-end scripts, sourced by them: for a condition with a deadline, never
# for a fixed time, and for a while when what is checked is that something does NOT happen;
# and the keys they press.

# Seconds a condition may take to come true (a loaded machine, a sanitizer build).
QUORVEL_E2E_DEADLINE=${QUORVEL_E2E_DEADLINE:-20}
# Seconds a state must hold to count as kept: long enough that a late change is seen.
QUORVEL_E2E_HOLD=${QUORVEL_E2E_HOLD:-2}

# wait_for COMMAND...: runs COMMAND every tenth of a second until it succeeds; fails when
# the deadline passes first.
wait_for() {
    local end=$((SECONDS + QUORVEL_E2E_DEADLINE))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# holds COMMAND...: COMMAND keeps succeeding for QUORVEL_E2E_HOLD seconds.
holds() {
    local end=$((SECONDS + QUORVEL_E2E_HOLD + 1))
    while [ "$SECONDS" -lt "$end" ]; do
        "$@" >/dev/null 2>&1 || return 1
        sleep 0.1
    done
}

# window_id TITLE: prints the id of a visible window titled exactly TITLE.
window_id() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
    [ -n "$id" ] && echo "$id"
}
window_shown() { [ -n "$(window_id "$1")" ]; }
window_gone() { ! window_shown "$1"; }

# wait_window TITLE: waits for a visible window titled exactly TITLE; prints its id.
wait_window() {
    wait_for window_shown "$1" && window_id "$1"
}

# activate WINDOW-ID: asks the window manager to activate the window and waits until it is
# the active one.
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
activate() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
    wait_for is_active "$1"
}

# running PID: the process has not ended.
running() { kill -0 "$1" 2>/dev/null; }
ended() { ! running "$1"; }

# Keys for the window with the focus, one at a time as a person types them.
keys() { xdotool key --delay 30 "$@"; }
# Presses Tab $1 times.
tabs() {
    local presses=()
    for _ in $(seq "$1"); do presses+=(Tab); done
    keys "${presses[@]}"
}
