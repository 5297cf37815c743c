#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Start-up of the application beside two yardsticks: the time from process start to the
# main window's first paint, and the peak resident memory, each as a ratio.
#   - bench_pane_window: a Qt window of the same size holding a QScintilla widget of the
#     output pane's size, font and place, with a line of text: what no program with this
#     pane can avoid, so that its ratio shows the application's own cost;
#   - bench_minimal_window: a plain Qt window of the same size, which draws no text.
# The three programs end right after their first paint: the library
# libquorvel_exit_after_first_paint.so, preloaded into each, ends them. They run in rounds,
# each round all three in turn (the order rotating), so that a machine whose speed drifts
# slows all of them alike; a ratio is the median of the rounds' own ratios, a time or a
# memory figure the median of its runs. Runs on its own X server with a window manager.
#
#   bench/startup.sh [BIN_DIR [ROUNDS]]
#
# BIN_DIR holds quorvel, bench_pane_window, bench_minimal_window and that library (default
# build/default/bin); ROUNDS is the number of measured rounds (default 40), after 5 rounds
# that are not counted.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QUORVEL_STARTUP_IN_X:-}" ]; then
    exec env QUORVEL_STARTUP_IN_X=1 "$here/../tests/run-in-x" --wm "$0" "$@"
fi

bin=$(cd "${1:-$here/../build/default/bin}" && pwd)
rounds=${2:-40}
names=(quorvel pane plain)
programs=("$bin/quorvel" "$bin/bench_pane_window" "$bin/bench_minimal_window")
hook=$bin/libquorvel_exit_after_first_paint.so
for program in "${programs[@]}" "$hook"; do
    [ -e "$program" ] || { echo "startup.sh: $program is not built" >&2; exit 2; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp

# Each must end at its first paint; a program that does not would hang the rounds.
for program in "${programs[@]}"; do
    timeout 30 env LD_PRELOAD="$hook" "$program" ||
        { echo "startup.sh: $program did not end after its first paint" >&2; exit 1; }
done

# One run of program number $1: its wall time in microseconds and, from a second run, its
# peak resident set size in KiB, appended to the files of its name.
run() {
    local program=${programs[$1]} name=${names[$1]} start end
    start=${EPOCHREALTIME/./}
    LD_PRELOAD=$hook "$program"
    end=${EPOCHREALTIME/./}
    /usr/bin/time -f %M -o "$tmp/rss" env LD_PRELOAD="$hook" "$program"
    if [ "$2" = counted ]; then
        echo $((end - start)) >>"$tmp/$name.us"
        cat "$tmp/rss" >>"$tmp/$name.kib"
    fi
}

warmup=5
for round in $(seq $((warmup + rounds))); do
    state=counted
    [ "$round" -gt "$warmup" ] || state=warm-up
    for i in 0 1 2; do
        run $(((round + i) % 3)) $state
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The median of the per-round ratios of two files of figures.
ratio() { paste "$tmp/$1" "$tmp/$2" | awk '{ print $1 / $2 }' | median; }

for name in "${names[@]}"; do
    declare "${name}_ms=$(median <"$tmp/$name.us" | awk '{ printf "%.1f", $1 / 1000 }')"
    declare "${name}_mib=$(median <"$tmp/$name.kib" | awk '{ printf "%.1f", $1 / 1024 }')"
done
printf 'start-up to first paint, medians of %d rounds: quorvel %s ms, pane window %s ms, plain window %s ms\n' \
    "$rounds" "$quorvel_ms" "$pane_ms" "$plain_ms"
printf '  quorvel / pane window  %.2f (target at most 1.10)\n' "$(ratio quorvel.us pane.us)"
printf '  quorvel / plain window %.2f\n' "$(ratio quorvel.us plain.us)"
printf 'peak memory, medians: quorvel %s MiB, pane window %s MiB, plain window %s MiB\n' \
    "$quorvel_mib" "$pane_mib" "$plain_mib"
printf '  quorvel / pane window  %.2f (target at most 1.10)\n' "$(ratio quorvel.kib pane.kib)"
printf '  quorvel / plain window %.2f\n' "$(ratio quorvel.kib plain.kib)"
