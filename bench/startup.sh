#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Start-up of the application beside a plain Qt window of the same size
# (bench_minimal_window): the time from process start to the main window's first paint
# (hyperfine, means) and the peak resident memory (GNU time, medians), each as a ratio.
# Both programs end by themselves after their first paint (QUORVEL_EXIT_AFTER_FIRST_PAINT).
# Runs on its own X server with a window manager.
#
#   bench/startup.sh [BIN_DIR [RUNS]]
#
# BIN_DIR holds quorvel and bench_minimal_window (default build/default/bin); RUNS is
# the number of timed runs of each (default 20).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${QUORVEL_STARTUP_IN_X:-}" ]; then
    exec env QUORVEL_STARTUP_IN_X=1 "$here/../tests/run-in-x" --wm "$0" "$@"
fi

bin=$(cd "${1:-$here/../build/default/bin}" && pwd)
runs=${2:-20}
app=$bin/quorvel
base=$bin/bench_minimal_window
for program in "$app" "$base"; do
    [ -x "$program" ] || { echo "startup.sh: $program is not built" >&2; exit 2; }
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp
export QUORVEL_EXIT_AFTER_FIRST_PAINT=1

# Each must end by itself; a program that does not would hang hyperfine.
for program in "$app" "$base"; do
    timeout 30 "$program" || { echo "startup.sh: $program did not end after its first paint" >&2; exit 1; }
done

hyperfine -N --warmup 5 --runs "$runs" --export-csv "$tmp/time.csv" \
    --command-name quorvel "$app" --command-name minimal-window "$base"

# Peak resident set size in KiB, median of RUNS runs.
peak_kib() {
    for _ in $(seq "$runs"); do
        /usr/bin/time -f %M -o "$tmp/rss" "$1" >/dev/null 2>&1
        cat "$tmp/rss"
    done | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
app_kib=$(peak_kib "$app")
base_kib=$(peak_kib "$base")

awk -F, -v app_kib="$app_kib" -v base_kib="$base_kib" '
    $1 == "quorvel" { app = $2 }
    $1 == "minimal-window" { base = $2 }
    END {
        printf "start-up to first paint: quorvel %.1f ms, minimal window %.1f ms, ratio %.2f (target at most 1.25)\n",
               app * 1000, base * 1000, app / base
        printf "peak memory: quorvel %.1f MiB, minimal window %.1f MiB, ratio %.2f (target at most 1.30)\n",
               app_kib / 1024, base_kib / 1024, app_kib / base_kib
    }' "$tmp/time.csv"
