#!/usr/bin/env bash
# Random use of the four windows under AddressSanitizer and UndefinedBehaviorSanitizer:
# builds tools/exerciser into build-asan/ and runs SEEDS seeds of ACTIONS actions each,
# from FIRST_SEED on, as many at once as there are cores. Non-zero on any finding.
#   scripts/exercise.sh [SEEDS [ACTIONS [FIRST_SEED]]]    (default: 20 5000 1)
# A finding names its seed and action; replay it with
#   build-asan/vic-exerciser --seed S --actions N --trace
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-20}
actions=${2:-5000}
first_seed=${3:-1}

cmake --preset asan >/dev/null
cmake --build --preset asan --target vic-exerciser

export QT_QPA_PLATFORM=offscreen
set -a
. build-asan/sanitizers.env
set +a

start=$SECONDS
seq "$first_seed" $((first_seed + seeds - 1)) |
  xargs -P "$(nproc)" -I{} build-asan/vic-exerciser --seed {} --actions "$actions"
echo "exercise: $seeds seeds of $actions actions under the sanitizers in $((SECONDS - start)) s"
