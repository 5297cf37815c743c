#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Without a reachable display the program says so in one line on standard error and
# exits with status 1, whatever DISPLAY and WAYLAND_DISPLAY hold.
# Usage: no_display.sh PATH/TO/quorvel
set -uo pipefail
app=$1
status=0

# A display number that no X server uses: it has neither a socket nor a lock file. This
# script then holds the lock file itself, as an X server does, so that no server starting
# meanwhile takes the number.
free=""
for n in $(seq 500 999); do
    [ -e "/tmp/.X11-unix/X$n" ] && continue
    if (set -o noclobber && printf '%10d\n' $$ >"/tmp/.X$n-lock") 2>/dev/null; then
        free=$n
        break
    fi
done
[ -n "$free" ] || { echo "FAIL: no free display number found" >&2; exit 1; }
trap 'rm -f "/tmp/.X$free-lock"' EXIT

check() {
    local what=$1 err rc
    shift
    err=$(env -u QT_QPA_PLATFORM "$@" "$app" 2>&1 >/dev/null)
    rc=$?
    if [ "$rc" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] ||
        [[ "$err" != "quorvel: cannot open a window: no display is reachable"* ]]; then
        echo "FAIL: $what: exit $rc, stderr: $err" >&2
        status=1
    else
        echo "ok - $what: $err"
    fi
}
check "DISPLAY unset" -u DISPLAY -u WAYLAND_DISPLAY
check "DISPLAY empty" -u WAYLAND_DISPLAY DISPLAY=
check "no server on DISPLAY" -u WAYLAND_DISPLAY DISPLAY=":$free"
check "only WAYLAND_DISPLAY set" -u DISPLAY WAYLAND_DISPLAY=quorvel-no-such-socket
exit $status
