# The same seed and script give the same stored texts, whether or not anything is drawn; another seed does not.
source "$(dirname "$0")/common.sh"

# play NAME SEED SCRIPT
play() {
  printf "$3" | "$programs/reeflark-playtest" --seed "$2" --data-dir "$scratch/$1" --save fixtures/saves/middle.json
  stored player_data "$scratch/$1"
  stored addon_setting "$scratch/$1"
}

first=$(play first 7 'autoplay 100\nautoplay 200\n')
again=$(play again 7 "autoplay 100\nscreenshot $scratch/seen.png\nautoplay 200\n")
other=$(play other 8 'autoplay 100\nautoplay 200\n')
[ "$first" = "$again" ] || fail "two runs with one seed differ"
[ "$first" != "$other" ] || fail "the seed changes nothing"
