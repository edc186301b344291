# A backup made through reeflark-services comes back into an empty directory, and outlives the server's restart.
source "$(dirname "$0")/common.sh"

serve() {
  "$programs/reeflark-services" --data-dir "$scratch/server" "$@" >"$scratch/said" </dev/null &
  server=$!
  eventually "the server" grep -q Ready "$scratch/said"
  sed '1a "player": {"id": "ann"},' "$scratch/server/services.json" >"$scratch/services.json"
}

# play NAME BUTTON QUESTION OUTCOME [OPTION...]
play() {
  "$programs/reeflark-playtest" --services "$scratch/services.json" --data-dir "$scratch/$1" "${@:5}" <<END
include $PWD/play/online/open_profile.include
tap profile_cloud
wait 0.5
tap $2
until text "$3"
tap dialog/panel/pair/agree
$4
END
}

serve
play old cloud_save/save "Back up your progress now?" 'until text "safe on the server"' --save fixtures/saves/late.json
[ ! -e "$scratch/old/services" ] || fail "the game started a server of its own"
[ "$(stat -c %a "$scratch/server/server.key" "$scratch/server/services.json")" = $'600\n600' ] || fail "keys are public"
kill "$server"
wait "$server" || fail "the server did not stop cleanly"

: >"$scratch/said"
serve -c 'mail ann "Welcome back" cur_gem=5'
play new cloud_load/load "Load the backup from" 'until text "Back up your progress now?" 20' --seed 2

progress() {
  sqlite3 "$scratch/$1/prefs.db" "SELECT json_extract(value, '$.character', '$.fish') FROM prefs WHERE key = 'player_data'"
}
[ -n "$(progress old)" ] && [ "$(progress old)" = "$(progress new)" ] || fail "the restored progress differs"
stored player_data "$scratch/new" | grep -q 'Welcome back' || fail "the mail did not arrive"
