#!/usr/bin/env bash
# The program under Xvfb as a screen reader sees it, through AT-SPI on an accessibility bus
# of the test's own: the probe does the main window's steps and the first transposition and
# saves the work; the program opens that work, which presses the same steps, and Form2's
# table must show through AT-SPI with the rows, columns and cells the probe shows; Tab then
# reaches the table and the arrow keys move its focus cell, each move a focus event.
#   run.sh PROGRAM PROBE
set -uo pipefail
if [ -z "${VIC_A11Y_SESSION:-}" ]; then
  # A session bus of the test's own, gone with it.
  VIC_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@" 2> >(grep -v 'fd limit' >&2)
fi
program=$1
probe=$2
here=$(cd "$(dirname "$0")" && pwd)
caption='Spaltentranspositions-Tabelle - erste Transposition'

fail() { echo "x11 accessibility: $*" >&2; exit 1; }

. "$here/../support/xvfb.sh"
work=$(mktemp -d)
displayfile=$work/display
xvfb_pid=
bus_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cat >"$work/steps" <<STEPS
click Form1.BitBtn2
click Form1.BitBtn6
click Form1.Button1
click Form1.Button2
click Form1.BitBtn7
click Form2.BitBtn2
click Form2.BitBtn7
click Form2.BitBtn3
click Form2.BitBtn4
save $work/arbeit.vic
STEPS
QT_QPA_PLATFORM=offscreen "$probe" <"$work/steps" >"$work/state.json" 2>/dev/null || fail "the probe failed"
[ -s "$work/arbeit.vic" ] || fail "the probe saved no work"

start_xvfb 1920x1080 "$displayfile"
# The accessibility bus before the program, which looks for it as it starts.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_pid=$!
for _ in $(seq 50); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.1
done

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" "$work/arbeit.vic" &
app_pid=$!
timeout 30 xdotool search --sync --onlyvisible --name "^${caption}\$" >/dev/null || fail "Form2 did not appear"
sleep 1
# Debian's Python, which has pyatspi, whatever python3 comes first on the path.
/usr/bin/python3 "$here/read_table.py" "$work/state.json" "$caption" || exit 1
