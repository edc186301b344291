# A folder of skins is drawn skin by skin, without the base that they all extend, and a turret shows once switched on.
source "$(dirname "$0")/common.sh"

# preview OPTION... draws the cannons into sheet.png, with what it says in output.
preview() {
  "$programs/reeflark-preview" Prefab/skin/turret_00 --width 40 --height 40 --columns 10 -o "$scratch/sheet.png" "$@" \
    >"$scratch/output" 2>&1 || fail "the preview stopped: $(cat "$scratch/output")"
}

preview
grep -q "skin_turret_00_000: nothing is shown.*--switch" "$scratch/output" || fail "a stowed turret went unremarked"
preview --switch activated --time 1
! grep -q "nothing is shown" "$scratch/output" || fail "a turret stayed stowed: $(cat "$scratch/output")"
! grep -q "turret_00/base" "$scratch/output" || fail "the base was drawn: $(cat "$scratch/output")"
# A PNG gives its width and height in bytes 16 to 23.
[ "$(od -An -tu1 -j16 -N8 "$scratch/sheet.png" | tr -s ' ')" = " 0 0 0 160 0 0 0 40" ] || fail "not four pictures in a row"
