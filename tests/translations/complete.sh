#!/usr/bin/env bash
# The English texts are complete: lupdate over the translated folders finds no text that
# vic_en.ts lacks or holds in vain, and lrelease finds every entry finished.
#   complete.sh LUPDATE LRELEASE SOURCE_DIR SOURCE_LIST
set -uo pipefail
lupdate=$1 lrelease=$2 source_dir=$3 source_list=$4
fail() { echo "translations: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

ts=$source_dir/translations/vic_en.ts
cp "$ts" "$work/vic_en.ts"
# The options of the update_translations target (translations/CMakeLists.txt).
"$lupdate" -I "$source_dir" -locations none -no-obsolete "@$source_list" -ts "$work/vic_en.ts" >"$work/lupdate.log" 2>&1 ||
  fail "lupdate failed: $(cat "$work/lupdate.log")"
cmp -s "$ts" "$work/vic_en.ts" ||
  fail "vic_en.ts is not up to date with the sources (cmake --build build --target update_translations):
$(diff "$ts" "$work/vic_en.ts" | head -40)"

report=$("$lrelease" "$ts" -qm "$work/vic_en.qm" 2>&1) || fail "lrelease failed: $report"
grep -qE "Generated [0-9]+ translation\(s\) \([0-9]+ finished and 0 unfinished\)" <<<"$report" ||
  fail "unfinished translations: $report"
grep -q "Ignored" <<<"$report" && fail "untranslated texts: $report"
echo "translations: $(grep -o 'Generated [0-9]* translation(s)' <<<"$report"), none unfinished, vic_en.ts up to date"
