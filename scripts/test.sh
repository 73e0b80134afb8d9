#!/usr/bin/env bash
# Sets up, builds and runs every test. With a preset as argument
# ("asan-ubsan", "clang"), the same in that build; further arguments go to
# ctest (`bash scripts/test.sh clang -E '^window/'`).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
shift || true
bash scripts/setup.sh
if [ "$preset" = clang ]; then
  bash scripts/setup-fuzz.sh
fi
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" "$@"
