#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
#
# callsite-split.sh SAMPLE-FOLDER OUT-FOLDER
#
# Splits the files of the fixed sample of real call sites (tests/data/callsites, see
# README.md there) into one file per site, as tests/callsites.h reads them: the lines after
# a marker up to the next one, without the empty lines at the end and without the last
# line break, in OUT-FOLDER/NNNNN.pas. OUT-FOLDER/index holds a line for each site:
# number, name, function and origin, separated by tabs. tools/callsite-shares.sh and the
# Free Pascal check of the sample (tests/fpc/compile_sites.sh) read them.
set -eu

sample=$1
out=$2
LC_ALL=C
export LC_ALL
mkdir -p "$out"
: > "$out/index"
for file in "$sample"/*.pas; do
    start=$(wc -l < "$out/index")
    awk -v out="$out" -v start="$start" '
        function flush(   i, last, f) {
            if (n == 0 && count == 0) return
            last = n
            while (last > 0 && lines[last] == "") last--
            f = sprintf("%s/%05d.pas", out, start + count)
            printf "" > f
            for (i = 1; i <= last; i++)
                printf "%s%s", lines[i], (i < last ? "\n" : "") > f
            close(f)
            n = 0
        }
        /^\/\/@ site / {
            if (count > 0) flush()
            count++
            name = $3
            fn = ""
            origin = ""
            for (i = 4; i <= NF; i++) {
                if ($i ~ /^function=/) fn = substr($i, 10)
                if ($i ~ /^from=/) origin = substr($i, 6)
            }
            printf "%05d\t%s\t%s\t%s\n", start + count, name, fn, origin >> (out "/index")
            n = 0
            next
        }
        count > 0 { lines[++n] = $0 }
        END { if (count > 0) flush() }
    ' "$file"
done
