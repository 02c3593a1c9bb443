#!/usr/bin/env bash
# The program's command line: --version and --help answer and end the program, Qt's own
# options still reach Qt, and an unknown option is refused.
#   command_line.sh PROGRAM VERSION
set -uo pipefail
program=$1 version=$2
fail() { echo "command line: $*" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen

out=$("$program" --version 2>/dev/null) || fail "--version ended with status $?"
[ "$out" = "vic $version" ] || fail "--version printed '$out'"

help=$("$program" --help 2>/dev/null) || fail "--help ended with status $?"
for option in "-h, --help" "-v, --version" "--help-all"; do
  grep -qF -- "$option" <<<"$help" || fail "--help does not list $option"
done
grep -qF -- "-platform" <<<"$("$program" --help-all 2>/dev/null)" || fail "--help-all does not list Qt's options"

# Qt takes -platform before the program's parser sees the arguments; without it no display
# would be found here.
out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$program" -platform offscreen --version 2>/dev/null) ||
  fail "-platform offscreen --version ended with status $?"
[ "$out" = "vic $version" ] || fail "-platform offscreen --version printed '$out'"

# Asking for the version or the help needs no display at all.
for option in --version --help; do
  env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$program" "$option" >/dev/null 2>&1 ||
    fail "$option without a display ended with status $?"
done
out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "$program" --version 2>/dev/null)
[ "$out" = "vic $version" ] || fail "--version without a display printed '$out'"

# Qt's own messages speak the program's language (German through Qt's translations).
err=$("$program" --no-such-option 2>&1 >/dev/null) && fail "an unknown option was accepted"
grep -qF "Unbekannte Option 'no-such-option'" <<<"$err" || fail "an unknown option was refused with '$err'"
err=$("$program" --lang en --no-such-option 2>&1 >/dev/null) && fail "an unknown option was accepted in English"
grep -qF "Unknown option 'no-such-option'" <<<"$err" || fail "--lang en refused an unknown option with '$err'"

# --lang: the help in either language, also without a display; a language that is not there
# is refused with status 2 before any window opens.
help=$(env -u DISPLAY -u QT_QPA_PLATFORM "$program" --lang en --help 2>/dev/null) || fail "--lang en --help ended with status $?"
grep -qF "VIC Workbench: encipher a message with the VIC cipher, step by step." <<<"$help" ||
  fail "--lang en --help printed '$help'"
grep -qF -- "--lang <LANGUAGE>" <<<"$help" || fail "--lang en --help does not list --lang"
grep -qF "eine Nachricht Schritt für Schritt" <<<"$("$program" --lang de --help 2>/dev/null)" ||
  fail "--lang de --help is not German"
for call in "--lang xx" "--lang=fr --version"; do
  # shellcheck disable=SC2086
  err=$("$program" $call 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 2 ] || fail "$call ended with status $status"
  grep -qF "Die Sprache '" <<<"$err" || fail "$call was refused with '$err'"
done

# The language chosen in the menu is in the user's settings; --lang still wins over it.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
mkdir -p "$settings/Unknown Organization"
printf '[General]\nlanguage=en\n' >"$settings/Unknown Organization/vic.conf"
grep -qF "Usage:" <<<"$(XDG_CONFIG_HOME=$settings "$program" --help 2>/dev/null)" ||
  fail "the remembered English is not spoken"
grep -qF "Aufruf:" <<<"$(XDG_CONFIG_HOME=$settings "$program" --lang de --help 2>/dev/null)" ||
  fail "--lang de does not win over the remembered English"

echo "command line: --version, --help (also without a display), --help-all, Qt's -platform, --lang and an unknown option behave"
