#!/usr/bin/env bash
# Sets up, builds and runs every test. With "asan-ubsan" as argument, the same
# in the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
