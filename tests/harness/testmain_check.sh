#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# How the common test main ends a run: skipped for want of something only when nothing
# failed; an unexpected modal window fails at once, named, and the run goes on.
# Usage: testmain_check.sh FIXTURE
set -uo pipefail
fixture=$1
skipped_status=77
failures=0

# run FUNCTION... : the fixture's output in $out, its exit status in $status.
run() {
    out=$(timeout 30 "$fixture" "$@" 2>&1)
    status=$?
}
fail() {
    echo "FAIL: $*"
    echo "$out"
    failures=$((failures + 1))
}

run passes skipsForWantOfSomething
[ "$status" = "$skipped_status" ] ||
    fail "a run that skipped for want of something and failed nothing ended with $status"

run skipsForWantOfSomething fails
{ [ "$status" != 0 ] && [ "$status" != "$skipped_status" ]; } ||
    fail "a run that skipped and failed ended with $status"

run opensAnUnexpectedBox passes
[ "$status" != 124 ] || fail "an unexpected box held the run"
[ "$status" != 0 ] || fail "an unexpected box did not fail the test"
grep -q '"Stray title": Stray text' <<<"$out" || fail "the failure does not name the box"
grep -q 'PASS   : TestMainFixture::passes()' <<<"$out" || fail "the run did not go on"

run answersAnExpectedBox showsAModalWindowWithoutWaiting
[ "$status" = 0 ] || fail "an expected box or a modal window merely shown failed the run"

[ "$failures" -eq 0 ] && echo "the common main ends every run as it should"
[ "$failures" -eq 0 ]
