#!/usr/bin/env bash
# Installs what the clang builds need on Debian 12, only when it is missing:
# clang 14 for the clang preset, and its libFuzzer and sanitizer runtimes for
# the fuzzing build.
set -euo pipefail
exec bash "$(dirname "$0")/install_missing.sh" clang-14 libfuzzer-14-dev libclang-rt-14-dev
