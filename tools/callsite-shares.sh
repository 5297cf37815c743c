#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
#
# callsite-shares.sh [QUORVEL-GEN [SAMPLE-FOLDER]]
#
# Runs 'quorvel-gen --from-call' on every site of the fixed sample of real call sites
# (tests/data/callsites, see README.md there) and prints, as Markdown, how many sites of
# each function it reads, and the refusals grouped by reason. A site counts as read when
# quorvel-gen writes a call for it (exit status 0). The output for a build is kept in
# tests/data/callsites/SHARES.md:
#
#     tools/callsite-shares.sh > tests/data/callsites/SHARES.md
#
# QUORVEL-GEN defaults to build/default/bin/quorvel-gen, SAMPLE-FOLDER to
# tests/data/callsites, both below the checkout that holds this script.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
gen=${1:-$here/build/default/bin/quorvel-gen}
sample=${2:-$here/tests/data/callsites}

if [ ! -x "$gen" ]; then
    echo "callsite-shares.sh: no quorvel-gen at $gen; build it first or name it" >&2
    exit 2
fi
if [ ! -d "$sample" ]; then
    echo "callsite-shares.sh: no sample folder at $sample" >&2
    exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# One file per site, and the index: number, name, function, origin.
LC_ALL=C
export LC_ALL
"$here/tools/callsite-split.sh" "$sample" "$work"

# Each site through quorvel-gen: number, function, status, reason, name.
: > "$work/results"
while IFS="$(printf '\t')" read -r number name function _; do
    if "$gen" --from-call "$work/$number.pas" > /dev/null 2> "$work/err"; then
        status=0
    else
        status=$?
    fi
    reason=$(head -n 1 "$work/err" | sed 's/^quorvel-gen: [^:]*:[0-9]*:[0-9]*: //; s/^quorvel-gen: //')
    printf '%s\t%s\t%s\t%s\t%s\n' "$number" "$function" "$status" "$reason" "$name" >> "$work/results"
done < "$work/index"

echo "# Shares of the call-site sample read today"
echo
# The last commit that changed src/, which the program measured is built from.
built=$(git -C "$here" log -1 --format=%h -- src 2>/dev/null || true)
echo "Written by \`tools/callsite-shares.sh\` for $("$gen" --version | head -n 1)${built:+ (src/ of commit $built)}: each site of"
echo "\`tests/data/callsites\` through \`quorvel-gen --from-call\`; a site is read when a call is"
echo "written for it (exit status 0), refused otherwise. Run it again after a change to see the"
echo "figures move; the sample itself stays as it is."
echo

awk -F '\t' '
    {
        sites[$2]++
        if ($3 == "0") read[$2]++
        total++
        if ($3 == "0") totalRead++
    }
    END {
        order = "ShowMessage ShowMessageFmt ShowMessagePos InputBox InputQuery PasswordBox QuestionDlg MessageDlg MessageDlgPos MessageDlgPosHelp TaskMessageDlg TaskMessageDlgPos MessageBox"
        k = split(order, fns, " ")
        print "| Function | Sites | Read | Share |"
        print "|---|---:|---:|---:|"
        for (i = 1; i <= k; i++) {
            f = fns[i]
            if (!(f in sites)) continue
            printf "| `%s` | %d | %d | %.1f %% |\n", f, sites[f], read[f] + 0, 100 * (read[f] + 0) / sites[f]
            seen[f] = 1
        }
        for (f in sites)
            if (!(f in seen))
                printf "| `%s` (not a known function) | %d | %d | %.1f %% |\n", f, sites[f], read[f] + 0, 100 * (read[f] + 0) / sites[f]
        printf "| **All** | **%d** | **%d** | **%.1f %%** |\n", total, totalRead, 100 * totalRead / total
    }
' "$work/results"

echo
echo "## Refusals by reason"
echo
echo "The reason as quorvel-gen gives it, each quoted word put as '…'; the words it quoted and"
echo "the functions whose sites it refused follow, with how often."
echo

# reason pattern, function, the quoted words
awk -F '\t' '$3 != "0" {
    reason = $4
    words = ""
    pattern = ""
    rest = reason
    while (match(rest, /\047[^\047]*\047/)) {
        pattern = pattern substr(rest, 1, RSTART - 1) "\047…\047"
        words = words (words == "" ? "" : " ") substr(rest, RSTART, RLENGTH)
        rest = substr(rest, RSTART + RLENGTH)
    }
    pattern = pattern rest
    if ($3 != "1") pattern = "exit status " $3 ": " pattern
    printf "%s\t%s\t%s\n", pattern, $2, words
}' "$work/results" | sort > "$work/refusals"

awk -F '\t' '
    {
        p = $1
        if (!(p in count)) order[++n] = p
        count[p]++
        fkey = p SUBSEP $2
        if (!(fkey in fcount)) { flist[p] = flist[p] SUBSEP $2 }
        fcount[fkey]++
        if ($3 != "") {
            wkey = p SUBSEP $3
            if (!(wkey in wcount)) wlist[p] = wlist[p] SUBSEP $3
            wcount[wkey]++
        }
    }
    END {
        if (n == 0) { print "None."; exit }
        # most frequent first, then by text
        for (i = 1; i <= n; i++)
            for (j = i + 1; j <= n; j++)
                if (count[order[j]] > count[order[i]] || (count[order[j]] == count[order[i]] && order[j] < order[i])) {
                    t = order[i]; order[i] = order[j]; order[j] = t
                }
        print "| Sites | Reason | Functions | Quoted |"
        print "|---:|---|---|---|"
        for (i = 1; i <= n; i++) {
            p = order[i]
            fs = ""
            m = split(substr(flist[p], 2), fl, SUBSEP)
            for (j = 1; j <= m; j++) fs = fs (j > 1 ? ", " : "") "`" fl[j] "` " fcount[p SUBSEP fl[j]]
            ws = ""
            m = split(substr(wlist[p], 2), wl, SUBSEP)
            for (j = 1; j <= m && j <= 8; j++) {
                w = wl[j]
                gsub(/\|/, "\\|", w)
                ws = ws (j > 1 ? ", " : "") "`" w "`" (wcount[p SUBSEP wl[j]] > 1 ? " " wcount[p SUBSEP wl[j]] : "")
            }
            if (m > 8) ws = ws ", and " (m - 8) " more"
            r = p
            gsub(/\|/, "\\|", r)
            printf "| %d | %s | %s | %s |\n", count[p], r, fs, ws
        }
    }
' "$work/refusals"

echo
echo "## Refused sites of the functions read today"
echo
echo "Every refused site of a function of which some site is read, by name, with its reason."
echo
awk -F '\t' '
    { all[NR] = $0; if ($3 == "0") readable[$2] = 1 }
    END {
        for (i = 1; i <= NR; i++) {
            split(all[i], f, "\t")
            if (f[3] != "0" && (f[2] in readable)) {
                r = f[4]
                gsub(/\|/, "\\|", r)
                printf "- `%s` (`%s`): %s\n", f[5], f[2], r
                any = 1
            }
        }
        if (!any) print "None."
    }
' "$work/results"

# The rows of the earlier C++ tables are part of the same fixed sample; their tests assert
# each row's outcome, so here they are only counted (a row whose last field is "" is read).
echo
echo "## The earlier tables"
echo
echo "The 258 rows of \`tests/core/realcalls_test.cpp\` (\`MessageDlg\`) and"
echo "\`tests/core/realboxcalls_test.cpp\` (message box) belong to the same fixed sample. Their"
echo "tests assert each row's outcome, read or refused for its reason:"
echo
echo "| Table | Rows | Read | Share |"
echo "|---|---:|---:|---:|"
for table in realcalls realboxcalls; do
    # The rows stand in the tests' header of sites (realcallsites.h, realboxcallsites.h).
    file=$here/tests/core/${table%calls}callsites.h
    [ -f "$file" ] || continue
    rows=$(grep -c 'C{"' "$file" || true)
    readRows=$(grep -cE ', ""\}|^ *""\}' "$file" || true)
    awk -v t="$table" -v r="$rows" -v d="$readRows" \
        'BEGIN { printf "| `%s_test.cpp` | %d | %d | %.1f %% |\n", t, r, d, 100 * d / r }'
done
