#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless; non-zero on any failure.
# Two build trees, each building only what it runs, both with warnings as errors:
#   build/       the program as users get it: started in a real X window, its command line,
#                its install and its Debian package (the test scripts in tests/)
#   build-asan/  under AddressSanitizer and UndefinedBehaviorSanitizer: the GoogleTest
#                programs (unit, window and whole-procedure tests) and the exerciser
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIC_WERROR=ON >/dev/null
cmake --build build --target script_test_programs
ctest --test-dir build --label-exclude gtest --output-on-failure --timeout 600 -j "$jobs"

cmake --preset asan -DVIC_WERROR=ON >/dev/null
cmake --build --preset asan
ctest --preset asan --timeout 600 -j "$jobs"

# 20 seeds of 5,000 random user actions on the windows.
scripts/exercise.sh 20 5000
