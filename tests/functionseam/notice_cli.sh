#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# The tests' own function, built into quorvel-gen by its row alone: --call names it and
# writes its call, --help lists it, --edit reads and edits its calls (and gives them back
# byte for byte when nothing changes), a call of it that cannot be read is refused with its
# place; the other functions are as they were. The product's quorvel-gen does not know it.
# Usage: notice_cli.sh PATH/TO/quorvel-gen-notice PATH/TO/quorvel-gen
set -euo pipefail
gen=$1
product=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# Runs the program on $tmp/in with the arguments after the expected status $1 and the
# file $2 that holds the expected output.
expect_file() {
    local status=$1 expected=$2 got=0
    shift 2
    "$gen" "$@" <"$tmp/in" >"$tmp/out" 2>"$tmp/err" || got=$?
    [ "$got" = "$status" ] || fail "$*: status $got, not $status ($(cat "$tmp/err"))"
    cmp -s "$tmp/out" "$expected" || fail "$*: wrote $(od -c "$tmp/out"), not $(od -c "$expected")"
}
# The same with the expected output as text $2, written as printf's format.
expect() {
    local status=$1
    # shellcheck disable=SC2059
    printf "$2" >"$tmp/expected"
    shift 2
    expect_file "$status" "$tmp/expected" "$@"
}

: >"$tmp/in"
expect 0 "Notice('It''s done');" --call notice -m "It's done"
expect 1 "" --call notice
"$gen" --help >"$tmp/help"
tr -s ' \n' ' ' <"$tmp/help" | grep -qE 'messagedlg \| messagebox( \| [a-z]+)* \| notice' ||
    fail "--help does not list notice"
grep -q 'Notice (--call notice) takes -m' "$tmp/help" || fail "--help lacks Notice's part"
# The other functions are untouched by the row.
expect 0 'MessageDlg(\x27Hi\x27,\r\n  mtInformation, [mbOk], 0);' -s message -m Hi
expect 2 "" --call notice -t warning

printf '  Notice(\x27a\x27);\r\n  Done;\r\n' >"$tmp/in"
cp "$tmp/in" "$tmp/unchanged"
expect_file 0 "$tmp/unchanged" --edit
expect 0 '  Notice(\x27b\x27);\r\n  Done;\r\n' --edit -m b
# An option the function does not take: the input goes back unchanged.
expect_file 2 "$tmp/unchanged" --edit --icon warning
printf 'Notice(Msg);\n' >"$tmp/in"
"$gen" --edit <"$tmp/in" >"$tmp/out" 2>"$tmp/err" && fail "a call it cannot read was taken"
grep -q '^quorvel-gen: standard input:1:8: expected the message as one quoted string' "$tmp/err" ||
    fail "the refusal does not say where: $(cat "$tmp/err")"
cmp -s "$tmp/out" "$tmp/in" || fail "the refused call did not come back unchanged"

# Without the row, nothing of it.
status=0
"$product" --call notice -m x >/dev/null 2>"$tmp/err" || status=$?
[ "$status" = 2 ] || fail "the product's quorvel-gen took --call notice (status $status)"
echo "ok"
