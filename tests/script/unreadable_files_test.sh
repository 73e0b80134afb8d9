#!/usr/bin/env bash
# quorix-script on files that are there but cannot be read: a folder in place
# of each data file, and a folder given as the script. Each must end as the
# same missing file does (the message with the file's name and the reason,
# the documented exit code), never abort.
#
# usage: bash unreadable_files_test.sh PATH-TO-quorix-script PATH-TO-data
set -u

runner=${1:?usage: unreadable_files_test.sh PATH-TO-quorix-script PATH-TO-data}
data=${2:?usage: unreadable_files_test.sh PATH-TO-quorix-script PATH-TO-data}
runner=$(cd "$(dirname "$runner")" && pwd)/$(basename "$runner")
data=$(cd "$data" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quorix-unreadable.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# run NAME SCRIPT-ARGUMENT: runs the runner in $work/NAME on the script text
# in $work/script.qs (or the argument given), leaving out, err and code.
run() {
  (cd "$work/$1" && "$runner" "$2" >"$work/out" 2>"$work/err")
  code=$?
}

# The script types a command, then opens the Info window on the viruses (Esc,
# four menus to the right, the first item), which needs the information file.
printf 'ver\n@key Esc\n@key Right 4\n@key Enter\nver\n' >"$work/script.qs"

# file, expected exit code, the line standard error must hold
cases=(
  "virlist.txt|0|virlist.txt cannot be read: Is a directory"
  "virus.pic|0|virus.pic cannot be read: Is a directory"
  "qrixhelp.DOC|2|Runtime error 2: qrixhelp.DOC cannot be read: Is a directory"
  "qrixinfo.DOC|2|Runtime error 2: qrixinfo.DOC cannot be read: Is a directory"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file want_code want_line <<<"$entry"
  before=$failures
  mkdir "$work/$file.case"
  cp "$data"/virlist.txt "$data"/virus.pic "$data"/qrixhelp.DOC "$data"/qrixinfo.DOC "$work/$file.case/"
  rm "$work/$file.case/$file"
  mkdir "$work/$file.case/$file"
  run "$file.case" "$work/script.qs"
  [ "$code" = "$want_code" ] || fail "$file as a folder: exit code $code, expected $want_code"
  grep -qxF "$want_line" "$work/err" || fail "$file as a folder: standard error lacks \"$want_line\": $(head -c 300 "$work/err")"
  if grep -q "terminate\|the run stopped" "$work/err"; then fail "$file as a folder: $(head -c 300 "$work/err")"; fi
  # The text screen's line is a console row too, as for a missing file.
  if [ "$want_code" = 0 ]; then
    grep -qxF "$want_line" "$work/out" || fail "$file as a folder: the text screen does not show \"$want_line\""
  fi
  [ "$failures" = "$before" ] && echo "ok: $file as a folder ends with exit code $code: $want_line"
done

# A folder as the script: nothing runs, the runner says why and exits 2.
mkdir -p "$work/plain" "$work/folder.qs"
before=$failures
run plain "$work/folder.qs"
[ "$code" = 2 ] || fail "a folder as the script: exit code $code, expected 2"
grep -qxF "quorix-script: the script $work/folder.qs cannot be read: Is a directory" "$work/err" ||
  fail "a folder as the script: $(head -c 300 "$work/err")"
[ ! -s "$work/out" ] || fail "a folder as the script printed: $(head -c 300 "$work/out")"
[ "$failures" = "$before" ] && echo "ok: a folder as the script ends with exit code 2"

[ "$failures" = 0 ] || exit 1
echo "PASS"
