#!/usr/bin/env bash
# Starts the real program under Xvfb on screens of two sizes and checks the main window:
# on 1366x768 it lies within the screen and its layout scrolls (the wheel moves the picture
# both ways and turning it back restores it; a click on the right edge hits the scroll bar);
# on 1920x1080 it keeps its place and size and neither the wheel nor the click moves
# anything. The pictures go to OUTDIR.
#   run.sh PROGRAM OUTDIR
set -uo pipefail
program=$1
outdir=$2
mkdir -p "$outdir"

fail() { echo "x11 screens: $*" >&2; exit 1; }

xvfb_pid=
app_pid=
displayfile=$(mktemp)
stop() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  app_pid=
  xvfb_pid=
}
trap 'stop; rm -f "$displayfile"' EXIT

# Pixels that differ between two pictures of the window.
differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

# Takes the window's picture after an xdotool action into FILE.
picture_after() {
  local file=$1
  shift
  [ $# -gt 0 ] && xdotool "$@"
  sleep 0.5
  import -window "$window" "$file" || fail "no picture of the window"
}

check_screen() {
  local width=$1 height=$2
  : >"$displayfile"
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" -nolisten tcp 3>"$displayfile" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
  [ -s "$displayfile" ] || fail "Xvfb did not start at ${width}x${height}"
  export DISPLAY=":$(head -n1 "$displayfile")"
  unset WAYLAND_DISPLAY

  QT_QPA_PLATFORM=xcb "$program" &
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^DER VIC-Code - Encoding$' | head -n1)
  [ -n "$window" ] || fail "the main window did not appear at ${width}x${height}"
  sleep 1  # the first paint
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
  echo "x11 screens: ${width}x${height}: main window at $X,$Y, ${WIDTH}x${HEIGHT}"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$width" ] && [ $((Y + HEIGHT)) -le "$height" ] ||
    fail "${width}x${height}: the main window ($X,$Y ${WIDTH}x${HEIGHT}) reaches past the screen"

  # The wheel over the text-view cells, which do not take it themselves (mouse buttons
  # 4 and 5 turn it up and down, 6 and 7 left and right).
  xdotool mousemove --window "$window" 1000 200
  local shot=$outdir/main_${width}x${height}
  picture_after "$shot.png"
  picture_after "$shot-down.png" click --repeat 3 --delay 50 5
  picture_after "$shot-down-right.png" click --repeat 3 --delay 50 7
  picture_after "$shot-back.png" click --repeat 3 --delay 50 4 click --repeat 3 --delay 50 6
  # A click low on the window's right edge, where the vertical scroll bar's track lies
  # when there is one.
  xdotool mousemove --window "$window" $((WIDTH - 7)) $((HEIGHT - 60))
  picture_after "$shot-bar.png" click 1
  down=$(differing "$shot.png" "$shot-down.png")
  right=$(differing "$shot-down.png" "$shot-down-right.png")
  back=$(differing "$shot.png" "$shot-back.png")
  bar=$(differing "$shot-back.png" "$shot-bar.png")
  echo "x11 screens: ${width}x${height}: pixels changed by the wheel down $down, right $right," \
       "back to the start $back; by the click on the edge $bar"
  stop
}

check_screen 1366 768
[ "$WIDTH" -le 1366 ] && [ "$HEIGHT" -le 768 ] || fail "1366x768: the window is larger than the screen"
# The layout is 1431 x 894: both directions scroll, each by far more than a caret's blink.
[ "$down" -gt 5000 ] || fail "1366x768: the wheel did not scroll the window down"
[ "$right" -gt 5000 ] || fail "1366x768: the wheel did not scroll the window sideways"
[ "$back" -lt 100 ] || fail "1366x768: scrolling back did not restore the window's picture"
[ "$bar" -gt 5000 ] || fail "1366x768: no scroll bar at the window's right edge"

check_screen 1920 1080
# Nothing changes on a large screen: the layout's place and size, and nothing to scroll.
[ "$X,$Y,$WIDTH,$HEIGHT" = "253,52,1431,894" ] || fail "1920x1080: the main window moved or changed its size"
[ "$down" -lt 100 ] && [ "$right" -lt 100 ] && [ "$bar" -lt 100 ] ||
  fail "1920x1080: a window that fits the screen scrolled"

echo "x11 screens: the main window fits 1366x768 and scrolls there; at 1920x1080 it keeps its geometry and does not scroll"
