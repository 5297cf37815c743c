#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# A shell's completion of a program against the program's --help: the long options offered
# after "--" are those --help lists, and "-" offers every option it lists; the values
# offered are the names --help gives for each option (for the function --call names), files
# where a file is wanted, also as --edit's FILE after "--".
# Usage: completion.sh SHELL PROGRAM COMPLETIONS_DIR ZSH_CANDIDATES
#   SHELL is bash, zsh or fish; PROGRAM the built quorvel-gen or quorvel; COMPLETIONS_DIR
#   holds the scripts the build wrote; ZSH_CANDIDATES is zsh-candidates.zsh.
set -uo pipefail
shell=$1
program=$2
dir=$3
zsh_candidates=$4
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# A folder of two files, where the files offered are looked for.
mkdir "$work/files" && touch "$work/files/a.pas" "$work/files/b.pas"
cd "$work/files" || exit 1

help=$("$program" --help) || { echo "FAIL: $name --help" >&2; exit 1; }
long=$(grep -oE -- '--[a-z][a-z-]*' <<<"$help" | sort -u)
short=$(grep -oE -- '(^| )-[a-zA-Z],' <<<"$help" | tr -d ' ,' | sort -u)
# Qt's options, which quorvel names with one dash.
qt=$(grep -oE -- '(^| )-[a-z]{2,}' <<<"$help" | tr -d ' ' | sort -u)

# Every candidate as the word it completes: without an option's "--name=" and without a
# list's names up to its last comma, which shells keep or leave out alike.
normalized() {
    sed -e 's/\t.*//' -e 's/^-[^=]*=//' -e 's/.*,//' | sort -u
}

# candidates LINE: the candidates that the shell offers when Tab is pressed at LINE's end.
candidates() {
    local line=$1
    case $shell in
    bash)
        # The words as readline makes them: a '=' after an option is a word of its own.
        local -a words
        read -r -a words <<<"${line//=/ = }"
        [[ $line == *' ' ]] && words+=("")
        COMPLETION="$dir/$name.bash" bash -c '
            source "$COMPLETION"
            COMP_WORDS=("$@") COMP_CWORD=$(($# - 1))
            COMP_LINE="$*" COMP_POINT=${#COMP_LINE}
            "$(complete -p "${COMP_WORDS[0]}" | sed -E "s/.*-F ([^ ]+).*/\1/")"
            printf "%s\n" "${COMPREPLY[@]}"' bash "${words[@]}"
        ;;
    zsh)
        "$zsh_candidates" "$dir" "$line" | sed '/^--$/d'
        ;;
    fish)
        COMPLETION="$dir/$name.fish" LINE=$line fish --no-config -c \
            'source $COMPLETION; and complete -C "$LINE"'
        ;;
    esac | normalized
}

# expect LINE WORD...: the candidates at LINE's end are the words, no more and no fewer.
expect() {
    local line=$1
    shift
    local want got
    want=$(printf '%s\n' "$@" | sort -u)
    got=$(candidates "$line")
    if [ "$got" != "$want" ]; then
        echo "FAIL: $shell: '$line': offers [$(echo $got)], not [$(echo $want)]" >&2
        failed=1
    else
        echo "ok - $shell: '$line'"
    fi
}

# expect_named LINE WORD...: as expect, and each word is a name that --help gives.
expect_named() {
    local word
    for word in "${@:2}"; do
        if ! grep -qw -- "$word" <<<"$help"; then
            echo "FAIL: $name --help does not name '$word', offered for '$1'" >&2
            failed=1
        fi
    done
    expect "$@"
}

# The options: "--" offers --help's long options, and "-" every option --help names, its
# letters too; the one-dash candidates beyond those are Qt's own.
# shellcheck disable=SC2086
expect "$name --" $long
got=$(candidates "$name -")
missing=$(comm -23 <(printf '%s\n' $long $short $qt | sort -u) <(echo "$got"))
unnamed=$(comm -13 <(printf '%s\n' $long $short $qt | sort -u) <(echo "$got") | grep -v -- '^-[a-z]\{2,\}$')
if [ -n "$missing$unnamed" ]; then
    echo "FAIL: $shell: '$name -': lacks [$(echo $missing)], offers unnamed [$(echo $unnamed)]" >&2
    failed=1
else
    echo "ok - $shell: '$name -'"
fi

files=(a.pas b.pas)
case $name in
quorvel-gen)
    expect_named "$name --shape " message then case
    expect_named "$name --shape=c" case
    expect_named "$name -t " warning error confirmation information custom
    expect_named "$name --buttons yes,n" no notoall
    expect_named "$name --returns " ok cancel abort ignore retry yes no yestoall notoall all
    expect_named "$name --default-button " none ok cancel abort ignore retry help yes no \
        yestoall notoall all
    # The functions as --help lists them for --call, whichever the build has.
    # shellcheck disable=SC2046
    expect_named "$name --call " $(echo "$help" | tr -s ' \n' ' ' |
        sed -n 's/.*--call FUNCTION \([a-z |]*\):.*/\1/p' | tr -d '|')
    expect_named "$name --compare " eq ne
    # The message box's names once --call names it, in either form.
    expect_named "$name --call messagebox -b yes" yesno yesnocancel
    expect_named "$name --call=messagebox --buttons " ok okcancel abortretryignore \
        yesnocancel yesno retrycancel canceltrycontinue help
    expect_named "$name --call messagebox -r " ok cancel abort retry ignore yes no tryagain \
        continue
    expect "$name --call messagebox --default-button " 1 2 3 4
    expect_named "$name --icon " none error question warning information
    expect_named "$name --modality " application system task
    expect_named "$name --flags r" right rtlreading
    expect_named "$name --function " messagedlg pos poshelp task taskpos
    expect_named "$name --call messagebox --function " application api ansi wide
    expect "$name --encoding iso-8859-1" iso-8859-1 iso-8859-10 iso-8859-11 \
        iso-8859-13 iso-8859-14 iso-8859-15 iso-8859-16
    expect "$name --from-call " "${files[@]}"
    expect "$name -f " "${files[@]}"
    expect "$name -m " # any text: nothing to offer
    ;;
quorvel)
    expect "$name --encoding windows-125" windows-1250 windows-1251 windows-1252 \
        windows-1253 windows-1254 windows-1255 windows-1256 windows-1257 windows-1258
    expect "$name -stylesheet " "${files[@]}"
    ;;
esac
expect "$name --edit " "${files[@]}"
expect "$name --edit -- " "${files[@]}"
exit $failed
