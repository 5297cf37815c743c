#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# The windows on screens of other densities, each case a fresh process on the private X
# server run-in-x started: 96 dots per inch; 144 that Qt leaves to the program (high-dpi
# scaling off, or its scale factor rounded down to 1); 144 that Qt scales itself by 1.5;
# 192 alike. The screen has room for each window at the screen's scale (fit_e2e.sh tries
# one that has not).
# Usage: screens_e2e.sh TST_SCREENS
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

# A case that skipped for want of something the machine lacks ends with this status; the
# whole run does, if no case failed.
skipped_status=77

failures=0
skips=0
cases=0
# run NAME DPI RATIO [VAR=VALUE...]
run() {
    local name=$1 dpi=$2 ratio=$3 status=0
    shift 3
    cases=$((cases + 1))
    set_dpi "$dpi"
    echo "# $name"
    env QUORVEL_EXPECT_DPI="$dpi" QUORVEL_EXPECT_RATIO="$ratio" "$@" "$test" || status=$?
    if [ "$status" = "$skipped_status" ]; then
        echo "SKIPPED: $name"
        skips=$((skips + 1))
    elif [ "$status" != 0 ]; then
        echo "FAIL: $name"
        failures=$((failures + 1))
    fi
}

run "96 dpi" 96 1
run "144 dpi, Qt's high-dpi scaling off" 144 1 QT_ENABLE_HIGHDPI_SCALING=0
run "144 dpi, Qt's scale factor rounded down to 1" 144 1 QT_SCALE_FACTOR_ROUNDING_POLICY=Floor
run "144 dpi, scaled by Qt with a ratio of 1.5" 144 1.5 QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough
run "192 dpi, Qt's high-dpi scaling off" 192 1 QT_ENABLE_HIGHDPI_SCALING=0
run "192 dpi, scaled by Qt with a ratio of 2" 192 2 QT_SCALE_FACTOR_ROUNDING_POLICY=PassThrough

echo "$((cases - failures - skips)) passed, $skips skipped, $failures failed"
[ "$failures" -eq 0 ] || exit 1
[ "$skips" -eq 0 ] || exit "$skipped_status"
