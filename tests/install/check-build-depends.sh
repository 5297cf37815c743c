#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# Checks that the Debian source package's Build-Depends are scripts/install-deps' groups
# "build" and "test", and no other package: those of "build" unmarked, those of "test"
# marked <!nocheck>, besides debhelper-compat. Usage: check-build-depends.sh SOURCE_DIR
set -euo pipefail
src=$1

fail() { echo "FAIL: $*" >&2; exit 1; }

# The Build-Depends field, one relation a line: "name" or "name <profile>", without versions.
relations=$(awk '
    /^[^ \t#]/ { field = tolower($0); sub(/:.*/, "", field) }
    field == "build-depends" { line = $0; sub(/^Build-Depends:/, "", line); print line }
    /^$/ { exit }' "$src/debian/control" |
    tr ',' '\n' | sed 's/([^)]*)//g; s/[[:space:]]\+/ /g; s/^ //; s/ $//' | sed '/^$/d' | sort)

expected=$( {
    echo "debhelper-compat"
    "$src/scripts/install-deps" --list build
    "$src/scripts/install-deps" --list test | sed 's/$/ <!nocheck>/'
} | sort)
[ -n "$relations" ] || fail "debian/control has no Build-Depends"
[ "$relations" = "$expected" ] || fail "Build-Depends and install-deps' build and test groups differ (< install-deps, > debian/control):
$(diff <(echo "$expected") <(echo "$relations") || true)"
