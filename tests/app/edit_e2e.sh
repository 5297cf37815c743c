#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# quorvel --edit as an editor runs it, on a real X server with a window manager: the call
# comes on standard input, a person changes the message and ticks a button through the
# keyboard, presses Start and closes the window with Alt+F4; standard output then holds the
# new call in the old one's place. A case gives its branches' statements and its else back,
# and a call inside an assignment changes alone, the text around it kept byte for byte.
# Closed without Start, the input comes back unchanged. A call that cannot be read, or no
# display, opens nothing and gives the input back; a closed standard output is an error
# status, and so is an input without end. A message box call opens the window on its page.
# Usage: edit_e2e.sh PATH/TO/quorvel
set -euo pipefail
app=$1
tmp=$(mktemp -d)
trap 'kill "${pid:-}" 2>/dev/null || true; rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    cat "$tmp/err" >&2 2>/dev/null || true
    exit 1
}

# shellcheck source=../x-wait.sh
source "$(dirname "$0")/../x-wait.sh"
keys() { xdotool key --delay 30 "$@"; }
# Presses Tab $1 times.
tabs() {
    local presses=()
    for _ in $(seq "$1"); do presses+=(Tab); done
    keys "${presses[@]}"
}

# Starts quorvel --edit with standard input from file $1 and the arguments after it,
# standard output and error to files, and waits for its window to show and take the focus.
open_window() {
    local input=$1
    shift
    "$app" --edit "$@" <"$input" >"$tmp/out" 2>"$tmp/err" &
    pid=$!
    main=$(wait_window Quorvel) || fail "the main window did not appear for --edit $*"
    activate "$main" || fail "the main window did not take the focus"
}
# Waits for the program to end by itself; sets status.
wait_end() {
    wait_for ended "$pid" || fail "$1 did not end the program"
    status=0
    wait "$pid" || status=$?
    pid=
}
# Compares the bytes of file $1 with those of $2.
same_bytes() {
    cmp -s "$1" "$2" || fail "$3: expected $(od -c "$2"), got $(od -c "$1")"
}

printf '  if MessageDlg('"'"'Save?'"'"', mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n    Save;\n' \
    >"$tmp/then.pas"
printf '  if MessageDlg('"'"'Save? Really'"'"', mtConfirmation, [mbYes, mbNo, mbCancel], 0) = mrYes then\n    Save;\n' \
    >"$tmp/then-expected.pas"

# 1. Change the message and tick Cancel, Start, Alt+F4.
open_window "$tmp/then.pas"
keys Tab Tab ctrl+End                       # the message field, at the end of its text
xdotool type --delay 30 " Really"
tabs 13                                     # ten return values, three buttons: Cancel
keys space
tabs 13                                     # the other buttons and inputs, then Start
keys space
keys alt+F4
wait_end "Alt+F4"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
same_bytes "$tmp/out" "$tmp/then-expected.pas" "after Start"
echo "ok - a changed call comes back with only its changed parts rewritten, in place"

# 2. A case with statements and an else: untick No and tick Abort. The kept branches come
# back with their statements in the return values' order, Abort gets an empty branch, the
# else stays last, and No's statements stay as comment lines after the case.
cat >"$tmp/case.pas" <<'PAS'
  case MessageDlg('Save ' + FileName + '?', mtConfirmation, mbYesNoCancel, 0) of
    mrYes:
      begin
        SaveFile; // first save
        Close;
      end;
    mrNo: { drop the edits }
      Close;
    mrCancel: ;
  else
    Beep;
  end;
  Done;
PAS
cat >"$tmp/case-expected.pas" <<'PAS'
  case MessageDlg('Save ' + FileName + '?',
       mtConfirmation, [mbCancel,mbYes,mbNo], 0) of
    mrCancel: ;
    mrAbort: ;
    mrYes:
      begin
        SaveFile; // first save
        Close;
      end;
    else
    Beep;
  end;
  // mrNo: { drop the edits }
  //     Close;
  Done;
PAS
open_window "$tmp/case.pas"
keys Tab Tab   # the message field
tabs 1         # the return values, in screen order: Abort
keys space
tabs 3         # Cancel, Ignore, No
keys space
tabs 22        # the other return values, the buttons and inputs, then Start
keys space alt+F4
wait_end "Alt+F4"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
same_bytes "$tmp/out" "$tmp/case-expected.pas" "a case after Start"
echo "ok - a case keeps its branches' statements and its else, and comments out an unticked branch"

# 3. A call inside an assignment, with CR LF: tick Cancel. Only the set of buttons changes:
# the set constant that no longer matches becomes a set literal; the qualifier, the lines
# around, the assignment, the comparison and the comment after it stay.
printf 'function TForm1.CanDelete: Boolean;\r\nbegin\r\n\tResult := Dialogs.MessageDlg(Format(SDelete, [Name]), mtWarning, mbYesNo, 0) = mrYes; // ask\r\nend;\r\n' \
    >"$tmp/assign.pas"
printf 'function TForm1.CanDelete: Boolean;\r\nbegin\r\n\tResult := Dialogs.MessageDlg(Format(SDelete, [Name]), mtWarning, [mbYes, mbNo, mbCancel], 0) = mrYes; // ask\r\nend;\r\n' \
    >"$tmp/assign-expected.pas"
open_window "$tmp/assign.pas"
keys Tab Tab
tabs 13        # ten return values, three buttons: Cancel
keys space
tabs 13        # the other buttons and inputs, then Start
keys space alt+F4
wait_end "Alt+F4"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
same_bytes "$tmp/out" "$tmp/assign-expected.pas" "a call inside an assignment after Start"
echo "ok - a call inside an assignment: only the set of buttons changes"

# 4. Closed without Start: the input (here with CR LF) comes back unchanged.
printf 'MessageDlg('"'"'Hi'"'"', mtError, [mbOk], 0);\r\nClose;\r\n' >"$tmp/plain.pas"
open_window /dev/null "$tmp/plain.pas"
keys alt+F4
wait_end "Alt+F4 without Start"
[ "$status" -eq 0 ] || fail "closed without Start, the program ended with status $status"
same_bytes "$tmp/out" "$tmp/plain.pas" "closed without Start"
echo "ok - closed without Start, the input comes back unchanged"

# 5. A call that cannot be read opens nothing: the error names FILE, line and column.
printf '  ShowMessage('"'"'Hi'"'"');\n' >"$tmp/bad.pas"
"$app" --edit "$tmp/bad.pas" >"$tmp/out" 2>"$tmp/err" &
pid=$!
wait_end "an unreadable call"
[ "$status" -eq 1 ] || fail "an unreadable call ended with status $status"
if xdotool search --onlyvisible --name '^Quorvel$' >/dev/null 2>&1; then
    fail "an unreadable call opened a window"
fi
same_bytes "$tmp/out" "$tmp/bad.pas" "an unreadable call"
[ "$(cat "$tmp/err")" = "quorvel: $tmp/bad.pas:1:3: expected a MessageDlg call, found 'ShowMessage'" ] ||
    fail "an unreadable call said: $(cat "$tmp/err")"
echo "ok - an unreadable call opens nothing and gives the input back"

# 6. No display: one line on standard error, the input back, status 1.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$app" --edit <"$tmp/then.pas" \
    >"$tmp/out" 2>"$tmp/err" || status=$?
[ "$status" -eq 1 ] || fail "without a display the status was $status"
same_bytes "$tmp/out" "$tmp/then.pas" "without a display"
[ "$(wc -l <"$tmp/err")" -eq 1 ] && grep -q '^quorvel: cannot open a window: no display' "$tmp/err" ||
    fail "without a display it said: $(cat "$tmp/err")"
echo "ok - without a display the input comes back with one line of error"

# 7. Standard output that cannot be written: a pipe whose reader is gone, a full device.
status=$(python3 -c '
import os, subprocess, sys
r, w = os.pipe()
os.close(r)
print(subprocess.run([sys.argv[1], "--edit", sys.argv[2]], stdout=w,
                     stderr=subprocess.DEVNULL).returncode)' "$app" "$tmp/bad.pas")
[ "$status" -eq 3 ] || fail "a closed pipe on standard output gave status $status"
status=0
"$app" --edit "$tmp/bad.pas" >/dev/full 2>"$tmp/err" || status=$?
[ "$status" -eq 3 ] || fail "a full standard output gave status $status"
grep -q '^quorvel: cannot write to standard output' "$tmp/err" ||
    fail "a full standard output said: $(cat "$tmp/err")"
echo "ok - standard output that cannot be written is status 3"

# 8. Endless input: reading stops past 256 MiB with status 4, and nothing is written.
status=0
yes | "$app" --edit >"$tmp/out" 2>"$tmp/err" || status=$?
[ "$status" -eq 4 ] || fail "endless input gave status $status"
[ ! -s "$tmp/out" ] || fail "endless input wrote $(wc -c <"$tmp/out") bytes"
[ "$(cat "$tmp/err")" = "quorvel: message larger than 256 MiB on standard input" ] ||
    fail "endless input said: $(cat "$tmp/err")"
echo "ok - endless input stops at the limit with status 4"

# 9. A message box call opens the window on the MessageBox page: change the message and tick
# Help, Start, Alt+F4. The call goes back in place: the message changed, Help appended with
# the flags' own operator, every other byte as written.
printf '  if Application.MessageBox('"'"'Quit?'"'"', '"'"'App'"'"', MB_YESNO or MB_ICONQUESTION) = IDYES then\n    Close;\n' \
    >"$tmp/box.pas"
printf '  if Application.MessageBox('"'"'Quit? now'"'"', '"'"'App'"'"', MB_YESNO or MB_ICONQUESTION or MB_HELP) = IDYES then\n    Close;\n' \
    >"$tmp/box-expected.pas"
open_window "$tmp/box.pas"
keys Tab Tab ctrl+End                       # the page's message field, at the end of its text
xdotool type --delay 30 " now"
tabs 5                                      # caption, Yes and No, the button set: Help
keys space
tabs 11                                     # icon, default button, modality, four flags,
keys space                                  # function, Break Lines, the shape, then Start
keys alt+F4
wait_end "Alt+F4"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
same_bytes "$tmp/out" "$tmp/box-expected.pas" "a message box call after Start"
echo "ok - a message box call opens its page and is written back in place"
echo "9 passed, 0 failed"
