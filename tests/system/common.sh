# Sourced by the system tests. $1 is the folder of the built programs.
set -euo pipefail

programs=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config XDG_RUNTIME_DIR=$scratch
export LANG=en_US.UTF-8 ALSOFT_DRIVERS=null LIBGL_ALWAYS_SOFTWARE=1
unset DISPLAY WAYLAND_DISPLAY LC_ALL LANGUAGE

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# eventually WHAT COMMAND...
eventually() {
  local what=$1
  shift
  for _ in $(seq 400); do
    "$@" && return
    sleep 0.25
  done
  fail "never saw $what"
}

start_display() {
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
  eventually "a display" test -s "$scratch/display"
  export DISPLAY=:$(cat "$scratch/display")
}

# start_game PROGRAM [OPTION...] sets $game and $window.
start_game() {
  # A script's background jobs would ignore SIGINT.
  env --default-signal=INT "$@" >"$scratch/output" 2>&1 &
  game=$!
  window=$(timeout 100 xdotool search --sync --onlyvisible --name '^Reeflark$') || fail "no window: $(cat "$scratch/output")"
}

# quit_game SIGNAL
quit_game() {
  kill "-$1" "$game"
  wait "$game" || fail "the game ended with $?: $(cat "$scratch/output")"
}

# stored KEY [DATA_DIRECTORY]
stored() { sqlite3 -cmd '.timeout 5000' "${2:-$XDG_DATA_HOME/reeflark}/prefs.db" "SELECT value FROM prefs WHERE key = '$1'"; }
