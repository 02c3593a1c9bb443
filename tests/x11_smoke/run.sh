#!/usr/bin/env bash
# Starts the real program under Xvfb on Qt's xcb platform, waits until the main window is on
# screen, checks that none of the other three windows is, saves a screenshot, clicks
# "S&chließen" at its place on screen and expects the program to end with status 0.
#   run.sh PROGRAM SCREENSHOT.png
set -uo pipefail
program=$1
screenshot=$2

fail() { echo "x11 smoke: $*" >&2; exit 1; }

displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb_pid=$!
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  rm -f "$displayfile"
}
trap cleanup EXIT

for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
[ -s "$displayfile" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$displayfile")"
unset WAYLAND_DISPLAY

QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^DER VIC-Code - Encoding$' | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
for caption in 'Spaltentranspositions-Tabelle - erste Transposition' \
               'Dreieckstransposition - zweite Transposition' \
               'Berechnung der Fehlstellen'; do
  if xdotool search --onlyvisible --name "^${caption}\$" >/dev/null 2>&1; then
    fail "window '$caption' is on screen at start"
  fi
done

sleep 1  # let the first paint reach the screen before the picture is taken
import -window root "$screenshot" || fail "no screenshot"

# "S&chließen" (BitBtn1) lies in GroupBox5 (8, 48) inside GroupBox4 (8, 432) on the
# window's panel; the button is 113 x 25 at (128, 16): its centre is (200, 508).
xdotool mousemove --window "$window" 200 508 click 1

for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "the program did not end within ten seconds of the click"
fi
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "x11 smoke: the main window came up alone and closed with status 0; screenshot $screenshot"
