#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# A Wayland display that does not answer, with an X server on DISPLAY: where Qt falls back
# from Wayland to X (WAYLAND_DISPLAY set, a Wayland session, "wayland;xcb" named), the
# window opens on X; where Wayland alone is named, Qt has nothing to fall back to, and the
# program says so in one line with status 1 instead of aborting. Qt's Wayland platform
# plug-in must be installed (scripts/install-deps installs it), or the test fails: without
# it Qt never tries Wayland. Runs under tests/run-in-x.
# Usage: wayland_fallback.sh PATH/TO/quorvel FIRST_PAINT_HOOK QT_PLUGIN_FOLDER
set -uo pipefail
app=$1
hook=$2
plugins=$3
status=0
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

if ! compgen -G "$plugins/platforms/libqwayland*" >/dev/null; then
    echo "FAIL: Qt's Wayland platform plug-in is not in $plugins/platforms" \
        "(scripts/install-deps installs qt6-wayland)" >&2
    status=1
fi
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X server on DISPLAY" >&2; exit 1; }

run="$tmp/run"
mkdir -m 700 "$run"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$run/stale" ||
    { echo "FAIL: no stale socket made" >&2; exit 1; }

# opens WHAT NAME=VALUE...: with the environment so set, the window opens and is painted
# (the preloaded hook then ends the program with status 0).
opens() {
    local what=$1 rc=0
    shift
    env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u WAYLAND_SOCKET -u WAYLAND_DISPLAY \
        XDG_RUNTIME_DIR="$run" LD_PRELOAD="$hook" "$@" timeout 60 "$app" \
        </dev/null >/dev/null 2>"$tmp/err" || rc=$?
    if [ "$rc" -ne 0 ]; then
        echo "FAIL: $what: no window on X, status $rc, stderr: $(cat "$tmp/err")" >&2
        status=1
    else
        echo "ok - $what: the window opens on X"
    fi
}
opens "WAYLAND_DISPLAY a missing path" WAYLAND_DISPLAY="$run/missing"
opens "WAYLAND_DISPLAY a stale socket" WAYLAND_DISPLAY=stale
opens "a Wayland session without a compositor" XDG_SESSION_TYPE=wayland
opens "wayland;xcb named, Wayland dead" "QT_QPA_PLATFORM=wayland;xcb" WAYLAND_DISPLAY=stale

rc=0
env -u XDG_SESSION_TYPE -u WAYLAND_SOCKET XDG_RUNTIME_DIR="$run" QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY=stale LD_PRELOAD="$hook" timeout 60 "$app" </dev/null >/dev/null \
    2>"$tmp/err" || rc=$?
if [ "$rc" -ne 1 ] || [ "$(wc -l <"$tmp/err")" -ne 1 ] ||
    ! grep -q '^quorvel: cannot open a window: no display is reachable' "$tmp/err"; then
    echo "FAIL: wayland alone named, dead, X on DISPLAY: status $rc, stderr: $(cat "$tmp/err")" >&2
    status=1
else
    echo "ok - wayland alone named, dead: one line and status 1, X not tried"
fi
exit $status
