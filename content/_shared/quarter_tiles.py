#!/usr/bin/env python3
"""Makes the sheet from which the quarter tiles of a covering are cut. docs/components.md tells how to draw on it.

    quarter_tiles.py outline > content/_shared/covering.svg
    quarter_tiles.py table fog_part_ > content/fog/fog_part.variants.json
    quarter_tiles.py table goo_part_ --bridges > ...
"""
import json
import sys

# Between them, these cells show every way in which a corner can be joined.
SHEET = ["###.##.#.#",
         "#.#.##..#.",
         "###......."]
WIDTH, HEIGHT = 152, 138
INSET, CONVEX, CONCAVE, NECK = 7, 34, 12, 60
# A bridge's neck lies partly over the empty cells beside it.
BRIDGE_REACH = 32

# By corner, with y downwards; then by what it joins: the horizontal, vertical and diagonal neighbour.
JOINS = ["000", "010", "011", "100", "101", "110", "111", "001"]
CODES = {(-1, -1): "10 12_2 06_3 05_2 09_3 08_2 01_4 15_2",
         (1, -1): "11 13_2 07_3 05_1 08_3 09_2 01_3 14_2",
         (-1, 1): "02 12_1 08_1 04_2 07_1 06_2 01_2 14_1",
         (1, 1): "03 13_1 09_1 04_1 06_1 07_2 01_1 15_1"}
CELLS = [(x, y) for y, row in enumerate(SHEET) for x, sign in enumerate(row) if sign == "#"]


def table(prefix, bridges):
    pieces = {}
    for x, y in CELLS:
        for (dx, dy), codes in CODES.items():
            joins = "".join(str(int(cell in CELLS)) for cell in [(x + dx, y), (x, y + dy), (x + dx, y + dy)])
            if joins == "001" and not bridges:
                continue
            reach = BRIDGE_REACH if joins == "001" else 0
            width, height = WIDTH // 2 + reach, HEIGHT // 2 + reach
            left = x * WIDTH + WIDTH // 2 - (width if dx < 0 else 0)
            top = y * HEIGHT + HEIGHT // 2 - (height if dy < 0 else 0)
            # Every piece hangs from the centre of its cell.
            pieces.setdefault(prefix + codes.split()[JOINS.index(joins)],
                              {"cut": [left, top, width, height], "pivot": [int(dx < 0), int(dy > 0)]})
    return "{\n" + ",\n".join(f'  "{name}": {json.dumps(piece)}' for name, piece in sorted(pieces.items())) + "\n}"


def outline():
    # Cell sides that face an empty cell, each as (start, heading), clockwise round what is covered.
    sides = [((x + sx, y + sy), (dx, dy)) for x, y in CELLS
             for sx, sy, dx, dy in [(0, 0, 1, 0), (1, 0, 0, 1), (1, 1, -1, 0), (0, 1, 0, -1)] if (x + dy, y - dx) not in CELLS]
    left_to_do, path = list(sides), ""
    while left_to_do:
        side, command = left_to_do[0], "M"
        while side in left_to_do:
            left_to_do.remove(side)
            (x, y), (dx, dy) = side
            end = (x + dx, y + dy)
            ways = [way for way in [(dy, -dx), (dx, dy), (-dy, dx)] if (end, way) in sides]
            nx, ny = ways[0]
            side = (end, ways[0])
            if (nx, ny) == (dx, dy):
                continue
            convex = (nx, ny) == (-dy, dx)
            radius = CONVEX if convex else NECK if len(ways) > 1 else CONCAVE
            px, py = end[0] * WIDTH - (dy + ny) * INSET, end[1] * HEIGHT + (dx + nx) * INSET
            path += f"{command}{px - dx * radius} {py - dy * radius}"
            path += f"A{radius} {radius} 0 0 {int(convex)} {px + nx * radius} {py + ny * radius}"
            command = "L"
        path += "Z\n      "
    return f'''<svg xmlns="http://www.w3.org/2000/svg">
  <!-- Made by quarter_tiles.py -->
  <defs>
    <path id="covering" d="{path.strip()}"/>
  </defs>
</svg>'''


if __name__ == "__main__":
    if sys.argv[1:] == ["outline"]:
        print(outline())
    elif len(sys.argv) > 2 and sys.argv[1] == "table":
        print(table(sys.argv[2], "--bridges" in sys.argv))
    else:
        sys.exit(__doc__)
