# The files an install puts under its prefix, one a line, sorted:
#   expected_files APP_ID WITH_CLI     (WITH_CLI is 1 when the vic-cli target exists)
expected_files() {
  local id=$1 with_cli=$2
  {
    echo bin/vic
    [ "$with_cli" = 1 ] && echo bin/vic-cli
    echo "share/applications/$id.desktop"
    echo "share/icons/hicolor/256x256/apps/$id.png"
    echo "share/icons/hicolor/48x48/apps/$id.png"
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    echo "share/metainfo/$id.metainfo.xml"
    echo share/doc/vic/anleitung.md
    echo share/doc/vic/guide.md
    # Every picture of both guides, as the source tree holds them.
    (cd "$(dirname "${BASH_SOURCE[0]}")/../../docs" && find images -name '*.png' | sed 's|^|share/doc/vic/|')
  } | LC_ALL=C sort
}
