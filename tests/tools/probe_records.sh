#!/usr/bin/env bash
# Each recorded script, run by the probe, must give the recorded state byte for byte: every
# control, grid and message the windows show after the whole procedure, failures half-way
# and the decoding window included.
#   probe_records.sh PROBE            compare
#   probe_records.sh PROBE --update   record anew (after a change that is meant to be seen)
set -uo pipefail
probe=$1 mode=${2:-compare}
dir=$(cd "$(dirname "$0")/probe_records" && pwd)
export QT_QPA_PLATFORM=offscreen
failed=0
for script in "$dir"/*.script; do
  name=$(basename "$script" .script)
  actual=$("$probe" --seed 7 <"$script" 2>/dev/null) || { echo "$name: the probe ended with status $?" >&2; failed=1; continue; }
  if [ "$mode" = --update ]; then
    printf '%s\n' "$actual" | gzip -9cn >"$dir/$name.json.gz"
    continue
  fi
  if ! cmp -s <(printf '%s\n' "$actual") <(gzip -dc "$dir/$name.json.gz"); then
    echo "$name: the windows show something else than recorded" >&2
    # Name the first place that differs where Python is at hand.
    if command -v python3 >/dev/null; then
      python3 - "$dir/$name.json.gz" <(printf '%s\n' "$actual") <<'PY' >&2
import gzip, json, sys
def walk(a, b, path):
    if type(a) is not type(b) or not isinstance(a, (dict, list)):
        if a != b:
            print("  first difference at %s:\n    recorded %.200r\n    now      %.200r" % (path, a, b))
            return True
        return False
    keys = sorted(set(a) | set(b)) if isinstance(a, dict) else range(max(len(a), len(b)))
    for k in keys:
        x = a.get(k) if isinstance(a, dict) else (a[k] if k < len(a) else None)
        y = b.get(k) if isinstance(b, dict) else (b[k] if k < len(b) else None)
        if walk(x, y, "%s/%s" % (path, k)):
            return True
    return False
walk(json.load(gzip.open(sys.argv[1])), json.load(open(sys.argv[2])), "")
PY
    fi
    failed=1
  fi
done
exit $failed
