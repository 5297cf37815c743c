#!/usr/bin/env zsh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# zsh-candidates.zsh DIR LINE...: for each LINE, the candidates that the completion functions
# in DIR offer when Tab is pressed at its end, sorted, one a line, then a line "--". An
# interactive zsh in a pseudo-terminal does the completing; every candidate that the
# completion system adds and that matches the word being completed is written down.
emulate -L zsh
zmodload zsh/zpty || exit 1
dir=${1:A}
shift
work=$(mktemp -d) || exit 1
trap 'zpty -d completer 2>/dev/null; rm -rf $work' EXIT
cat >$work/init.zsh <<INIT
PS1='' PROMPT='' RPROMPT='' PROMPT_EOL_MARK=''
unsetopt auto_list auto_menu list_beep beep
fpath=($dir \$fpath)
autoload -Uz compinit && compinit -u -D
compadd() {
  # The candidates of a call that adds them, with the word's own matching.
  if (( \${@[(I)-[OAD]]} == 0 )); then
    local -a hits
    builtin compadd -O hits "\$@"
    (( \$#hits )) && print -rl -- \$hits >>$work/hits
  fi
  builtin compadd "\$@"
}
print -r ready >$work/ready
INIT
zpty completer zsh -f -i
zpty -w completer "source $work/init.zsh"
# Waits for the file $1, draining the terminal meanwhile; fails after 20 s.
await() {
  local junk tries=0
  while [[ ! -e $1 ]]; do
    zpty -rt completer junk 2>/dev/null
    (( ++tries > 400 )) && { print -u2 "zsh-candidates: no answer for $2"; return 1 }
    sleep 0.05
  done
}
await $work/ready init || exit 1
for line in "$@"; do
  : >$work/hits
  rm -f $work/done
  # Tab completes; Ctrl-U then empties the line for the command that says it is done.
  zpty -w -n completer "$line"$'\t'$'\C-u'"print -r done >$work/done"$'\n'
  await $work/done "$line" || exit 1
  sort -u $work/hits
  print -r -- --
done
