#!/usr/bin/env bash
# A lesson or a script that cannot be read, given to quorix (--lesson) and
# to quorix-script: a folder, a device that never ends, an empty name and a
# missing file. Both programs refuse each the same way, before any window
# opens: one line that names the file and the reason, exit code 2.
#
# usage: bash lesson_files_test.sh PATH-TO-quorix PATH-TO-quorix-script
set -u
unset DISPLAY WAYLAND_DISPLAY  # a lesson that got past its check would fail to open a window
quorix=${1:?usage: lesson_files_test.sh PATH-TO-quorix PATH-TO-quorix-script}
runner=${2:?usage: lesson_files_test.sh PATH-TO-quorix PATH-TO-quorix-script}
work=$(mktemp -d "${TMPDIR:-/tmp}/quorix-lesson-files.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/folder.qs"
failures=0

# file|what quorix says after "quorix: " (quorix-script says "script" for "lesson")
cases=(
  "$work/folder.qs|the lesson $work/folder.qs cannot be read: Is a directory"
  "/dev/zero|the lesson /dev/zero is larger than 8 MB"
  "|cannot open the lesson \"\" (no file name)"
  "$work/missing.qs|cannot open the lesson $work/missing.qs"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file message <<<"$entry"
  for program in quorix quorix-script; do
    if [ $program = quorix ]; then
      want="quorix: $message"
      "$quorix" --lesson "$file" >"$work/out" 2>"$work/err" </dev/null
    else
      want="quorix-script: ${message/lesson/script}"
      "$runner" "$file" >"$work/out" 2>"$work/err" </dev/null
    fi
    code=$?
    if [ $code != 2 ] || [ "$(cat "$work/err")" != "$want" ] || [ -s "$work/out" ]; then
      echo "FAIL: $program on '$file': exit code $code, expected 2 and \"$want\"; said: $(head -c 300 "$work/err")"
      failures=$((failures + 1))
    else
      echo "ok: $program on '$file': $want"
    fi
  done
done
[ $failures = 0 ] || exit 1
echo "PASS"
