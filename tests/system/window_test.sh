# The installed game, in a real window, played with the mouse.
source "$(dirname "$0")/common.sh"

installed=$scratch/installed
cmake --install "$programs" --prefix "$installed" >/dev/null
entry=$installed/share/applications/reeflark.desktop
[ -f "$entry" ] || fail "no desktop entry"
read -ra command <<<"$(sed -n 's/^Exec=//p' "$entry")"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$installed/bin/${command[0]}" ] || fail "the desktop entry starts ${command[0]}, which is not installed"
[ -f "$installed/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "the desktop entry shows $icon, which is not installed"
cd /
start_display
# As the desktop menu starts it.
start_game "$installed/bin/${command[0]}" "${command[@]:1}"

# Passing the title and waking the angler takes two clicks, and hands out the first quest. Losing the focus saves.
has_first_quest() {
  xdotool windowfocus "$window" mousemove --window "$window" 270 600 click 1 sleep 0.5 windowfocus "$other"
  stored player_data 2>/dev/null | grep -q main_000
}
other=$(xdotool search --maxdepth 0 '' 2>/dev/null | head -n 1)
eventually "the first quest in the save" has_first_quest

xdotool windowsize "$window" 700 800
sleep 1
quit_game TERM
first_save=$(stored player_data)
stored addon_setting | grep -q '^{"language":"0", ' || fail "the settings were not stored"

# Without a sound device the game runs all the same, and goes on from its save.
ALSOFT_DRIVERS=none start_game "$installed/bin/reeflark"
sleep 3
quit_game INT
stored player_data | grep -q main_000 || fail "the save was lost: $first_save"

# Closing the terminal that started the game is a quit too, and saves.
saved_before=$(stored player_data)
sleep 1
start_game "$installed/bin/reeflark"
sleep 2
quit_game HUP
[ "$(stored player_data)" != "$saved_before" ] || fail "a hang-up did not save"
