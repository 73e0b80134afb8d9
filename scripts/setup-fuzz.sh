#!/usr/bin/env bash
# Installs what the fuzzing build needs on Debian 12, only when it is missing:
# clang 14 with its libFuzzer and sanitizer runtimes.
set -euo pipefail
exec bash "$(dirname "$0")/install_missing.sh" clang-14 libfuzzer-14-dev libclang-rt-14-dev
