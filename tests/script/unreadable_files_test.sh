#!/usr/bin/env bash
# quorix-script and quorix-monkey on files that are there but cannot be read:
# a folder, or a symbolic link in a loop, in place of each data file, and a
# folder given as the script. Each must end with the message with the file's
# name and the reason, and exit code 2: the runs that check the laboratory
# count an unreadable data file as the failure it is. Never an abort.
#
# usage: bash unreadable_files_test.sh PATH-TO-quorix-script PATH-TO-data [PATH-TO-quorix-monkey]
set -u

runner=${1:?usage: unreadable_files_test.sh PATH-TO-quorix-script PATH-TO-data}
data=${2:?usage: unreadable_files_test.sh PATH-TO-quorix-script PATH-TO-data}
monkey=${3:-}
runner=$(cd "$(dirname "$runner")" && pwd)/$(basename "$runner")
[ -z "$monkey" ] || monkey=$(cd "$(dirname "$monkey")" && pwd)/$(basename "$monkey")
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

# stand_in KIND PATH: a folder, or a symbolic link to itself, where the file was.
stand_in() {
  case "$1" in
    folder) mkdir "$2" ;;
    loop) ln -s "$(basename "$2")" "$2" ;;
  esac
}

# kind, the reason the system gives for it
kinds=("folder|Is a directory" "loop|Too many levels of symbolic links")
# file, the line standard error must hold (REASON stands for the reason)
cases=(
  "virlist.txt|virlist.txt cannot be read: REASON"
  "virus.pic|virus.pic cannot be read: REASON"
  "qrixhelp.DOC|Runtime error 2: qrixhelp.DOC cannot be read: REASON"
  "qrixinfo.DOC|Runtime error 2: qrixinfo.DOC cannot be read: REASON"
)
for kind_entry in "${kinds[@]}"; do
  IFS='|' read -r kind reason <<<"$kind_entry"
  for entry in "${cases[@]}"; do
    IFS='|' read -r file want_line <<<"$entry"
    want_line=${want_line/REASON/$reason}
    what="$file as a $kind"
    before=$failures
    dir="$file.$kind.case"
    mkdir "$work/$dir"
    cp "$data"/virlist.txt "$data"/virus.pic "$data"/qrixhelp.DOC "$data"/qrixinfo.DOC "$work/$dir/"
    rm "$work/$dir/$file"
    stand_in "$kind" "$work/$dir/$file"
    run "$dir" "$work/script.qs"
    [ "$code" = 2 ] || fail "$what: exit code $code, expected 2"
    grep -qxF "$want_line" "$work/err" || fail "$what: standard error lacks \"$want_line\": $(head -c 300 "$work/err")"
    if grep -q "terminate\|the run stopped" "$work/err"; then fail "$what: $(head -c 300 "$work/err")"; fi
    # The start's text screen is a console row too, as for a missing file.
    case "$file" in
      virlist.txt | virus.pic)
        grep -qxF "$want_line" "$work/out" || fail "$what: the text screen does not show \"$want_line\""
        if [ -n "$monkey" ]; then
          (cd "$work/$dir" && "$monkey" --steps 200 >"$work/out" 2>"$work/err")
          monkey_code=$?
          [ "$monkey_code" = 2 ] || fail "$what: quorix-monkey exit code $monkey_code, expected 2"
          grep -qxF "$want_line" "$work/err" ||
            fail "$what: quorix-monkey's standard error lacks \"$want_line\": $(head -c 300 "$work/err")"
        fi
        ;;
    esac
    [ "$failures" = "$before" ] && echo "ok: $what ends with exit code 2: $want_line"
  done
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
