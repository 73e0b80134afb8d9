#!/usr/bin/env bash
# A lesson in the real window: quorix --lesson plays a shipped lesson on a
# private Xvfb display (its hand sped up), the test answers each caption with
# Enter as a learner would, checks a screenshot at the first caption (the
# box at the lower right, the console and the Info window's place left
# free), follows the title's step count, and sees the lesson to its end; the
# laboratory then takes typed commands, and closing the window ends it.
#
# usage: bash lesson_window_test.sh PATH-TO-quorix LESSON   (working directory: data/)
set -u

quorix=${1:?usage: lesson_window_test.sh PATH-TO-quorix LESSON}
lesson=${2:?usage: lesson_window_test.sh PATH-TO-quorix LESSON}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quorix-lesson.XXXXXX")
xvfb_pid=""
quorix_pid=""

running() {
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
  [ -s "$work/quorix.err" ] && grep -v '^ALSA lib' "$work/quorix.err" | tail -n 15
  exit 1
}
ok() { echo "ok: $*"; }

for tool in Xvfb xdotool import convert compare; do
  command -v "$tool" >/dev/null || fail "'$tool' is not installed (bash scripts/setup.sh)"
done
[ -x "$quorix" ] || fail "no program at $quorix"
[ -f "$lesson" ] || fail "no lesson at $lesson"
"${CXX:-c++}" -std=c++20 -O1 -o "$work/send_window_close" "$here/send_window_close.cpp" -lX11 \
  2>"$work/helper.err" || fail "cannot build the close helper: $(head -n 3 "$work/helper.err")"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  running "$xvfb_pid" || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$work/display")"

case "${LSAN_OPTIONS:-}" in
  *suppressions=*) ;;
  *) export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp" ;;
esac
QUORIX_LESSON_SPEED=20 SDL_AUDIODRIVER=dummy "$quorix" --lesson "$lesson" >"$work/quorix.out" 2>"$work/quorix.err" &
quorix_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUORIX lesson: ' 2>/dev/null | head -n 1)
[ -n "$window" ] || fail "no window titled 'QUORIX lesson: ...' appeared within 20 s"
eval "$(xdotool getwindowgeometry --shell "$window")"
win_w=$WIDTH
win_h=$HEIGHT
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
ok "the lesson's window appeared: $(xdotool getwindowname "$window")"

# Screen pixels to window pixels: the 640 x 350 picture fills a 4:3 box.
if [ $((win_w * 3)) -gt $((win_h * 4)) ]; then box_h=$win_h; box_w=$((win_h * 4 / 3)); else box_w=$win_w; box_h=$((win_w * 3 / 4)); fi
box_x=$(((win_w - box_w) / 2))
box_y=$(((win_h - box_h) / 2))
wx() { echo $((box_x + (2 * $1 + 1) * box_w / 1280)); }
wy() { echo $((box_y + (2 * $1 + 1) * box_h / 700)); }
crop() {  # screen rectangle (X1, Y1)-(X2, Y2) as a crop geometry of the window
  local x1 y1 x2 y2
  x1=$((box_x + $1 * box_w / 640)); y1=$((box_y + $2 * box_h / 350))
  x2=$((box_x + ($3 + 1) * box_w / 640)); y2=$((box_y + ($4 + 1) * box_h / 350))
  echo "$((x2 - x1))x$((y2 - y1))+$x1+$y1"
}
count_colour() {  # count_colour FILE GEOMETRY RRGGBB
  convert "$1" -crop "$2" +repage -format %c histogram:info:- | grep -i "#$3" | awk -F: '{s += $1} END {print s + 0}'
}
pixel() { convert "$1" -format "%[hex:p{$(wx "$2"),$(wy "$3")}]" info:- | cut -c1-6 | tr A-F a-f; }
# A caption: the black box with its double frame in the palette's colour 15
# (light blue-white) over the Help window's place.
light=aaaaff
caption_shown() {
  local black
  black=$(count_colour "$1" "$(crop 330 330 630 340)" 000000)
  [ "$black" -gt $((box_w * box_h * 200 / 640 / 350)) ] && [ "$(pixel "$1" 321 346)" = $light ]
}

captions=0
steps_seen=""
done_title=""
for _ in $(seq 400); do
  running "$quorix_pid" || fail "quorix ended while the lesson played"
  title=$(xdotool getwindowname "$window")
  case "$title" in
    *"(done: the laboratory is yours)"*) done_title=$title; break ;;
    *stopped*) fail "the lesson stopped by itself: $title" ;;
    *"(step "*" of "*")"*) step=${title##*(step }; steps_seen="$steps_seen ${step%%)*}" ;;
  esac
  shot="$work/now.png"
  import -window "$window" "$shot" 2>/dev/null || fail "screenshot failed"
  if caption_shown "$shot"; then
    captions=$((captions + 1))
    if [ $captions = 1 ]; then
      cp "$shot" "$work/first-caption.png"
      # The text is light on black; the console (left) and the Info window's place stay as they were.
      text=$(count_colour "$shot" "$(crop 330 300 630 328)" $light)
      [ "$text" -gt 0 ] || fail "the first caption shows no text"
      [ "$(pixel "$shot" 100 200)" != 000000 ] || fail "the caption covers the Info window's place"
      ok "the first caption shows at the lower right, light on black, with the title '$title'"
    fi
    xdotool key Return
  fi
  sleep 0.25
done
[ -n "$done_title" ] || fail "the lesson did not reach its end (last title: $title)"
[ $captions -gt 0 ] || fail "no caption was ever shown"
first_step=$(echo "$steps_seen" | awk '{print $1}')
last_step=$(echo "$steps_seen" | awk '{print $NF}')
[ "$first_step" != "$last_step" ] || fail "the title's step count never moved ($steps_seen)"
ok "the lesson played to its end: $done_title (steps $first_step to $last_step)"

# The laboratory is the learner's now: typed text reaches the console.
sleep 0.5
import -window "$window" "$work/before.png" 2>/dev/null || fail "screenshot failed"
xdotool type --delay 60 "ver"
xdotool key Return
sleep 1
import -window "$window" "$work/after.png" 2>/dev/null || fail "screenshot failed"
running "$quorix_pid" || fail "quorix ended after the lesson"
console=$(crop 20 20 300 200)
convert "$work/before.png" -crop "$console" +repage "$work/before-console.png"
convert "$work/after.png" -crop "$console" +repage "$work/after-console.png"
changed=$(compare -metric AE "$work/before-console.png" "$work/after-console.png" null: 2>&1 | cut -d' ' -f1)
[ "${changed%.*}" -gt 0 ] 2>/dev/null || fail "the console did not change after typing VER ($changed)"
ok "after the lesson the console takes typed commands ($changed pixels changed)"

"$work/send_window_close" "$window" || fail "could not send the close request"
status=""
for _ in $(seq 50); do
  if ! running "$quorix_pid"; then
    wait "$quorix_pid"
    status=$?
    break
  fi
  sleep 0.1
done
[ -n "$status" ] || fail "quorix still runs 5 s after the window was closed"
quorix_pid=""
[ "$status" = 0 ] || fail "quorix exited with code $status after the window was closed"
ok "closing the window ended quorix with exit code 0"
echo "PASS"
