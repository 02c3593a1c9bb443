#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package build/vic_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# Only what the package holds: the program and its command line (the icon comes with them).
scripts/build.sh --target vic vic-cli
cd build
cpack -G DEB
ls -1 "$PWD"/vic_*.deb
