#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# The README's Vim recipe, taken from the README itself and sourced into headless Vim
# (vim -es), run on selected lines the way a user runs it: through its mapping for
# quorvel --edit and through its command for quorvel-gen --edit. A call that cannot be
# read, or a filter that fails, leaves the buffer byte for byte as it was and the reason in
# Vim's messages, not in the text; a readable call comes back edited. quorvel itself runs
# without a display, so it can only refuse here; a stand-in that passes its arguments on to
# quorvel-gen takes its place where the window would edit the call. The manual page's copy
# of the recipe must be the README's.
# Usage: vim_recipe.sh README MANPAGE VIM QUORVEL_GEN [QUORVEL]
set -uo pipefail
readme=$1
manpage=$2
vim=$3
gen=$4
app=${5:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failed=0
fail() {
    echo "FAIL: $*" >&2
    failed=1
}

# The recipe: the first indented block after the paragraph that begins "In Vim or Neovim".
awk '/^In Vim or Neovim/ { seen = 1; next }
     seen && /^    / { inside = 1; print substr($0, 5); next }
     inside { exit }' "$readme" >"$tmp/recipe.vim"
[ -s "$tmp/recipe.vim" ] || {
    echo "FAIL: no indented block after 'In Vim or Neovim' in $readme" >&2
    exit 1
}
# The manual page shows it in its EXAMPLES between .EX and .EE, with roff's escapes.
awk '/^\.SH EXAMPLES/ { seen = 1 } seen && /^\.EE/ && inside { exit }
     inside { print } seen && /^\.EX/ { inside = 1 }' "$manpage" |
    sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" -e 's/\\(dq/"/g' -e 's/\\e/\\/g' -e 's/\\&//g' \
        >"$tmp/manpage.vim"
cmp -s "$tmp/recipe.vim" "$tmp/manpage.vim" ||
    fail "the first example of $manpage is not the README's Vim recipe:
$(diff "$tmp/recipe.vim" "$tmp/manpage.vim")"

# The programs the recipe finds on PATH: the built ones, and beside them a quorvel that
# edits as the window would, through quorvel-gen with the options a user would have set.
mkdir "$tmp/built" "$tmp/standin"
ln -s "$gen" "$tmp/built/quorvel-gen"
ln -s "$gen" "$tmp/standin/quorvel-gen"
[ -n "$app" ] && ln -s "$app" "$tmp/built/quorvel"
cat >"$tmp/standin/quorvel" <<'EOF'
#!/bin/sh
exec quorvel-gen "$@" -b yes,no,cancel --default-button yes
EOF
chmod +x "$tmp/standin/quorvel"

# Fixtures: calls between other lines, which the selection leaves out.
before=$'unit Ask;\n\nbegin'
after=$'end.'
printf '%s\n  if MessageDlg(Msg, mtError, Btns, 0) = mrOk then\n    Halt;\n%s\n' \
    "$before" "$after" >"$tmp/unreadable.pas"
printf '%s\n  if Dialogs.MessageDlg(SSave, mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n    Save;\n%s\n' \
    "$before" "$after" >"$tmp/readable.pas"
sed 's/$/\r/' "$tmp/readable.pas" >"$tmp/readable-crlf.pas"
printf '%s\n  if Dialogs.MessageDlg(SSave, mtConfirmation, [mbYes, mbNo, mbCancel], 0, mbYes) = mrYes then\n    Save;\n%s\n' \
    "$before" "$after" >"$tmp/edited.pas"
sed 's/$/\r/' "$tmp/edited.pas" >"$tmp/edited-crlf.pas"
printf '%s\n  if Dialogs.MessageDlg('"'"'Saved 100%% of #1!'"'"', mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n    Save;\n%s\n' \
    "$before" "$after" >"$tmp/message.pas"

# check NAME BIN INPUT EXPECTED MESSAGE COMMAND: opens a copy of INPUT in vim -es with the
# recipe sourced, PATH starting with BIN and no display, runs the Ex COMMAND (lines 4 and 5
# hold the call), writes the buffer back and compares it with EXPECTED byte for byte;
# MESSAGE, where not empty, must be in Vim's message history (what the user was shown).
check() {
    local name=$1 bin=$2 input=$3 expected=$4 message=$5 command=$6 status=0
    cp "$tmp/$input" "$tmp/buffer.pas"
    rm -f "$tmp/messages"
    (cd "$tmp" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$tmp" \
        TMPDIR="$tmp" SHELL=/bin/sh PATH="$tmp/$bin:$PATH" \
        timeout 60 "$vim" -u NONE -i NONE -N -es -S recipe.vim -c "$command" \
        -c 'redir! > messages' -c 'silent messages' -c 'redir END' \
        -c 'write!' -c 'qall!' buffer.pas </dev/null >"$tmp/vim.out" 2>&1) || status=$?
    if [ "$status" -ne 0 ]; then
        fail "$name: vim ended with status $status: $(cat "$tmp/vim.out")"
    elif ! cmp -s "$tmp/buffer.pas" "$tmp/$expected"; then
        fail "$name: the buffer holds
$(cat -A "$tmp/buffer.pas")
not
$(cat -A "$tmp/$expected")
messages: $(cat "$tmp/messages" 2>/dev/null)"
    elif [ -n "$message" ] && ! grep -qF -- "$message" "$tmp/messages"; then
        fail "$name: not among Vim's messages: '$message'; they are: $(cat "$tmp/messages")"
    else
        echo "ok - $name"
    fi
}

# quorvel --edit through the mapping on lines 4 and 5 selected (the Leader key is \).
map='execute "normal 4GVj\\q"'
if [ -n "$app" ]; then
    check "quorvel --edit: a call that cannot be read" built unreadable.pas unreadable.pas \
        "quorvel: standard input:1:31: expected '[' or a set of buttons such as 'mbYesNo', found 'Btns'" "$map"
    check "quorvel --edit: no display" built readable.pas readable.pas \
        "quorvel: cannot open a window: no display is reachable" "$map"
fi
check "quorvel --edit (stand-in): the call edited" standin readable.pas edited.pas "" "$map"
check "quorvel --edit (stand-in): CR LF lines edited" standin readable-crlf.pas \
    edited-crlf.pas "" "$map"

# quorvel-gen --edit through the command, its options typed after it.
check "quorvel-gen --edit: a call that cannot be read" built unreadable.pas unreadable.pas \
    "quorvel-gen: standard input:1:31: expected '[' or a set of buttons such as 'mbYesNo', found 'Btns'" \
    '4,5Quorvel quorvel-gen --edit -b yes,no'
check "quorvel-gen --edit: a bad command line" built readable-crlf.pas readable-crlf.pas \
    "quorvel-gen: unknown option '--bogus'" '4,5Quorvel quorvel-gen --edit --bogus'
check "quorvel-gen --edit: the call edited" built readable.pas edited.pas "" \
    '4,5Quorvel quorvel-gen --edit -b yes,no,cancel --default-button yes'
# Vim would put the file's name for % and #, and the last command for !, into the command.
check "quorvel-gen --edit: % # ! reach it as typed" built readable.pas message.pas "" \
    "4,5Quorvel quorvel-gen --edit -m 'Saved 100% of #1!'"
# A filter that writes nothing and fails: the lines stay all the same.
check "a filter that is not there" built readable.pas readable.pas "not found" \
    '4,5Quorvel quorvel-gen-missing --edit'

exit $failed
