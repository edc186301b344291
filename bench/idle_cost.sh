#!/bin/bash
# What the game costs while nobody watches it: the share of one core that it takes over ten seconds, in a private X
# server on the software renderer, once it has been put out of sight in one of two ways.
#
#   idle_cost.sh screensaver|minimised PROGRAMS
#
# It plays from the prepared late save. "screensaver" wakes the angler and turns on the screensaver that hides everything (the moon button, pressed twice); "minimised" unmaps the window from the start screen, as a window manager does.
set -euo pipefail
mode=$1
programs=$2
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_RUNTIME_DIR=$scratch LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
while [ ! -s "$scratch/display" ]; do sleep 0.1; done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY

printf 'pause\n' >"$scratch/store.play"
"$programs/reeflark-playtest" --offline --data-dir "$scratch/data" --save fixtures/saves/late.json "$scratch/store.play"
"$programs/reeflark" --data-dir "$scratch/data" --offline >"$scratch/output" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Reeflark$')
tap() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
sleep 2
case $mode in
  screensaver)
    tap 270 600
    sleep 1.5
    tap 270 600
    sleep 3
    tap 510 860
    sleep 1
    tap 510 860
    ;;
  minimised) xdotool windowunmap "$window" ;;
  *) echo "unknown mode $mode" >&2 && exit 2 ;;
esac
sleep 3

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(cpu_ticks)
sleep 10
after=$(cpu_ticks)
awk -v mode="$mode" -v ticks=$((after - before)) -v hertz="$(getconf CLK_TCK)" \
  'BEGIN { printf "%s: %.1f%% of a core\n", mode, ticks * 100 / hertz / 10 }'
