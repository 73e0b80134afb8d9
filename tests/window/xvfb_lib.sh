# Shared by the real-window tests: a private Xvfb display, the QUORIX window
# on it, screenshots read back in screen pixels, the title, and a clean end.
# Each test sources this file and keeps its own checks; what lives here is
# only what they all did the same way, so a fix to one is a fix to all.
#
# The variables it sets and reads: work (the test's folder), xvfb_pid,
# wm_pid, quorix_pid, window, win_w, win_h, box_x, box_y, box_w, box_h,
# shot_file, status, keep_work.

window_lib_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
xvfb_pid=""
wm_pid=""
quorix_pid=""
window=""
# The screen's width and height in pixels, as src/platform/framebuffer.h sets them.
screen_w=$(sed -n 's/.*\<kWidth = \([0-9]*\);.*/\1/p' "$window_lib_dir/../../src/platform/framebuffer.h")
screen_h=$(sed -n 's/.*\<kHeight = \([0-9]*\);.*/\1/p' "$window_lib_dir/../../src/platform/framebuffer.h")

# Still running, not a finished child waiting to be reaped.
running() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)
  [ -n "$state" ] && [ "$state" != Z ]
}

# The program first, so that it never outlives its display.
cleanup() {
  local pid
  for pid in "$quorix_pid" "$wm_pid" "$xvfb_pid"; do
    if [ -n "$pid" ] && running "$pid"; then kill "$pid" 2>/dev/null; fi
  done
  wait 2>/dev/null
  if [ "${keep_work:-0}" = 1 ]; then echo "screenshots kept in $work"; else rm -rf "$work"; fi
}

# start_work PREFIX: a fresh folder for screenshots and logs, gone at the end
# unless a check failed.
start_work() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  trap cleanup EXIT
}

# A failed check keeps the screenshots and shows why quorix may have ended.
fail() {
  echo "FAIL: $*"
  keep_work=1
  if [ -s "$work/quorix.err" ]; then
    echo "--- quorix stderr (last lines) ---"
    grep -v '^ALSA lib' "$work/quorix.err" | tail -n 15
  fi
  exit 1
}
ok() { echo "ok: $*"; }

# need_tools PACKAGES TOOL...: fails, naming the packages, when a tool is missing.
need_tools() {
  local packages=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null ||
      fail "'$tool' is not installed; this test needs $packages (bash scripts/setup.sh)"
  done
}

# A window manager asks a window to close with WM_DELETE_WINDOW; xdotool can
# only destroy it, which is not what a user does.
build_close_helper() {
  "${CXX:-c++}" -std=c++20 -O1 -o "$work/send_window_close" "$window_lib_dir/send_window_close.cpp" -lX11 \
    2>"$work/helper.err" || fail "cannot build the close helper: $(head -n 3 "$work/helper.err")"
}

# A private X server on a display it picks itself, so that tests run side by side.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    running "$xvfb_pid" || fail "Xvfb did not start: $(tail -n 3 "$work/xvfb.log")"
    sleep 0.1
  done
  [ -s "$work/display" ] || fail "Xvfb did not report a display"
  export DISPLAY=":$(head -n 1 "$work/display")"
}

# In a sanitizer build, leaks inside the system libraries SDL loads are not ours.
use_lsan_suppressions() {
  case "${LSAN_OPTIONS:-}" in
    *suppressions=*) ;;
    *) export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$window_lib_dir/lsan.supp" ;;
  esac
}

# find_window TITLE-REGEX: the window, focused, and the 4:3 box in it that the
# screen fills. A window manager activates a window; without one,
# the X focus is set directly.
find_window() {
  window=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$window" ] || fail "no window titled like $1 appeared within 20 s"
  if [ -n "$wm_pid" ]; then
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  else
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  win_w=$WIDTH
  win_h=$HEIGHT
  if [ $((win_w * 3)) -gt $((win_h * 4)) ]; then
    box_h=$win_h; box_w=$((win_h * 4 / 3))
  else
    box_w=$win_w; box_h=$((win_w * 3 / 4))
  fi
  box_x=$(((win_w - box_w) / 2))
  box_y=$(((win_h - box_h) / 2))
}

# Screen pixels to window pixels.
wx() { echo $((box_x + (2 * $1 + 1) * box_w / (2 * screen_w))); }  # centre of screen column $1
wy() { echo $((box_y + (2 * $1 + 1) * box_h / (2 * screen_h))); }  # centre of screen row $1
wx_edge() { echo $((box_x + $1 * box_w / screen_w)); }             # left edge of screen column $1
wy_edge() { echo $((box_y + $1 * box_h / screen_h)); }             # top edge of screen row $1
point_at() { xdotool mousemove --window "$window" "$(wx "$1")" "$(wy "$2")"; }

shot_count=0
shot_file=""
shot() {  # shot NAME: a screenshot of the window into $shot_file, checked for its size
  shot_count=$((shot_count + 1))
  shot_file="$work/$(printf %02d $shot_count)-$1.png"
  import -window "$window" "$shot_file" 2>/dev/null || fail "screenshot $1 failed"
  local size
  size=$(identify -format '%wx%h' "$shot_file")
  [ "$size" = "${win_w}x${win_h}" ] || fail "screenshot $1 is $size, the window is ${win_w}x${win_h}"
}
pixel() {  # pixel FILE SX SY: the colour of screen pixel (SX, SY) as RRGGBB
  convert "$1" -format "%[hex:p{$(wx "$2"),$(wy "$3")}]" info:- | cut -c1-6
}
# The window pixels of screen rectangle (X1, Y1)-(X2, Y2), inclusive, as a crop geometry.
crop() {
  local x1 y1 x2 y2
  x1=$(wx_edge "$1"); y1=$(wy_edge "$2"); x2=$(wx_edge $(($3 + 1))); y2=$(wy_edge $(($4 + 1)))
  echo "$((x2 - x1))x$((y2 - y1))+$x1+$y1"
}
count_colour() {  # count_colour FILE GEOMETRY RRGGBB: pixels of that colour
  local n
  n=$(convert "$1" -crop "$2" +repage -format %c histogram:info:- | grep -i "#$3" | awk -F: '{s += $1} END {print s + 0}')
  echo "${n:-0}"
}

# The shell shows the arrow while its line editor waits and the hourglass
# while it works: with the pointer parked on (380, 215), (381, 216) and
# (383, 219) lie inside the arrow (colour 15) and outside the hourglass.
park_pointer() { point_at 380 215; }
arrow_at_parked_pointer() {
  [ "$(pixel "$1" 381 216)" = AAAAFF ] && [ "$(pixel "$1" 383 219)" = AAAAFF ]
}

title_becomes() {  # title_becomes REGEX SECONDS: the title once it matches, or return 1
  local name=""
  for _ in $(seq $(($2 * 10))); do
    name=$(xdotool getwindowname "$window" 2>/dev/null)
    grep -Eq "$1" <<<"$name" && { echo "$name"; return 0; }
    sleep 0.1
  done
  echo "$name"
  return 1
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

# Closing the window as a window manager asks must end quorix cleanly.
close_window_expect_exit_0() {
  local sent=0
  "$work/send_window_close" "$window" || sent=$?
  if [ "$sent" = 3 ]; then
    # Under load the id found at the start has been seen gone while quorix ran:
    # ask for quorix's own visible window again and send the request there.
    window=$(xdotool search --onlyvisible --pid "$quorix_pid" 2>/dev/null | head -n 1)
    [ -n "$window" ] || fail "quorix's window is gone but quorix still runs"
    sent=0
    "$work/send_window_close" "$window" || sent=$?
  fi
  [ "$sent" = 0 ] || fail "could not send the close request"
  await_end 5
  [ -n "$status" ] || fail "quorix still runs 5 s after the window was closed"
  [ "$status" = 0 ] || fail "quorix exited with code $status after the window was closed"
  ok "closing the window ended quorix with exit code 0"
}
