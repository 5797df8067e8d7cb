#!/usr/bin/env python3
"""Reads gcovr's JSON report and prints line and function coverage per folder
of src/ (totals per layer, then per folder inside it, then all of src/ and
the game's layers together), then the functions of
the game's layers (everything under src/ but the engine layer) that never ran,
by file."""
import json
import sys
from collections import defaultdict


def main(path):
    with open(path) as f:
        data = json.load(f)
    lines = defaultdict(lambda: [0, 0])  # folder -> [covered, total]
    funcs = defaultdict(lambda: [0, 0])
    never = defaultdict(list)  # file -> [(line, name)]
    for entry in data.get("files", []):
        name = entry["file"]
        if not name.startswith("src/"):
            continue
        parts = name.split("/")
        layer = "/".join(parts[:2])
        folder = "/".join(parts[:-1])
        keys = {layer, folder} if folder != layer else {layer}
        for line in entry.get("lines", []):
            if line.get("gcovr/noncode"):
                continue
            for k in keys:
                lines[k][1] += 1
                if line.get("count", 0) > 0:
                    lines[k][0] += 1
        seen = {}
        for fn in entry.get("functions", []):
            # One function may appear once per translation unit it was
            # compiled into; it ran if any of them ran.
            key = (fn.get("lineno", 0), fn["name"])
            seen[key] = seen.get(key, 0) + fn.get("execution_count", 0)
        for (lineno, fname), count in seen.items():
            for k in keys:
                funcs[k][1] += 1
                if count > 0:
                    funcs[k][0] += 1
            if count == 0 and layer != "src/platform":
                never[name].append((lineno, fname))

    def pct(c, t):
        return f"{100.0 * c / t:5.1f} %" if t else "    - "

    print(f"{'folder':40} {'lines':>9} {'of':>7} {'functions':>10} {'of':>6}")
    for k in sorted(lines):
        lc, lt = lines[k]
        fc, ft = funcs[k]
        indent = "" if k.count("/") == 1 else "  "
        print(f"{indent + k:40} {pct(lc, lt):>9} {lt:>7} {pct(fc, ft):>10} {ft:>6}")
    total_l = [sum(v[0] for k, v in lines.items() if k.count("/") == 1),
               sum(v[1] for k, v in lines.items() if k.count("/") == 1)]
    total_f = [sum(v[0] for k, v in funcs.items() if k.count("/") == 1),
               sum(v[1] for k, v in funcs.items() if k.count("/") == 1)]
    print(f"{'all of src/':40} {pct(*total_l):>9} {total_l[1]:>7} {pct(*total_f):>10} {total_f[1]:>6}")
    game = [k for k in lines if k.count("/") == 1 and k != "src/platform"]
    game_l = [sum(lines[k][0] for k in game), sum(lines[k][1] for k in game)]
    game_f = [sum(funcs[k][0] for k in game), sum(funcs[k][1] for k in game)]
    print(f"{'game layers (all but src/platform)':40} {pct(*game_l):>9} {game_l[1]:>7} {pct(*game_f):>10} {game_f[1]:>6}")
    count = sum(len(v) for v in never.values())
    print(f"\nfunctions of the game's layers that never ran: {count}")
    for name in sorted(never):
        print(name)
        for lineno, fname in sorted(never[name]):
            print(f"  {lineno:5} {fname}")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: coverage-report.py coverage.json")
    main(sys.argv[1])
