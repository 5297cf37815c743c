#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# The README's clipboard script for the Lazarus IDE, taken from the README itself and run
# on a private X server with the clipboard its xclip uses: a call that cannot be read, or a
# quorvel that fails without a word, leaves the clipboard byte for byte as it was, and the
# script ends with quorvel's status and shows the reason, on standard error and in the
# window it opens (a stand-in xmessage here, which keeps the text it was given); a call
# edited comes back on the clipboard. quorvel opens no window for a call it cannot read;
# where the window would edit the call, a stand-in passes its arguments on to quorvel-gen.
# Usage (under tests/run-in-x): lazarus_clip.sh README QUORVEL QUORVEL_GEN
set -uo pipefail
readme=$1
app=$2
gen=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# The script: the indented block that starts with #!/bin/sh after "In the Lazarus IDE".
awk '/^In the Lazarus IDE/ { seen = 1; next }
     seen && /^    #!\/bin\/sh$/ { inside = 1 }
     inside && /^    / { print substr($0, 5); next }
     inside { exit }' "$readme" >"$tmp/quorvel-clip"
[ -s "$tmp/quorvel-clip" ] || {
    echo "FAIL: no #!/bin/sh block after 'In the Lazarus IDE' in $readme" >&2
    exit 1
}
chmod +x "$tmp/quorvel-clip"

mkdir "$tmp/built" "$tmp/standin" "$tmp/silent" "$tmp/tools"
ln -s "$app" "$tmp/built/quorvel"
ln -s "$gen" "$tmp/standin/quorvel-gen"
cat >"$tmp/standin/quorvel" <<'EOF'
#!/bin/sh
exec quorvel-gen "$@" -b yes,no,cancel --default-button yes
EOF
# A quorvel that ends without a word and without handing anything back, as a crash would.
printf '#!/bin/sh\ncat >/dev/null\nexit 5\n' >"$tmp/silent/quorvel"
# xmessage: keeps the text of its -file in $SHOWN.
cat >"$tmp/tools/xmessage" <<'EOF'
#!/bin/sh
while [ $# -gt 0 ]; do
    [ "$1" = -file ] && cat "$2" >>"$SHOWN"
    shift
done
EOF
chmod +x "$tmp/standin/quorvel" "$tmp/silent/quorvel" "$tmp/tools/xmessage"

printf "  if MessageDlg(Msg, mtError, Btns, 0) = mrOk then\r\n    Halt;\r\n" >"$tmp/unreadable.pas"
printf '  if Dialogs.MessageDlg(SSave, mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n    Save;' \
    >"$tmp/readable.pas"
printf '  if Dialogs.MessageDlg(SSave, mtConfirmation, [mbYes, mbNo, mbCancel], 0, mbYes) = mrYes then\n    Save;' \
    >"$tmp/edited.pas"

# check NAME QUORVEL INPUT STATUS EXPECTED MESSAGE: puts INPUT on the clipboard, runs the
# script with the quorvel of folder QUORVEL, and compares its exit status with STATUS and
# the clipboard then with EXPECTED byte for byte; MESSAGE, where not empty, must be on the
# script's standard error and in the text it showed, and where empty nothing is shown.
check() {
    local name=$1 bin=$2 input=$3 want=$4 expected=$5 message=$6 status=0
    : >"$tmp/shown"
    xclip -i -selection clipboard <"$tmp/$input" >/dev/null 2>&1
    SHOWN="$tmp/shown" PATH="$tmp/$bin:$tmp/tools:$PATH" timeout 60 "$tmp/quorvel-clip" \
        </dev/null >/dev/null 2>"$tmp/err" || status=$?
    timeout 5 xclip -o -selection clipboard >"$tmp/clipboard" 2>&1
    if [ "$status" -ne "$want" ]; then
        fail "$name: status $status, not $want; standard error: $(cat "$tmp/err")"
    elif ! cmp -s "$tmp/clipboard" "$tmp/$expected"; then
        fail "$name: the clipboard holds
$(cat -A "$tmp/clipboard")
not
$(cat -A "$tmp/$expected")"
    elif [ -n "$message" ] && ! grep -qF -- "$message" "$tmp/err"; then
        fail "$name: standard error lacks '$message': $(cat "$tmp/err")"
    elif [ -n "$message" ] && ! grep -qF -- "$message" "$tmp/shown"; then
        fail "$name: the window did not show '$message' but: $(cat "$tmp/shown")"
    elif [ -z "$message" ] && [ -s "$tmp/shown" ]; then
        fail "$name: a window showed: $(cat "$tmp/shown")"
    else
        echo "ok - $name"
    fi
}

check "a call that cannot be read" built unreadable.pas 1 unreadable.pas \
    "quorvel: standard input:1:31: expected '[' or a set of buttons such as 'mbYesNo', found 'Btns'"
check "a quorvel that fails without a word" silent readable.pas 5 readable.pas \
    "quorvel --edit: exit status 5"
check "the call edited (stand-in)" standin readable.pas 0 edited.pas ""

exit $failed
