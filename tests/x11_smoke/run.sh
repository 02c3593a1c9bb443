#!/usr/bin/env bash
# Starts the real program under Xvfb on Qt's xcb platform and uses it with real X key and
# mouse events (xdotool), reading texts back through the clipboard (xclip):
#   - at start the main window is on screen alone (a screenshot is saved);
#   - typed into the keyword, "schraubenzieher j.1" arrives as "SCHRAUBENZIEHER", and a
#     middle-click paste of "ja 7b" adds only "AB";
#   - Up and Down in the year field move the year as the spinner's arrows do; day and month
#     take the focus and typed digits as the year does;
#   - Tab leaves the message memo without typing into it; Enter on the focused "Eingabetext
#     löschen" and Esc ask first: "Nein" keeps the message, "Ja" empties it, and one Ctrl+Z
#     in the memo brings it back;
#   - Alt+B cleans the message, and then Enter alone walks every step of the three encoding
#     windows up to the finished message (Alt+K starts Form2's): after each step the focus
#     waits on the next one, never on a clear or close button;
#   - Esc hides Form3, "Schließen" hides Form2, and both come back as they were through the
#     buttons that showed them;
#   - "S&chließen" asks first: "Nein" keeps the program, "Ja" ends it with status 0.
#   run.sh PROGRAM SCREENSHOT.png
set -uo pipefail
program=$1
screenshot=$2

fail() { echo "x11 smoke: $*" >&2; exit 1; }

. "$(dirname "$0")/../support/xvfb.sh"
displayfile=$(mktemp)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -f "$displayfile"
}
trap cleanup EXIT
start_xvfb 1920x1080 "$displayfile"

QT_QPA_PLATFORM=xcb "$program" &
app_pid=$!

main_caption='DER VIC-Code - Encoding'
form2_caption='Spaltentranspositions-Tabelle - erste Transposition'
form3_caption='Dreieckstransposition - zweite Transposition'

window=$(timeout 30 xdotool search --sync --onlyvisible --name "^${main_caption}\$" | head -n1)
[ -n "$window" ] || fail "the main window did not appear"
for caption in "$form2_caption" "$form3_caption" 'Berechnung der Fehlstellen'; do
  if xdotool search --onlyvisible --name "^${caption}\$" >/dev/null 2>&1; then
    fail "window '$caption' is on screen at start"
  fi
done

sleep 1  # let the first paint reach the screen before the picture is taken
import -window root "$screenshot" || fail "no screenshot"

# Places are window coordinates of control centres, from the layout tables: a control's
# place plus the places of the boxes that hold it; in the main window, below its menu bar.
menu_bar=18
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; sleep 0.3; }
keys() { xdotool key --delay 50 "$@"; sleep 0.3; }
# The whole text of the focused field, copied with Ctrl+A Ctrl+C; "<nothing>" when
# nothing was there to copy.
copied() {
  printf '<nothing>' | xclip -selection clipboard -loops 1 -i 2>/dev/null &
  sleep 0.3
  keys ctrl+a ctrl+c
  timeout 5 xclip -selection clipboard -o 2>/dev/null
}
no_message_box() {
  for caption in Achtung Fehler; do
    if xdotool search --onlyvisible --name "^${caption}\$" >/dev/null 2>&1; then
      fail "a message box '$caption' came up $1"
    fi
  done
}
window_of() { timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1; }
hidden() { ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

# Point 1: the keyword filter (ComboBox1 at 72, 16 in GroupBox4 at 8, 432).
click "$window" 228 $((461 + menu_bar))
keys ctrl+a BackSpace
xdotool type --delay 60 'schraubenzieher j.1'
sleep 0.4
keyword=$(copied)
[ "$keyword" = SCHRAUBENZIEHER ] || fail "typed 'schraubenzieher j.1' gave the keyword '$keyword'"
keys End
printf 'ja 7b' | xclip -selection primary -loops 1 -i 2>/dev/null &
sleep 0.3
click "$window" 320 $((461 + menu_bar)) 2
keyword=$(copied)
[ "$keyword" = SCHRAUBENZIEHERAB ] || fail "a middle-click paste of 'ja 7b' gave the keyword '$keyword'"

# Arrow keys in the year field (Edit9 at 616, 16 in GroupBox4).
click "$window" 644 $((460 + menu_bar))
year=$(copied)
keys Up Up Down
moved=$(copied)
[ "$moved" = $((year + 1)) ] || fail "Up, Up, Down in the year field made $year into '$moved'"

# Day and month (Edit7 at 536, 16 and Edit8 at 576, 16 in GroupBox4) take the focus and
# typed digits; Up moves the day as its spinner does.
click "$window" 556 $((460 + menu_bar))
keys ctrl+a 0 5
[ "$(copied)" = 05 ] || fail "typing 05 into the day field gave '$(copied)'"
keys Up
[ "$(copied)" = 06 ] || fail "Up in the day field did not move the day on to 06"
click "$window" 596 $((460 + menu_bar))
keys ctrl+a 0 7
[ "$(copied)" = 07 ] || fail "typing 07 into the month field gave '$(copied)'"
# The digits went into day and month, not into the year field that had the focus before.
click "$window" 644 $((460 + menu_bar))
[ "$(copied)" = "$moved" ] || fail "typing into day and month changed the year to '$(copied)'"

# A question box: its window once it shows; the keys then answer it. Without a window
# manager nobody gives the keyboard back to the main window when the box closes: the
# test does, as a user's click on the window would.
question_box() { timeout 10 xdotool search --sync --onlyvisible --name '^Rückfrage$' | head -n1; }
answer() {
  local box
  box=$(question_box)
  [ -n "$box" ] || fail "no question came up $2"
  xdotool windowfocus --sync "$box"
  keys "$1"
  hidden 'Rückfrage' || fail "the question $2 stayed open"
  xdotool windowfocus "$window" 2>/dev/null
  sleep 0.3
}

# Tab out of the message memo (Memo1 at 8, 16 in GroupBox1 at 8, 40) to "Eingabetext
# bereinigen" and on to "Eingabetext löschen"; Enter presses the focused one, which asks.
click "$window" 408 $((192 + menu_bar))
message=$(copied)
case "$message" in "Wichtiges Begleitmateial"*) ;; *) fail "the message memo holds '${message:0:40}'" ;; esac
click "$window" 408 $((192 + menu_bar))
keys ctrl+End Tab Tab Return
answer Escape "after Enter on 'Eingabetext löschen'"
click "$window" 408 $((192 + menu_bar))
[ "$(copied)" = "$message" ] || fail "answered 'Nein', the question still let the message go"
keys ctrl+End Tab Tab Return
answer alt+j "after Enter on 'Eingabetext löschen'"
no_message_box "after Enter on 'Eingabetext löschen'"
click "$window" 408 $((192 + menu_bar))
[ "$(copied)" = '<nothing>' ] || fail "Enter on the focused 'Eingabetext löschen' and 'Ja' did not empty the message"
keys ctrl+z
[ "$(copied)" = "$message" ] || fail "Ctrl+Z did not bring the message back unchanged (a tab typed into it?)"

# Esc asks the same; after "Ja" one Ctrl+Z brings the message back.
keys Escape
answer alt+j "after Esc in the message"
[ "$(copied)" = '<nothing>' ] || fail "Esc and 'Ja' did not empty the message"
keys ctrl+z
[ "$(copied)" = "$message" ] || fail "one Ctrl+Z after Esc did not bring the message back"

# Alt+B cleans the message; then Enter presses the next step each time: the keys
# (BitBtn6), the keyword (Button1), ENCODING (Button2), "Transpositionstabelle erstellen"
# (BitBtn7), which shows Form2.
keys alt+b
keys Return Return Return Return
no_message_box "in the main window's steps"
form2=$(window_of "$form2_caption")
[ -n "$form2" ] || fail "Alt+B and four times Enter did not walk the main window's steps to Form2"
# Form2 opens with the focus on its first step: Alt+K fetches the keys, then Enter fills,
# fetches the code, transposes and opens Form3.
xdotool windowfocus --sync "$form2"
keys alt+k
keys Return Return Return Return
no_message_box "in Form2's steps"
form3=$(window_of "$form3_caption")
[ -n "$form3" ] || fail "Alt+K and four times Enter did not walk Form2's steps to Form3"
# Form3: Enter takes the code, marks the triangles (the focus then waits on the write-in,
# not on "Schließen"), writes in and reads the finished message out into Memo2 (8, 576
# in GroupBox2 at 872, 8 on Panel1 at -8, 0).
xdotool windowfocus --sync "$form3"
keys Return Return Return Return
no_message_box "in Form3's steps"
hidden "$form3_caption" && fail "Enter in Form3's steps closed the window"
click "$form3" 1068 708
finished=$(copied | tr -d ' \n')
[[ "$finished" =~ ^([0-9]{5}){2,}$ ]] || fail "Form3's steps by Enter left '${finished:0:40}' as the finished message"

# Form3: Edit1 (16, 56 in GroupBox2) holds the second key; Esc hides the window.
click "$form3" 1068 75
key2=$(copied)
[[ "$key2" =~ ^[0-9]+$ ]] || fail "Form3 shows '$key2' as the second key"
keys Escape
hidden "$form3_caption" || fail "Esc did not hide Form3"
# Form2: Panel1 at 8, 8 holds GroupBox2 at 880, 16; Edit1 (8, 56), "Dreiecks-Spaltentausch"
# (232, 360), "Schließen" (256, 792).
click "$form2" 1036 91
key1=$(copied)
[[ "$key1" =~ ^[0-9]+$ ]] || fail "Form2 shows '$key1' as the first key"
click "$form2" 1248 828
hidden "$form2_caption" || fail "'Schließen' did not hide Form2"
xdotool windowraise "$window"
click "$window" 408 $((192 + menu_bar))
case "$(copied)" in "WICHTIGES/BEGLEITMATEIAL"*) ;; *) fail "the steps by Enter did not keep the cleaned message" ;; esac
click "$window" 140 $((604 + menu_bar))
form2=$(window_of "$form2_caption")
[ -n "$form2" ] || fail "'Transpositionstabelle erstellen' did not show the closed Form2 again"
click "$form2" 1036 91
[ "$(copied)" = "$key1" ] || fail "Form2 shown again has lost its first key"
click "$form2" 1232 396
form3=$(window_of "$form3_caption")
[ -n "$form3" ] || fail "'Dreiecks-Spaltentausch' did not show the closed Form3 again"
click "$form3" 1068 75
[ "$(copied)" = "$key2" ] || fail "Form3 shown again has lost its second key"

# "S&chließen" (BitBtn1) lies in GroupBox5 (8, 48) inside GroupBox4 (8, 432) on the
# window's panel; the button is 113 x 25 at (128, 16): its centre is (200, 508). The
# other windows lie over it until it is raised. With unsaved work it asks whether to save
# it first: Esc ("Abbrechen") keeps the program, "Verwerfen" ends it.
xdotool windowraise "$window"
sleep 0.3
click "$window" 200 $((508 + menu_bar))
answer Escape "after 'Schließen' with unsaved work"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended although the question was answered 'Abbrechen'"
xdotool windowraise "$window"
sleep 0.3
xdotool mousemove --window "$window" 200 $((508 + menu_bar)) click 1
answer alt+v "after 'Schließen' with unsaved work"

for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "the program did not end within ten seconds of the answer"
fi
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "x11 smoke: keyword filter, arrow keys, typed day and month, Tab, questions before clearing and" \
     "quitting, Alt+letter and Enter through every step, Esc, Form2 and Form3 shown again;" \
     "the program closed with status 0; screenshot $screenshot"
