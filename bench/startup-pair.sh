#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Start-up to the first paint of two builds of a program side by side: the wall time of
# each run from process start to its end, the program ending at its first paint
# (libquorvel_exit_after_first_paint.so from the program's folder, preloaded). The two run in pairs, the order turning from one pair
# to the next, so that a machine whose speed drifts slows both alike; the ratio A / B is
# taken pair by pair, and the median of those ratios is the figure, with the quartiles
# beside it to show the spread. Runs on its own X server with a window manager.
#
#   bench/startup-pair.sh PROGRAM_A PROGRAM_B [PAIRS]
#
# PAIRS is the number of measured pairs (default 40), after 5 pairs that are not counted.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QUORVEL_STARTUP_IN_X:-}" ]; then
    exec env QUORVEL_STARTUP_IN_X=1 "$here/../tests/run-in-x" --wm "$0" "$@"
fi

[ $# -ge 2 ] || { echo "usage: startup-pair.sh PROGRAM_A PROGRAM_B [PAIRS]" >&2; exit 2; }
programs=("$1" "$2")
pairs=${3:-40}
name=startup-pair.sh
source "$here/startup-common.sh"

hooks=("$(hook_of "${programs[0]}")" "$(hook_of "${programs[1]}")")

for i in 0 1; do
    program=${programs[$i]}
    timeout 30 env LD_PRELOAD="${hooks[$i]}" "$program" || { echo "startup-pair.sh: $program did not end after its first paint" >&2; exit 1; }
done

# The wall time in microseconds of one run of program number $1.
run() {
    local start end
    start=${EPOCHREALTIME/./}
    LD_PRELOAD=${hooks[$1]} "${programs[$1]}"
    end=${EPOCHREALTIME/./}
    echo $((end - start))
}

warmup=5
: >"$tmp/pairs"
for pair in $(seq $((warmup + pairs))); do
    if [ $((pair % 2)) = 0 ]; then
        a=$(run 0)
        b=$(run 1)
    else
        b=$(run 1)
        a=$(run 0)
    fi
    [ "$pair" -le "$warmup" ] || echo "$a $b" >>"$tmp/pairs"
done

# The q-quantile (0 to 1) of the numbers on standard input, by linear interpolation.
quantile() {
    sort -g | awk -v q="$1" '{ v[NR] = $1 } END {
        p = 1 + q * (NR - 1); i = int(p); f = p - i
        print (i < NR) ? v[i] + f * (v[i + 1] - v[i]) : v[i] }'
}
ratios() { awk '{ print $1 / $2 }' "$tmp/pairs"; }

printf 'start-up to first paint, medians of %d pairs: A %.1f ms, B %.1f ms\n' "$pairs" \
    "$(cut -d' ' -f1 "$tmp/pairs" | quantile 0.5 | awk '{ print $1 / 1000 }')" \
    "$(cut -d' ' -f2 "$tmp/pairs" | quantile 0.5 | awk '{ print $1 / 1000 }')"
printf '  A / B, median of the pairs'"'"' ratios %.3f (quartiles %.3f to %.3f)\n' \
    "$(ratios | quantile 0.5)" "$(ratios | quantile 0.25)" "$(ratios | quantile 0.75)"
printf '  A: %s\n  B: %s\n' "${programs[0]}" "${programs[1]}"
