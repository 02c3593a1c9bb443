#!/usr/bin/env bash
# Starts the real program under Xvfb on Qt's xcb platform and does the key derivation as an
# exercise with the keyboard alone (xdotool), reading the cells' states from pictures of the
# window (ImageMagick): the colour just inside a cell's corner tells open (white) from wrong
# (red) and right or shown (the step's colours); the inner ring of the focus frame (yellow)
# shows which cell takes the keys; the corner mark shows a shown cell.
#   - Tab reaches "Übungsmodus" and Space ticks it: the exercise bar shows;
#   - Alt+B cleans, Enter derives the keys, and the focus lands in the first difference cell;
#   - a wrong digit and Ctrl+Return turn that cell red, the step stays open and "Keyword
#     anwenden" disabled; F1 in a cell says a hint in the bar and does not open the guide;
#     Enter in a cell leaves the message's view alone;
#   - Backspace goes back and empties the wrong cell; Left and Right move the focus; the
#     right digits and Ctrl+Return give the difference its colours;
#   - F2 shows the focused cell (marked), Shift+F2 the whole step: the step is solved,
#     "Keyword anwenden" is enabled and focused, and Enter applies the keyword; F1 outside
#     the grid opens the guide.
# The pictures go to OUTDIR.
#   run.sh PROGRAM OUTDIR
set -uo pipefail
program=$1
outdir=$2
mkdir -p "$outdir"

fail() { echo "x11 exercise: $*" >&2; exit 1; }

. "$(dirname "$0")/../support/xvfb.sh"
work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb 1920x1080 "$work/display"

# The guide opens through xdg-open; a stand-in that notes each call shows whether F1 went to it.
mkdir "$work/bin"
printf '#!/bin/sh\necho "$@" >> "%s/guide"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
PATH="$work/bin:$PATH" QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^DER VIC-Code - Encoding$' | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
# The keyboard goes to the window; the pointer stays off it, so that nothing shows hovered.
xdotool windowfocus --sync "$window"
xdotool mousemove 1910 1070

picture="$work/window.png"
take_picture() { import -window "$window" "$picture" || fail "no picture of the window"; }
keys() { xdotool key --delay 40 "$@"; }
# The colour of each X,Y of the last picture, as RRGGBB.
colours() {
  local format=
  for point in "$@"; do format+="%[hex:p{$point}] "; done
  convert "$picture" -format "${format% }" info:
}
# Pixels of the last picture in a region WxH+X+Y darker than a third of white: text drawn
# there in black, none where it is greyed out.
dark_pixels() {
  convert "$picture" -crop "$1" +repage -colorspace gray -threshold 33% -format '%[fx:round(w*h*(1-mean))]' info:
}
same_region() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1)" = 0 ]; }
region_of() { convert "$picture" -crop "$1" +repage "$2"; }

# Places are window coordinates from the layout tables: a cell's place in its group box plus
# the places of the boxes that hold it; the main window's content lies below the menu bar.
menu_bar=18
# cell NAME sets L, T (top left) and S (side) of a cell: d0 to d4 the difference
# (DifferenceCells in GroupBox8 at 528, 272 in GroupBox4 at 8, 432), bROW.COLUMN the basis
# grid (BasisCells in GroupBox9 at 264, 80 in GroupBox4), cINDEX the chain block (ChainCells
# in GroupBox10 at 8, 16 in GroupBox2 at 816, 568).
cell() {
  case $1 in
    d*) L=$((536 + 15 + 26 * ${1#d})); T=$((704 + 90 + menu_bar)); S=25 ;;
    b*) local rc=${1#b}
        L=$((272 + 24 + 23 * ${rc#*.})); T=$((512 + 50 + 20 * ${rc%.*} + menu_bar)); S=20 ;;
    c*) L=$((824 + 17 + 23 * (${1#c} % 10))); T=$((584 + 20 + 17 * (${1#c} / 10) + menu_bar)); S=15 ;;
  esac
}
# Inside the bottom left corner: the background, away from the text, the strike and the frames.
background_of() { cell "$1"; colours "$((L + 3)),$((T + S - 4))"; }
# Just inside the top right corner: where a shown cell has its mark.
corner_of() { cell "$1"; colours "$((L + S - 3)),$((T + 2))"; }
# The inner ring of the focus frame, yellow while the cell takes the keys.
focused() { cell "$1"; [ "$(colours "$((L + 1)),$((T + S / 2))")" = FFFF00 ]; }

# Each check waits for its picture: the window repaints after the keys, not with them.
# expect WHAT COMMAND...: takes pictures until COMMAND succeeds on one, for up to five seconds.
expect() {
  local what=$1
  shift
  for _ in $(seq 50); do
    take_picture
    "$@" && return 0
    sleep 0.1
  done
  cp "$picture" "$outdir/failed.png"
  fail "$what (picture: $outdir/failed.png)"
}
is() { [ "$(background_of "$1")" = "$2" ]; }
marked() { [ "$(corner_of "$1")" = "$2" ] && [ "$(background_of "$1")" = "$3" ]; }
all() { for condition in "$@"; do eval "$condition" || return 1; done; }

white=FFFFFF red=FF0000 maroon=800000 navy=000080 yellow=FFFF00 green=008000 black=000000
# "Keyword anwenden" (Button1 at 8, 80 in GroupBox5 at 8, 48 in GroupBox4): its caption.
keyword_button=105x17+28+$((564 + menu_bar))
# "alle Basisdaten gültig und richtig?" (BitBtn6 at 8, 48 in GroupBox5): its caption.
keys_button=225x17+28+$((532 + menu_bar))
keyword_enabled() { [ "$(dark_pixels "$keyword_button")" -gt 0 ]; }
# The bar's "Prüfen" (from 104 in the bar at 120, 0) and its status line (from 336).
check_button=70x18+224+0
status_line=660x18+456+0
# "Übungsmodus" (CheckBox2 beside "Entschlüsseln …" at 200, 8): indicator and caption.
mode_box=100x21+292+$((10 + menu_bar))

# "Übungsmodus" by Tab: the picture of the check box changes once the focus reaches it.
expect "the main window did not paint its check box 'Übungsmodus'" eval '[ "$(dark_pixels "$mode_box")" -gt 0 ]'
region_of "$mode_box" "$work/mode-before.png"
[ "$(dark_pixels "$check_button")" -eq 0 ] || fail "the exercise bar shows before the mode is on"
for tabs in $(seq 40); do
  cp "$picture" "$work/before-tab.png"
  keys Tab
  # The focus frame moves on: the next Tab waits for its repaint, so that none goes unseen.
  for _ in $(seq 20); do
    take_picture
    same_region "$work/before-tab.png" "$picture" || break
    sleep 0.05
  done
  region_of "$mode_box" "$work/mode.png"
  same_region "$work/mode-before.png" "$work/mode.png" || break
done
same_region "$work/mode-before.png" "$work/mode.png" && fail "40 times Tab never reached 'Übungsmodus'"
keys space
expect "Space on 'Übungsmodus' did not show the exercise bar" eval '[ "$(dark_pixels "$check_button")" -gt 0 ]'

# Alt+B cleans, and the focus waits on "alle Basisdaten gültig und richtig?": Enter opens
# the step with the focus in its first cell.
keys alt+b
# The mnemonic presses the button a moment later, as a click shows it pressed first: the
# Enter for the next step waits until the step's button is enabled.
expect "Alt+B did not clean the message" eval '[ "$(dark_pixels "$keys_button")" -gt 0 ]'
keys Return
expect "Enter on the key step did not open the exercise with the focus in the first difference cell" \
  all 'is d0 $white' 'focused d0' 'is d4 $white' 'is b3.0 $white'
keyword_enabled && fail "'Keyword anwenden' is enabled while the key derivation is open"
region_of 790x280+12+$((56 + menu_bar)) "$work/message.png"

# 38275 - 71198 without borrowing is 67187: a 5 in the first cell is wrong.
keys 5
expect "the digit did not move the focus on" focused d1
keys ctrl+Return
expect "Ctrl+Return did not mark the wrong digit red" all 'is d0 $red' 'is d1 $white' 'focused d1'
cp "$picture" "$outdir/falsch.png"
keyword_enabled && fail "'Keyword anwenden' is enabled with a wrong cell"

# F1 in the cell: a hint in the bar's line, not the guide.
region_of "$status_line" "$work/status-before.png"
keys F1
expect "F1 in a cell did not show a hint in the exercise bar" \
  eval 'region_of "$status_line" "$work/status.png"; ! same_region "$work/status-before.png" "$work/status.png"'
# Enter in a cell says how to check, and leaves the message's view alone.
cp "$work/status.png" "$work/status-before.png"
keys Return
expect "Enter in a cell did not say anything in the exercise bar" \
  eval 'region_of "$status_line" "$work/status.png"; ! same_region "$work/status-before.png" "$work/status.png"'
region_of 790x280+12+$((56 + menu_bar)) "$work/message-now.png"
same_region "$work/message.png" "$work/message-now.png" || fail "Enter in a cell changed the message's view"
all 'is d0 $red' 'is d1 $white' 'focused d1' || fail "Enter in a cell changed the cells or moved the focus"

# Backspace on the empty cell goes back to the wrong one and empties it.
keys BackSpace
expect "Backspace did not go back to the wrong cell and empty it" all 'is d0 $white' 'focused d0'
keys 6
expect "the mended digit did not move the focus on" focused d1
keys Left
expect "Left did not move the focus back" all 'focused d0' '! focused d1'
keys Right
expect "Right did not move the focus on" all 'focused d1' '! focused d0'
keys 7 1 8 7
expect "the difference's last digit did not move the focus to its extension" focused b2.5
keys ctrl+Return
expect "Ctrl+Return did not give the right difference its colours" \
  all 'marked d0 $maroon $maroon' 'marked d4 $maroon $maroon' 'is b2.5 $white' 'focused b2.5'
keyword_enabled && fail "'Keyword anwenden' is enabled while cells are still open"

# F2 shows the focused cell, Shift+F2 the rest of the step, each with its corner mark.
keys F2
expect "F2 did not show the focused cell" all 'marked b2.5 $yellow $navy' 'focused b2.6'
keys shift+F2
expect "Shift+F2 did not show the whole step" \
  all 'marked b3.0 $green $navy' 'marked c10 $black $white' 'marked c59 $red $white' 'marked d2 $maroon $maroon'
expect "the solved step did not enable 'Keyword anwenden'" keyword_enabled
cp "$picture" "$outdir/geloest.png"
[ -e "$work/guide" ] && fail "F1 in a cell opened the guide ($(cat "$work/guide"))"

# The focus has gone on to "Keyword anwenden": F1 there is the window's and opens the guide,
# and Enter lays the board, an exercise too, with the focus in its top row: Shift+F2 there
# shows it whole, and the keyword's letters then stand in Edit4 (8, 24 in GroupBox7 at
# 8, 272 in GroupBox4).
keys F1
for _ in $(seq 50); do [ -e "$work/guide" ] && break; sleep 0.1; done
[ -e "$work/guide" ] || fail "F1 outside the grid did not open the guide"
keys Return
keys shift+F2
# The field's whole text, copied with Ctrl+A Ctrl+C; the clipboard is empty until then.
copied() {
  local text=
  keys ctrl+a ctrl+c
  for _ in $(seq 50); do
    text=$(timeout 1 xclip -selection clipboard -o 2>/dev/null) && [ -n "$text" ] && break
    sleep 0.1
  done
  printf '%s' "$text"
}
xdotool mousemove --window "$window" 76 $((743 + menu_bar)) click 1
letters=$(copied)
[ "$letters" = GEHIMANT ] || fail "Enter on 'Keyword anwenden' after the exercise left '$letters' as the keyword's letters"
echo "x11 exercise: Tab and Space to 'Übungsmodus' ($tabs Tabs), the focus in the first cell, a wrong digit" \
     "red after Ctrl+Return, F1's hint, Enter, Backspace, Left and Right, the right digits, F2 and" \
     "Shift+F2 solve the step; 'Keyword anwenden' then enabled; pictures in $outdir"
