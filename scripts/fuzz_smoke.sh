#!/usr/bin/env bash
# A short fuzz run of every target on its corpus (seeded as scripts/fuzz.sh
# seeds it), for CI: fails on the first finding of any target.
#   bash scripts/fuzz_smoke.sh [SECONDS]   (8 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-8}"
for target in virus_list help_file info_file picture command_line script lab_file; do
  echo "fuzz smoke: $target, $seconds s"
  # A laboratory file is some 8 KB; the other inputs are cut at 4 KB.
  max_len=4096
  [ "$target" = lab_file ] && max_len=16384
  # libFuzzer exits non-zero on a crash, a leak, a timeout or a broken check.
  bash scripts/fuzz.sh "$target" -max_total_time="$seconds" -timeout=10 -max_len="$max_len" 2>&1 | tail -n 3
done
