#!/bin/bash
# A late-game boss fight in a real window, for measuring what it costs to draw.
#
#   boss_fight.sh PROGRAMS HOME [WIDTHxHEIGHT]
#
# Stores the prepared late save in HOME/data, with the angler a little too weak for the boss of the rank, and starts
# the game on it. Then it plays with the mouse as an attentive player would: past the title, wake the angler, cast,
# and tap twice a second from then on. The boss bites 3 to 7 seconds after the cast (four bites in five are the
# boss's at this rank), the taps hook it, and it holds out for the fight's whole 18 seconds; then the next cast
# follows by itself. So the first fight fills the window from about 13 to 27 seconds after the start.
#
# With a size, the window is set to it as soon as it shows (see window_size.sh), and the taps land on the same spot of
# the sea; the X server must be large enough.
#
# The game takes over this script's process, so whatever measures the script measures the game. DISPLAY must be set.
set -euo pipefail
programs=$1
data=$2/data
size=${3:-540x960}
width=${size%x*}
height=${size#*x}

printf 'pause\n' >"$2/store.play"
"$programs/reeflark-playtest" --offline --data-dir "$data" --save fixtures/saves/late.json \
  --set character.base.lv=3100 "$2/store.play" >/dev/null

(
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Reeflark$')
  on_the_sea() { xdotool mousemove --window "$window" $((width / 2)) $((height * 5 / 8)) "$@" 2>/dev/null; }
  sleep 1
  on_the_sea click 1
  sleep 1.5
  on_the_sea click 1
  sleep 1.5
  on_the_sea mousedown 1 sleep 2 mouseup 1
  while on_the_sea click 1; do sleep 0.5; done
) &
exec "$(dirname "$0")/window_size.sh" "$size" "$programs/reeflark" --data-dir "$data" --offline
