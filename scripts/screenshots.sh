#!/usr/bin/env bash
# Regenerates every picture of a guide: one short message carried through all five windows
# with a fixed seed, so the pictures are the same on every run and match the guide's text.
#   scripts/screenshots.sh      the German guide, docs/anleitung.md, into docs/images/
#   scripts/screenshots.sh en   the English guide, docs/guide.md, into docs/images/en/
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-de}" in
  de) lang=de; images=docs/images; guide=docs/anleitung.md ;;
  en) lang=en; images=docs/images/en; guide=docs/guide.md ;;
  *) echo "usage: scripts/screenshots.sh [de|en]" >&2; exit 2 ;;
esac
# The tools draw offscreen where there is no display to draw on.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
scripts/deps.sh
scripts/build.sh --target vic-snapshot vic-probe

seed=1953
message="Treffen morgen um acht am Bahnhof."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$images"
rm -f "$images"/*.png

actions=()   # the actions so far; every picture shows the state after all of them

# shot NAME FORM: runs every action so far and keeps FORM's window as NAME.png.
shot() {
  printf '%s\n' "${actions[@]}" > "$work/script"
  local out="$work/$1"
  build/vic-snapshot --seed "$seed" --lang "$lang" --out "$out" --script "$work/script" >/dev/null 2>"$work/errors"
  if grep 'refused' "$work/errors" >&2; then
    exit 1
  fi
  cp "$out/$2.png" "$images/$1.png"
  echo "$images/$1.png"
}

shot 01-hauptfenster-start Form1

actions+=("click Form1.BitBtn5" "type Form1.Memo1 $message" "click Form1.BitBtn2")
shot 02-hauptfenster-bereinigt Form1

actions+=("click Form1.BitBtn6")
shot 03-hauptfenster-schluessel Form1

actions+=("click Form1.CheckBox1")
shot 04-fehlstellen Form4

actions+=("click Form1.Button1" "click Form1.Button2")
shot 05-hauptfenster-encoding Form1

# Fixed fill digits, so that the guide's numbers come out by hand as well.
actions+=("click Form1.BitBtn7" "click Form2.BitBtn2" "click Form2.CheckBox1" "click Form2.BitBtn7"
          "click Form2.BitBtn3" "click Form2.BitBtn4")
shot 06-erste-transposition Form2

actions+=("click Form2.BitBtn5" "click Form3.BitBtn2" "click Form3.BitBtn3")
shot 07-dreiecke-markiert Form3

actions+=("click Form3.BitBtn4" "click Form3.BitBtn5")
shot 08-fertige-nachricht Form3

# The finished message of exactly this run, read back through the probe.
printf '%s\n' "${actions[@]}" > "$work/script"
finished=$(build/vic-probe --seed "$seed" --lang "$lang" < "$work/script" 2>"$work/errors" |
           grep -o '"FinalCipherText": *"[0-9 ]*"' | sed 's/.*: *"\(.*\)"/\1/')
if [ -z "$finished" ]; then
  echo "no finished message in Form3" >&2
  exit 1
fi
echo "fertige Nachricht: $finished"
# The guide quotes this run's numbers; a change of the program must show up there too.
grep -qF "$finished" "$guide" || { echo "$guide does not show $finished" >&2; exit 1; }

actions+=("click Form1.BitBtn9" "set Form5.Memo1 $finished" "click Form5.BitBtn2" "click Form5.BitBtn3")
shot 09-entschluesseln-schluessel Form5

actions+=("click Form5.BitBtn4" "click Form5.BitBtn5" "click Form5.BitBtn6")
shot 10-entschluesseln-klartext Form5
printf '%s\n' "${actions[@]}" > "$work/script"
decoded=$(build/vic-probe --seed "$seed" --lang "$lang" < "$work/script" 2>"$work/errors" |
          grep -o '"DecodedText": *"[^"]*"' | head -n 1 | sed 's/.*: *"\(.*\)"/\1/')
echo "Klartext: $decoded"
grep -qF "\`$decoded\`" "$guide" || { echo "$guide does not show $decoded" >&2; exit 1; }

# The historical showcase: the 1953 "Hollow Nickel" message, loaded and decoded step by step.
actions=("click Form1.BitBtn9" "click Form5.BitBtn8" "click Form5.BitBtn2" "click Form5.BitBtn3")
shot 11-hollow-nickel-schluessel Form5
actions+=("click Form5.BitBtn4" "click Form5.BitBtn5")
shot 12-hollow-nickel-tabellen Form5
actions+=("click Form5.BitBtn6")
shot 13-hollow-nickel-klartext Form5

# The key derivation as an exercise: the difference typed with one digit wrong and checked, three
# cells of its extension shown, the first ranks typed right; then the hint for the wrong cell.
actions=("click Form1.BitBtn5" "type Form1.Memo1 $message" "click Form1.BitBtn2" "click Form1.CheckBox2"
         "click Form1.BitBtn6" "type Form1.DifferenceCells 67188"
         "click Form1.ShowButton" "click Form1.ShowButton" "click Form1.ShowButton"
         "click Form1.BasisCells.21" "type Form1.BasisCells 1428756390" "click Form1.CheckButton"
         "click Form1.DifferenceCells.4" "click Form1.HintButton")
shot 16-ueben-schluessel Form1

# The print preview and the first page of the example's worksheet.
scripts/build.sh --target vic-sheet-preview-snapshot vic-cli
build/vic-sheet-preview-snapshot --lang "$lang" "$images/14-druckvorschau.png"
echo "$images/14-druckvorschau.png"
echo "$message" | build/vic-cli worksheet --keyword GEHEIMAGENT --date 17.11.1989 --random 38275 \
  --phrase "Die Sonne steht heute am Himmel über dem stillen Bergsee" --agent 13 --auto-blanks --lang "$lang" \
  --out "$work/arbeitsblatt.pdf" >/dev/null
pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$work/arbeitsblatt.pdf" "$images/15-arbeitsblatt"
echo "$images/15-arbeitsblatt.png"
