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

start_display
touch "$scratch/file"
refuses "cannot write" "$programs/reeflark" --data-dir "$scratch/file/below"

mkdir "$scratch/alone"
cp "$programs/reeflark" "$scratch/alone"
refuses "content is missing" "$scratch/alone/reeflark"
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
