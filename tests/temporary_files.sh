# The tests share a TMPDIR of the build, so that what they leave behind shows. Before they run, "clear" removes the
# folders that the game's programs and the shell tests make there; after them, "check" removes them too, and fails
# if there were any. Folders that other libraries keep there for later programs, such as the sound server's, stay.
#   temporary_files.sh clear|check DIRECTORY
set -euo pipefail
mode=$1 directory=$2
mkdir -p "$directory"
shopt -s nullglob
left=("$directory"/reeflark-* "$directory"/tmp.*)
rm -rf "${left[@]}"
if [ "$mode" = check ] && [ ${#left[@]} -gt 0 ]; then
  echo "Tests left these behind: ${left[*]##*/}" >&2
  exit 1
fi
