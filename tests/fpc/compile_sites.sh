#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
#
# The fixed sample of real call sites through 'quorvel-gen --from-call', and what it writes
# for each site that it reads compiled by Free Pascal against the declarations of a library
# that has the call's form (sites/delphi, sites/lazarus):
# - a site taken from Lazarus's sources, and any QuestionDlg or PasswordBox site, against
#   Lazarus's declarations (objfpc mode);
# - any other site against Delphi's (Delphi mode), or else against Lazarus's: the public
#   projects of the sample are of either library.
# The call is wrapped into a program as the site's code holds it: inside a function (a
# case's statements set Result or Exit), inside a loop (they Continue), inside the with
# statements the site names, with labels for the gotos of a case's statements, and after
# it an empty statement (the then shape ends in 'then'); the units in use are the
# library's and the run-time library's SysUtils, Classes, Variants, StrUtils and Math. The
# identifiers of the site's own code, those that the site's text holds, are declared as the
# compiler asks for them (any other name in the call is Quorvel's, and must be the
# library's): each that it does not know, or knows as something else (Text, a type), as a
# string; one that an
# error then points at as a Variant (a number, a handle, an object whose members are used)
# and then as an exception object, as a procedure where it stands as a statement, as a
# function where it is called, as a Char where an ordinal is expected, and as an array of
# strings where an open array of strings is expected. A unit that the call is qualified
# with (Vcl.Dialogs.ShowMessage) is the library's unit of that name. Errors count, not
# warnings: the declarations guessed make warnings of their own.
#
# A site that does not compile is a failure, unless TABLE lists it by name with the reason,
# which lies outside Quorvel; a site listed that compiles fails too, so that the table
# stays true. The last line counts the sites read and those compiled.
#
# Usage: compile_sites.sh QUORVEL-GEN FPC UNIT-DIR SAMPLE-DIR TABLE WORK-DIR
set -euo pipefail
gen=$1
fpc=$2
units=$3
sample=$4
table=$5
work=$6
here=$(cd "$(dirname "$0")" && pwd)

rm -rf "$work"
mkdir -p "$work/sites" "$work/units/delphi" "$work/units/lazarus" "$work/src"
"$here/../../tools/callsite-split.sh" "$sample" "$work/sites"

# The names of the table: NAME<TAB>reason, '#' lines and empty lines left out.
declare -A expected=()
while IFS=$'\t' read -r name reason; do
    [[ -z "$name" || "$name" == \#* ]] && continue
    [[ -n "${reason:-}" ]] || { echo "FAIL: $table: $name has no reason" >&2; exit 1; }
    expected[$name]=$reason
done <"$table"

# A unit of the library's under the name a call qualifies it with: Vcl.Dialogs is the stub
# Dialogs under that name. Prints the unit's name as the uses clause names it.
qualified_unit() {
    local lib=$1 qualifier=$2 base
    case "${qualifier,,}" in
    dialogs | vcl.dialogs) base=dialogs ;;
    windows | winapi.windows) base=windows ;;
    forms | vcl.forms) base=forms ;;
    lclintf | lcltype | controls) base=${qualifier,,} ;;
    *) return 1 ;;
    esac
    [[ -f "$units/$lib/$base.pas" ]] || return 1
    if [[ "${qualifier,,}" != "$base" ]]; then
        sed "s/^unit [A-Za-z.]*;/unit $qualifier;/" "$units/$lib/$base.pas" \
            >"$work/src/$lib/${qualifier,,}.pas"
    fi
    echo "$qualifier"
}

# Writes site.pas for library $1 from the call in $2, with the declarations of the
# associative array kinds (name -> string, variant, proc, array).
write_program() {
    local lib=$1 call=$2 site=$3 mode uses name
    local -a labels withs
    if [[ $lib == delphi ]]; then
        mode=delphi
        uses=(SysUtils Classes Variants StrUtils Math Windows Dialogs Forms)
    else
        mode=objfpc
        uses=(SysUtils Classes Variants StrUtils Math LCLType Controls Dialogs LCLIntf Forms)
    fi
    # Units named by the call's qualifiers, in place of the plain unit they stand for.
    local qualifier unit lower i
    while read -r qualifier; do
        [[ -n "$qualifier" ]] || continue
        unit=$(qualified_unit "$lib" "$qualifier") || continue
        lower=${unit,,}
        for i in "${!uses[@]}"; do
            if [[ "${uses[$i],,}" == "${lower##*.}" ]]; then
                uses[i]=$unit
            fi
        done
    done < <(grep -oE '\b([A-Za-z_][A-Za-z0-9_]*\.)+[A-Za-z_][A-Za-z0-9_]*\(' "$call" |
        sed -E 's/\.[A-Za-z_][A-Za-z0-9_]*\($//' | sort -u)
    # The objects of the with statements around the call in the site.
    mapfile -t withs < <(grep -oiE '\bwith[[:space:]]+[A-Za-z_][A-Za-z0-9_.]*[[:space:]]+do\b' "$site" |
        awk '{print $2}')
    mapfile -t labels < <(grep -oiE '\bgoto[[:space:]]+[A-Za-z_][A-Za-z0-9_]*' "$call" |
        awk '{print $2}' | sort -u)
    {
        echo "program Site;"
        echo "{\$mode $mode}{\$H+}{\$goto on}"
        echo "uses $(IFS=,; echo "${uses[*]}");"
        for name in "${!kinds[@]}"; do
            case ${kinds[$name]} in
            string) echo "var $name: string;" ;;
            variant) echo "var $name: Variant;" ;;
            char) echo "var $name: Char = 'A';" ;;
            integer) echo "var $name: Integer = 1;" ;;
            array) echo "var $name: array of string;" ;;
            exception) echo "var $name: Exception = nil;" ;;
            proc) echo "procedure $name; begin end;" ;;
            func)
                echo "function $name(A: Variant; B: Variant; C: Variant; D: Variant): Variant; overload; begin Result := A; end;"
                echo "function $name(A: Variant; B: Variant; C: Variant): Variant; overload; begin Result := A; end;"
                echo "function $name(A: Variant; B: Variant): Variant; overload; begin Result := A; end;"
                echo "function $name(A: Variant): Variant; overload; begin Result := A; end;"
                ;;
            esac
        done
        echo "function Run: Variant;"
        if ((${#labels[@]} > 0)); then
            echo "label $(IFS=,; echo "${labels[*]}");"
        fi
        echo "begin"
        echo "  Result := Null;"
        echo "  repeat"
        for name in "${withs[@]}"; do
            echo "  with $name do"
        done
        echo "  begin"
        cat "$call"
        echo
        echo "  ;"
        echo "  end;"
        echo "  until True;"
        for name in "${labels[@]}"; do
            echo "$name: ;"
        done
        echo "end;"
        echo "begin"
        echo "  Run;"
        echo "end."
    } >"$work/src/site.pas"
}

# Compiles the call in $1 against library $2, declaring the site's identifiers as the
# compiler asks for them. Status 0 when it compiles; errors holds fpc's last errors.
compile_call() {
    local call=$1 lib=$2 site=$3 line col message text best bestEnd name changed
    declare -gA kinds=()
    errors=
    for _ in 1 2 3 4 5 6 7 8 9 10 11 12; do
        write_program "$lib" "$call" "$site"
        if "$fpc" -M"$( [[ $lib == delphi ]] && echo delphi || echo objfpc)" -ve \
            -Fu"$units/$lib" -Fu"$work/src/$lib" -Fi"$units/.." -FU"$work/units/$lib" \
            -FE"$work/units/$lib" \
            "$work/src/site.pas" >"$work/fpc.out" 2>&1; then
            return 0
        fi
        errors=$(grep -E '^site\.pas\([0-9]+,[0-9]+\) (Error|Warning|Fatal)' "$work/fpc.out" |
            grep -v 'There were [0-9]* errors\|Found declaration' || true)
        [[ -n "$errors" ]] || errors=$(grep -E 'Error|Fatal' "$work/fpc.out" | head -n 3)
        changed=0
        while IFS= read -r line; do
            [[ $line =~ ^site\.pas\(([0-9]+),([0-9]+)\)\ [A-Za-z]+:\ (.*)$ ]] || continue
            col=${BASH_REMATCH[2]}
            message=${BASH_REMATCH[3]}
            text=$(sed -n "${BASH_REMATCH[1]}p" "$work/src/site.pas")
            if [[ $message =~ ^Identifier\ not\ found\ \"([A-Za-z_][A-Za-z0-9_]*)\"$ ]]; then
                name=${BASH_REMATCH[1]}
                # Only a name that the site itself holds is the site's: any other name in
                # the call is Quorvel's and must be the library's.
                if [[ -z "${kinds[$name]:-}" ]] && grep -qiwF "$name" "$site"; then
                    kinds[$name]=string
                    changed=1
                fi
                continue
            fi
            # A name of the site's own that the units in use know otherwise (Text, a type of
            # the compiler's; Sum, a function of Math's): the site's, a variable.
            if [[ $message =~ (Got\ |conversion:\ |call\ to\ )\"([A-Za-z_][A-Za-z0-9_]*)\" ]]; then
                name=${BASH_REMATCH[2]}
                if [[ -z "${kinds[$name]:-}" ]] && ! grep -qixF "$name" <<<"$functions" &&
                    grep -qiwF "$name" "$site"; then
                    kinds[$name]=string
                    changed=1
                    continue
                fi
            fi
            # A name of ours called with arguments: a function.
            if [[ $message =~ ^Wrong\ number\ of\ parameters\ specified\ for\ call\ to\ \"([A-Za-z_][A-Za-z0-9_]*)\"$ ]] &&
                [[ -n "${kinds[${BASH_REMATCH[1]}]:-}" ]]; then
                name=${BASH_REMATCH[1]}
                [[ ${kinds[$name]} == func ]] || { kinds[$name]=func; changed=1; }
                continue
            fi
            # The identifier of ours that ends last at or before the error's column.
            best=
            bestEnd=0
            for name in "${!kinds[@]}"; do
                local rest=$text offset=0 at
                while [[ ${rest,,} =~ (^|[^a-z0-9_])(${name,,})([^a-z0-9_]|$) ]]; do
                    at=${rest,,}
                    at=${at%%"${BASH_REMATCH[0]}"*}
                    local start=$((offset + ${#at} + ${#BASH_REMATCH[1]}))
                    local end=$((start + ${#name}))
                    if ((end < col && end > bestEnd)); then
                        best=$name
                        bestEnd=$end
                    fi
                    offset=$end
                    rest=${text:offset}
                done
            done
            [[ -n "$best" ]] || continue
            local next=
            case "$message" in
            *"Illegal expression"*) next=proc ;;
            *'")" expected but "(" found'* | *'"THEN" expected but "(" found'*) next=func ;;
            *"determine which overloaded function"*) next=integer ;;
            *[Oo]pen\ [Aa]rray\ [Oo]f*) next=array ;;
            *"Ordinal expression expected"*) next=char ;;
            *)
                case ${kinds[$best]} in
                string) next=variant ;;
                variant) [[ $message == *Variant\"* ]] && next=exception ;;
                esac
                ;;
            esac
            if [[ -n "$next" && ${kinds[$best]} != "$next" ]]; then
                kinds[$best]=$next
                changed=1
            fi
        done <<<"$errors"
        ((changed)) || return 1
    done
    return 1
}

mkdir -p "$work/src/delphi" "$work/src/lazarus"
# The dialog functions, one a line: never a name of the site's.
functions=$(printf '%s\n' MessageDlg MessageDlgPos MessageDlgPosHelp TaskMessageDlg \
    TaskMessageDlgPos ShowMessage ShowMessageFmt ShowMessagePos InputBox InputQuery PasswordBox \
    QuestionDlg MessageBox MessageBoxA MessageBoxW)
read_count=0
compiled=0
failures=0
declare -A byLib=([delphi]=0 [lazarus]=0)
while IFS=$'\t' read -r number name function origin; do
    site=$work/sites/$number.pas
    if ! "$gen" --from-call "$site" >"$work/sites/$number.out" 2>/dev/null; then
        continue
    fi
    read_count=$((read_count + 1))
    if [[ $origin == lazarus || $function == QuestionDlg || $function == PasswordBox ]]; then
        libs=(lazarus)
    else
        libs=(delphi lazarus)
    fi
    ok=
    declare -A said=()
    for lib in "${libs[@]}"; do
        if compile_call "$work/sites/$number.out" "$lib" "$site"; then
            ok=$lib
            break
        fi
        said[$lib]=$errors
    done
    if [[ -n "$ok" ]]; then
        compiled=$((compiled + 1))
        byLib[$ok]=$((byLib[$ok] + 1))
        if [[ -n "${expected[$name]:-}" ]]; then
            echo "FAIL: $name ($function) compiles against $ok's declarations, but $table lists it: ${expected[$name]}"
            failures=$((failures + 1))
        fi
    elif [[ -n "${expected[$name]:-}" ]]; then
        echo "not compiled, as listed: $name ($function): ${expected[$name]}"
    else
        echo "FAIL: $name ($function, from $origin) does not compile against ${libs[*]}'s declarations:"
        echo "--- site"
        cat "$site"
        echo
        echo "--- quorvel-gen --from-call"
        cat "$work/sites/$number.out"
        echo
        for lib in "${libs[@]}"; do
            echo "--- fpc ($lib)"
            echo "${said[$lib]}"
        done
        failures=$((failures + 1))
    fi
    unset 'expected[$name]'
done <"$work/sites/index"

for name in "${!expected[@]}"; do
    echo "FAIL: $table lists $name, which is not a site that quorvel-gen reads"
    failures=$((failures + 1))
done
echo "$read_count sites read, $compiled compiled (${byLib[delphi]} against Delphi's declarations, ${byLib[lazarus]} against Lazarus's), $((read_count - compiled)) listed with the reason; $failures failed"
((failures == 0))
