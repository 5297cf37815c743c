#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quorvel developers
# quorvel --edit ended from outside loses nothing: SIGTERM, SIGHUP and SIGINT write the input
# to standard output unchanged, once, and the program then dies of that signal, as its
# caller sees. Each signal is sent while the program waits for a display that does not
# answer (its input read, no window yet), with the window open, and with a preview open.
# A display that goes away under the open window also gives the input back (status 1).
# Usage: edit_signals_e2e.sh PATH/TO/quorvel
set -euo pipefail
app=$1
tmp=$(mktemp -d)
cleanup() {
    for process in "${pid:-}" "${runner_pid:-}" "${fake:-}" "${xvfb:-}"; do
        if [ -n "$process" ]; then kill "$process" 2>/dev/null || true; fi
    done
    rm -rf "$tmp"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    cat "$tmp/err" >&2 2>/dev/null || true
    exit 1
}

# shellcheck source=../x-wait.sh
source "$(dirname "$0")/../x-wait.sh"

# Runs quorvel with the three signals at their default action (a shell's background job
# ignores SIGINT), standard input from a file and standard output through a pipe, as an
# editor runs a filter. Writes the program's pid to a file, then, once it ended, what it
# wrote and how it ended: "signal N" or "exit N".
# Usage: python3 -c "$run_filter" PIDFILE OUTCOME INPUT OUTPUT ERRORS COMMAND...
run_filter='
import os, signal, subprocess, sys
pidfile, outcome, source, output, errors, *command = sys.argv[1:]
def default_signals():
    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(number, signal.SIG_DFL)
def publish(path, text):
    with open(path + ".part", "w") as f:
        f.write(text)
    os.rename(path + ".part", path)
with open(source, "rb") as stdin, open(errors, "wb") as stderr:
    child = subprocess.Popen(command, stdin=stdin, stdout=subprocess.PIPE, stderr=stderr,
                             preexec_fn=default_signals)
    publish(pidfile, str(child.pid))
    written = child.stdout.read()
    status = child.wait()
with open(output, "wb") as f:
    f.write(written)
publish(outcome, "signal %d" % -status if status < 0 else "exit %d" % status)
'

# An X server that takes the connection and the client's first bytes and never answers:
# prints its display name, then makes file READY once a client has sent its request.
# Usage: python3 -c "$silent_x" READY
silent_x='
import socket, sys, time
listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
for number in range(300, 600):
    try:
        listener.bind("\0/tmp/.X11-unix/X%d" % number)
        break
    except OSError:
        pass
else:
    sys.exit("no free display number")
listener.listen(4)
print(":%d" % number, flush=True)
client, _ = listener.accept()
client.recv(12)
open(sys.argv[1], "w").close()
while True:
    time.sleep(60)
'

# launch [ENV=VALUE...]: starts quorvel --edit on the input through the runner; sets pid.
launch() {
    rm -f "$tmp/pid" "$tmp/outcome" "$tmp/out"
    env "$@" python3 -c "$run_filter" "$tmp/pid" "$tmp/outcome" "$tmp/in.pas" "$tmp/out" \
        "$tmp/err" "$app" --edit &
    runner_pid=$!
    wait_for test -s "$tmp/pid" || fail "the program did not start"
    pid=$(cat "$tmp/pid")
}
# ended_as WHAT OUTCOME: the program ended, as OUTCOME says ("signal 15", "exit 1"), and
# standard output holds the input byte for byte, once.
ended_as() {
    wait_for test -s "$tmp/outcome" || fail "$1: the program did not end"
    wait "$runner_pid" || true
    runner_pid=''
    pid=''
    [ "$(cat "$tmp/outcome")" = "$2" ] || fail "$1: expected $2, the program ended by $(cat "$tmp/outcome")"
    cmp -s "$tmp/out" "$tmp/in.pas" ||
        fail "$1: standard output holds $(wc -c <"$tmp/out") bytes, not the input's $(wc -c <"$tmp/in.pas")"
}

# The input: a call with CR LF line breaks and text after it larger than a pipe's buffer.
{
    printf 'if MessageDlg('"'"'Sûr ?'"'"', mtInformation, [mbOk, mbCancel], 0) = mrOk then\r\n'
    for i in $(seq 4000); do printf '  Step%d; // line %d of the rest\r\n' "$i" "$i"; done
    printf 'end;'
} >"$tmp/in.pas"

passed=0
for name in TERM HUP INT; do
    number=$(kill -l "$name")

    # Before the window: the input is read and the program waits for the display.
    rm -f "$tmp/ready" "$tmp/display"
    python3 -c "$silent_x" "$tmp/ready" >"$tmp/display" &
    fake=$!
    wait_for test -s "$tmp/display" || fail "the silent X server did not start"
    launch DISPLAY="$(cat "$tmp/display")"
    wait_for test -e "$tmp/ready" || fail "the program did not connect to the display"
    kill -s "$name" "$pid"
    ended_as "SIG$name before the window" "signal $number"
    kill "$fake" 2>/dev/null || true
    wait "$fake" 2>/dev/null || true
    fake=
    echo "ok - SIG$name before the window opens: the input back once, then the signal"
    passed=$((passed + 1))

    # The window open.
    launch
    wait_window Quorvel >/dev/null || fail "the main window did not appear"
    kill -s "$name" "$pid"
    ended_as "SIG$name with the window open" "signal $number"
    echo "ok - SIG$name with the window open: the input back once, then the signal"
    passed=$((passed + 1))

    # A preview open: its dialog is modal, in an event loop of its own.
    launch
    main=$(wait_window Quorvel) || fail "the main window did not appear"
    activate "$main" || fail "the main window did not take the focus"
    keys Tab Tab   # the message field
    tabs 28        # ten return values, eleven buttons, four inputs, Start, Copy: Preview
    keys space
    wait_window Information >/dev/null || fail "Preview showed no dialog"
    kill -s "$name" "$pid"
    ended_as "SIG$name with a preview open" "signal $number"
    echo "ok - SIG$name with a preview open: the input back once, then the signal"
    passed=$((passed + 1))
done

# The display goes away under the open window: Qt ends the program with status 1.
exec 3>"$tmp/xvfb-display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
wait_for test -s "$tmp/xvfb-display" || fail "the second X server did not start"
display=":$(head -n1 "$tmp/xvfb-display")"
# Qt's exit() comes from inside the event loop, past every destructor: under LeakSanitizer
# what the font library holds then counts as leaked, which is not this program's doing.
launch DISPLAY="$display" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
DISPLAY=$display wait_window Quorvel >/dev/null || fail "the main window did not appear"
kill "$xvfb"
wait "$xvfb" 2>/dev/null || true
xvfb=
ended_as "the display gone" "exit 1"
echo "ok - the display gone under the window: the input back, status 1"
passed=$((passed + 1))

echo "$passed passed, 0 failed"
