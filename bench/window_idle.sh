#!/usr/bin/env bash
# The window idling at the DOS prompt beside its peer: processor time and
# peak memory of quorix and of Debian's dosbox at its prompt, on one private
# Xvfb display, over the same 20 s in which nobody touches either (quorix's
# text cursor keeps blinking). The boot is hurried with Space.
#
# usage: bash bench/window_idle.sh [PATH-TO-quorix]   (default: build/release/src/quorix)
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
quorix=${1:-$root/build/release/src/quorix}
seconds=20
target_cpu=0.2   # % of one core
target_mb=40     # VmHWM

[ -x "$quorix" ] || { echo "no program at $quorix (build it, or pass its path)"; exit 1; }
quorix=$(realpath "$quorix")
source "$root/bench/xvfb_setup.sh"

bench_start_dosbox
cd "$root/data"
SDL_AUDIODRIVER=dummy "$quorix" >/dev/null 2>"$work/quorix.err" &
quorix_pid=$!
bench_track "$quorix_pid"
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^QUORIX$' 2>/dev/null | head -n 1)
[ -n "$window" ] || { echo "no QUORIX window appeared"; exit 1; }
xdotool key --window "$window" space
sleep 3  # the hurried boot, and the prompt waiting

q0=$(bench_cpu_ns "$quorix_pid")
d0=$(bench_cpu_ns "$dosbox_pid")
start=$(date +%s%N)
sleep "$seconds"
q1=$(bench_cpu_ns "$quorix_pid")
d1=$(bench_cpu_ns "$dosbox_pid")
elapsed=$(( $(date +%s%N) - start ))

percent() { awk -v t="$1" -v ns="$elapsed" 'BEGIN {printf "%.3f", 100 * t / ns}'; }
cpu=$(percent $((q1 - q0)))
peer=$(percent $((d1 - d0)))
mb=$(bench_peak_mb "$quorix_pid")
peer_mb=$(bench_peak_mb "$dosbox_pid")
verdict() { awk -v v="$1" -v t="$2" 'BEGIN {print (v <= t) ? "met" : "MISSED"}'; }
ratio=$(awk -v a="$cpu" -v b="$peer" 'BEGIN {printf "%.3f", (b > 0) ? a / b : 0}')
echo "window_idle: $quorix idle at the prompt for $seconds s under Xvfb, beside dosbox at its prompt"
echo "  processor   quorix $cpu % of one core, dosbox $peer % (ratio $ratio)  (target: at most $target_cpu %)  $(verdict "$cpu" $target_cpu)"
echo "  peak memory quorix $mb MB, dosbox $peer_mb MB (VmHWM)  (target: at most $target_mb MB)  $(verdict "$mb" $target_mb)"
