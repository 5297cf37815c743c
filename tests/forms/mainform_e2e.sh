#!/usr/bin/env bash
# The application as a person uses it, on a real X server with a window manager:
# type a message, reach Start through the tab order, press it, press Copy and read the
# system clipboard; open About with Alt+A and close it through the window manager; Preview shows the
# dialog and Enter closes it; Alt+C ends the program.
# The close request goes through the window manager, as the close box's click does.
# Usage: mainform_e2e.sh PATH/TO/quorvel
set -euo pipefail
app=$1
log=$(mktemp)
trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT

fail() { echo "FAIL: $*" >&2; cat "$log" >&2; exit 1; }

# Waits for a visible window titled exactly $1; prints its id.
wait_window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
wait_gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
keys() { xdotool key --delay 30 "$@"; sleep 0.2; }

# Asks the window manager to close the window, as its close box or Alt+F4 do.
close_request() { wmctrl -i -c "$1"; }

"$app" >"$log" 2>&1 &
pid=$!
main=$(wait_window Quorvel) || fail "the main window did not appear"
xdotool windowactivate --sync "$main"
sleep 0.5

# The focus starts in the output pane: the page tab, then the message field.
keys Tab Tab
xdotool type --delay 30 "Hello"
# Ten return values, eleven buttons, help context, dialog type, radio group, Break Lines,
# then Start.
keys $(printf 'Tab %.0s' $(seq 26))
keys space          # Start
keys Tab space      # Copy



expected=$(printf 'if MessageDlg('"'"'Hello'"'"',\r\n   mtInformation, [mbOk], 0) = mrOk \r\n   then' | od -An -tx1)
actual=$( (xclip -o -selection clipboard 2>/dev/null || true) | od -An -tx1)
[ "$actual" = "$expected" ] || fail "clipboard holds $(xclip -o -selection clipboard | od -c)"
echo "ok - Start and Copy through the keyboard"

keys alt+a
about=$(wait_window FormAbout) || fail "Alt+A did not open the About window"
keys Escape Return
xdotool search --onlyvisible --name '^FormAbout$' >/dev/null || fail "Escape or Enter closed About"
close_request "$about"
wait_gone FormAbout || fail "the close request did not close About"
echo "ok - About opened with Alt+A, closed through the window manager"

xdotool windowactivate --sync "$main"
keys Tab space      # Preview
dialog=$(wait_window Information) || fail "Preview showed no dialog"
keys Return
wait_gone Information || fail "Enter did not close the preview"
echo "ok - Preview shown and closed"

xdotool windowactivate --sync "$main"
keys alt+c
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "Alt+C did not end the program"
wait "$pid" || fail "the program ended with status $?"
echo "ok - Alt+C ended the program"
echo "4 passed, 0 failed"
