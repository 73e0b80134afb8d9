# Sourced by the window benchmarks: a private Xvfb display for the run, the
# tools checked, a work folder, and everything started stopped again at exit.
# After sourcing: $work, DISPLAY, and bench_track PID to have PID stopped at exit.
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "'$tool' is not installed (packages xvfb, xdotool)"; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/quorix-bench.XXXXXX")
bench_pids=()
bench_track() { bench_pids+=("$1"); }
bench_cleanup() {
  local i
  # The last started first: the programs before their display.
  for ((i = ${#bench_pids[@]} - 1; i >= 0; i--)); do kill "${bench_pids[i]}" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap bench_cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
bench_track $!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
