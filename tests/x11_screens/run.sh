#!/usr/bin/env bash
# Starts the real program under Xvfb on screens of two sizes and checks the main window:
# on 1366x768, also at Qt's scale 1.5, it lies within the screen and its layout scrolls (the
# wheel moves the picture both ways and turning it back restores it; a click on the right
# edge hits the scroll bar);
# on 1920x1080 it keeps its place and size and neither the wheel nor the click moves
# anything. On 1366x768 the steps of the main window and of Form2, clicked where the layout
# puts them, leave the view where it is, so each next click lands on its button; Form2 and
# Form3 open offset from the window before them, inside the screen; the decoding window
# scrolls only up and down, with every button whole. The pictures go to OUTDIR.
#   run.sh PROGRAM OUTDIR
set -uo pipefail
. "$(dirname "$0")/../support/xvfb.sh"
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

# check_screen WIDTH HEIGHT [SCALE WHEEL_AT]: SCALE is Qt's QT_SCALE_FACTOR, WHEEL_AT the
# screen pixels within the window where the wheel turns.
check_screen() {
  local width=$1 height=$2 scale=${3:-} wheel_at=${4:-1000 200}
  local screen=${width}x${height}${scale:+ at scale $scale}
  start_xvfb "${width}x${height}" "$displayfile"

  if [ -n "$scale" ]; then
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" &
  else
    QT_QPA_PLATFORM=xcb "$program" &
  fi
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^DER VIC-Code - Encoding$' | head -n1)
  [ -n "$window" ] || fail "the main window did not appear at $screen"
  sleep 1  # the first paint
  eval "$(xdotool getwindowgeometry --shell "$window")"  # X Y WIDTH HEIGHT
  echo "x11 screens: $screen: main window at $X,$Y, ${WIDTH}x${HEIGHT}"
  [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le "$width" ] && [ $((Y + HEIGHT)) -le "$height" ] ||
    fail "$screen: the main window ($X,$Y ${WIDTH}x${HEIGHT}) reaches past the screen"

  # The wheel over the text-view cells, which do not take it themselves (mouse buttons
  # 4 and 5 turn it up and down, 6 and 7 left and right).
  xdotool mousemove --window "$window" $wheel_at
  local shot=$outdir/main_${width}x${height}${scale:+_scale$scale}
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
  echo "x11 screens: $screen: pixels changed by the wheel down $down, right $right," \
       "back to the start $back; by the click on the edge $bar"
  stop
}

# The layout is 1431 x 912: both directions scroll, each by far more than a caret's blink.
check_scrolls() {
  local screen=$1
  [ "$WIDTH" -le 1366 ] && [ "$HEIGHT" -le 768 ] || fail "$screen: the window is larger than the screen"
  [ "$down" -gt 5000 ] || fail "$screen: the wheel did not scroll the window down"
  [ "$right" -gt 5000 ] || fail "$screen: the wheel did not scroll the window sideways"
  [ "$back" -lt 100 ] || fail "$screen: scrolling back did not restore the window's picture"
  [ "$bar" -gt 5000 ] || fail "$screen: no scroll bar at the window's right edge"
}

check_screen 1366 768
check_scrolls 1366x768
# At one and a half times the size the screen holds 910 x 512 of the layout's pixels; the
# wheel turns over the first columns of the text view's cells, the part of it in view.
check_screen 1366 768 1.5 "1290 300"
check_scrolls "1366x768 at scale 1.5"

# A window's picture; a crop of its top-left corner, which no step changes unless the
# window scrolls.
corner() { import -window "$1" "$2" || fail "no picture of the window"; convert "$2" -crop "$3" +repage "$2.corner.png"; }

# Clicks the steps at their layout places (window coordinates) and checks after each that
# the window did not scroll.
steps_without_jumps() {
  local target=$1 crop=$2 name=$3
  shift 3
  local n=0
  corner "$target" "$outdir/${name}_0.png" "$crop"
  for place in "$@"; do
    n=$((n + 1))
    xdotool mousemove --window "$target" $place click 1
    sleep 0.5
    corner "$target" "$outdir/${name}_$n.png" "$crop"
    moved=$(differing "$outdir/${name}_0.png.corner.png" "$outdir/${name}_$n.png.corner.png")
    [ "$moved" -lt 20 ] || fail "1366x768: step $n of $name ($place) scrolled the window ($moved pixels changed)"
  done
}

window_geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo "$X $Y $WIDTH $HEIGHT"; }

check_small_screen_work() {
  start_xvfb 1366x768 "$displayfile"
  QT_QPA_PLATFORM=xcb "$program" &
  app_pid=$!
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^DER VIC-Code - Encoding$' | head -n1)
  [ -n "$window" ] || fail "the main window did not appear at 1366x768"
  sleep 1
  local main
  main=$(window_geometry "$window")

  # Clean, keys, keyword, ENCODING, "Transpositionstabelle erstellen" (places as in the
  # real-window test); the title strip above the panel does not change with them. (Form2
  # opens over the main window from 31 pixels down.)
  # The main window's places lie 18 pixels lower, under its menu bar.
  steps_without_jumps "$window" 370x30+0+0 main '96 374' '140 558' '80 590' '200 590' '140 622'
  local form2
  form2=$(timeout 10 xdotool search --sync --onlyvisible --name '^Spaltentranspositions-Tabelle - erste Transposition$' | head -n1)
  [ -n "$form2" ] || fail "1366x768: the main window's steps, clicked at their places, did not open Form2"
  sleep 0.5
  local second
  second=$(window_geometry "$form2")
  echo "x11 screens: 1366x768: main window at $main, Form2 at $second"
  read -r mx my _ _ <<<"$main"
  read -r sx sy sw sh <<<"$second"
  [ "$sx,$sy" != "$mx,$my" ] || fail "1366x768: Form2 opened exactly over the main window"
  [ "$sy" -gt "$my" ] && [ $((sx + sw)) -le 1366 ] && [ $((sy + sh)) -le 768 ] ||
    fail "1366x768: Form2 ($second) is not offset below the main window inside the screen"

  # Form2's steps: keys, fill, code, columns, triangle swap, which opens Form3. Its corner
  # shows the table box's caption.
  steps_without_jumps "$form2" 400x30+0+0 form2 '1000 60' '1000 188' '1000 220' '1232 332' '1232 396'
  local form3
  form3=$(timeout 10 xdotool search --sync --onlyvisible --name '^Dreieckstransposition - zweite Transposition$' | head -n1)
  [ -n "$form3" ] || fail "1366x768: Form2's steps, clicked at their places, did not open Form3"
  local third
  third=$(window_geometry "$form3")
  echo "x11 screens: 1366x768: Form3 at $third"
  read -r tx ty _ _ <<<"$third"
  [ "$ty" -gt "$sy" ] || fail "1366x768: Form3 ($third) does not open below Form2 ($second)"

  # The decoding window ("Entschlüsseln …" at 200, 8 on the main window, under its 18 pixels
  # of menu bar): it fits the
  # screen's width, so a sideways turn of the wheel moves nothing, while it scrolls down.
  xdotool windowraise "$window"
  sleep 0.3
  xdotool mousemove --window "$window" 240 38 click 1
  local form5
  form5=$(timeout 10 xdotool search --sync --onlyvisible --name '^DER VIC-Code - Decoding$' | head -n1)
  [ -n "$form5" ] || fail "1366x768: 'Entschlüsseln …' did not open the decoding window"
  sleep 0.5
  echo "x11 screens: 1366x768: Form5 at $(window_geometry "$form5")"
  window=$form5
  # Over the key block's box, which does not take the wheel itself.
  xdotool mousemove --window "$form5" 200 470
  picture_after "$outdir/form5_1366x768.png"
  picture_after "$outdir/form5_1366x768-right.png" click --repeat 3 --delay 50 7
  picture_after "$outdir/form5_1366x768-down.png" click --repeat 3 --delay 50 5
  sideways=$(differing "$outdir/form5_1366x768.png" "$outdir/form5_1366x768-right.png")
  down=$(differing "$outdir/form5_1366x768-right.png" "$outdir/form5_1366x768-down.png")
  echo "x11 screens: 1366x768: Form5's pixels changed by the wheel sideways $sideways, down $down"
  [ "$sideways" -lt 100 ] || fail "1366x768: the decoding window scrolls sideways: its right column is cut"
  [ "$down" -gt 5000 ] || fail "1366x768: the decoding window does not scroll down"
  stop
}

check_small_screen_work

check_screen 1920 1080
# Nothing changes on a large screen: the layout's place and size (grown by the menu bar), and
# nothing to scroll.
[ "$X,$Y,$WIDTH,$HEIGHT" = "253,52,1431,912" ] || fail "1920x1080: the main window moved or changed its size"
[ "$down" -lt 100 ] && [ "$right" -lt 100 ] && [ "$bar" -lt 100 ] ||
  fail "1920x1080: a window that fits the screen scrolled"

echo "x11 screens: the main window fits 1366x768 and scrolls there, its steps do not scroll it and the" \
     "windows open cascaded; at 1920x1080 it keeps its geometry and does not scroll"
