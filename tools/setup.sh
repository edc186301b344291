# Shared by ./play and ./test, which source it from the project's root.

# install_missing_packages LIST...: the packages of each list, such as packages.txt, that are not installed yet.
install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of the packages in $* are installed." >&2
    return
  fi
  local package missing=()
  for package in $(sed 's/#.*//' "$@" | sort -u); do
    dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null | grep -q '^installed' || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing ${missing[*]}"
  local as_root=()
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -q -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
# Configured every time, which takes a second: a tree that ./play made before the packages of the tests were
# installed then gains its tests and benchmarks once they are.
build() {
  local preset=$1
  shift
  cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build "build/$preset" ${1:+--target "$@"}
}
