#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Without a reachable display the program says so in one line on standard error and
# exits with status 1, whatever DISPLAY, WAYLAND_DISPLAY and the platform named hold; under
# --edit the input comes back unchanged. Qt's Wayland platform plug-in must be installed
# (scripts/install-deps installs it): without it Qt never tries Wayland, and the Wayland
# cases would pass without testing anything, so the test fails.
# Usage: no_display.sh PATH/TO/quorvel QT_PLUGIN_FOLDER
set -uo pipefail
app=$1
plugins=$2
status=0
tmp=$(mktemp -d)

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
trap 'rm -f "/tmp/.X$free-lock"; rm -rf "$tmp"' EXIT

if ! compgen -G "$plugins/platforms/libqwayland*" >/dev/null; then
    echo "FAIL: Qt's Wayland platform plug-in is not in $plugins/platforms" \
        "(scripts/install-deps installs qt6-wayland)" >&2
    status=1
fi

# A runtime folder of the test's own, where libwayland looks for a socket named by its
# name, and what a dead Wayland display can be: a path that does not exist, a socket file
# that nobody listens on any more, a regular file, a folder.
run="$tmp/run"
mkdir -m 700 "$run"
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$run/stale" ||
    { echo "FAIL: no stale socket made" >&2; exit 1; }
: >"$run/file"
mkdir "$run/folder"
long="/$(printf 'w%.0s' $(seq 120))"
printf "if MessageDlg('Hi', mtError, [mbOk], 0) = mrOk then\r\n  Close;" >"$tmp/call.pas"

# check WHAT [-u NAME | NAME=VALUE]... [-- ARGUMENT...]: runs quorvel in the environment so
# changed (after QT_QPA_PLATFORM, XDG_SESSION_TYPE and WAYLAND_SOCKET are unset and
# XDG_RUNTIME_DIR is the test's own), with the arguments, and expects status 1 with the one
# line. Under --edit (from call.pas), standard output must be the input, byte for byte.
check() {
    local what=$1 err rc
    shift
    local unset=() set=() args=()
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        if [ "$1" = "-u" ]; then
            unset+=("$1" "$2")
            shift
        else
            set+=("$1")
        fi
        shift
    done
    [ $# -gt 0 ] && shift
    args=("$@")
    err=$(env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u WAYLAND_SOCKET "${unset[@]}" \
        XDG_RUNTIME_DIR="$run" "${set[@]}" timeout 20 "$app" "${args[@]}" \
        <"$tmp/call.pas" 2>&1 >"$tmp/out")
    rc=$?
    if [ "$rc" -ne 1 ] || [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] ||
        [[ "$err" != "quorvel: cannot open a window: no display is reachable"* ]]; then
        echo "FAIL: $what: exit $rc, stderr: $err" >&2
        status=1
    elif [[ " ${args[*]} " == *" --edit "* ]] && ! cmp -s "$tmp/out" "$tmp/call.pas"; then
        echo "FAIL: $what: the input did not come back: $(od -c "$tmp/out" | head -3)" >&2
        status=1
    else
        echo "ok - $what: $err"
    fi
}
check "DISPLAY unset" -u DISPLAY -u WAYLAND_DISPLAY
check "DISPLAY empty" -u WAYLAND_DISPLAY DISPLAY=
check "no server on DISPLAY" -u WAYLAND_DISPLAY DISPLAY=":$free"
check "only WAYLAND_DISPLAY set" -u DISPLAY WAYLAND_DISPLAY=quorvel-no-such-socket
check "WAYLAND_DISPLAY a missing path" -u DISPLAY WAYLAND_DISPLAY="$run/missing"
check "WAYLAND_DISPLAY a stale socket" -u DISPLAY WAYLAND_DISPLAY="$run/stale"
check "WAYLAND_DISPLAY a stale socket by its name" -u DISPLAY WAYLAND_DISPLAY=stale
check "WAYLAND_DISPLAY a regular file" -u DISPLAY WAYLAND_DISPLAY="$run/file"
check "WAYLAND_DISPLAY a folder" -u DISPLAY WAYLAND_DISPLAY="$run/folder"
check "WAYLAND_DISPLAY empty" -u DISPLAY WAYLAND_DISPLAY=
check "WAYLAND_DISPLAY too long for a socket address" -u DISPLAY WAYLAND_DISPLAY="$long"
check "WAYLAND_DISPLAY a name without a runtime folder" -u DISPLAY XDG_RUNTIME_DIR= \
    WAYLAND_DISPLAY=stale
check "a Wayland session without WAYLAND_DISPLAY" -u DISPLAY -u WAYLAND_DISPLAY \
    XDG_SESSION_TYPE=wayland
check "a dead Wayland display and no server on DISPLAY" WAYLAND_DISPLAY="$run/stale" \
    DISPLAY=":$free"
check "QT_QPA_PLATFORM=wayland, a dead display" -u DISPLAY QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY="$run/stale"
check "QT_QPA_PLATFORM=wayland;xcb, neither answers" -u DISPLAY "QT_QPA_PLATFORM=wayland;xcb" \
    WAYLAND_DISPLAY="$run/stale"
check "-platform wayland-egl, a dead display" -u DISPLAY WAYLAND_DISPLAY="$run/file" \
    -- -platform wayland-egl
check "--edit, a dead Wayland display" -u DISPLAY WAYLAND_DISPLAY="$run/stale" -- --edit

# A socket that takes the connection is a compositor as far as the check can tell, and what
# comes of it is Qt's to say: here one that hangs up at once. Qt 6.4 reports the broken
# connection and ends with status 1; Qt 6.8 gives Wayland up and goes on to X, and aborts
# where there is none. The check must not refuse it, nor wait on it.
python3 -c '
import socket, sys
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1])
server.listen(8)
server.settimeout(60)
open(sys.argv[2], "w").close()
while True:
    server.accept()[0].close()' "$run/hangs-up" "$tmp/listening" &
server=$!
for _ in $(seq 100); do
    [ -e "$tmp/listening" ] && break
    sleep 0.1
done
rc=0
env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u WAYLAND_SOCKET -u DISPLAY XDG_RUNTIME_DIR="$run" \
    WAYLAND_DISPLAY=hangs-up timeout 20 "$app" </dev/null >/dev/null 2>"$tmp/err" || rc=$?
kill "$server" 2>/dev/null
wait "$server" 2>/dev/null
if [ ! -e "$tmp/listening" ] || [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ] ||
    grep -q '^quorvel: cannot open a window' "$tmp/err"; then
    echo "FAIL: a socket that takes the connection: status $rc, stderr: $(cat "$tmp/err")" >&2
    status=1
else
    echo "ok - a socket that takes the connection is left to Qt: status $rc"
fi
exit $status
