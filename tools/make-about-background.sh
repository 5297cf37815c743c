#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Draws the About window's background: a 3 x 400 vertical grey gradient, darkest at the
# top and bottom rows (175, 175, 173), brightest at rows 196 to 200 (240, 240, 238), and
# writes it as a baseline JPEG. Needs cjpeg (Debian package libjpeg-turbo-progs).
#
#   tools/make-about-background.sh [OUTPUT]   (default src/forms/resources/about-background.jpg)
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-src/forms/resources/about-background.jpg}

ppm=$(mktemp --suffix=.ppm)
trap 'rm -f "$ppm"' EXIT

# Red level at the knots (row:level): every 25 rows from the top, the bright plateau and
# the bottom row. Between knots the level runs linearly; green equals red, blue is 2 lower.
awk -v knots="0:175 25:181 50:189 75:198 100:207 125:218 150:227 175:235 196:240 200:240 225:234 250:226 275:217 300:207 325:196 350:187 375:180 399:175" '
BEGIN {
    n = split(knots, k, " ")
    for (i = 1; i <= n; i++) { split(k[i], p, ":"); row[i] = p[1]; level[i] = p[2] }
    width = 3; height = 400
    printf "P3\n%d %d\n255\n", width, height
    j = 1
    for (y = 0; y < height; y++) {
        while (j < n - 1 && y > row[j + 1]) j++
        t = (y - row[j]) / (row[j + 1] - row[j])
        r = int(level[j] + t * (level[j + 1] - level[j]) + 0.5)
        for (x = 0; x < width; x++) printf "%d %d %d\n", r, r, r - 2
    }
}' >"$ppm"

cjpeg -baseline -quality 95 -sample 1x1 -optimize -outfile "$out" "$ppm"
echo "wrote $out"
