#!/usr/bin/env bash
# The real window with a folder in place of each data file: quorix must end
# as it does when that file is missing (the virus list and the picture on the
# text screen, which waits for Return, exit code 0; the help and information
# texts with the run-time error report, exit code 2), name the file and the
# reason, and never abort.
#
# usage: bash xvfb_data_files_test.sh PATH-TO-quorix PATH-TO-data
set -u

quorix=${1:?usage: xvfb_data_files_test.sh PATH-TO-quorix PATH-TO-data}
data=${2:?usage: xvfb_data_files_test.sh PATH-TO-quorix PATH-TO-data}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quorix-window-data.XXXXXX")
xvfb_pid=""
quorix_pid=""

running() {  # still running, not a finished child waiting to be reaped
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)
  [ -n "$state" ] && [ "$state" != Z ]
}
cleanup() {
  if [ -n "$quorix_pid" ] && running "$quorix_pid"; then kill "$quorix_pid" 2>/dev/null; fi
  if [ -n "$xvfb_pid" ] && running "$xvfb_pid"; then kill "$xvfb_pid" 2>/dev/null; fi
  wait 2>/dev/null
  if [ "${keep_work:-0}" = 1 ]; then echo "screenshots kept in $work"; else rm -rf "$work"; fi
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  keep_work=1
  [ -s "$work/quorix.err" ] && grep -v '^ALSA lib' "$work/quorix.err" | tail -n 10
  exit 1
}
ok() { echo "ok: $*"; }

for tool in Xvfb xdotool import convert identify; do
  command -v "$tool" >/dev/null ||
    fail "'$tool' is not installed; this test needs the packages xvfb, xdotool and imagemagick (bash scripts/setup.sh)"
done
[ -x "$quorix" ] || fail "no program at $quorix"
quorix=$(cd "$(dirname "$quorix")" && pwd)/$(basename "$quorix")
data=$(cd "$data" && pwd)

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  running "$xvfb_pid" || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not report a display"
export DISPLAY=":$(head -n 1 "$work/display")"
case "${LSAN_OPTIONS:-}" in
  *suppressions=*) ;;
  *) export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp" ;;
esac

# start FOLDER: quorix in FOLDER; sets quorix_pid.
start() {
  (cd "$1" && exec env SDL_AUDIODRIVER=dummy "$quorix" >"$work/quorix.out" 2>"$work/quorix.err") &
  quorix_pid=$!
}
# find_window: the QUORIX window and the 4:3 box the 640 x 350 screen fills.
find_window() {
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUORIX$' 2>/dev/null | head -n 1)
  [ -n "$window" ] || fail "no window titled QUORIX appeared within 20 s"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  if [ $((WIDTH * 3)) -gt $((HEIGHT * 4)) ]; then
    box_h=$HEIGHT; box_w=$((HEIGHT * 4 / 3))
  else
    box_w=$WIDTH; box_h=$((WIDTH * 3 / 4))
  fi
  box_x=$(((WIDTH - box_w) / 2))
  box_y=$(((HEIGHT - box_h) / 2))
  xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
}
wx() { echo $((box_x + (2 * $1 + 1) * box_w / 1280)); }  # centre of screen column $1
wy() { echo $((box_y + (2 * $1 + 1) * box_h / 700)); }   # centre of screen row $1
shot_count=0
shot() {  # shot NAME: a screenshot of the window into $shot_file
  shot_count=$((shot_count + 1))
  shot_file="$work/$(printf %02d $shot_count)-$1.png"
  import -window "$window" "$shot_file" 2>/dev/null || fail "screenshot $1 failed"
}
pixel() { convert "$1" -format "%[hex:p{$(wx "$2"),$(wy "$3")}]" info:- | cut -c1-6; }
# text_right_edge FILE TOP: the screen column after the last grey text pixel in
# the 8 screen rows from TOP; 0 when the band holds none.
text_right_edge() {
  local y1 y2 box w x
  y1=$((box_y + $2 * box_h / 350)); y2=$((box_y + ($2 + 8) * box_h / 350))
  box=$(convert "$1" -crop "${box_w}x$((y2 - y1))+${box_x}+${y1}" +repage \
    -fill black +opaque "#$grey" -format '%@' info:- 2>/dev/null)
  w=${box%%x*}; x=${box#*+}; x=${x%%+*}
  if [ "$w" = 0 ]; then echo 0; return; fi
  echo $(((x + w) * 640 / box_w))
}
# await_end SECONDS: waits for quorix to end; sets status (empty if it did not).
await_end() {
  status=""
  for _ in $(seq $(($1 * 10))); do
    if ! running "$quorix_pid"; then
      wait "$quorix_pid"
      status=$?
      quorix_pid=""
      return
    fi
    sleep 0.1
  done
}
# no_abort WHAT: quorix's standard error shows no escaped exception.
no_abort() {
  if grep -q "terminate called\|the program stopped" "$work/quorix.err"; then
    fail "$1: $(grep -m1 "terminate called\|the program stopped" "$work/quorix.err")"
  fi
}

grey=AAAAAA  # colour 7 of the text screen
black=000000
text=AAAAFF  # colour 15: console text and the arrow cursor

for file in virlist.txt virus.pic qrixhelp.DOC qrixinfo.DOC; do
  folder="$work/$file.case"
  mkdir "$folder"
  cp "$data"/virlist.txt "$data"/virus.pic "$data"/qrixhelp.DOC "$data"/qrixinfo.DOC "$folder/"
  rm "$folder/$file"
  mkdir "$folder/$file"
  start "$folder"
  case $file in
    virlist.txt | virus.pic)
      # The text screen: the message on the first row, "Hit return ..." on the
      # second, light grey on black; it waits for Return.
      message="$file cannot be read: Is a directory"
      find_window
      shown=0
      for _ in $(seq 40); do
        running "$quorix_pid" || break
        shot text-screen
        if [ "$(pixel "$shot_file" 5 200)" = "$black" ] &&
          [ "$(text_right_edge "$shot_file" 0)" -gt $((8 * ${#message} - 8)) ]; then
          shown=1
          break
        fi
        sleep 0.25
      done
      [ $shown = 1 ] || fail "$file as a folder: no text screen with the message as wide as \"$message\""
      message_edge=$(text_right_edge "$shot_file" 0)
      prompt_edge=$(text_right_edge "$shot_file" 8)
      [ "$message_edge" -le $((8 * ${#message})) ] ||
        fail "$file as a folder: the first row's text ends at column $message_edge, wider than \"$message\""
      [ "$prompt_edge" -gt 96 ] && [ "$prompt_edge" -le 112 ] ||
        fail "$file as a folder: the second row's text ends at column $prompt_edge, not as \"Hit return ...\""
      running "$quorix_pid" || fail "$file as a folder: quorix ended before Return"
      grep -qxF "$message" "$work/quorix.err" || fail "$file as a folder: standard error lacks \"$message\""
      xdotool key Return
      await_end 10
      [ -n "$status" ] || fail "$file as a folder: quorix still runs 10 s after Return"
      [ "$status" = 0 ] || fail "$file as a folder: exit code $status after Return, expected 0"
      no_abort "$file as a folder"
      ok "$file as a folder: the text screen says \"$message\"; Return ends quorix with exit code 0"
      ;;
    qrixhelp.DOC)
      # The first help page is shown right after the boot.
      message="Runtime error 2: $file cannot be read: Is a directory"
      await_end 60
      [ -n "$status" ] || fail "$file as a folder: quorix still runs 60 s after the start"
      [ "$status" = 2 ] || fail "$file as a folder: exit code $status, expected 2"
      grep -qxF "$message" "$work/quorix.err" || fail "$file as a folder: standard error lacks \"$message\""
      no_abort "$file as a folder"
      ok "$file as a folder: \"$message\", exit code 2, after the boot"
      ;;
    qrixinfo.DOC)
      # Read when the Info window first needs it: Info, Virus with no virus
      # chosen, from the keyboard once the console waits for a line (the
      # arrow cursor at the parked pointer).
      message="Runtime error 2: $file cannot be read: Is a directory"
      find_window
      xdotool mousemove --window "$window" "$(wx 380)" "$(wy 215)"
      waiting=0
      for _ in $(seq 60); do
        running "$quorix_pid" || fail "$file as a folder: quorix ended before the console waited"
        shot waiting
        if [ "$(pixel "$shot_file" 381 216)" = "$text" ] && [ "$(pixel "$shot_file" 383 219)" = "$text" ]; then
          waiting=1
          break
        fi
        sleep 0.5
      done
      [ $waiting = 1 ] || fail "$file as a folder: within 30 s the console did not wait for a line"
      xdotool key Escape Right Right Right Right Return
      await_end 20
      [ -n "$status" ] || fail "$file as a folder: quorix still runs 20 s after Info, Virus"
      [ "$status" = 2 ] || fail "$file as a folder: exit code $status, expected 2"
      grep -qxF "$message" "$work/quorix.err" || fail "$file as a folder: standard error lacks \"$message\""
      no_abort "$file as a folder"
      ok "$file as a folder: \"$message\", exit code 2, when the Info window needs it"
      ;;
  esac
done
echo "PASS"
