#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# A test helper that cannot do its job fails the test function that called it, with its
# message, and no more: the function stops there, and the functions after it run and are
# reported.
# Usage: helperfailure_check.sh FIXTURE
set -uo pipefail
out=$(timeout 60 "$1" 2>&1)
status=$?
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Qt Test's status: the number of functions that failed (a sanitizer's report ends it
# otherwise).
[ "$status" = 3 ] || fail "a run in which three helpers failed ended with status $status, not 3"
grep -q '^FAIL!  : TestHelperFailure::missingControl() .*no control named Button_NoSuchButton' \
    <<<"$out" || fail "a control missing from the window did not fail its function, named"
grep -q '^FAIL!  : TestHelperFailure::unreadCall() not read: MessageDlg(.Unclosed' <<<"$out" ||
    fail "a call that does not read did not fail its function, named"
grep -q '^FAIL!  : TestHelperFailure::unreadBoxCall() not read: Application.MessageBox(' \
    <<<"$out" || fail "a message-box call that does not read did not fail its function, named"
if grep -q 'went on after its helper failed' <<<"$out"; then
    fail "a test function went on after its helper failed it"
fi
grep -q '^PASS   : TestHelperFailure::runsAfterThem()' <<<"$out" ||
    fail "the test function after the failed helpers did not run and pass"
grep -q '^Totals: 3 passed, 3 failed' <<<"$out" ||
    fail "the totals are not the three failed functions and the rest passed"

if [ "$failures" -ne 0 ]; then
    echo "--- the fixture's output (status $status):"
    echo "$out"
    exit 1
fi
echo "a failed helper fails its test function only"
