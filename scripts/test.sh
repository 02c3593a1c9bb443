#!/usr/bin/env bash
# Installs what is missing, builds and runs every test headless; non-zero on any failure.
# Two build trees, each building only what it runs, both with warnings as errors:
#   build/       the program as users get it: started in a real X window, its command line,
#                its install and its Debian package (the test scripts in tests/)
#   build-asan/  under AddressSanitizer and UndefinedBehaviorSanitizer: the two GoogleTest
#                programs (core; windows, whole procedures and tools) and the exerciser
# The script tests mostly wait on Xvfb, so they run while the sanitizer tree builds; the
# build runs at a lower priority so that their timing stays that of an idle machine.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
start=$SECONDS

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVIC_WERROR=ON >/dev/null
cmake --build build --target script_test_programs

script_log=build/script_tests.log
ctest --test-dir build --label-exclude gtest --output-on-failure --timeout 600 -j "$jobs" >"$script_log" 2>&1 &
script_tests=$!

cmake --preset asan -DVIC_WERROR=ON >/dev/null
if ! nice -n 10 cmake --build --preset asan; then
  wait "$script_tests" || true
  exit 1
fi

script_status=0
wait "$script_tests" || script_status=$?
cat "$script_log"
[ "$script_status" -eq 0 ] || exit "$script_status"

ctest --preset asan --timeout 600 -j "$jobs"

# 20 seeds of 5,000 random user actions on the windows.
scripts/exercise.sh 20 5000
echo "test command: $((SECONDS - start)) s after the packages"
