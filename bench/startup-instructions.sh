#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Instructions that programs execute from their start to their first paint, counted by
# callgrind (all threads together), each program ending at its first paint
# (libquorvel_exit_after_first_paint.so from the program's folder, preloaded). Unlike wall time, the count hardly moves with the
# machine's load; it does not see what threads save by running side by side. Each program
# runs RUNS times (default 3), in turn; the median count is printed. Runs on its own X
# server with a window manager.
#
#   bench/startup-instructions.sh [--runs RUNS] PROGRAM...
#
# valgrind 3.19 cannot read clang's default DWARF 5: build with -gdwarf-4, or strip the
# debug information.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QUORVEL_STARTUP_IN_X:-}" ]; then
    exec env QUORVEL_STARTUP_IN_X=1 "$here/../tests/run-in-x" --wm "$0" "$@"
fi

runs=3
if [ "${1:-}" = "--runs" ]; then
    runs=$2
    shift 2
fi
[ $# -ge 1 ] || { echo "usage: startup-instructions.sh [--runs RUNS] PROGRAM..." >&2; exit 2; }
programs=("$@")
name=startup-instructions.sh
source "$here/startup-common.sh"

for run in $(seq "$runs"); do
    i=0
    for program in "$@"; do
        LD_PRELOAD=$(hook_of "$program") valgrind --tool=callgrind --callgrind-out-file="$tmp/out" "$program" 2>"$tmp/log" ||
            { cat "$tmp/log" >&2; exit 1; }
        # The program's own count: a child that it forks (D-Bus looking for a session bus
        # where there is none) reports one of its own.
        pid=$(sed -n '1s/^==\([0-9]*\)==.*/\1/p' "$tmp/log")
        sed -n "s/^==$pid== Collected : *\([0-9]*\).*/\1/p" "$tmp/log" >>"$tmp/$i.counts"
        i=$((i + 1))
    done
done

i=0
for program in "$@"; do
    sort -n "$tmp/$i.counts" | awk -v p="$program" '{ v[NR] = $1 } END {
        printf "%15d instructions (median of %d runs, %d to %d)  %s\n",
               v[int((NR + 1) / 2)], NR, v[1], v[NR], p }'
    i=$((i + 1))
done
