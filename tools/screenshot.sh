#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Takes the README's pictures of the main window: starts a built quorvel on a private X
# server with a window manager, fills in a realistic request, presses Start and saves the
# window with its frame as a PNG. Builds nothing.
#
#   tools/screenshot.sh [--messagebox] PATH/TO/quorvel [OUT.png]
#
# The MessageDlg page by default (docs/screenshot.png), its request typed in through the
# keyboard; with --messagebox the MessageBox page (docs/screenshot-messagebox.png), its
# request read from a written call, as --edit reads one.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QUORVEL_SCREENSHOT_IN_X:-}" ]; then
    page=messagedlg
    if [ "${1:-}" = --messagebox ]; then
        page=messagebox
        shift
    fi
    [ $# -ge 1 ] || { echo "usage: $0 [--messagebox] PATH/TO/quorvel [OUT.png]" >&2; exit 2; }
    app=$(realpath "$1")
    default_out=$here/../docs/screenshot.png
    [ "$page" = messagebox ] && default_out=$here/../docs/screenshot-messagebox.png
    out=$(realpath -m "${2:-$default_out}")
    [ -x "$app" ] || { echo "screenshot.sh: $app is not an executable" >&2; exit 2; }
    exec env QUORVEL_SCREENSHOT_IN_X=1 "$here/../tests/run-in-x" --wm "$0" "$page" "$app" "$out"
fi
page=$1
app=$2
out=$3

tmp=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp

if [ "$page" = messagebox ]; then
    printf '%s\r\n' \
        "if Application.MessageBox('Delete the 3 selected files? They cannot be restored.'," \
        "   'Delete Files', MB_YESNO or MB_ICONWARNING or MB_DEFBUTTON2) = IDYES" \
        "   then" >"$tmp/call.pas"
    "$app" --edit "$tmp/call.pas" >"$tmp/log" 2>&1 &
else
    "$app" >"$tmp/log" 2>&1 &
fi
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

if [ "$page" = messagebox ]; then
    # The window opens on the page of the call read, every input set from it; the focus
    # starts in the output pane. Past the page tab, the message, the caption, the two
    # results that Yes, No can give, the button set, Help, the icon, the default button,
    # the modality, the four other flags, the function (the handle is off for
    # Application.MessageBox), Break Lines and the call shape: Start.
    tabs 18; keys space
    sleep 0.5
    scrot --border --focused --overwrite "$out"
    echo "$out"
    exit 0
fi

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
