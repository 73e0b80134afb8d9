#!/usr/bin/env bash
# Fails when a C++ file of the project differs from what .clang-format makes
# of it; with "fix" as argument, formats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -v '^tests/layers/')
if [ "${1:-}" = fix ]; then
  clang-format -i --style=file "${files[@]}"
else
  clang-format --dry-run --Werror --style=file "${files[@]}"
fi
