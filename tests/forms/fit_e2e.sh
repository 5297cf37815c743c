#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# The windows on a screen of 1280 x 1024 pixels under a window manager, each case a fresh
# process on the private X server run-in-x started: at 96 and 144 dots per inch the main
# window fits at the screen's scale; at 192, whether the program scales or Qt does, it
# does not. A row of eleven dialog buttons fits at 96 only.
# Usage: fit_e2e.sh TST_FIT
set -euo pipefail
test=$1

# Nothing from the caller's environment may scale the windows on its own.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI \
    QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_USE_PHYSICAL_DPI

# The screen's density as Qt reads it: the Xft.dpi resource, none meaning 96.
set_dpi() {
    if [ "$1" = 96 ]; then
        xprop -root -remove RESOURCE_MANAGER
    else
        xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$1
"
    fi
}

skipped_status=77
failures=0
skips=0
cases=0
# run NAME DPI PPI RATIO FITTED WRAP [VAR=VALUE...]: PPI is the density in the windows'
# pixels, RATIO Qt's own scale.
run() {
    local name=$1 dpi=$2 ppi=$3 ratio=$4 fitted=$5 wrap=$6 status=0
    shift 6
    cases=$((cases + 1))
    set_dpi "$dpi"
    echo "# $name"
    env QUORVEL_EXPECT_PPI="$ppi" QUORVEL_EXPECT_RATIO="$ratio" QUORVEL_EXPECT_FITTED="$fitted" \
        QUORVEL_EXPECT_WRAP="$wrap" "$@" "$test" || status=$?
    if [ "$status" = "$skipped_status" ]; then
        echo "SKIPPED: $name"
        skips=$((skips + 1))
    elif [ "$status" != 0 ]; then
        echo "FAIL: $name"
        failures=$((failures + 1))
    fi
}

run "96 dpi" 96 96 1 0 0
run "144 dpi, Qt's high-dpi scaling off" 144 144 1 0 1 QT_ENABLE_HIGHDPI_SCALING=0
run "192 dpi, Qt's high-dpi scaling off" 192 192 1 1 1 QT_ENABLE_HIGHDPI_SCALING=0
run "192 dpi, scaled by Qt with a ratio of 2" 192 96 2 1 1 QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough
run "96 dpi, QT_SCALE_FACTOR=2" 96 96 2 1 1 QT_SCALE_FACTOR=2

echo "$((cases - failures - skips)) passed, $skips skipped, $failures failed"
[ "$failures" -eq 0 ] || exit 1
[ "$skips" -eq 0 ] || exit "$skipped_status"
