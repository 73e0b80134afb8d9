#!/usr/bin/env bash
# A lesson's tasks in the real window: quorix --lesson plays a lesson with
# two tasks on a private Xvfb display (its hand at full speed, the boot
# hurried with Space). The first task is done by the learner's own keys,
# Alt+3 and a typed MD, and the title follows its checklist to "task
# done"; the second is shown by the lesson's hand (F8). Every caption and
# question is answered with Enter, and the lesson reaches its end. Without a
# LESSON it plays a short one of its own, so that it waits on no tool's
# drive noises; the shipped task lessons play headless in the lesson tests.
#
# usage: bash lesson_task_window_test.sh PATH-TO-quorix [LESSON]   (working directory: data/)
set -u

quorix=${1:?usage: lesson_task_window_test.sh PATH-TO-quorix [LESSON]}
source "$(dirname "$0")/xvfb_lib.sh"
start_work quorix-task
lesson=${2:-$work/tasks.qs}
if [ $# -lt 2 ]; then
  cat >"$lesson" <<'QS'
@title Two short tasks
@seed 1
@say Two tasks: the first is yours.
@task Make the folder WORK on floppy 3.
@check inserted floppy 3
@check exists A:\WORK
@hint Alt+3 puts floppy 3 into drive A:.
@insert 3
md a:\work
@done
@task Take floppy 3 out of drive A:.
@check drive empty
@eject
@done
@ask Which floppy did you use? | 3* | 5
@why Floppy 3 was in drive A:.
QS
fi

need_tools "the packages xvfb and xdotool" Xvfb xdotool
[ -x "$quorix" ] || fail "no program at $quorix"
[ -f "$lesson" ] || fail "no lesson at $lesson"
build_close_helper

start_xvfb
use_lsan_suppressions
QUORIX_LESSON_SPEED=100 SDL_AUDIODRIVER=dummy "$quorix" --lesson "$lesson" >"$work/quorix.out" 2>"$work/quorix.err" &
quorix_pid=$!
find_window '^QUORIX lesson: '
xdotool key --window "$window" space  # hurries the boot
title=$(title_becomes '\(step 1 of' 20) || fail "the lesson's first step did not come (title: $title)"

# Enter at every caption until the first task begins.
title=""
for _ in $(seq 120); do
  running "$quorix_pid" || fail "quorix ended before the first task"
  title=$(xdotool getwindowname "$window")
  case "$title" in
    *"(task: 0 of 2 done)"*) break ;;
    *stopped*) fail "the lesson stopped by itself: $title" ;;
  esac
  xdotool key Return
  sleep 0.25
done
[[ "$title" == *"(task: 0 of 2 done)"* ]] || fail "the first task did not begin (title: $title)"
ok "the first task begins: $title"

xdotool key alt+3
title=$(title_becomes '\(task: 1 of 2 done\)' 20) || fail "Alt+3 ticked no check (title: $title)"
ok "Alt+3 put floppy 3 into drive A: and the checklist says so: $title"

xdotool type --delay 60 "md a:\\work"
xdotool key Return
title=$(title_becomes '\(task done\)' 30) || fail "the typed command did not finish the task (title: $title)"
ok "the typed MD A:\\WORK finished the task: $title"

# On: Enter at each caption; at the second task F8 has the hand show it.
shown=0
done_title=""
for _ in $(seq 400); do
  running "$quorix_pid" || fail "quorix ended while the lesson played"
  title=$(xdotool getwindowname "$window")
  case "$title" in
    *"(done: the laboratory is yours)"*) done_title=$title; break ;;
    *stopped*) fail "the lesson stopped by itself: $title" ;;
    *"(task: "*)
      if [ $shown = 0 ]; then
        xdotool key F8
        shown=1
        ok "F8 at the second task: $title"
      fi
      ;;
    *) xdotool key Return ;;
  esac
  sleep 0.25
done
[ $shown = 1 ] || fail "the second task never began"
[ -n "$done_title" ] || fail "the lesson did not reach its end (last title: $title)"
ok "the lesson's hand did the second task and the lesson reached its end: $done_title"

close_window_expect_exit_0
echo "PASS"
