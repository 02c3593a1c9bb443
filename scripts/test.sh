#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless; non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --timeout 600

# --- Random use under AddressSanitizer and UndefinedBehaviorSanitizer (tools/exerciser) ---
# 20 seeds of 5,000 random user actions on the four windows, built into build-asan/.
scripts/exercise.sh 20 5000
