#!/usr/bin/env bash
# Sets up, builds and starts QUORIX in its window. Arguments go to the program
# (e.g. /3 for 3.5-inch floppies).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quorix
cd data
exec ../build/release/src/quorix "$@"
