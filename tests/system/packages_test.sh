# ./play installs what building and playing need, and no more; ./test adds the tools of the tests.
source "$(dirname "$0")/common.sh"

# Stand-ins that find nothing installed, and note what would be installed instead of installing it, which stops
# the script there.
mkdir "$scratch/bin"
printf '#!/bin/sh\nexit 1\n' >"$scratch/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$scratch/bin/sudo"
cat >"$scratch/bin/apt-get" <<'STAND_IN'
#!/bin/bash
[ "$1" = update ] && exit 0
[ "$1" = install ] && printf '%s\n' "${@:2}" | grep -v '^-' | sort >"$scratch/installed"
exit 1
STAND_IN
chmod +x "$scratch/bin/"*
export scratch

# installed SCRIPT: what it would install on a machine with nothing.
installed() {
  rm -f "$scratch/installed"
  PATH=$scratch/bin:$PATH timeout 100 "../$1" >/dev/null 2>&1 && fail "$1 went on without its packages"
  cat "$scratch/installed" || fail "$1 installed nothing"
}
play=$(installed play)
test=$(installed test)

for package in clang-16 libsdl2-dev xfonts-base; do
  grep -qx "$package" <<<"$play" || fail "./play leaves out $package"
done
for package in libgtest-dev clang-format-16 mosquitto xvfb; do
  grep -qx "$package" <<<"$play" && fail "./play installs $package, which only the tests need"
  grep -qx "$package" <<<"$test" || fail "./test leaves out $package"
done
[ -z "$(comm -23 <(echo "$play") <(echo "$test"))" ] || fail "./test leaves out some of what ./play installs"
