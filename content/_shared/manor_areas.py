#!/usr/bin/env python3
"""Draws the manor's tiles and writes its areas: run from the repository's root after changing an area's plan.

    content/_shared/manor_areas.py

Writes content/_shared/manor.svg (every drawing, as a group that a tile's picture uses), and for each area its bundle:
the pictures of the tiles it uses, its tile set, its .tmx and its template; and content/map/Manor.templates.json, which
lays every area out as one manor. An area's plan is text: one letter a cell for the ground, one for what stands there.
"""
import json
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True
from manor_art import ART, FILTERS, TILE_H, Frame, Rand  # noqa: E402
from manor_ground import EDGES, GRASS_BASE, RIM_DEPTH, UNDERLAY, draw_ground, draw_rims, fringe  # noqa: E402
from manor_things import draw_things  # noqa: E402
from manor_walls import FACADE_KINDS, draw_walls  # noqa: E402
from manor_backdrop import draw_backdrop  # noqa: E402
from manor_variants import EVENT_LOOKS, NAMES, RUG_FRAME, TRANSLATIONS, WATER_GLINTS, WATER_LOOKS, draw_variants  # noqa: E402

ROOT = "content"
# How far the walls and the tallest things reach above the top corner of their area, in units.
WALL_REACH = 6.0
NARROWEST_SCREEN = 4 / 3


# Each area: its bundle's name, where it lies in the manor (its top corner, in cells of the whole manor), its plans,
# its exits (to which area, from which editor column and row), its spots (name, column, row) and its walls.
GROUND = {"g": "grass", "G": "grass_flowers", "T": "grass_tall", "c": "cobbles", "v": "gravel", "s": "slabs",
          "o": "path_overgrown", "w": "water", "m": "water_murky", "f": "boards", "k": "carpet", "l": "flagstones",
          "b": "bed", "t": "terracotta"}
# Lawns come in three shades, chosen by the cell, so that no pattern repeats across a lawn.
LAWNS = ["grass", "grass_b", "grass_c"]
FRINGED = {"water": "rim", "water_murky": "rim", "slabs": "grass", "gravel": "grass", "cobbles": "grass",
           "path_overgrown": "grass", "carpet": "border"}
# Path tiles lie on a layer of their own, over no ground: each is opaque to its diamond's edges.
PATHS = {"slabs", "gravel", "path_overgrown", "cobbles", "carpet"}
assert PATHS <= set(UNDERLAY)
GRASSY = {"grass", "grass_flowers", "grass_tall", "bed"}
# Letters of the second plan.
THINGS = {"L": "lantern_out", "B": "bench_broken", "Q": "gate_broken", "S": "signpost", "C": "crate", "K": "crates",
          "E": "bed_weeds", "H": "hedge_wild", "F": "fountain_dry", "U": "statue_broken", "P": "planter_empty",
          "T": "table_dusty", "W": "plant_withered", "A": "armchair_dusty", "R": "shelf_dusty", "X": "fireplace_cold",
          "O": "clock_stopped", "D": "desk_dusty", "Z": "chest_locked", "N": "candles_out", "M": "lamp_out",
          "g": "rug_rolled", "I": "lantern_lit", "Y": "tree_oak", "y": "tree_blossom", "p": "tree_pine", "h": "bush",
          "e": "bush_bloom", "u": "bush_violet", "j": "lavender", "n": "flowers", "s": "shards", "w": "wheelbarrow",
          "l": "ladder", "z": "gazebo", "r": "shelf_dusty_l", "q": "shelf_plain_l", "f": "fern_potted"}
WALKABLE_THINGS = {"rug_rolled", "shards"}
# Rooms stand on a stone footing where their floor ends; gardens on a lip of turf over earth.
INDOOR = {"06_laboratory", "02_hall", "03_directors_office", "07_Secret_room"}


def facade(side):
    return [f"{kind}_{side}" if kind in ("window_boarded", "door_boarded") else f"facade_{kind}_{side}" for kind in FACADE_KINDS]


def room(style, side, count, doorway=None):
    return [f"doorway_{style}_{side}" if k == doorway else f"wall_{style}_{side}{k % 3}" for k in range(count)]


AREAS = [
    {"name": "01_Street", "title": "The street", "at": (-7, 10), "open": True,
     # A railing where the courtyard and the garden meet the street, open at the garden's gate and path.
     "walls": {"r": [f"railing_r{k % 3}" if k not in (10, 11) else None for k in range(17)]},
     "ground": ["gggggggggggggggggggggggggg",
                "gGggggggTgggggggggggGggggg",
                "cccccccccccccccccccccccccc",
                "cccccccccccccccccccccccccc",
                "cccccccccccccccccccccccccc",
                "cccccccccccccccccccccccccc",
                "ggggTgggggggggggggggTggggg",
                "gggGgggGgggggggggggggGgggg"],
     "things": ["..h...e.j.......h...u..e..",
                "....L......K.....L........",
                "..........................",
                "..........................",
                "..........................",
                "..........................",
                ".....B....L...S.....C....L",
                "Y..j...n....e....j...n...n"],
     "exits": {"01_Area": (11, 0)},
     "spots": [("street_lantern_west", 4, 1), ("street_lantern_east", 17, 1), ("street_bench", 5, 6),
               ("street_crates", 11, 1), ("street_sign", 14, 6), ("street_crate", 20, 6),
               ("street_lamp_opposite_west", 10, 6), ("street_lamp_opposite_east", 25, 6)]},
    {"name": "01_Area", "title": "The front garden", "at": (0, 0), "open": True,
     "walls": {"r": facade("r")},
     "ground": ["vvvvvvvvvv",
                "gGgggvgggg",
                "gbbggvgbbg",
                "gggggogggg",
                "gTgggoggGg",
                "ggggoogggg",
                "ggggoggggg",
                "gggTogTggg",
                "ggggoggggg",
                "ggggoggggg"],
     "things": ["..e..jl.hH",
                "..........",
                ".E.....E..",
                "L.n.....j.",
                ".......B..",
                "......w..n",
                "P.u....n..",
                "......L...",
                ".h....n..h",
                "...Q....j."],
     "exits": {"01_Street": (4, 9), "05_pond": (0, 5), "02_hall": (4, 0)},
     "spots": [("garden_path", 4, 5, "Paths"), ("garden_bed_west", 1, 2), ("garden_bed_east", 7, 2), ("garden_lantern_gate", 6, 7),
               ("garden_lantern_house", 0, 3), ("garden_bench", 7, 4), ("garden_gate", 3, 9), ("garden_hedge", 9, 0),
               ("garden_planter", 0, 6), ("facade_window_west", 1, 0, "BackWalls"), ("facade_window_middle", 3, 0, "BackWalls"),
               ("facade_door", 4, 0, "BackWalls"), ("facade_window_east", 7, 0, "BackWalls")]},
    {"name": "05_pond", "title": "The courtyard", "at": (-9, 0), "open": False,
     "ground": ["ggggggggg",
                "gmmmmgGgg",
                "gmmmmmggg",
                "gmmmmmvvv",
                "ggmmmvvvv",
                "gggvvvvvv",
                "gGgvvvvvv",
                "ggggvvvvT",
                "gggggvvgg",
                "gTggggGgg"],
     # The gazebo stands at the back beside the pond, clear of the greenhouse's front corner next door.
     "things": [".L...y.z.",
                "......U..",
                ".........",
                ".........",
                ".........",
                ".......F.",
                "..B......",
                "n.......P",
                "...L.....",
                "..j..n..u"],
     "exits": {"01_Area": (8, 5), "06_laboratory": (0, 3)},
     "spots": [("pond_water", 2, 2, "Ground"), ("courtyard_fountain", 7, 5), ("courtyard_statue", 6, 1), ("pond_bench", 2, 6),
               ("pond_lantern", 3, 8), ("courtyard_lantern", 1, 0), ("courtyard_planter", 8, 7)]},
    {"name": "06_laboratory", "title": "The greenhouse", "at": (-16, 0), "open": False,
     "walls": {"r": ["greenhouse_glass_r", "greenhouse_pane_r", "greenhouse_door_r", "greenhouse_glass_r", "greenhouse_pane_r",
                     "greenhouse_glass_r", "greenhouse_glass_r"],
               "l": ["greenhouse_glass_l", "greenhouse_pane_l", "greenhouse_glass_l", "greenhouse_pane_l", "greenhouse_glass_l",
                     "greenhouse_pane_l", "greenhouse_glass_l"]},
     "ground": ["ttttttt", "tbbbbtt", "ttttttt", "tbbtttt", "tbbttbt", "ttttttb", "ttttttt"],
     # The pots that no task renovates hold ferns that somebody has watered all along.
     "things": ["......f", "..W....", ".....T.", "...C...", "......f", ".T.....", "...K..."],
     "exits": {"05_pond": (6, 3)},
     "spots": [("greenhouse_pane_north", 1, 0, "BackWalls"), ("greenhouse_pane_west", 0, 3, "SideWalls"),
               ("greenhouse_door", 2, 0, "BackWalls"), ("greenhouse_table", 5, 2), ("greenhouse_bench", 1, 5),
               ("greenhouse_plant", 2, 1), ("greenhouse_crates", 3, 6)]},
    {"name": "02_hall", "title": "The hall", "at": (13, 1), "open": False,
     "walls": {"r": room("dark", "r", 8, doorway=2), "l": room("dark", "l", 8, doorway=3)},
     # A long carpet runs up to the hearth, hemmed all round: the spot that the hall's carpet is renovated on, whose looks
     # cover it whole.
     "ground": ["llllllll", "lllkllll", "lllkllll", "lllkllll", "lllkllll", "llllllll", "llllllll", "llllllll"],
     # The lamp stands beside the armchair, and a fern in the corner where the crates of a move once stood.
     "things": ["...X...R", "O.......", "..M.....", ".A......", "......T.", "........", ".......f", ".N......"],
     "exits": {"01_Area": (4, 7), "03_directors_office": (2, 0), "07_Secret_room": (0, 3)},
     "spots": [("hall_fireplace", 3, 0), ("hall_clock", 0, 1), ("hall_shelf", 7, 0), ("hall_armchair", 1, 3),
               ("hall_table", 6, 4), ("hall_lamp", 2, 2), ("hall_candles", 1, 7), ("hall_carpet", 3, 3, "Paths")]},
    {"name": "03_directors_office", "title": "The library", "at": (24, 1), "open": False,
     "walls": {"r": room("library", "r", 7), "l": room("library", "l", 7)},
     "ground": ["fffffff", "fffffff", "ffkkkff", "ffkkkff", "ffkkkff", "fffffff", "fffffff"],
     # Books along both walls, the hearth free on the right-hand one; the map shelves side by side on the left.
     "things": [".R.R.X.", "r......", "q..D...", "A......", ".......", "M....g.", "......."],
     "exits": {"02_hall": (2, 6)},
     "spots": [("library_shelf_west", 1, 0), ("library_shelf_middle", 3, 0), ("library_fireplace", 5, 0),
               ("library_shelf_east", 0, 1), ("library_desk", 3, 2), ("library_armchair", 0, 3), ("library_lamp", 0, 5),
               ("library_rug", 5, 5)]},
    {"name": "07_Secret_room", "title": "The secret room", "at": (21, 11), "open": False,
     "walls": {"r": room("secret", "r", 5), "l": room("secret", "l", 5)},
     "ground": ["fffff", "fllff", "fllff", "fffff", "fffff"],
     # The crates stand clear of the candles, which they hid when they stood in the same line of sight.
     "things": [".Z.R.", ".....", "N....", ".....", "...K."],
     "exits": {"02_hall": (4, 3)},
     "spots": [("secret_chest", 1, 0), ("secret_shelf", 3, 0), ("secret_candles", 0, 2), ("secret_crates", 3, 4),
               ("secret_lamp_east", 6, 4), ("secret_lamp_front", 0, 7), ("secret_lamp_north", 6, -1)],
     # Lamps on the terrace round the room, at its two front corners, where the camera looks on it from: they stand on
     # the court, beyond the room's own cells, cold until the story lights them with the room's candles.
     "beside": {"secret_lamp_east": "lantern_out", "secret_lamp_front": "lantern_out", "secret_lamp_north": "lantern_out"}},
]


def ruin_of(area, layers, spot):
    """The drawing that a spot stands in before it is renovated: its cell's on its layer, or, for a spot that stands
    beside the area, the one that the area names for it."""
    if spot[0] in area.get("beside", {}):
        return area["beside"][spot[0]]
    return layers[spot[3] if len(spot) > 3 else "Objects"][spot[2]][spot[1]]


def cell_of(column, row):
    return (-row, -column)


def ground_tile(area, column, row):
    plan = area["ground"]
    name = GROUND[plan[row][column]]
    kind = FRINGED.get(name)
    if not kind:
        return name
    sides = []
    for side, (_, _, (dc, dr)) in EDGES.items():
        c, r = column + dc, row + dr
        if 0 <= r < len(plan) and 0 <= c < len(plan[r]):
            other = GROUND[plan[r][c]]
            if ((kind == "rim" and other not in ("water", "water_murky")) or (kind == "grass" and other in GRASSY)
                    or (kind == "border" and other != "carpet")):
                sides.append(side)
    if not sides:
        return name
    tile = f"{name}_{''.join(sides)}"
    if tile not in ART.groups:
        ART.add(tile, 256, 128, ART.groups[name] + fringe(sides, kind) + lawn_seams(sides, kind))
    return tile


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)


def csv(rows):
    return ",\n".join(",".join(str(v) for v in row) for row in rows)


def lawn(column, row):
    return LAWNS[(column * 7 + row * 3 + (column * row) % 5) % len(LAWNS)]


def occupied():
    """Every cell of the whole manor that some area covers, in the editor's columns and rows of the manor."""
    cells = set()
    for area in AREAS:
        x, y = area["at"]
        for r in range(len(area["ground"])):
            for c in range(len(area["ground"][0])):
                cells.add((x + c, y + r))
    return cells


def rims(area, taken):
    """The footing under the edges that face the viewer where no other area goes on."""
    x, y = area["at"]
    kind = "stone" if area["name"] in INDOOR else "earth"
    width, height = len(area["ground"][0]), len(area["ground"])
    layer = [[None] * width for _ in range(height)]
    for r in range(height):
        for c in range(width):
            sides = ""
            if (x + c, y + r + 1) not in taken:
                sides += "bl"
            if (x + c + 1, y + r) not in taken:
                sides += "br"
            if sides:
                layer[r][c] = f"rim_{kind}_{sides}"
    return layer


def tile_svg(name):
    w, h = ART.sizes[name]
    group = VARIANT_GROUPS.get(name, name)
    # A standing drawing is outlined; flat ground, however wide, is not.
    outline = ' data-outline="2"' if h > TILE_H and not group.endswith("_region") and name not in FLAT_PICTURES else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}"{outline}>'
            f'<use href="#manor-{group}"/></svg>\n')


VARIANT_GROUPS = {}


def tileset(name, tiles, ids, offset=0):
    tall = max(ART.sizes[n][1] for n in tiles)
    wide = max(ART.sizes[n][0] for n in tiles)
    entries = [f' <tile id="{ids[n]}">\n  <image width="{ART.sizes[n][0]}" height="{ART.sizes[n][1]}" source="../../tiles/{n}.svg"/>\n </tile>'
               for n in tiles]
    shift = f' <tileoffset x="0" y="{offset}"/>\n' if offset else ""
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<tileset version="1.10" tiledversion="1.10.2" name="{name}" tilewidth="{wide}" tileheight="{tall}" tilecount="{len(tiles)}" columns="0">\n'
            + shift + ' <grid orientation="isometric" width="256" height="128"/>\n' + "\n".join(entries) + "\n</tileset>\n")


def write_area(area, taken, lent=None):
    bundle = area["name"].lower()
    # Pictures of tiles that the plan no longer uses go, so the bundle holds no drawing without its group.
    tiles_folder = f"{ROOT}/{bundle}/tiles"
    if os.path.isdir(tiles_folder):
        for old in os.listdir(tiles_folder):
            if old.endswith(".svg"):
                os.remove(os.path.join(tiles_folder, old))
    width, height = len(area["ground"][0]), len(area["ground"])
    kinds = [[GROUND[area["ground"][r][c]] for c in range(width)] for r in range(height)]
    ground = [[ground_tile(area, c, r) for c in range(width)] for r in range(height)]

    def under(c, r):
        if kinds[r][c] in PATHS:
            return None
        name = ground[r][c]
        return lawn(c, r) if name == "grass" else name

    # A street of setts: now and then one with moss in its joints or a puddle, where no edge is drawn over it.
    for r in range(height):
        for c in range(width):
            if ground[r][c] == "cobbles":
                pick = (c * 5 + r * 11 + c * r) % 9
                ground[r][c] = "cobbles_b" if pick in (2, 6) else "cobbles_c" if pick == 4 else "cobbles"

    layers = {"Rim": rims(area, taken),
              "Ground": [[under(c, r) for c in range(width)] for r in range(height)],
              "Paths": [[ground[r][c] if kinds[r][c] in PATHS else None for c in range(width)] for r in range(height)],
              "SideWalls": [[None] * width for _ in range(height)],
              "BackWalls": [[None] * width for _ in range(height)],
              "Objects": [[THINGS.get(area["things"][r][c]) for c in range(width)] for r in range(height)]}
    for side, pieces in area.get("walls", {}).items():
        for k, piece in enumerate(pieces):
            if not piece:
                continue
            if side == "r":
                layers["BackWalls"][0][k] = piece
            else:
                layers["SideWalls"][k][0] = piece
    walk = []
    for r in range(height):
        row = []
        for c in range(width):
            kind = kinds[r][c]
            thing = layers["Objects"][r][c]
            blocked = kind in ("water", "water_murky") or (thing and thing not in WALKABLE_THINGS)
            # The top corner is cell (0, 0), which the map takes for no cell at all: no one walks there.
            row.append(None if blocked or (c, r) == (0, 0) else "walkable")
        walk.append(row)
    layers["Pass"] = walk
    # The fog's clouds rise from the cells inside the area's rim: they are wider than a cell and cover the rim themselves,
    # and the fog shows them over the area's own cells alone, so that nothing of them spills onto the open ground next door.
    inset_c = 1 if width > 3 else 0
    inset_r = 1 if height > 3 else 0
    layers["Fog"] = [["fog" if inset_c <= c < width - inset_c and inset_r <= r < height - inset_r else None for c in range(width)]
                     for r in range(height)]
    # Each spot's ruined drawing, which the spot's own object takes over from its layer (content/decor/spots.py).
    spot_drawings = {spot[0]: ruin_of(area, layers, spot) for spot in area["spots"]}
    rim_tiles = sorted({t for row in layers["Rim"] for t in row if t})
    used = sorted({t for name, layer in layers.items() if name != "Rim" for row in layer for t in row
                   if t and t not in ("walkable", "fog")} | set(area.get("beside", {}).values()))
    variants = spot_variants(area, layers)
    manor_tiles = used + ["walkable", "fog"] + [name for name, _ in variants] + masked_parts(area)
    # The tiles that the court borrows of this area and that it does not place itself.
    lent = lent or {}
    manor_tiles += sorted(set(lent.get("Manor", ())) - set(manor_tiles))
    rim_tiles += sorted(set(lent.get("Rims", ())) - set(rim_tiles))
    ids = {name: i for i, name in enumerate(manor_tiles)}
    rim_ids = {name: i for i, name in enumerate(rim_tiles)}
    TILE_SETS[(area["name"], "Manor")] = ids
    TILE_SETS[(area["name"], "Rims")] = rim_ids
    for name in manor_tiles + rim_tiles:
        write(f"{ROOT}/{bundle}/tiles/{name}.svg", tile_svg(name))
    icons_folder = f"{ROOT}/{bundle}/icons"
    if os.path.isdir(icons_folder):
        for old in os.listdir(icons_folder):
            os.remove(os.path.join(icons_folder, old))
    for name, group in variants:
        write(f"{icons_folder}/{name}_icon.svg", icon_svg(group))
    write(f"{ROOT}/{bundle}/areas/TileSets/Manor.tsx", tileset("Manor", manor_tiles, ids))
    # The footing hangs below its cell, so its tile set shifts its pictures down by the depth of the footing.
    if rim_tiles:
        write(f"{ROOT}/{bundle}/areas/TileSets/Rims.tsx", tileset("Rims", rim_tiles, rim_ids, RIM_DEPTH))
    elif os.path.exists(f"{ROOT}/{bundle}/areas/TileSets/Rims.tsx"):
        os.remove(f"{ROOT}/{bundle}/areas/TileSets/Rims.tsx")
    rim_first = len(manor_tiles) + 1

    def cell_text(column, row):
        x, y = cell_of(column, row)
        return f"{x},{y}"

    properties = [("title", area["title"]), ("open", "true" if area["open"] else "false"),
                  ("zone", " ".join(cell_text(c, r) for c, r in ((0, 0), (width - 1, 0), (width - 1, height - 1), (0, height - 1))))]
    properties += [(f"exit {target}", cell_text(*at)) for target, at in area["exits"].items()]
    for spot in area["spots"]:
        # A spot beside the area stands on the court, which leaves its cell to it.
        layer = "Court" if spot[0] in area.get("beside", {}) else spot[3] if len(spot) > 3 else "Objects"
        properties.append((f"spot {spot[0]}", f"{cell_text(spot[1], spot[2])} {layer} {spot_drawings[spot[0]]}"))
    props = "\n".join(f'  <property name="{n}" value="{v}"/>' for n, v in properties)
    body = []
    hidden = {"Pass", "Fog"}
    if not rim_tiles:
        del layers["Rim"]
    for index, (name, layer) in enumerate(layers.items(), start=1):
        if name == "Rim":
            data = [[rim_ids[t] + rim_first if t else 0 for t in row] for row in layer]
        else:
            data = [[ids[t] + 1 if t else 0 for t in row] for row in layer]
        visible = ' visible="0"' if name in hidden else ""
        body.append(f' <layer id="{index}" name="{name}" width="{width}" height="{height}"{visible}>\n'
                    f'  <data encoding="csv">\n{csv(data)}\n</data>\n </layer>')
    sets = ' <tileset firstgid="1" source="TileSets/Manor.tsx"/>\n'
    if rim_tiles:
        sets += f' <tileset firstgid="{rim_first}" source="TileSets/Rims.tsx"/>\n'
    write(f"{ROOT}/{bundle}/areas/{area['name']}.tmx",
          '<?xml version="1.0" encoding="UTF-8"?>\n'
          f'<map version="1.10" tiledversion="1.10.2" orientation="isometric" renderorder="right-down" width="{width}" height="{height}" '
          f'tilewidth="256" tileheight="128" infinite="0" nextlayerid="{len(layers) + 1}" nextobjectid="1">\n'
          f" <properties>\n{props}\n </properties>\n" + sets + "\n".join(body) + "\n</map>\n")
    children = {}
    for name in layers:
        if name in hidden:
            continue
        renderer = {"sortsEachTile": True} if name in ("SideWalls", "BackWalls", "Objects") else {}
        children[name] = {"components": {"Tilemap": {"map": f"{bundle}/{area['name']}", "layer": name},
                                         "TilemapRenderer": renderer}}
    if area["name"] not in INDOOR:
        children["Fireflies"] = fireflies(area)
    if area["name"] == "01_Area":
        children["HouseLights"] = house_lights()
    for name, effect in EFFECTS.get(area["name"], {}).items():
        children[name] = effect_on_cell(area, *effect)
    if os.path.exists(f"{ROOT}/{bundle}/Spots.templates.json"):
        children["Spots"] = {"extends": f"{bundle}/Spots"}
    template = {"Area": {"children": children}}
    write(f"{ROOT}/{bundle}/Area.templates.json",
          f"// {area['title']}: its footing, ground, walls and what stands there now, as the editor shows them.\n"
          + json.dumps(template, indent=2) + "\n")


# Kinds of ground whose renovated look spreads over all the joined cells of its kind, as water fills a pond and a path
# is laid along its whole length and a carpet is rolled out along it.
REGION_LOOKS = {"water_murky", "path_overgrown", "carpet"}


def lawn_seams(pairs, kind):
    """The lawn's colour along the edges where a look of a path meets the lawn: its picture's dark edge, drawn a little
    wider than its diamond so that no seam shows inside it, would else lie on the grass as a thin line."""
    if kind != "grass":
        return ""
    return "".join(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{GRASS_BASE}" stroke-width="5" stroke-linecap="round"/>'
                   for (x1, y1), (x2, y2), _ in (EDGES[side] for side in pairs))


def edged_look(kind, sides, base):
    """The look `base` of a ground kind, with the edges of a ruin of that kind whose sides are `sides` ("tl", "tlbr", ...)."""
    if not sides:
        return base
    edged = f"{kind}_{sides}_{base.rsplit('_', 1)[1]}"
    if edged not in ART.groups:
        pairs = [sides[i:i + 2] for i in range(0, len(sides), 2)]
        ART.add(edged, *ART.sizes[base], ART.groups[base] + fringe(pairs, FRINGED[kind]) + lawn_seams(pairs, FRINGED[kind]))
    return edged


def region_look(grid, c0, r0, kind, base):
    """A look drawn over every cell of the ruin's kind (its edged tiles too, each keeping its edges) that joins the spot's
    cell (c0, r0), in a picture centred on the spot's cell, so that it stands where the spot stands: (width, height, body)."""
    cells, todo = {}, [(c0, r0)]
    while todo:
        c, r = todo.pop()
        inside = 0 <= r < len(grid) and 0 <= c < len(grid[r])
        tile = grid[r][c] if inside else None
        if (c, r) in cells or not tile or not (tile == kind or tile.startswith(kind + "_")):
            continue
        cells[(c, r)] = tile[len(kind) + 1:]
        todo += [(c + 1, r), (c - 1, r), (c, r + 1), (c, r - 1)]
    placed = [((c - c0 - (r - r0)) * 128, (c - c0 + r - r0) * 64, sides) for (c, r), sides in cells.items()]
    half_w = max(max(128 - x for x, _, _ in placed), max(x + 128 for x, _, _ in placed))
    half_h = max(max(64 - y for _, y, _ in placed), max(y + 64 for _, y, _ in placed))
    order = sorted(placed, key=lambda p: (p[1], p[0]))
    if base in WATER_LOOKS:
        return 2 * half_w, 2 * half_h, water_region(base, kind, order, half_w, half_h)
    # Farther cells first, so the nearer ones lie over their edges.
    body = "".join(f'<g transform="translate({half_w - 128 + x},{half_h - 64 + y})">{ART.groups[edged_look(kind, sides, base)]}</g>'
                   for x, y, sides in sorted(placed, key=lambda p: (p[1], p[0])))
    return 2 * half_w, 2 * half_h, body


def water_region(base, kind, order, half_w, half_h):
    """A pond's look as one sheet of water: one gradient over all its cells, so that no cell's diamond shows, and on it
    what floats there, turned and left out here and there so that no cell repeats its neighbour; its rim on top."""
    edge, fill, extra = WATER_LOOKS[base]
    corners = [[(half_w - 128 + x + px, half_h - 64 + y + py) for px, py in ((0, 64), (128, 0), (256, 64), (128, 128))]
               for x, y, _ in order]
    sheet = " ".join("M" + " L".join(f"{px},{py}" for px, py in cell) + "Z" for cell in corners)
    body = [f'<path d="{sheet}" fill="{edge}" stroke="{edge}" stroke-width="4" stroke-linejoin="round"/>',
            f'<path d="{sheet}" fill="{fill}"/>']
    for x, y, _ in order:
        at = f"{half_w - 128 + x},{half_h - 64 + y}"
        pick = (x // 128 * 7 + y // 64 * 3) % 5
        floating = WATER_GLINTS if pick == 4 else WATER_GLINTS + extra
        # Every other cell mirrors what floats on it about the cell's middle.
        turn = " translate(256,0) scale(-1,1)" if pick % 2 else ""
        body.append(f'<g transform="translate({at}){turn}">{floating}</g>')
    for x, y, sides in order:
        if sides:
            pairs = [sides[i:i + 2] for i in range(0, len(sides), 2)]
            body.append(f'<g transform="translate({half_w - 128 + x},{half_h - 64 + y})">{fringe(pairs, FRINGED[kind])}</g>')
    return "".join(body)


# Spots with a part drawn apart, on a layer of its own, that shows the spot's look once its change is over: the spot
# and the kind of drawing of its part (content/decor/spots.py places the part).
MASKED = {"courtyard_fountain": "fountain_spray"}


def masked_parts(area):
    """The pictures of the parts drawn apart, one a look, named after their spot: <spot>_spray_v1 ..."""
    names = []
    for spot in area["spots"]:
        if spot[0] in MASKED:
            for k in (1, 2, 3):
                name = f"{spot[0]}_spray_v{k}"
                VARIANT_GROUPS[name] = f"{MASKED[spot[0]]}_v{k}"
                ART.sizes[name] = ART.sizes[VARIANT_GROUPS[name]]
                names.append(name)
    return names


def spot_variants(area, layers):
    """Each spot's three renovated looks, as tiles of the area's tile set that no layer places yet: (tile, group)."""
    out = []
    for spot in area["spots"]:
        layer = spot[3] if len(spot) > 3 else "Objects"
        ruined = ruin_of(area, layers, spot)
        kind = max((k for k in NAMES if ruined == k or ruined.startswith(k + "_")), key=len)
        sides = ruined[len(kind) + 1:] if ruined != kind else ""
        for k in (1, 2, 3):
            group = f"{kind}_v{k}"
            if sides:
                # A look of the ground keeps the edges of the ruin it replaces.
                edged = f"{kind}_{sides}_v{k}"
                if edged not in ART.groups:
                    pairs = [sides[i:i + 2] for i in range(0, len(sides), 2)]
                    ART.add(edged, *ART.sizes[group], ART.groups[group] + fringe(pairs, FRINGED[kind]) + lawn_seams(pairs, FRINGED[kind]))
                group = edged
            name = f"{spot[0]}_v{k}"
            ART.sizes[name] = ART.sizes[group]
            out.append((name, group))
            VARIANT_GROUPS[name] = group
            if kind in REGION_LOOKS:
                # A look of a pond is the whole pond's: its picture covers every cell of the ruin's kind that joins the spot's.
                region = region_look(layers[layer], spot[1], spot[2], kind, f"{kind}_v{k}")
                ART.add(f"{name}_region", *region)
                ART.sizes[name] = ART.sizes[f"{name}_region"]
                VARIANT_GROUPS[name] = f"{name}_region"
            VARIANT_NAMES.append((name, NAMES[kind][k - 1]))
            VARIANT_NAMES_BY_AREA.setdefault(area["name"], []).append((name, kind))
        # The looks of a limited-time offer, on the spots that the offer decorates (content/decor/spots.py lists them too).
        if spot[0] in OFFER_SPOTS:
            for event, english in EVENT_LOOKS.get(kind, {}).items():
                name, group = f"{spot[0]}_{event}", f"{kind}_{event}"
                ART.sizes[name] = ART.sizes[group]
                VARIANT_GROUPS[name] = group
                out.append((name, group))
                VARIANT_NAMES.append((name, english))
        RUINED_OF[spot[0]] = ruined
    return out


# The spots that the special offer decorates, where the preview of its decor looks: the garden's bench and lanterns.
OFFER_SPOTS = {"garden_bench", "garden_lantern_gate", "garden_lantern_house"}


VARIANT_NAMES = []
VARIANT_NAMES_BY_AREA = {}
RUINED_OF = {}


def icon_svg(group):
    """A square picture of a look for the menu: the thing itself, or for a wall the stretch round its window or door."""
    w, h = ART.sizes[group]
    if w == 256 and h == 128:
        box = (0, -64, 256)
    elif w == 512:
        frame = Frame(w, h)
        x, y = frame.p(0.5, 0, 150)
        box = (x - 230, y - 230, 460)
    elif h > 300 and ("_r" in group or "_l" in group) and (group.startswith("greenhouse") or group.startswith("wall")):
        frame = Frame(w, h)
        x, y = frame.p(0.5, 0, 150) if "_r" in group else frame.p(0, 0.5, 150)
        box = (x - 170, y - 170, 340)
    elif group.startswith("rug_rolled_v"):
        # A rug lies flat round its cell: the square holds it whole, about its middle.
        x, y = RUG_FRAME.base
        box = (x - 150, y - 150, 300)
    else:
        side = max(w, h) + 16
        box = ((w - side) / 2, h - side + 8, side)
    x, y, side = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="{x:.0f} {y:.0f} {side:.0f} {side:.0f}">'
            f'<use href="#manor-{group}"/></svg>\n')


def write_variant_names():
    rows = []
    for name, english in VARIANT_NAMES:
        ru, de, es, fr = TRANSLATIONS[english]
        rows.append(f'  <text tag="{name}">\n    <en>{english}</en>\n    <ru>{ru}</ru>\n    <de>{de}</de>\n    <es>{es}</es>\n'
                    f'    <fr>{fr}</fr>\n  </text>')
    write(f"{ROOT}/texts/manor_variants.xml", '<texts table="VariantNames">\n' + "\n".join(rows).replace("'", "&apos;") + "\n</texts>\n")


# Effects that stand on a cell of an area from the start, keeping figures off their spot: (column, row, kind).
EFFECTS = {"05_pond": {"Wisp": (4, 6, "wisp")}}


def effect_on_cell(area, column, row, kind):
    """A wisp of light that hovers over a cell, breathing and shedding sparks; its placer keeps the cell's middle clear."""
    x, y = -row, -column
    position = [round(1.28 * (x - y), 3), round(0.64 * (x + y) + 0.7, 3), 0]
    return {"position": position,
            "components": {
                "EffectController": {"lifeTime": 1},
                "Animation": {"playAutomatically": True, "clip": {"length": 3.2, "wrap": "Loop", "ease": "InOutSine", "tracks": {
                    "Orb:*scale": [[0, 0.9], [1.6, 1.12], [3.2, 0.9]], "Orb:alpha": [[0, 0.75], [1.6, 1], [3.2, 0.75]]}}},
                "SimpleEffectMapPlacer": {"currentMapName": area["name"], "objectPoints": [{"x": x, "y": y}],
                                          "lockedPoints": [[3 * x, 3 * y]]}},
            "children": {
                "Orb": {"scale": 2.2, "components": {"SpriteRenderer": {
                    "sprite": "map/lamp_glow", "sortingLayer": "Effects", "sortingOrder": -1, "material": "resources/Materials/Additive",
                    "color": "#a8f8ffff"}},
                        "children": {"Core": {"scale": 0.55, "components": {"SpriteRenderer": {
                            "sprite": "effects/spark", "sortingLayer": "Effects", "sortingOrder": 0, "material": "resources/Materials/Additive",
                            "color": "#f0ffffff"}}}}},
                "Sparks": {"components": {"ParticleSystem": {
                    "sprite": "effects/spark", "sortingLayer": "Effects", "material": "resources/Materials/Additive", "loop": True,
                    "prewarm": True, "duration": 2, "rate": 5, "shape": "Ring", "radius": 0.35, "lifetime": [1.2, 2], "speed": [0.05, 0.2],
                    "gravity": -0.15, "size": [0.12, 0.26], "startColor": ["#ffffff", "#a8f0ff"], "alphaOverLife": [0, 1, 0]}}}}}


def fireflies(area):
    """Fireflies over an area's lawns, as on the painting: a few to every cell, drifting and blinking."""
    width, height = len(area["ground"][0]), len(area["ground"])
    # The middle of the area, in its own space: its top corner is its origin.
    middle = (1.28 * (width - height) / 2, -0.64 * (width + height) / 2)
    return {"position": [round(middle[0], 2), round(middle[1] + 0.6, 2), 0],
            "components": {"ParticleSystem": {
                "sprite": "map/firefly", "sortingLayer": "Effects", "sortingOrder": -1, "material": "resources/Materials/Additive",
                "loop": True, "prewarm": True, "duration": 10, "shape": "Box", "box": [round(width * 0.9, 1), round(height * 0.5, 1)],
                "rate": round(width * height / 12, 1), "lifetime": [5, 9], "speed": [0.08, 0.3], "size": [0.25, 0.5], "noise": 0.45,
                "noiseFrequency": 0.4, "startColor": ["#ffffff", "#d8ffa0"], "alphaOverLife": [0, 1, 0.35, 1, 0.5, 1, 0]}}}



# The house's lamps: a warm glow over each lit window of its front, as objects of the garden, so that a cutscene can put
# them out and light them again (the intro's arrival wakes the house so). Each is (name, column of the front, how far
# along the column's stretch of wall the window's middle lies and how high above the wall's foot, in pixels, the size of
# the glow, and the period of its flicker in seconds). A window's middle is at 60 pixels along a stretch.
HOUSE_LIGHTS = [("Tower", 0, 60, 348, 2.1, 3.45), ("Parlour", 5, 60, 119, 2.6, 4.05), ("Landing", 5, 60, 269, 2.0, 2.85),
                ("DormerWest", 5, 103, 468, 1.5, 3.75), ("DormerEast", 6, 105, 457, 1.5, 2.35), ("Study", 8, 60, 269, 2.0, 3.15),
                ("Turret", 9, 60, 362, 2.0, 2.55)]


def house_lights():
    """The lamps, each breathing at a pace of its own so that no two flicker together: a wide halo, and a bright heart
    over the glass."""
    children = {}
    for name, column, along, height, size, seconds in HOUSE_LIGHTS:
        x = 1.28 * column + along / 100
        y = -0.64 * column + 0.32 - (along - 60) / 200 + height / 100
        halo = {"sprite": "map/lamp_glow", "sortingLayer": "Effects", "sortingOrder": -2, "material": "resources/Materials/Additive"}
        children[name] = {
            "position": [round(x, 3), round(y, 3), 0], "scale": size,
            "components": {
                "SpriteRenderer": dict(halo, color="#ffc460ff"),
                "Animation": {"playAutomatically": True, "clip": {
                    "length": seconds, "wrap": "Loop", "ease": "InOutSine",
                    "tracks": {"alpha": [0.85, 1, 0.9, 1, 0.8, 0.85], "*scale": [1, 1.06, 0.98, 1.04, 0.97, 1],
                               "Heart:alpha": [1, 0.9, 1, 0.85, 1]}}}},
            "children": {"Heart": {"scale": 0.5, "components": {"SpriteRenderer": dict(halo, sortingOrder=-1, color="#fff2c8ff")}}}}
    return {"children": children}


# The ground round the manor's wing, so that a camera on its rooms, the secret room's above all, stands over painted land
# to the edges of any screen: a flagstone terrace along the rooms, then lawn with trees and bushes, and a footing where
# it ends toward the viewer. It also joins the garden to the hall. It is scenery of the manor, drawn from the same tiles as
# the areas and sorted with them, but no one walks on it. Its top corner and its extent, in the manor's columns and rows;
# a cell whose column and row sum past `COURT_DEPTH` is left to the meadow, and so is what lies before the street.
COURT_AT = (10, 0)
COURT_SIZE = (31, 35)
COURT_DEPTH = 52
COURT_ROOMS = ("02_hall", "03_directors_office", "07_Secret_room")
COURT_LAWN = ["grass", "grass", "grass_b", "grass_c", "grass_flowers"]
COURT_GREEN = ["tree_pine", "tree_oak", "tree_blossom", "bush", "bush_bloom", "bush_violet", "lavender", "flowers", "lavender",
               "flowers"]


def in_court(c, r):
    """Beside the wing, between the garden and the hall, and before the street's far end only."""
    return sum((c, r)) <= COURT_DEPTH and (c >= 19 or (c >= 12 and r >= 18) or r <= 9)


def court_cells(taken):
    cx, cy = COURT_AT
    width, height = COURT_SIZE
    cells = set()
    for r in range(height):
        for c in range(width):
            at = (cx + c, cy + r)
            if at not in taken and in_court(*at):
                cells.add(at)
    return cells


# Which area's tile set lends the court each kind of tile, so that the court ships no copy of a picture: the lawn of the
# garden (which also keeps the court's baked pieces of ground), the flagstones of the hall, what stands on the court from the street (one atlas, so that the court's trees and
# lamps draw together), and the footings of the street and of the secret room. A tile that its lender does not place
# itself joins the lender's tile set all the same, as the spots' looks do.
COURT_LENDERS = {"lawn": "01_Area", "flagstones": "02_hall", "things": "01_Street", "rim_earth": "01_Street",
                 "rim_stone": "07_Secret_room"}
# The court's lawn and terrace are baked into pieces of several cells a side wherever a whole piece fits, so that the
# map draws a few large pictures in place of hundreds of tiles: the cells a side of each size, its lawns (laid in turn,
# so that no pattern repeats) and its paving.
COURT_PIECES = [(4, ("court_lawn_a", "court_lawn_b"), "court_flagstones"),
                (2, ("court_lawn_small",), "court_flagstones_small")]
# Pictures that lie flat however large they are, and so are drawn without an outline.
FLAT_PICTURES = set()


def lender_of(tile):
    # The baked pieces lie beside the lawn, so that the court's ground draws from one atlas.
    if tile in COURT_LAWN or tile == "grass" or tile.startswith("court_"):
        return COURT_LENDERS["lawn"], "Manor"
    if tile == "flagstones":
        return COURT_LENDERS["flagstones"], "Manor"
    for kind in ("rim_earth", "rim_stone"):
        if tile.startswith(kind + "_"):
            return COURT_LENDERS[kind], "Rims"
    return COURT_LENDERS["things"], "Manor"


def court_piece(name, n, cells):
    """A flat picture of `n` cells a side, each cell drawn with the ground that `cells` gives it by (column, row) in the
    piece; it stands on the bottom corner of its nearest cell, as a tile does."""
    body = "".join(f'<use href="#manor-{cells[(i, j)]}" transform="translate({128 * (n + i - j) - 128},{64 * (i + j)})"/>'
                   for i, j in sorted(cells, key=lambda at: (at[0] + at[1], at[0])))
    ART.add(name, 256 * n, 128 * n, body)
    FLAT_PICTURES.add(name)


def walls_behind(rooms):
    """The court's cells that a room's walls hide whole: behind two neighbouring pieces of an opaque wall, which stand far
    higher than a cell is deep. Nothing is drawn there."""
    hidden = set()
    for area in rooms:
        (x, y), walls = area["at"], area.get("walls", {})
        solid = {side: [bool(p) and not p.startswith("doorway") for p in pieces] for side, pieces in walls.items()}
        back, side = solid.get("r", []), solid.get("l", [])
        for k in range(len(back) - 1):
            if back[k] and back[k + 1]:
                hidden.add((x + k, y - 1))
        for k in range(len(side) - 1):
            if side[k] and side[k + 1]:
                hidden.add((x - 1, y + k))
    return hidden


def plan_court(taken):
    """The court's layers, in the manor's columns and rows from its top corner, and the tiles that it borrows of each area."""
    cx, cy = COURT_AT
    width, height = COURT_SIZE
    cells = court_cells(taken)
    room_areas = [a for a in AREAS if a["name"] in COURT_ROOMS]
    rooms = [(a["at"], len(a["ground"][0]), len(a["ground"])) for a in room_areas]
    hidden = walls_behind(room_areas)

    def from_rooms(at):
        """How many cells away the nearest room lies, along a row, a column or a diagonal."""
        c, r = at
        return min(max(max(x - c, 0, c - (x + w - 1)), max(y - r, 0, r - (y + h - 1))) for (x, y), w, h in rooms)

    rand = Rand(211)
    ground = [[None] * width for _ in range(height)]
    things = [[None] * width for _ in range(height)]
    rim = [[None] * width for _ in range(height)]
    for r in range(height):
        for c in range(width):
            at = (cx + c, cy + r)
            if at not in cells:
                continue
            near = from_rooms(at)
            paved = near <= 2
            ground[r][c] = "flagstones" if paved else rand.pick(COURT_LAWN)
            # Green things stand apart from the rooms, so that none hides what goes on inside one; fewer toward the meadow.
            if near >= 4 and rand.next() < 0.2:
                things[r][c] = rand.pick(COURT_GREEN)
            sides = ""
            if (at[0], at[1] + 1) not in cells and (at[0], at[1] + 1) not in taken:
                sides += "bl"
            if (at[0] + 1, at[1]) not in cells and (at[0] + 1, at[1]) not in taken:
                sides += "br"
            if sides:
                rim[r][c] = f"rim_{'stone' if paved else 'earth'}_{sides}"
            if at in hidden:
                ground[r][c] = None
    # What an area's spots beside it stand on is theirs: the court draws nothing there.
    for area in AREAS:
        for spot in area["spots"]:
            if spot[0] in area.get("beside", {}):
                at = (area["at"][0] + spot[1], area["at"][1] + spot[2])
                assert at in cells, f"{spot[0]} stands beside {area['name']} on no cell of the court"
                things[at[1] - cy][at[0] - cx] = None

    # Whole pieces of one ground wherever they fit, the large first; the cells that no piece covers keep their tiles.
    pieces = [[None] * width for _ in range(height)]
    for n, lawns, paving in COURT_PIECES:
        for r0 in range(height - n + 1):
            for c0 in range(width - n + 1):
                block = [ground[r][c] for r in range(r0, r0 + n) for c in range(c0, c0 + n)]
                paved = {t == "flagstones" for t in block}
                if None in block or len(paved) != 1:
                    continue
                name = paving if True in paved else lawns[(c0 // n + r0 // n) % len(lawns)]
                if name not in ART.groups:
                    k = len(ART.groups)
                    court_piece(name, n, {(i, j): "flagstones" if True in paved else COURT_LAWN[(i * 7 + j * 11 + k) % len(COURT_LAWN)]
                                          for i in range(n) for j in range(n)})
                for r in range(r0, r0 + n):
                    for c in range(c0, c0 + n):
                        ground[r][c] = None
                pieces[r0 + n - 1][c0 + n - 1] = name
    borrowed = {}
    for layer in (pieces, ground, things, rim):
        for row in layer:
            for tile in row:
                if tile:
                    area, tile_set = lender_of(tile)
                    borrowed.setdefault(area, {}).setdefault(tile_set, set()).add(tile)
    return {"ground": ground, "pieces": pieces, "things": things, "rim": rim, "borrowed": borrowed}


def write_court(plan):
    """Writes the court's Tiled map into the map's bundle, naming the areas' tile sets for all it draws; gives its template
    for the manor."""
    cx, cy = COURT_AT
    width, height = COURT_SIZE
    folder = f"{ROOT}/map/areas"
    # The court once kept tiles of its own there.
    for old in ("tiles", "areas/TileSets"):
        if os.path.isdir(f"{ROOT}/map/{old}"):
            shutil.rmtree(f"{ROOT}/map/{old}")
    # Each tile set that the map names, with the first number of its tiles in the map and its tiles' ids.
    sets = []
    for area, tile_sets in sorted(plan["borrowed"].items()):
        for tile_set in sorted(tile_sets):
            ids = TILE_SETS[(area, tile_set)]
            sets.append((f"../../{area.lower()}/areas/TileSets/{tile_set}.tsx", ids, len(ids)))
    first, gids = 1, {}
    references = []
    for source, ids, count in sets:
        references.append(f' <tileset firstgid="{first}" source="{source}"/>')
        for name, i in ids.items():
            gids.setdefault(name, first + i)
        first += count

    def data(layer):
        return [[gids[t] if t else 0 for t in row] for row in layer]

    # The baked pieces and the tiles round them lie on one layer: the ground, flat under everything of the areas.
    ground = [[p or g for p, g in zip(prow, grow)] for prow, grow in zip(plan["pieces"], plan["ground"])]
    layers = [("Rim", plan["rim"]), ("Ground", ground), ("Objects", plan["things"])]
    body = [f' <layer id="{index}" name="{name}" width="{width}" height="{height}">\n'
            f'  <data encoding="csv">\n{csv(data(layer))}\n</data>\n </layer>' for index, (name, layer) in enumerate(layers, start=1)]
    write(f"{folder}/SecretCourt.tmx",
          '<?xml version="1.0" encoding="UTF-8"?>\n'
          f'<map version="1.10" tiledversion="1.10.2" orientation="isometric" renderorder="right-down" width="{width}" height="{height}" '
          f'tilewidth="256" tileheight="128" infinite="0" nextlayerid="4" nextobjectid="1">\n' + "\n".join(references) + "\n"
          + "\n".join(body) + "\n</map>\n")
    wx, wy = world_of(cx, cy)

    def layer(name, **renderer):
        return {"Tilemap": {"map": "map/SecretCourt", "layer": name}, "TilemapRenderer": renderer}

    # The ground and its footing lie under everything of the areas; what stands on it sorts with what stands on theirs.
    return {"position": [round(wx, 2), round(wy, 2), -(cx + cy)], "components": layer("Ground", sortingOrder=-1),
            "children": {"Rim": {"components": layer("Rim", sortingOrder=-1)},
                         "Objects": {"components": layer("Objects", sortsEachTile=True)}}}


# Each area's tile sets as written, by (area, tile set): the id of each tile.
TILE_SETS = {}


def world_of(column, row):
    """Where the top corner of a cell of the whole manor lies, in units."""
    return (1.28 * (column - row), -0.64 * (column + row))


USUAL_ZOOM = 5.4


def main():
    draw_ground()
    draw_rims()
    draw_walls()
    draw_things()
    draw_variants()
    ART.add("walkable", 256, 128, '<polygon points="0,64 128,0 256,64 128,128" fill="#62d42c" opacity=".35"/>')
    ART.add("fog", 256, 128, '<polygon points="0,64 128,0 256,64 128,128" fill="#8c44a8" opacity=".5"/>')
    taken = occupied()
    court = plan_court(taken)
    for area in AREAS:
        write_area(area, taken, court["borrowed"].get(area["name"]))
    write(f"{ROOT}/_shared/manor.svg", ART.svg(FILTERS))
    write_variant_names()
    # The whole manor at a glance: each area's top corner at its editor column and row of the whole manor, and its depth
    # set back by the same steps, so that what lies higher in the manor sorts behind across areas as within one.
    children = {}
    for area in AREAS:
        x, y = area["at"]
        wx, wy = world_of(x, y)
        children[area["name"]] = {"extends": f"{area['name'].lower()}/Area", "position": [round(wx, 2), round(wy, 2), -(x + y)]}
    corners = []
    for area in AREAS:
        x, y = area["at"]
        width, height = len(area["ground"][0]), len(area["ground"])
        for c, r in ((x, y), (x + width, y), (x, y + height), (x + width, y + height)):
            corners.append(world_of(c, r))
    left, right = min(p[0] for p in corners), max(p[0] for p in corners)
    bottom, top = min(p[1] for p in corners), max(p[1] for p in corners) + WALL_REACH
    backdrop = draw_backdrop(AREAS, world_of, (left, bottom, right, top))
    # Every bare child of the manor is an area, which the map builds from the Tiled map of its name; the backdrop's tiles
    # come first, as scenery behind them all.
    children["SecretCourt"] = write_court(court)
    manor = {"children": {**backdrop, **children}}
    # Its camera frames every area, the tallest pictures included, on a screen as narrow as 4:3.
    size = max((top - bottom) / 2, (right - left) / 2 / NARROWEST_SCREEN) * 1.04
    templates = {"Manor": manor, "ManorView": view((left + right) / 2, (bottom + top) / 2, size)}
    # And one view of each area at the map's usual zoom, to look at it as a player does.
    for area in AREAS:
        x, y = area["at"]
        width, height = len(area["ground"][0]), len(area["ground"])
        (ax, ay), (bx, by) = world_of(x, y), world_of(x + width, y + height)
        templates[f"View{area['name']}"] = view((ax + bx) / 2, (ay + by) / 2 + (3.0 if area.get("walls") else 1.5), USUAL_ZOOM)
    # Every spot's looks side by side, a few spots a picture: the ruin, then its three renovations, each with its icon.
    spots = [(area["name"].lower(), name) for area in AREAS for name, _ in VARIANT_NAMES_BY_AREA[area["name"]]]
    per_page = 3
    for page in range(0, len(spots), per_page * 3):
        children = {"Camera": {"position": [0, 0, -10], "tag": "MainCamera",
                               "components": {"Camera": {"orthographicSize": 5.4, "backgroundColor": "#20184c"}}},
                    "Backdrop": {"position": [0, 0, 50], "scale": 0.5,
                                 "components": {"SpriteRenderer": {"sprite": "map/manor_backdrop", "sortingLayer": "Background", "sortingOrder": 50}}}}
        for row, (bundle, name) in enumerate(spots[page:page + per_page * 3:3]):
            spot = name[:-3]
            for column, look in enumerate([RUINED_OF[spot]] + [f"{spot}_v{k}" for k in (1, 2, 3)]):
                w, h = ART.sizes[VARIANT_GROUPS.get(look, look)]
                scale = min(1.0, 2.3 / (h / 100), 3.2 / (w / 100))
                x, y = -6.6 + column * 3.6, 2.6 - row * 3.0
                children[f"{look}"] = {"position": [x, y - 1.2 + h / 200 * scale, 0], "scale": round(scale, 3),
                                       "components": {"SpriteRenderer": {"sprite": f"{bundle}/{look}"}}}
                if column:
                    children[f"{look}_icon"] = {"position": [x + 1.45, y + 0.9, 0], "scale": 0.5,
                                                "components": {"SpriteRenderer": {"sprite": f"{bundle}/{look}_icon"}}}
        templates[f"Looks{page // (per_page * 3) + 1}"] = {"children": children}
    # The manor's front in each of its looks: every window and the door renovated alike, as the map would show them.
    garden = next(area for area in AREAS if area["name"] == "01_Area")
    facade_spots = {spot[1]: spot[0] for spot in garden["spots"] if len(spot) > 3 and spot[3] == "BackWalls"}
    for k in (1, 2, 3):
        children = {"Camera": {"position": [round(v, 2) for v in world_of(3, -2)] + [-10], "tag": "MainCamera",
                               "components": {"Camera": {"orthographicSize": round(USUAL_ZOOM * 0.9, 2), "backgroundColor": "#20184c"}}},
                    "Manor": {"extends": "map/Manor"}}
        for column, piece in enumerate(garden["walls"]["r"]):
            if column not in facade_spots:
                continue
            name = f"{facade_spots[column]}_v{k}"
            w, h = ART.sizes[name]
            x, y = 1.28 * column, -0.64 * column - 0.64 + h / 200
            children[name] = {"position": [round(x, 3), round(y, 3), round(100 - column - 0.5, 2)],
                              "components": {"SpriteRenderer": {"sprite": f"01_area/{name}"}}}
        templates[f"LooksFacade{k}"] = {"children": children}
    # The manor's front, close to, as the painting shows it.
    templates["ViewFacade"] = view(*world_of(3, -2), USUAL_ZOOM * 0.9)
    write(f"{ROOT}/map/Manor.templates.json",
          "// Every area of the manor where it lies, on its dusk backdrop; the views frame them all at once, or each area\n"
          "// at the map's usual zoom.\n" + json.dumps(templates, indent=2) + "\n")


def view(x, y, size):
    return {"children": {"Camera": {"position": [round(x, 2), round(y, 2), -10], "tag": "MainCamera",
                                    "components": {"Camera": {"orthographicSize": round(size, 2), "backgroundColor": "#1a1858"}}},
                         "Manor": {"extends": "map/Manor"}}}


if __name__ == "__main__":
    main()
