#!/bin/bash
# One sitting: the floor, the peer and each build given, on the start screen and in the late boss fight, at 540x960
# and at 1080x1920, one measurement at a time on two cores, and a table of the medians at the end.
#
#   sitting.sh MEASURER OUT PROGRAMS...
#
# MEASURER is the frame-cost measurer's measure.py, beside its floor.c; OUT a directory for each measurement's JSON and
# the table; each PROGRAMS a directory of the game's programs with its content (a build directory, or a copy of one).
# The builds take turns within each row, so that a machine whose speed drifts during the sitting treats them alike.
# Every run is kept (`--quiet 100000 --retries 0`): on a shared machine the measurer would otherwise throw most away.
# After the measurer's rows, each build's longest gap between two frames at 1080x1920 is stamped from a run of its own.
#
# CORES (default 0,1) are the cores to measure on; nothing else should run on them.
set -euo pipefail
measure=$(readlink -f "$1")
out=$(readlink -f "$2")
shift 2
programs=()
for build in "$@"; do programs+=("$(readlink -f "$build")"); done
bench=$(dirname "$(readlink -f "$0")")
cores=${CORES:-0,1}
mkdir -p "$out"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The measurer's own floor and peer are made for 540x960; these are the same at 1080x1920.
sed 's/540, 960/1080, 1920/' "$(dirname "$measure")/floor.c" >"$scratch/floor-1080.c"
gcc -O2 "$scratch/floor-1080.c" -o "$scratch/floor-1080" -lSDL2 -lGLESv2
mkdir -p "$scratch/peer-1080/.neverball"
printf 'width 1080\nheight 1920\nfullscreen 0\nplayer peer\n' >"$scratch/peer-1080/.neverball/neverballrc"

name_of() { basename "$1"; }
run() {
  local name=$1
  shift
  echo "$(date -u +%H:%M:%S) $name" >&2
  LP_NUM_THREADS=2 taskset -c "$cores" python3 "$measure" --quiet 100000 --retries 0 --runs 3 "$@" >"$out/$name.json"
}
large=(--screen 1200x2000)
cd "$bench/.."

run floor-540 --seconds 6 -- floor
run peer-540 --seconds 6 -- peer
for p in "${programs[@]}"; do run "start-540-$(name_of "$p")" --seconds 6 -- "$p/reeflark" --data-dir '{home}/data' --offline; done
for p in "${programs[@]}"; do run "fight-540-$(name_of "$p")" --settle 12 --seconds 12 -- bench/boss_fight.sh "$p" '{home}'; done
run floor-1080 "${large[@]}" --seconds 6 -- "$scratch/floor-1080"
run peer-1080 "${large[@]}" --seconds 6 --home "$scratch/peer-1080" -- /usr/games/neverball
for p in "${programs[@]}"; do
  run "start-1080-$(name_of "$p")" "${large[@]}" --seconds 6 -- \
    bench/window_size.sh 1080x1920 "$p/reeflark" --data-dir '{home}/data' --offline
done
for p in "${programs[@]}"; do
  run "fight-1080-$(name_of "$p")" "${large[@]}" --settle 12 --seconds 12 -- bench/boss_fight.sh "$p" '{home}' 1080x1920
done

# The longest gaps: the measurer reports the 99th percentile only. A first run fills the shader cache.
"${CC:-clang-16}" -O2 -shared -fPIC -o "$scratch/frame_stamps.so" bench/frame_stamps.c -ldl
Xvfb -displayfd 3 -screen 0 1200x2000x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
server=$!
while [ ! -s "$scratch/display" ]; do sleep 0.1; done
for p in "${programs[@]}"; do
  for scene in start fight; do
    for round in 0 1 2; do
      home=$scratch/home-$round
      rm -rf "$home" && mkdir -p "$home"
      if [ $scene = start ]; then
        window=(3 9) game=(bench/window_size.sh 1080x1920 "$p/reeflark" --data-dir "$home/data" --offline)
      else
        window=(12 24) game=(bench/boss_fight.sh "$p" "$home" 1080x1920)
      fi
      env DISPLAY=":$(cat "$scratch/display")" HOME="$home" XDG_RUNTIME_DIR="$scratch" LIBGL_ALWAYS_SOFTWARE=1 \
        GALLIUM_DRIVER=llvmpipe SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null LP_NUM_THREADS=2 \
        MESA_SHADER_CACHE_DIR="$scratch/shaders-$(name_of "$p")" FRAME_STAMPS="$scratch/stamps" \
        LD_PRELOAD="$scratch/frame_stamps.so" timeout $((window[1] + 2)) taskset -c "$cores" "${game[@]}" \
        >/dev/null 2>&1 || true
      [ $round = 0 ] && continue
      python3 - "$scratch/stamps" "${window[@]}" >>"$out/gaps-1080-$scene-$(name_of "$p").txt" <<'EOF'
import sys
stamps = [int(line) for line in open(sys.argv[1])]
start, end = (stamps[0] + float(second) * 1e9 for second in sys.argv[2:4])
shown = [stamp for stamp in stamps if start <= stamp <= end]
print(max((b - a) / 1e6 for a, b in zip(shown, shown[1:])))
EOF
    done
  done
done
kill $server

python3 - "$out" "$@" <<'EOF' | tee "$out/table.md"
import json, statistics, sys
from pathlib import Path
out, builds = Path(sys.argv[1]), [Path(b).name for b in sys.argv[2:]]

def figures(name):
    text = (out / f"{name}.json").read_text()
    return json.loads(text[text.index("{"):])

def median(name, key):
    return statistics.median(figures(name)[key])

for size in ("540", "1080"):
    columns = ["floor", "peer"] + [f"{scene}-{b}" for scene in ("start", "fight") for b in builds]
    names = [f"{c}-{size}" if c in ("floor", "peer") else f"{c.split('-', 1)[0]}-{size}-{c.split('-', 1)[1]}" for c in columns]
    peer = median(f"peer-{size}", "cpu_ms_per_frame")
    print(f"\n| {size} | " + " | ".join(columns) + " |")
    print("|---" * (len(columns) + 1) + "|")
    cpu = [f"{median(n, 'cpu_ms_per_frame'):.1f}" + ("" if c in ("floor", "peer") else f" ({median(n, 'cpu_ms_per_frame') / peer:.2f}x)") for c, n in zip(columns, names)]
    print("| CPU ms a frame | " + " | ".join(cpu) + " |")
    print("| frames a second | " + " | ".join(f"{median(n, 'fps'):.1f}" for n in names) + " |")
    print("| gaps median / 99th ms | " + " | ".join(f"{median(n, 'frame_p50_ms'):.1f} / {median(n, 'frame_p99_ms'):.1f}" for n in names) + " |")
    print("| peak MiB warm / cold | " + " | ".join(f"{median(n, 'peak_rss_mib'):.1f} / {figures(n)['cold_run']['peak_rss_mib']:.1f}" for n in names) + " |")
    print("| other processes, % of a core | " + " | ".join(f"{median(n, 'other_cpu_pct'):.0f}" for n in names) + " |")
print()
for b in builds:
    for scene in ("start", "fight"):
        gaps = (out / f"gaps-1080-{scene}-{b}.txt").read_text().split()
        print(f"longest gap at 1080x1920, {scene}, {b}: " + ", ".join(f"{float(g):.1f}" for g in gaps) + " ms")
EOF
