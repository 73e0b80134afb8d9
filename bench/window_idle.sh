#!/usr/bin/env bash
# The window idling at the DOS prompt: processor time and peak memory of
# quorix on a private Xvfb display while nobody touches it for 10 s (the
# text cursor keeps blinking).
#
# usage: bash bench/window_idle.sh [PATH-TO-quorix]   (default: build/release/src/quorix)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
quorix=${1:-$root/build/release/src/quorix}
seconds=10
target_cpu=2     # % of one core
target_mb=40     # VmHWM

[ -x "$quorix" ] || { echo "no program at $quorix (build it, or pass its path)"; exit 1; }
quorix=$(realpath "$quorix")
source "$root/bench/xvfb_setup.sh"

cd "$root/data"
SDL_AUDIODRIVER=dummy "$quorix" >/dev/null 2>"$work/quorix.err" &
quorix_pid=$!
bench_track "$quorix_pid"
timeout 20 xdotool search --sync --onlyvisible --name '^QUORIX$' >/dev/null 2>&1 ||
  { echo "no QUORIX window appeared"; exit 1; }
# Let the boot finish and the prompt wait.
sleep 5

clock_ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$quorix_pid/stat"; }
before=$(cpu_ticks)
start=$(date +%s%N)
sleep "$seconds"
after=$(cpu_ticks)
elapsed_ns=$(( $(date +%s%N) - start ))
hwm_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$quorix_pid/status")

cpu=$(awk -v t=$((after - before)) -v hz="$clock_ticks" -v ns="$elapsed_ns" 'BEGIN {printf "%.2f", 100 * t / hz / (ns / 1e9)}')
mb=$(awk -v kb="$hwm_kb" 'BEGIN {printf "%.1f", kb / 1024}')
verdict() { awk -v v="$1" -v t="$2" 'BEGIN {print (v <= t) ? "met" : "MISSED"}'; }
echo "window_idle: $quorix idle at the prompt for $seconds s under Xvfb"
echo "  processor   $cpu % of one core   (target: at most $target_cpu %)  $(verdict "$cpu" $target_cpu)"
echo "  peak memory $mb MB (VmHWM)      (target: at most $target_mb MB)  $(verdict "$mb" $target_mb)"
