#!/usr/bin/env bash
# Fuzzes one reader with libFuzzer (clang, ASan + UBSan).
#   bash scripts/fuzz.sh TARGET [libFuzzer options...]   e.g. -runs=1000000, -max_total_time=60
#   bash scripts/fuzz.sh TARGET FILE...                   replays single inputs
# TARGET is virus_list, help_file, info_file, picture, command_line, script
# or lab_file. The corpus lives in build/fuzz/corpus/TARGET, seeded from the
# shipped data files, the transcript scripts, the lessons and the laboratory
# files of the transcripts; findings
# (crash-*, leak-*, timeout-*) land in build/fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
target="${1:?usage: scripts/fuzz.sh TARGET [options or files]}"
shift
bash scripts/setup-fuzz.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "fuzz_$target" >/dev/null
binary="build/fuzz/fuzz/fuzz_$target"

# Replaying files: every argument that names a file.
if [ $# -gt 0 ] && [ -f "$1" ]; then
  exec "$binary" "$@"
fi

corpus="build/fuzz/corpus/$target"
mkdir -p "$corpus" build/fuzz/findings
if [ -z "$(ls -A "$corpus")" ]; then
  case "$target" in
    virus_list) cp data/virlist.txt "$corpus/shipped" ;;
    help_file)
      # The whole file, and its pages three by three: short inputs run faster.
      cp data/qrixhelp.DOC "$corpus/shipped"
      awk -v dir="$corpus" '/^[0-9]+\r?$/ && ($0 + 0) % 3 == 0 { piece = dir "/pages_" $0 } piece { print > piece }' \
        data/qrixhelp.DOC ;;
    info_file) cp data/qrixinfo.DOC "$corpus/shipped" ;;
    picture) cp data/virus.pic "$corpus/shipped" ;;
    lab_file) cp tests/scripts/laboratories/*.qlab "$corpus/" ;;
    command_line)
      # The typed lines of every transcript script, one seed a script.
      for script in tests/scripts/*/*.qs tests/scripts/*/*/*.qs; do
        grep -v '^@' "$script" > "$corpus/$(echo "$script" | tr '/' '_')" || true
      done ;;
    script)
      # Every transcript script and lesson whole, one seed each.
      for script in tests/scripts/*/*.qs tests/scripts/*/*/*.qs lessons/*.qs; do
        cp "$script" "$corpus/$(echo "$script" | tr '/' '_')"
      done ;;
  esac
fi
# The script reader's words: the steps and the names the screen shows.
options=()
[ -f "fuzz/$target.dict" ] && options+=("-dict=fuzz/$target.dict")
exec "$binary" -artifact_prefix=build/fuzz/findings/ -print_final_stats=1 "${options[@]}" "$@" "$corpus"
