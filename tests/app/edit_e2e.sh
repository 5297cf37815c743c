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
# status, and so is an input without end. A message box, ShowMessage or QuestionDlg call
# opens the window on its page.
# A file that is not UTF-8 is read and written back in its code page, Windows-1252 unless
# --encoding or QUORVEL_ENCODING names another; a character the page cannot hold is refused.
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

# Ticks Cancel, presses Start and closes the window.
start_with_cancel() {
    keys Tab Tab
    tabs 13        # ten return values, three buttons: Cancel
    keys space
    tabs 13        # the other buttons and inputs, then Start
    keys space alt+F4
    wait_end "Alt+F4"
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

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

# 2. A case with statements and an else: untick No and tick Abort. The kept branches stay
# as written, in their order; No's branch goes, its statements kept as comment lines after
# the case; Abort gets an empty branch after the last one, before the else.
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
  case MessageDlg('Save ' + FileName + '?', mtConfirmation, mbYesNoCancel, 0) of
    mrYes:
      begin
        SaveFile; // first save
        Close;
      end;
    mrCancel: ;
    mrAbort: ;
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
echo "ok - a case keeps its branches as written, adds a ticked one and comments out an unticked one"

# 3. A call inside an assignment, with CR LF: tick Cancel. Only the set of buttons changes:
# the set constant that no longer matches becomes a set literal; the qualifier, the lines
# around, the assignment, the comparison and the comment after it stay.
printf 'function TForm1.CanDelete: Boolean;\r\nbegin\r\n\tResult := Dialogs.MessageDlg(Format(SDelete, [Name]), mtWarning, mbYesNo, 0) = mrYes; // ask\r\nend;\r\n' \
    >"$tmp/assign.pas"
printf 'function TForm1.CanDelete: Boolean;\r\nbegin\r\n\tResult := Dialogs.MessageDlg(Format(SDelete, [Name]), mtWarning, [mbYes, mbNo, mbCancel], 0) = mrYes; // ask\r\nend;\r\n' \
    >"$tmp/assign-expected.pas"
open_window "$tmp/assign.pas"
start_with_cancel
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
printf '  WriteLn('"'"'Hi'"'"');\n' >"$tmp/bad.pas"
"$app" --edit "$tmp/bad.pas" >"$tmp/out" 2>"$tmp/err" &
pid=$!
wait_end "an unreadable call"
[ "$status" -eq 1 ] || fail "an unreadable call ended with status $status"
if xdotool search --onlyvisible --name '^Quorvel$' >/dev/null 2>&1; then
    fail "an unreadable call opened a window"
fi
same_bytes "$tmp/out" "$tmp/bad.pas" "an unreadable call"
[ "$(cat "$tmp/err")" = "quorvel: $tmp/bad.pas:1:3: expected a MessageDlg call, found 'WriteLn'" ] ||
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

# 10. A Windows-1252 file: Start pressed with nothing changed gives it back as it was; with
# Cancel ticked, the call comes back in the file's bytes (E9 for the e acute, 80 for the
# euro sign), the quote still doubled.
start_unchanged() {
    keys Tab Tab   # the message field
    tabs 26        # ten return values, eleven buttons and the inputs, then Start
    keys space alt+F4
    wait_end "Alt+F4"
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
printf "  if MessageDlg('Caf\xe9 \x80 l''ami', mtConfirmation, [mbYes, mbNo], 0) = mrYes then\n    Save; // d\xe9j\xe0\n" \
    >"$tmp/cp1252.pas"
printf "  if MessageDlg('Caf\xe9 \x80 l''ami', mtConfirmation, [mbYes, mbNo, mbCancel], 0) = mrYes then\n    Save; // d\xe9j\xe0\n" \
    >"$tmp/cp1252-expected.pas"
open_window "$tmp/cp1252.pas"
start_unchanged
same_bytes "$tmp/out" "$tmp/cp1252.pas" "a Windows-1252 file after Start, nothing changed"
open_window "$tmp/cp1252.pas"
start_with_cancel
same_bytes "$tmp/out" "$tmp/cp1252-expected.pas" "a Windows-1252 file after Start"
echo "ok - a Windows-1252 call comes back in Windows-1252"

# 11. The same with CR LF, the page named by --encoding and the file as FILE: Windows-1250.
printf "\tx := MessageDlg('\xb3\xf3d\x9f', mtError, [mbOK], 0);\r\n" >"$tmp/cp1250.pas"
printf "\tx := MessageDlg('\xb3\xf3d\x9f', mtError, [mbOK, mbCancel], 0);\r\n" \
    >"$tmp/cp1250-expected.pas"
open_window /dev/null "$tmp/cp1250.pas" --encoding windows-1250
start_with_cancel
same_bytes "$tmp/out" "$tmp/cp1250-expected.pas" "a Windows-1250 file after Start"
echo "ok - --encoding names the page; CR LF kept"

# 12. A UTF-8 file keeps its BOM, whatever page is named.
printf '\xef\xbb\xbfMessageDlg('"'"'Caf\xc3\xa9 \xc5\x82'"'"', mtError, [mbOK], 0);\n' >"$tmp/bom.pas"
printf '\xef\xbb\xbfMessageDlg('"'"'Caf\xc3\xa9 \xc5\x82'"'"', mtError, [mbOK, mbCancel], 0);\n' \
    >"$tmp/bom-expected.pas"
QUORVEL_ENCODING=iso-8859-7 open_window "$tmp/bom.pas"
start_with_cancel
same_bytes "$tmp/out" "$tmp/bom-expected.pas" "a UTF-8 file with a BOM after Start"
echo "ok - a UTF-8 file keeps its BOM and its encoding"

# 13. A character that Windows-1252 cannot hold, typed into the message: Start says so by
# name and writes nothing; closed then, the input comes back unchanged.
open_window "$tmp/cp1252.pas"
keys Tab Tab ctrl+End
keys space lstroke   # " ł", by its key name: typing it needs no UTF-8 locale
tabs 26
keys space
box=$(wait_window Erreur) || fail "Start with a character Windows-1252 cannot hold showed no error"
activate "$box" || fail "the error did not take the focus"
keys ctrl+c
message="The character 'ł' (U+0142) cannot be written in windows-1252, the file's encoding."
copied() { timeout 5 xclip -o -selection clipboard 2>/dev/null | grep -qF "$message"; }
wait_for copied || fail "the error said: $(timeout 5 xclip -o -selection clipboard 2>&1)"
keys Return
wait_for window_gone Erreur || fail "Enter did not close the error"
activate "$main" || fail "the main window did not take the focus back"
keys alt+F4
wait_end "Alt+F4 after the refusal"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
same_bytes "$tmp/out" "$tmp/cp1252.pas" "closed after the refusal"
echo "ok - a character the file's encoding cannot hold is refused by name"

# 14. A ShowMessage call inside an if, qualified and in lower case, opens the window on the
# ShowMessage page: change the message, Start, Alt+F4. Only the literal is rewritten.
printf '  if Ok then dialogs.showmessage ('"'"'Hi'"'"') else Exit;\n' >"$tmp/show.pas"
printf '  if Ok then dialogs.showmessage ('"'"'Hi there'"'"') else Exit;\n' >"$tmp/show-expected.pas"
open_window "$tmp/show.pas"
keys Tab Tab ctrl+End                       # the page's message field, at the end of its text
xdotool type --delay 30 " there"
tabs 3                                      # the function, Break Lines, then Start
keys space alt+F4
wait_end "Alt+F4"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
same_bytes "$tmp/out" "$tmp/show-expected.pas" "a ShowMessage call after Start"
echo "ok - a ShowMessage call opens its page and is written back in place"

# 15. A QuestionDlg call over two lines, with CR LF and a comment, opens the window on the
# QuestionDlg page. Start with nothing changed gives it back byte for byte; with the message
# changed, only the message's literal is rewritten; Copy shows that Start wrote. Tab walks from the message field over the
# caption, the buttons' table (one stop), Add, Remove, the dialog type, the help kind, the
# help, Break Lines and the shape to Start.
printf "  if QuestionDlg('Save', 'Save the file?', mtConfirmation, { the answers }\r\n    [mrYes, 'Save', 'IsDefault', mrNo, 'Discard', 'IsCancel'], 0) = mrYes then\r\n    Save;\r\n" \
    >"$tmp/question.pas"
printf "  if QuestionDlg('Save', 'Save the file now?', mtConfirmation, { the answers }\r\n    [mrYes, 'Save', 'IsDefault', mrNo, 'Discard', 'IsCancel'], 0) = mrYes then\r\n    Save;\r\n" \
    >"$tmp/question-expected.pas"
# Presses Start, then Copy, so that the clipboard shows Start wrote the pane, and closes.
question_start() {
    tabs 10                                 # caption to shape, then Start
    keys space
    tabs 2                                  # Preview, then Copy
    keys space
    pane() { timeout 5 xclip -o -selection clipboard 2>/dev/null | grep -qF "QuestionDlg('Save'"; }
    wait_for pane || fail "Start wrote no QuestionDlg call into the pane"
    keys alt+F4
    wait_end "Alt+F4"
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
open_window "$tmp/question.pas"
keys Tab Tab                                # the page's message field
question_start
same_bytes "$tmp/out" "$tmp/question.pas" "a QuestionDlg call after Start, nothing changed"
open_window "$tmp/question.pas"
keys Tab Tab ctrl+End BackSpace             # the message field, its '?' taken away
xdotool type --delay 30 " now?"
question_start
same_bytes "$tmp/out" "$tmp/question-expected.pas" "a QuestionDlg call after Start"
echo "ok - a QuestionDlg call opens its page, comes back unchanged or with its message rewritten in place"
echo "15 passed, 0 failed"
