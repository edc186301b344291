# Whatever stops the game from starting gets one clear line, and leaves the save alone.
source "$(dirname "$0")/common.sh"

# refuses WORDS COMMAND...
refuses() {
  local words=$1 said code=0
  shift
  said=$(timeout 100 "$@" 2>&1) || code=$?
  [[ $code == [12] ]] || fail "$* ended with $code: $said"
  [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

"$programs/reeflark" --help | grep -q -- --data-dir || fail "no help"
"$programs/reeflark" --version | grep -q '^Reeflark [0-9]' || fail "no version"
"$programs/reeflark-playtest" --offline --data-dir "$XDG_DATA_HOME/reeflark" </dev/null
save=$(stored player_data)

refuses --fly "$programs/reeflark" --fly
refuses --scene "$programs/reeflark" --scene map_editor
refuses display "$programs/reeflark"
# A refusal that cannot be shown in a window either says why not, after the line itself.
said=$(timeout 100 "$programs/reeflark" --report-in-window 2>&1) && fail "it started without a display"
[[ $said == *display*$'\n'"warning: the failure could not be shown in a window: "?* ]] ||
  fail "a refusal with no window to show it in said: $said"

start_display
touch "$scratch/file"
refuses "cannot write" "$programs/reeflark" --data-dir "$scratch/file/below"
mkdir -p "$scratch/folder/prefs.db"
refuses "prefs.db: it is a folder, not a file" "$programs/reeflark" --data-dir "$scratch/folder"

mkdir "$scratch/alone"
cp "$programs/reeflark" "$scratch/alone"
refuses "content is missing" "$scratch/alone/reeflark"

# Started from the desktop menu, the game shows the same line in a window too, and ends when the player closes it.
("$scratch/alone/reeflark" --report-in-window >"$scratch/said" 2>&1 || echo $? >"$scratch/ended") &
eventually "the refusal" grep -q "content is missing" "$scratch/said"
sleep 1
[ ! -e "$scratch/ended" ] || fail "the refusal had no window: $(cat "$scratch/said")"
# SDL puts the box in the middle, a third of the way down; the key goes to whatever lies under the pointer there.
closed() {
  xdotool mousemove 640 330
  xdotool key --window "$(xdotool getmouselocation | sed 's/.*window://')" Return 2>/dev/null
  test -s "$scratch/ended"
}
eventually "the refusal's window closing" closed
[ "$(cat "$scratch/ended")" = 1 ] || fail "the refusal in a window ended with $(cat "$scratch/ended")"
cp -rL "$programs/content" "$programs/generated" "$scratch/alone"
echo '{' >"$scratch/alone/content/SO/place/fields.json"
refuses SO/place/fields.json "$scratch/alone/reeflark"
cp "$programs/content/SO/place/fields.json" "$scratch/alone/content/SO/place/"
rm "$scratch/alone/content/SO/fish/boss.json"
refuses SO/fish/boss.json "$scratch/alone/reeflark"
[ "$(stored player_data)" = "$save" ] || fail "the save was changed"

start_game "$programs/reeflark"
sleep 2
refuses "another copy" "$programs/reeflark"
quit_game TERM
