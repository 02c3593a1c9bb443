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

err=$("$program" --no-such-option 2>&1 >/dev/null) && fail "an unknown option was accepted"
grep -qF "Unknown option 'no-such-option'" <<<"$err" || fail "an unknown option was refused with '$err'"

echo "command line: --version, --help (also without a display), --help-all, Qt's -platform and an unknown option behave"
