#!/usr/bin/env bash
# The long monkey run: builds the release preset and runs quorix-monkey in
# data/ with the seed (default 1) and the number of steps (default 100000).
# A broken invariant leaves the failing session's steps in
# build/release/monkey-SEED.qs, a script for quorix-script --seed SEED.
#   bash scripts/monkey.sh [SEED] [STEPS]
set -euo pipefail
cd "$(dirname "$0")/.."
seed="${1:-1}"
steps="${2:-100000}"
cmake --preset release >/dev/null
cmake --build --preset release -j 4 --target quorix-monkey quorix-script >/dev/null
cd data
exec ../build/release/src/quorix-monkey --seed "$seed" --steps "$steps" --script "../build/release/monkey-$seed.qs"
