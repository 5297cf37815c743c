# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# What the end-to-end scripts share to drive windows like a person, through xdotool on the
# display that run-in-x started. Sourced, not run.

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

# Waits until no visible window is titled exactly $1.
wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# Presses keys one after the other, then lets the window take them in.
keys() { xdotool key --delay 30 "$@"; sleep 0.2; }
