#!/usr/bin/env bash
# Sets up, builds and starts QUORIX in its window. Arguments go to the program
# (e.g. /3 for 3.5-inch floppies, or --lesson lessons/boot_virus.qs). It runs
# from the source tree's top, where a lesson's path is as the README writes it;
# the program finds the tree's data/ itself.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quorix
exec build/release/src/quorix "$@"
