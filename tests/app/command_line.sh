#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# quorvel's command line, without a display: --help and --version answer without one; a bad
# command line is status 2 with the problem and a pointer to --help on standard error, and
# under --edit the input still comes back unchanged; Qt's options reach Qt, and the display
# check follows -platform.
# Usage: command_line.sh PATH/TO/quorvel VERSION FIRST_PAINT_HOOK
set -uo pipefail
app=$1
version=$2
hook=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
try_help="Try 'quorvel --help' for more information."

# A call with CR LF line breaks and no final one, which must come back byte for byte.
printf "if MessageDlg('Hi', mtError, [mbOk], 0) = mrOk then\r\n  Close;" >"$tmp/call.pas"

# check NAME STATUS INPUT EXPECTED_OUT EXPECTED_ERR ARGS...: runs quorvel with no display
# reachable, INPUT on standard input, and compares its status, standard output (with
# EXPECTED_OUT, a file) and standard error (with EXPECTED_ERR, a text; "*" takes any). A
# window that opens all the same is painted once, and the preloaded hook ends the program.
check() {
    local name=$1 want=$2 input=$3 out=$4 err=$5 status=0
    shift 5
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LD_PRELOAD="$hook" \
        timeout 60 "$app" "$@" <"$input" >"$tmp/out" 2>"$tmp/err" || status=$?
    if [ "$status" -ne "$want" ]; then
        echo "FAIL: $name: status $status, not $want; stderr: $(cat "$tmp/err")" >&2
        failed=1
    elif ! cmp -s "$tmp/out" "$out"; then
        echo "FAIL: $name: standard output $(od -c "$tmp/out" | head -5)" >&2
        failed=1
    elif [ "$err" != "*" ] && [ "$(cat "$tmp/err")" != "$err" ]; then
        echo "FAIL: $name: standard error: $(cat "$tmp/err")" >&2
        failed=1
    else
        echo "ok - $name"
    fi
}

: >"$tmp/empty"
"$app" --help >"$tmp/usage" 2>/dev/null
head -n1 "$tmp/usage" | grep -qx 'quorvel \[--edit \[FILE\]\] \[--encoding NAME\] \[QT-OPTION\]\.\.\.' ||
    { echo "FAIL: --help's first line: $(head -n1 "$tmp/usage")" >&2; failed=1; }
printf 'quorvel (Quorvel) %s\n' "$version" >"$tmp/version"

check "--help" 0 /dev/null "$tmp/usage" "" --help
check "--help after --edit and Qt's options" 0 "$tmp/call.pas" "$tmp/usage" "" \
    --edit -style fusion --help
check "--version" 0 /dev/null "$tmp/version" "" --version
check "unknown option" 2 /dev/null "$tmp/empty" \
    "quorvel: unknown option '--bogus'"$'\n'"$try_help" --bogus
check "unknown option under --edit" 2 "$tmp/call.pas" "$tmp/call.pas" \
    "quorvel: unknown option '-platfrom'"$'\n'"$try_help" --edit -platfrom offscreen
check "stray argument under --edit FILE" 2 /dev/null "$tmp/call.pas" \
    "quorvel: unexpected argument 'more.pas'"$'\n'"$try_help" --edit "$tmp/call.pas" more.pas
# A FILE whose name starts with '-' follows "--"; a bad option still gives it back.
cp "$tmp/call.pas" "$tmp/-odd-name.pas"
(cd "$tmp" && check "--edit -- -FILE under a bad option" 2 /dev/null "$tmp/call.pas" \
    "quorvel: unknown option '--bogus'"$'\n'"$try_help" --bogus --edit -- -odd-name.pas
    exit $failed) || failed=1
# An encoding that is not known, named by the option or the environment.
printf "MessageDlg('Caf\xe9', mtError, [mbOk], 0);\n" >"$tmp/cp1252.pas"
known="(known: windows-1250 windows-1251 windows-1252 windows-1253 windows-1254 windows-1255"
known+=" windows-1256 windows-1257 windows-1258 iso-8859-1 iso-8859-2 iso-8859-3 iso-8859-4"
known+=" iso-8859-5 iso-8859-6 iso-8859-7 iso-8859-8 iso-8859-9 iso-8859-10 iso-8859-11"
known+=" iso-8859-13 iso-8859-14 iso-8859-15 iso-8859-16)"
check "unknown encoding under --edit" 2 "$tmp/cp1252.pas" "$tmp/cp1252.pas" \
    "quorvel: unknown encoding 'latin1' $known"$'\n'"$try_help" --edit --encoding latin1
QUORVEL_ENCODING=cp850 check "unknown QUORVEL_ENCODING under --edit" 2 /dev/null \
    "$tmp/cp1252.pas" \
    "quorvel: unknown encoding 'cp850' in QUORVEL_ENCODING $known"$'\n'"$try_help" \
    --edit "$tmp/cp1252.pas"
check "Qt option without its value" 2 /dev/null "$tmp/empty" \
    "quorvel: option '-platform' needs a value"$'\n'"$try_help" -platform
# -platform names the plug-in, over QT_QPA_PLATFORM: with the offscreen one the window
# opens without a display, ...
check "-platform offscreen reaches Qt" 0 /dev/null "$tmp/empty" "*" \
    -platform offscreen -style=fusion --reverse
# ... and with X there is none to reach.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen "$app" -platform xcb \
    >/dev/null 2>"$tmp/err" || status=$?
if [ "$status" -ne 1 ] || ! grep -q '^quorvel: cannot open a window: no display' "$tmp/err"; then
    echo "FAIL: -platform xcb over QT_QPA_PLATFORM=offscreen: status $status, $(cat "$tmp/err")" >&2
    failed=1
else
    echo "ok - -platform xcb counts over QT_QPA_PLATFORM"
fi
exit $failed
