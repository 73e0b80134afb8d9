#!/usr/bin/env bash
# A lesson's caption waiting for the learner: processor time of quorix on a
# private Xvfb display for 10 s while the first caption of a lesson waits
# for Space, Enter or a click, beside 10 s at the prompt of the plain window;
# then 10 s while the lesson plays (its hand typing, opening menus, dragging
# floppies, each caption answered within a second).
#
# usage: bash bench/lesson_caption_idle.sh [PATH-TO-quorix] [LESSON]
#        (defaults: build/release/src/quorix, lessons/program_virus.qs)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
quorix=${1:-$root/build/release/src/quorix}
lesson=$(realpath "${2:-$root/lessons/program_virus.qs}")
seconds=10
target_cpu=0.3  # % of one core, as for a waiting box
target_playing=3  # % of one core while the hand works: its moves are drawn, its waits sleep

[ -x "$quorix" ] || { echo "no program at $quorix (build it, or pass its path)"; exit 1; }
quorix=$(realpath "$quorix")
source "$root/bench/xvfb_setup.sh"
cd "$root/data"

clock_ticks=$(getconf CLK_TCK)
measure() {  # label pid [target]
  local before after start elapsed target=${3:-$target_cpu}
  before=$(awk '{print $14 + $15}' "/proc/$2/stat")
  start=$(date +%s%N)
  sleep "$seconds"
  after=$(awk '{print $14 + $15}' "/proc/$2/stat")
  elapsed=$(( $(date +%s%N) - start ))
  awk -v t=$((after - before)) -v hz="$clock_ticks" -v ns="$elapsed" -v label="$1" -v target="$target" \
    'BEGIN {cpu = 100 * t / hz / (ns / 1e9);
            printf "  %-30s %5.2f %% of one core   (target: at most %s %%)  %s\n", label, cpu, target,
                   (cpu <= target) ? "met" : "MISSED"}'
}

echo "lesson_caption_idle: $quorix under Xvfb, $seconds s each"

SDL_AUDIODRIVER=dummy "$quorix" >/dev/null 2>"$work/prompt.err" &
prompt_pid=$!
bench_track "$prompt_pid"
timeout 20 xdotool search --sync --onlyvisible --name '^QUORIX$' >/dev/null 2>&1 ||
  { echo "no QUORIX window appeared"; exit 1; }
sleep 9  # the boot and the help page
measure "idle at the prompt" "$prompt_pid"
kill "$prompt_pid"

SDL_AUDIODRIVER=dummy "$quorix" --lesson "$lesson" >/dev/null 2>"$work/lesson.err" &
lesson_pid=$!
bench_track "$lesson_pid"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUORIX lesson: ' 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no lesson window appeared"; exit 1; }
# The first caption comes at the first prompt, after the boot.
for _ in $(seq 60); do
  case "$(xdotool getwindowname "$window")" in *"(step "*) break ;; esac
  sleep 0.5
done
sleep 1
measure "a caption waiting" "$lesson_pid"

# The learner goes on at every caption, as one who reads quickly: Enter each
# second (while the hand works the lesson drops it).
( while kill -0 "$lesson_pid" 2>/dev/null; do xdotool key --window "$window" Return; sleep 1; done ) &
bench_track $!
step_now() { local title; title=$(xdotool getwindowname "$window"); echo "${title##*lesson: }"; }
from=$(step_now)
measure "the lesson playing" "$lesson_pid" "$target_playing"
echo "  (from \"$from\" to \"$(step_now)\")"
