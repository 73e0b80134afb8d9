#!/usr/bin/env bash
# A lesson in the real window: quorix --lesson plays a short lesson on a
# private Xvfb display (its hand at full speed, the boot hurried with Space
# as a learner may), checks a screenshot at the first caption (the box at the
# lower right, the console and the Info window's place left free), then goes
# on as a learner who answers every caption at once, follows the title's
# step count and sees the lesson to its end; the laboratory then takes typed
# commands, and closing the window ends it.
#
# usage: bash lesson_window_test.sh PATH-TO-quorix [LESSON]   (working directory: data/)
#        without LESSON it plays one of its own with a caption, a menu, a
#        floppy dragged, a typed command and a question
set -u

quorix=${1:?usage: lesson_window_test.sh PATH-TO-quorix [LESSON]}
source "$(dirname "$0")/xvfb_lib.sh"
start_work quorix-lesson
lesson=${2:-$work/short.qs}
if [ $# -lt 2 ]; then
  cat >"$lesson" <<'QS'
@title A short lesson
@say The first caption: Enter goes on.
@menu Info "Hard disk"
@insert 3
dir a:
@ask Which floppy is in drive A:? | 3* | 5
QS
fi

need_tools "the packages xvfb, xdotool and imagemagick" Xvfb xdotool import convert compare identify
[ -x "$quorix" ] || fail "no program at $quorix"
[ -f "$lesson" ] || fail "no lesson at $lesson"
build_close_helper

start_xvfb
use_lsan_suppressions
QUORIX_LESSON_SPEED=100 SDL_AUDIODRIVER=dummy "$quorix" --lesson "$lesson" >"$work/quorix.out" 2>"$work/quorix.err" &
quorix_pid=$!
find_window '^QUORIX lesson: '
ok "the lesson's window appeared: $(xdotool getwindowname "$window")"
xdotool key --window "$window" space  # hurries the boot

# A caption: the black box with its double frame in the palette's colour 15
# (light blue-white) over the Help window's place.
light=AAAAFF
caption_shown() {
  local black
  black=$(count_colour "$1" "$(crop 330 330 630 340)" 000000)
  [ "$black" -gt $((box_w * box_h * 200 / screen_w / screen_h)) ] && [ "$(pixel "$1" 321 346)" = $light ]
}

# The first step is a caption; it waits for the learner.
title=$(title_becomes '\(step 1 of' 20) || fail "the lesson's first step did not come (title: $title)"
shot first-caption
for _ in $(seq 20); do
  caption_shown "$shot_file" && break
  sleep 0.1
  shot first-caption
done
caption_shown "$shot_file" || fail "no caption shows at the first step"
# The text is light on black; the console (left) and the Info window's place stay as they were.
text=$(count_colour "$shot_file" "$(crop 330 300 630 328)" $light)
[ "$text" -gt 0 ] || fail "the first caption shows no text"
[ "$(pixel "$shot_file" 100 200)" != 000000 ] || fail "the caption covers the Info window's place"
ok "the first caption shows at the lower right, light on black, with the title '$title'"

# A learner who goes on at once: Enter again and again (while the hand works
# the lesson drops it; at the question it picks the first choice).
steps_seen=""
done_title=""
until_s=$((SECONDS + 240))  # a long lesson's own commands take their time
while [ $SECONDS -lt $until_s ]; do
  running "$quorix_pid" || fail "quorix ended while the lesson played"
  title=$(xdotool getwindowname "$window")
  case "$title" in
    *"(done: the laboratory is yours)"*) done_title=$title; break ;;
    *stopped*) fail "the lesson stopped by itself: $title" ;;
    *"(step "*" of "*")"*) step=${title##*(step }; steps_seen="$steps_seen ${step%%)*}" ;;
  esac
  xdotool key --window "$window" Return
  sleep 0.1
done
[ -n "$done_title" ] || fail "the lesson did not reach its end (last title: $title)"
first_step=$(echo "$steps_seen" | awk '{print $1}')
last_step=$(echo "$steps_seen" | awk '{print $NF}')
[ "$first_step" != "$last_step" ] || fail "the title's step count never moved ($steps_seen)"
ok "the lesson played to its end: $done_title (steps $first_step to $last_step)"

# The laboratory is the learner's now: typed text reaches the console.
import -window "$window" "$work/before.png" 2>/dev/null || fail "screenshot failed"
console=$(crop 20 20 300 200)
convert "$work/before.png" -crop "$console" +repage "$work/before-console.png"
xdotool type --delay 20 "ver"
xdotool key Return
changed=0
for _ in $(seq 50); do
  import -window "$window" "$work/after.png" 2>/dev/null || fail "screenshot failed"
  convert "$work/after.png" -crop "$console" +repage "$work/after-console.png"
  changed=$(compare -metric AE "$work/before-console.png" "$work/after-console.png" null: 2>&1 | cut -d' ' -f1)
  [ "${changed%.*}" -gt 0 ] 2>/dev/null && break
  sleep 0.1
done
running "$quorix_pid" || fail "quorix ended after the lesson"
[ "${changed%.*}" -gt 0 ] 2>/dev/null || fail "the console did not change after typing VER ($changed)"
ok "after the lesson the console takes typed commands ($changed pixels changed)"

close_window_expect_exit_0
echo "PASS"
