#!/usr/bin/env python3
"""Draws the pace of whole voyages as an SVG, and judges it.

Each log is what `reeflark-playtest --seed N play/voyage/whole_voyage.play` prints: a line
"rank R at H h, ..." for each rank won. Run from the repository:

    tools/plot_pacing.py -o docs/pacing.svg seed1.log seed2.log seed3.log

It prints a table of the hours at which each rank was reached and what that rank brings, and a line
for each rule of the pace that a voyage or the content breaks; it exits with 1 if any is broken.
"""

import argparse
import glob
import json
import math
import os
import re
import sys

LAST_RANK = 47
RANK_LINE = re.compile(r"^(parallel )?rank (\d+) at ([0-9.]+) h")
COLOURS = ["#1f7ab8", "#e0822b", "#3c9a4a", "#b8403a", "#7a52a8"]

# The rules of the pace: each has hours that a rank must be reached within.
WINDOWS = {1: (0, 5 / 60), 10: (1, 3), LAST_RANK: (40, 150)}
LARGEST_SHARE = 0.12


# Ranks in a row that may bring nothing new.
LONGEST_LULL = 2
REGIONS = [("foggy", "rect_foggy"), ("cold", "rect_cold"), ("dark", "rect_dark"), ("far end", "rect_endplace")]


def read_jsonc(path):
    """A content file: JSON with // comments and trailing commas."""
    text, plain, i, in_string = open(path, encoding="utf-8").read(), [], 0, False
    while i < len(text):
        char = text[i]
        if in_string:
            plain.append(text[i:i + 2] if char == "\\" else char)
            i += 2 if char == "\\" else 1
            in_string = char != '"'
            continue
        if text.startswith("//", i):
            i = text.find("\n", i) if "\n" in text[i:] else len(text)
            continue
        in_string = char == '"'
        plain.append(char)
        i += 1
    return json.loads(re.sub(r",(\s*[}\]])", r"\1", "".join(plain)))


def table(content, folder):
    entries = {}
    for path in sorted(glob.glob(os.path.join(content, "SO", folder, "*.json"))):
        entries.update({k: v for k, v in read_jsonc(path).items() if k != "defaults"})
    return entries


def novelties(content):
    """What each rank brings: a system, a place, a region, a scene or a skin."""
    new = {rank: [] for rank in range(LAST_RANK + 1)}

    def add(rank, what):
        if 0 < rank <= LAST_RANK:
            new[rank].append(what)

    setting = read_jsonc(os.path.join(content, "SO", "setting.json"))
    for number, turret in enumerate(setting.get("turret", [])):
        add(turret["need_rank"], f"turret {number + 1}")
    for folder in ["skill", "mastery", "tutorial"]:
        for name, entry in table(content, folder).items():
            add(entry.get("need_rank", 0), name)
    for name, entry in table(content, "currency").items():
        if not entry.get("event_need"):
            add(entry.get("rank", 0), name)
    for unlock in read_jsonc(os.path.join(content, "SO", "rank_unlocks.json")):
        add(unlock["target_rank"], os.path.basename(unlock["icon"]))

    ambience = read_jsonc(os.path.join(content, "Prefab", "ambience", "ambience.json"))["components"]["anim_ambient"]
    places = table(content, "place")
    fields = [place for name, place in places.items() if name.startswith("place_field_")]
    for region, rect in REGIONS:
        left, width = ambience[rect][0], ambience[rect][2]
        inside = [field["rank"] for field in fields if left <= field["position"][0] < left + width]
        if inside:
            add(min(inside), f"region {region}")
    for name, place in places.items():
        if not name.startswith(("place_field_", "place_legend")):
            add(place.get("rank", 0), name)
            for skin in place.get("skin", []):
                add(place.get("rank", 0), skin)

    def rank_of(conditions):
        rules = conditions if isinstance(conditions, list) else [conditions]
        ranks = [rule.get(key) for rule in rules if isinstance(rule, dict)
                 for key in ("Rank_Base_Over", "Rank_Over", "Reach_Rank", "Reach_Rank_Base") if key in rule]
        return max(ranks) if ranks else None

    for name, quest in table(content, "quest").items():
        rank = rank_of(quest.get("conditions", {}))
        if rank is None:
            continue
        if quest.get("reward_cutscene"):
            add(rank, quest["reward_cutscene"])
        for skin in quest.get("reward_skin", []):
            add(rank, skin)
    for name, fish in table(content, "fish").items():
        if fish.get("cutscene") and name.startswith("fish_boss_"):
            add(int(name[-3:]) + 1, fish["cutscene"])
    return new


def lulls_of(new):
    faults, quiet = [], 0
    for rank in range(1, LAST_RANK + 1):
        quiet = 0 if new[rank] else quiet + 1
        if quiet > LONGEST_LULL:
            faults.append(f"content: ranks {rank - quiet + 1} to {rank} bring nothing new")
    return faults


def read_voyage(path):
    """The hours at which each rank of the waking world was reached, and those of the parallel one."""
    base, parallel = {0: 0.0}, {}
    with open(path, encoding="utf-8") as log:
        for line in log:
            found = RANK_LINE.match(line.strip())
            if not found:
                continue
            hours = float(found.group(3))
            (parallel if found.group(1) else base)[int(found.group(2))] = hours
    return base, parallel


def faults_of(name, base):
    faults = []
    for rank, (earliest, latest) in WINDOWS.items():
        hours = base.get(rank)
        if hours is None or not math.isfinite(hours):
            faults.append(f"{name}: rank {rank} was never reached")
        elif not earliest <= hours <= latest:
            faults.append(f"{name}: rank {rank} at {hours:.2f} h, outside {earliest:g} to {latest:g} h")
    whole = base.get(LAST_RANK)
    if whole:
        for rank in range(1, LAST_RANK + 1):
            if rank in base and rank - 1 in base:
                share = (base[rank] - base[rank - 1]) / whole
                if share > LARGEST_SHARE:
                    faults.append(f"{name}: rank {rank} took {share:.0%} of the voyage")
    return faults


def summary_of(base, parallel):
    whole = base.get(LAST_RANK)
    if not whole:
        return "unfinished"
    shares = {rank: (base[rank] - base[rank - 1]) / whole for rank in base if rank > 0 and rank - 1 in base}
    longest = max(shares, key=shares.get)
    cleared = f", the parallel dimension cleared at {max(parallel.values()):.1f} h" if parallel else ""
    return (f"rank 1 at {base[1] * 60:.1f} min, rank 10 at {base[10]:.2f} h, rank {LAST_RANK} at {whole:.1f} h"
            f"{cleared}; the longest rank is {longest}, with {shares[longest]:.1%}")


def svg_of(voyages, width=720, height=420):
    left, right, top, bottom = 64, 150, 24, 48
    plot_w, plot_h = width - left - right, height - top - bottom
    lowest, highest = 1 / 60, 200.0  # hours on a log scale: one minute to two hundred hours

    def x_of(rank):
        return left + plot_w * rank / LAST_RANK

    def y_of(hours):
        hours = min(max(hours, lowest), highest)
        return top + plot_h * (1 - math.log(hours / lowest) / math.log(highest / lowest))

    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}" font-family="sans-serif" font-size="12">',
        f'<rect width="{width}" height="{height}" fill="#fbf8f1"/>',
    ]
    # The windows that the pace must keep to.
    for rank, (earliest, latest) in WINDOWS.items():
        y1, y2 = y_of(latest), y_of(max(earliest, lowest))
        out.append(f'<rect x="{x_of(rank) - 4:.1f}" y="{y1:.1f}" width="8" height="{y2 - y1:.1f}" '
                   f'fill="#3c9a4a" fill-opacity="0.18" stroke="#3c9a4a" stroke-opacity="0.5"/>')
    for hours, label in [(1 / 60, "1 min"), (5 / 60, "5 min"), (1, "1 h"), (3, "3 h"), (10, "10 h"),
                         (40, "40 h"), (150, "150 h")]:
        y = y_of(hours)
        out.append(f'<line x1="{left}" y1="{y:.1f}" x2="{left + plot_w}" y2="{y:.1f}" stroke="#ddd5c4"/>')
        out.append(f'<text x="{left - 6}" y="{y + 4:.1f}" text-anchor="end" fill="#6b6254">{label}</text>')
    for rank in range(0, LAST_RANK + 1, 5):
        x = x_of(rank)
        out.append(f'<line x1="{x:.1f}" y1="{top + plot_h}" x2="{x:.1f}" y2="{top + plot_h + 4}" stroke="#6b6254"/>')
        out.append(f'<text x="{x:.1f}" y="{top + plot_h + 18}" text-anchor="middle" fill="#6b6254">{rank}</text>')
    out.append(f'<text x="{left + plot_w / 2}" y="{height - 10}" text-anchor="middle" fill="#3d372e">rank</text>')
    out.append(f'<text x="16" y="{top + plot_h / 2}" text-anchor="middle" fill="#3d372e" '
               f'transform="rotate(-90 16 {top + plot_h / 2})">time played</text>')
    out.append(f'<rect x="{left}" y="{top}" width="{plot_w}" height="{plot_h}" fill="none" stroke="#6b6254"/>')

    for index, (name, base, parallel) in enumerate(voyages):
        colour = COLOURS[index % len(COLOURS)]
        points = " ".join(f"{x_of(r):.1f},{y_of(h):.1f}" for r, h in sorted(base.items()) if r > 0)
        out.append(f'<polyline points="{points}" fill="none" stroke="{colour}" stroke-width="2"/>')
        legend_y = top + 16 + 48 * index
        out.append(f'<line x1="{left + plot_w + 12}" y1="{legend_y}" x2="{left + plot_w + 32}" y2="{legend_y}" '
                   f'stroke="{colour}" stroke-width="2"/>')
        out.append(f'<text x="{left + plot_w + 38}" y="{legend_y + 4}" fill="#3d372e">{name}</text>')
        last = base.get(LAST_RANK)
        notes = [f"rank {LAST_RANK} at {last:.0f} h"] if last else []
        if last and parallel:
            notes.append(f"dream sea +{max(parallel.values()) - last:.0f} h")
        for line, note in enumerate(notes):
            out.append(f'<text x="{left + plot_w + 38}" y="{legend_y + 17 + 13 * line}" fill="#6b6254" '
                       f'font-size="10">{note}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("logs", nargs="+")
    parser.add_argument("-o", "--output", help="the SVG to write")
    parser.add_argument("--names", help="comma-separated, one for each log (its file name otherwise)")
    parser.add_argument("--content", default="content", help="the content folder, for what each rank brings")
    options = parser.parse_args()
    names = options.names.split(",") if options.names else options.logs

    voyages = [(name, *read_voyage(path)) for name, path in zip(names, options.logs)]
    new = novelties(options.content)
    print("rank  " + "  ".join(f"{name[:10]:>10}" for name, _, _ in voyages) + "  new")
    for rank in range(LAST_RANK + 1):
        cells = [f"{base[rank]:10.3f}" if rank in base else f"{'-':>10}" for _, base, _ in voyages]
        print(f"{rank:4}  " + "  ".join(cells) + "  " + ", ".join(dict.fromkeys(new[rank])))

    for name, base, parallel in voyages:
        print(f"{name}: {summary_of(base, parallel)}")
    faults = lulls_of(new) + [fault for name, base, _ in voyages for fault in faults_of(name, base)]
    for fault in faults:
        print(fault)
    if options.output:
        with open(options.output, "w", encoding="utf-8") as svg:
            svg.write(svg_of(voyages))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
