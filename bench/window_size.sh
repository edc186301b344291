#!/bin/bash
# Starts a program with its window at another size, as a player who enlarges it, or a screen of high density, has it.
#
#   window_size.sh WIDTHxHEIGHT PROGRAM [ARGS...]
#
# The game opens at 540x960 (smaller only on a desktop too low for it); once its window shows, this sets the window's
# size and moves it to the screen's corner, and the game draws at that size from its next frame on. The X server must be
# large enough for it. The program takes over this script's process, so whatever measures the script measures the
# program. DISPLAY must be set.
set -euo pipefail
size=$1
shift
(
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Reeflark$')
  xdotool windowmove "$window" 0 0 windowsize "$window" "${size%x*}" "${size#*x}"
) &
exec "$@"
