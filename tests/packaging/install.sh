#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks every installed file: the program
# answers --version, the icons have their sizes, the desktop entry and the AppStream
# metadata carry the id and pass their validators.
#   install.sh BUILD_DIR SOURCE_DIR APP_ID VERSION WITH_CLI
set -uo pipefail
build=$1 source=$2 id=$3 version=$4 with_cli=$5
. "$(dirname "$0")/expected_files.sh"

fail() { echo "install: $*" >&2; exit 1; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
installed=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$(expected_files "$id" "$with_cli")" ] ||
  fail "installed files differ from the expected ones:"$'\n'"$(diff <(expected_files "$id" "$with_cli") <(echo "$installed"))"

[ -x "$prefix/bin/vic" ] || fail "bin/vic is not executable"
answer=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/vic" --version 2>/dev/null)
[ "$answer" = "vic $version" ] || fail "the installed vic --version says '$answer'"
if [ "$with_cli" = 1 ]; then
  [ -x "$prefix/bin/vic-cli" ] || fail "bin/vic-cli is not executable"
fi

for size in 48 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "$png is not a ${size}x${size} PNG"
done
cmp -s "$source/packaging/icon.svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "the SVG icon is not the drawn one"

desktop="$prefix/share/applications/$id.desktop"
# Hints count too: a second main category puts the program twice into the menu.
remarks=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate rejects $desktop: $remarks"
[ -z "$remarks" ] || fail "desktop-file-validate remarks on $desktop: $remarks"
for line in "Name=VIC-Werkbank" "Exec=vic" "Icon=$id" "Categories=Education;ComputerScience;Qt;" \
            "Comment=Eine Nachricht Schritt für Schritt mit dem VIC-Code verschlüsseln und entschlüsseln" \
            "Name[en]=VIC Workbench" \
            "Comment[en]=Encipher and decipher a message step by step with the VIC cipher"; do
  grep -qxF "$line" "$desktop" || fail "the desktop entry has no line '$line'"
done
# German is the default; every text a menu shows has its English beside it.
for key in Name GenericName Comment Keywords; do
  grep -q "^$key=" "$desktop" || fail "the desktop entry has no German $key"
  grep -q "^$key\[en\]=" "$desktop" || fail "the desktop entry has no English $key"
done

metainfo="$prefix/share/metainfo/$id.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
for part in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
            "<release version=\"$version\"" "<project_license>" "<screenshot type=\"default\">" \
            "<summary>Eine Nachricht Schritt für Schritt mit dem VIC-Code verschlüsseln und entschlüsseln</summary>" \
            "<name xml:lang=\"en\">VIC Workbench</name>" \
            "<summary xml:lang=\"en\">Encipher and decipher a message step by step with the VIC cipher</summary>"; do
  grep -qF "$part" "$metainfo" || fail "the metadata has no '$part'"
done
# The description in English too: its list item for item, and at least as many paragraphs.
count() { grep -cE "^ *<$1>" "$metainfo"; }
[ "$(count li)" -gt 0 ] && [ "$(count 'li xml:lang="en"')" -eq "$(count li)" ] ||
  fail "the description lists $(count li) German items but $(count 'li xml:lang="en"') English ones"
[ "$(count 'p xml:lang="en"')" -ge "$(count p)" ] ||
  fail "the description has $(count p) German paragraphs but $(count 'p xml:lang="en"') English ones"
# The metadata, the desktop entry and the icon agree with each other.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"

echo "install: $(echo "$installed" | wc -l) files checked under the prefix; desktop entry and metadata valid"
