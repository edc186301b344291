#!/bin/bash
# The longest frame that each first opening costs, in a real window on the software renderer: each page, several
# windows and the map, opened once with the mouse and closed with the back key.
#
#   first_openings.sh PROGRAMS
#
# It plays the prepared late save as boss_fight.sh does, in a private X server, with a shader cache filled by a run
# before; the first openings fall in the boss fight, and the later ones among the casts after it. An opening, or a
# closing, costs the longest gap between two frames shown in the 1.5 s after its click or key.
set -euo pipefail
programs=$(readlink -f "$1")
bench=$(dirname "$(readlink -f "$0")")
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_RUNTIME_DIR=$scratch LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null MESA_SHADER_CACHE_DIR=$scratch/shaders
"${CC:-clang-16}" -O2 -shared -fPIC -o "$scratch/frame_stamps.so" "$bench/frame_stamps.c" -ldl

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
while [ ! -s "$scratch/display" ]; do sleep 0.1; done
DISPLAY=:$(cat "$scratch/display")
export DISPLAY

now() { echo "${EPOCHREALTIME/./}000"; }
# play [OPENING X Y...]: starts the game on the late save, fights, and opens each thing named, in turn.
play() {
  rm -rf "$scratch/data"
  printf 'pause\n' >"$scratch/store.play"
  "$programs/reeflark-playtest" --offline --data-dir "$scratch/data" --save "$programs/fixtures/saves/late.json" \
    --set character.base.lv=3100 "$scratch/store.play" >/dev/null
  FRAME_STAMPS=$scratch/frames LD_PRELOAD=$scratch/frame_stamps.so \
    "$programs/reeflark" --data-dir "$scratch/data" --offline >/dev/null 2>&1 &
  local game=$!
  local window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Reeflark$')
  at() { xdotool mousemove --window "$window" "$1" "$2" "${@:3}"; }
  sleep 1 && at 270 600 click 1
  sleep 1.5 && at 270 600 click 1
  sleep 1.5 && at 270 600 mousedown 1 sleep 2 mouseup 1
  for _ in $(seq 16); do at 270 600 click 1 && sleep 0.5; done
  : >"$scratch/clicks"
  while [ $# -gt 0 ]; do
    echo "$(now) $1" >>"$scratch/clicks"
    at "$2" "$3" click 1
    sleep 1.5
    echo "$(now) $1,closed" >>"$scratch/clicks"
    xdotool key --window "$window" Escape
    sleep 1.5
    at 270 600 click 1
    sleep 0.5
    shift 3
  done
  kill "$game"
  wait "$game" || true
}

# Each opens a page or a window: the logbook (from its stories button), the menu, the autopilot and the map.
openings=(gear 42 920 skills 118 920 bag 194 920 mastery 270 920 relics 345 920 places 421 920 dream 497 920
  logbook 502 290 menu 508 26 autopilot 38 800 map 268 34)
play "${openings[@]}" # fills the shader cache
play "${openings[@]}"
awk 'NR == FNR { frames[++n] = $1; next }
     { worst = 0
       for (i = 2; i <= n; i++) {
         gap = frames[i] - frames[i - 1]
         if (frames[i] > $1 && frames[i] <= $1 + 1.5e9 && gap > worst) worst = gap
       }
       printf "%-16s %4.0f ms\n", $2, worst / 1e6 }' "$scratch/frames" "$scratch/clicks"
