#!/usr/bin/env python3
"""Writes the boxes' sprite tables and their 32 templates from the paints below. Run it after changing one."""

import json
from pathlib import Path

HERE = Path(__file__).parent
MOST_LIVES = 4

# The drawings' own colours: the frame from light to dark, the planks, the front edge, the grain twice, the gaps.
WOOD = "#f5c078 #dc9a50 #bc7436 #c47c3c #a85c2c #7a3c1c #a05a28 #7a3818 #5c2812".split()
# Light, body, shade and deepest shade.
PAINTS = {
    "Blue": "#8fe4ff #2fa2ff #1c64d0 #0f2c84",
    "Green": "#b4f558 #44c838 #209038 #08501f",
    "Pink": "#ffc4e8 #ff70c4 #d03898 #78145c",
    "Red": "#ff9078 #f03038 #b81430 #64081c",
    "White": "#ffffff #f0ecff #c0b8e8 #6858a0",
    "Yellow": "#fffbb0 #ffe02e #e8ac14 #8c5808",
}


def painted(paint):
    light, body, shade, deep = paint.split()
    return dict(zip(WOOD, [light, body, shade, body, shade, deep, shade, deep, deep])) | {"#e8a868": light}


def write(path, table):
    rows = ",\n".join(f'  "{name}": {json.dumps(entry)}' for name, entry in table.items())
    (HERE / path).write_text("{\n" + rows + "\n}\n")


def main():
    crates, bricks, parts, icons = {}, {}, {}, {"box_any_icon": {"show": ["badge", "any"]}}
    for colour in ["", *PAINTS]:
        name = f"box_{colour.lower()}" if colour else "box"
        paint = painted(PAINTS[colour]) if colour else {}
        crates[name] = icons[name + "_icon"] = {"replace": paint, "show": ["badge", colour.lower()]} if colour else {}
        studs = {WOOD[0]: paint[WOOD[1]]} if colour else {}
        for index, tilt in enumerate(["-4", "0", "4"]):
            bricks[f"{name}_element_{index}"] = {"replace": studs | {"{{tilt}}": tilt}}
        for index in range(7):
            parts[f"{name}_parts_{index}"] = {"cut": [64 * index, 0, 64, 64], "replace": dict(list(paint.items())[:3])}

    kinds = {"": {"coverColor": "Empty"}, "Random": {"coverColor": "any", "isRandomColor": True}}
    kinds |= {colour: {"coverColor": colour} for colour in PAINTS}
    boxes = {
        f"Box{kind}{lives}": {"extends": "box/Crate", "components": {"GemController": fields | {"lives": lives}}}
        for kind, fields in kinds.items()
        for lives in range(1, MOST_LIVES + 1)
    }

    write("crate.variants.json", crates)
    write("crate_brick.variants.json", bricks)
    write("crate_parts.variants.json", parts)
    write("../icons/crate_icons.variants.json", icons)
    write("Boxes.templates.json", boxes)


if __name__ == "__main__":
    main()
