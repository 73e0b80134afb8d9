#!/usr/bin/env bash
# Makes the reference pictures of the README with quorix-script: the start
# screen, and a machine a boot virus has taken (docs/*.png).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target quorix-script >/dev/null
runner="$PWD/build/release/src/quorix-script"
cd data
"$runner" --from-prompt - >/dev/null <<'SCRIPT'
@screenshot ../docs/start_screen.png
SCRIPT
"$runner" --from-prompt - >/dev/null <<'SCRIPT'
@# Trace Mode off (Settings, item 1), so that no box waits.
@key Esc
@key Right 3
@key Enter
@# Stoned from the Examples, dropped on floppy 3, which then goes into drive A:.
@key Esc
@key Right 2
@key Enter
@key Down 4
@key Enter
@drag 489 40 589 120
@key Enter
@drag 589 120 500 150
@# Warm boot: the floppy's boot sector infects the hard disk.
@key Esc
@key Right
@key Down 3
@key Enter
@drag 510 142 420 260
@key Enter
@# Floppy 2 in drive A: is infected in turn.
@drag 589 80 500 150
dir a:
@screenshot ../docs/infected_machine.png
SCRIPT
echo "wrote docs/start_screen.png and docs/infected_machine.png"
