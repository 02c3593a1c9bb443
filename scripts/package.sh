#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package build/vic_<version>_<arch>.deb.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
cd build
cpack -G DEB
ls -1 "$PWD"/vic_*.deb
