#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# quorvel --edit, built with the tests' own function by its row alone, on a real X server
# with a window manager: a call of the function opens the window on its page; a person
# changes the message, presses Start and closes the window with Alt+F4; standard output
# holds the new call in the old one's place, the text around it byte for byte.
# Usage: notice_edit_e2e.sh PATH/TO/quorvel-notice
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

printf '  Notice(\x27a\x27);\r\n  Done;\r\n' >"$tmp/in"
printf '  Notice(\x27be\x27);\r\n  Done;\r\n' >"$tmp/expected"
"$app" --edit <"$tmp/in" >"$tmp/out" 2>"$tmp/err" &
pid=$!
main=$(wait_window Quorvel) || fail "the main window did not appear"
activate "$main" || fail "the main window did not take the focus"
# From the pane: the tab bar, then the page's message field.
keys Tab Tab ctrl+a b e Tab space
keys alt+F4
wait_for ended "$pid" || fail "Alt+F4 did not end the program"
status=0
wait "$pid" || status=$?
pid=
[ "$status" = 0 ] || fail "status $status"
cmp -s "$tmp/out" "$tmp/expected" || fail "wrote $(od -c "$tmp/out"), not $(od -c "$tmp/expected")"
echo ok
