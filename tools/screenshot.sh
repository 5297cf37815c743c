#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Takes the README's picture of the main window: starts a built quorvel on a private X
# server with a window manager, fills in a realistic request through the keyboard,
# presses Start and saves the window with its frame as a PNG. Builds nothing.
#
#   tools/screenshot.sh PATH/TO/quorvel [OUT.png]      (default docs/screenshot.png)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QUORVEL_SCREENSHOT_IN_X:-}" ]; then
    [ $# -ge 1 ] || { echo "usage: $0 PATH/TO/quorvel [OUT.png]" >&2; exit 2; }
    app=$(realpath "$1")
    out=$(realpath -m "${2:-$here/../docs/screenshot.png}")
    [ -x "$app" ] || { echo "screenshot.sh: $app is not an executable" >&2; exit 2; }
    exec env QUORVEL_SCREENSHOT_IN_X=1 "$here/../tests/run-in-x" --wm "$0" "$app" "$out"
fi
app=$1
out=$2

tmp=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp

"$app" >"$tmp/log" 2>&1 &
pid=$!
main=""
for _ in $(seq 100); do
    main=$(xdotool search --onlyvisible --name '^Quorvel$' 2>/dev/null | head -n1) || true
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || { echo "screenshot.sh: the main window did not appear" >&2; cat "$tmp/log" >&2; exit 1; }
xdotool windowactivate --sync "$main"
sleep 0.5

keys() { xdotool key --delay 40 "$@"; sleep 0.2; }
tabs() { keys $(printf 'Tab %.0s' $(seq "$1")); }

# The focus starts in the output pane; the page tab, then the message field.
tabs 2
xdotool type --delay 20 "Save changes to report.txt?"
# Return values, in tab order: Abort, Cancel, Ignore, No, OK, Yes, YesToAll, Retry, All,
# NoToAll. Tick No and Yes; untick OK.
tabs 4; keys space          # No
tabs 1; keys space          # OK off
tabs 1; keys space          # Yes
# Dialog buttons: Abort, Help, Cancel, Ignore, No, OK, Yes, YesToAll, Retry, All, NoToAll.
tabs 9; keys space          # No
tabs 1; keys space          # OK off
tabs 1; keys space          # Yes
tabs 5                      # help context
tabs 1; keys Up             # dialog type: Information -> Confirmation
tabs 1; keys Down           # call shape: Message... Then -> Message... Case
tabs 2; keys space          # Start (past Break Lines)
sleep 0.5

scrot --border --focused --overwrite "$out"
echo "$out"
