#!/usr/bin/env bash
# Builds the Debian package with cpack and checks its name, control fields and file list.
#   deb.sh BUILD_DIR APP_ID VERSION WITH_CLI
set -uo pipefail
build=$1 id=$2 version=$3 with_cli=$4
. "$(dirname "$0")/expected_files.sh"

fail() { echo "deb: $*" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

arch=$(dpkg --print-architecture)
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || fail "cpack failed:"$'\n'"$(cat "$out/cpack.log")"
deb="$out/vic_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack made: $(ls "$out")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vic ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for needed in libqt6widgets6 fonts-liberation; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
# Qt's dialogs in the program's languages: recommended, since the program runs without them.
[ "$(field Recommends)" = qt6-translations-l10n ] || fail "Recommends is '$(field Recommends)'"
grep -qE "(^|, )qt6-translations-l10n( |,|$)" <<<"$depends" && fail "qt6-translations-l10n is a dependency, not a recommendation"

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort)
[ "$files" = "$(expected_files "$id" "$with_cli")" ] ||
  fail "the package's files differ from the expected ones:"$'\n'"$(diff <(expected_files "$id" "$with_cli") <(echo "$files"))"

echo "deb: $(basename "$deb"), Depends: $depends, Recommends: $(field Recommends)"
