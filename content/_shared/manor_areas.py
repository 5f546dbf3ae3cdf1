#!/usr/bin/env python3
"""Draws the manor's tiles and writes its areas: run from the repository's root after changing an area's plan.

    content/_shared/manor_areas.py

Writes content/_shared/manor.svg (every drawing, as a group that a tile's picture uses), and for each area its bundle:
the pictures of the tiles it uses, its tile set, its .tmx and its template; and content/map/Manor.templates.json, which
lays every area out as one manor. An area's plan is text: one letter a cell for the ground, one for what stands there.
"""
import json
import os

ROOT = "content"
# How far the walls and the tallest things reach above the top corner of their area, in units.
WALL_REACH = 3.0
NARROWEST_SCREEN = 4 / 3
TILE_W, TILE_H = 256, 128
OUTLINE = 5

# The painting's dusk: light, body and outline of each material.
STONE = ("#b8a8dc", "#6c5cac", "#20184c")
STONE_WARM = ("#e8c8c0", "#a8849c", "#341838")
WOOD = ("#e8a468", "#8c4430", "#341010")
WOOD_OLD = ("#b8849c", "#6c3444", "#20143c")
IRON = ("#8c8cc8", "#3c3c78", "#0c1034")
BRASS = ("#fff6b8", "#c89838", "#5c2c0c")
LEAF = ("#a8d870", "#3c9c6c", "#08451f")
LEAF_DARK = ("#58a870", "#1c6c68", "#082c34")
WITHERED = ("#e8c078", "#a0703c", "#402008")
GLASS = ("#c8fff0", "#60b8c8", "#123454")
CLOTH = ("#fff4e8", "#d8c8e8", "#4c4498")
VELVET = ("#ff8cc8", "#a83c9c", "#3c0c3c")
BRICK = ("#ffb8a8", "#c05c68", "#4c1430")
SOOT = ("#5c4c88", "#2c2458", "#0c0828")
PAPER = ("#fff8e4", "#e8c8a0", "#5a2c18")


def diamond(y=0):
    return f"0,{64 + y} 128,{y} 256,{64 + y} 128,{128 + y}"


class Art:
    """The drawings of every tile, each a group in the frame of its own picture."""

    def __init__(self):
        self.defs = []
        self.groups = {}
        self.sizes = {}
        self.ids = 0

    def gradient(self, colours, x1=0, y1=0, x2=0, y2=1):
        self.ids += 1
        name = f"manor-g{self.ids}"
        stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(colours))
        self.defs.append(f'<linearGradient id="{name}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{stops}</linearGradient>')
        return f"url(#{name})"

    def radial(self, colours, opacities):
        self.ids += 1
        name = f"manor-r{self.ids}"
        stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}" stop-opacity="{o}"/>'
                        for i, (c, o) in enumerate(zip(colours, opacities)))
        self.defs.append(f'<radialGradient id="{name}">{stops}</radialGradient>')
        return f"url(#{name})"

    def add(self, name, width, height, body):
        self.groups[name] = body
        self.sizes[name] = (width, height)

    def svg(self):
        groups = "\n".join(f'  <g id="manor-{name}">{body}</g>' for name, body in self.groups.items())
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128">\n'
                "  <title>The manor's tiles and the things that stand on them, in the frame of each picture</title>\n"
                "  <defs>\n"
                '  <filter id="manor-soft" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="6"/></filter>\n'
                '  <filter id="manor-paint" x="-5%" y="-5%" width="110%" height="110%" color-interpolation-filters="sRGB">'
                '<feTurbulence type="fractalNoise" baseFrequency=".06" numOctaves="2" seed="4"/>'
                '<feDisplacementMap in="SourceGraphic" scale="4" xChannelSelector="R" yChannelSelector="G"/></filter>\n  '
                + "\n  ".join(self.defs) + "\n" + groups + "\n  </defs>\n</svg>\n")


ART = Art()


def point(base, u, v, z=0):
    """A point of the grid around a footprint's middle: u cells along x (right and up), v along y (left and up)."""
    return (base[0] + 128 * u - 128 * v, base[1] - 64 * u - 64 * v - z)


def pts(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def shadow(base, rx, ry=None):
    ry = ry if ry else rx / 2
    return (f'<ellipse cx="{base[0]}" cy="{base[1] + 4}" rx="{rx}" ry="{ry}" fill="#140a30" opacity=".45" '
            f'filter="url(#manor-soft)"/>')


def box(base, hu, hv, h, colours, z=0, top=True):
    """An upright box on the grid, lit from the top left: its outline, three faces and a glint along its top."""
    light, body, dark = colours
    f, r, l, b = (point(base, -hu, -hv, z), point(base, hu, -hv, z), point(base, -hu, hv, z), point(base, hu, hv, z))
    up = lambda p: (p[0], p[1] - h)
    hull = [f, r, up(r), up(b), up(l), l]
    left_fill = ART.gradient([light, body], 0, 0, 0, 1)
    right_fill = ART.gradient([body, dark], 0, 0, 1, 1)
    top_fill = ART.gradient([light, light, body], 0, 0, 1, 1)
    out = [f'<polygon points="{pts(hull)}" fill="{dark}" stroke="{dark}" stroke-width="{OUTLINE * 2}" stroke-linejoin="round"/>',
           f'<polygon points="{pts([f, l, up(l), up(f)])}" fill="{left_fill}"/>',
           f'<polygon points="{pts([f, r, up(r), up(f)])}" fill="{right_fill}"/>']
    if top:
        out.append(f'<polygon points="{pts([up(f), up(r), up(b), up(l)])}" fill="{top_fill}"/>')
        out.append(f'<polyline points="{pts([up(l), up(f), up(r)])}" fill="none" stroke="{light}" stroke-width="2" '
                   f'stroke-linecap="round" opacity=".8"/>')
    out.append(f'<line x1="{f[0]:.1f}" y1="{f[1] - 3:.1f}" x2="{f[0]:.1f}" y2="{f[1] - h + 3:.1f}" stroke="{dark}" '
               f'stroke-width="2" opacity=".6"/>')
    return "".join(out)


def slats(base, hu, hv, h, count, colour, z=0):
    """Seams across the two front faces of a box: planks, courses of brick."""
    out = []
    for k in range(1, count):
        lift = z + h * k / count
        l, f, r = point(base, -hu, hv, lift), point(base, -hu, -hv, lift), point(base, hu, -hv, lift)
        out.append(f'<polyline points="{pts([l, f, r])}" fill="none" stroke="{colour}" stroke-width="2.5" opacity=".7"/>')
    return "".join(out)


def inset_top(base, hu, hv, h, colour, margin=0.04):
    corners = [point(base, u, v, h) for u, v in ((-hu + margin, -hv + margin), (hu - margin, -hv + margin),
                                                (hu - margin, hv - margin), (-hu + margin, hv - margin))]
    return f'<polygon points="{pts(corners)}" fill="{colour}"/>'


def post(base, radius, h, colours, z=0):
    """A round post: a shaded column with an elliptic top."""
    light, body, dark = colours
    x, y = base[0], base[1] - z
    fill = ART.gradient([light, body, dark], 0, 0, 1, 0)
    return (f'<path d="M{x - radius},{y} v{-h} a{radius},{radius / 2} 0 0 1 {2 * radius},0 v{h} '
            f'a{radius},{radius / 2} 0 0 1 {-2 * radius},0z" fill="{fill}" stroke="{dark}" stroke-width="{OUTLINE}"/>'
            f'<ellipse cx="{x}" cy="{y - h}" rx="{radius}" ry="{radius / 2}" fill="{light}" stroke="{dark}" stroke-width="2"/>')


def blade(x, y, height, lean, colour):
    return (f'<path d="M{x - 3},{y} q{lean * 0.4},{-height * 0.6} {lean},{-height} q{-lean * 0.3},{height * 0.5} {6 - lean * 0.2},{height}z" '
            f'fill="{colour}"/>')


def tufts(seed, count, colours, area=(30, 226, 22, 106), height=14):
    """Blades of grass scattered inside the diamond, the same for the same seed."""
    state = seed * 7919 + 13
    out = []
    for _ in range(count):
        state = (state * 1103515245 + 12345) % 2147483648
        x = area[0] + state % (area[1] - area[0])
        state = (state * 1103515245 + 12345) % 2147483648
        y = area[2] + state % (area[3] - area[2])
        if abs(x - 128) / 128 + abs(y - 64) / 64 > 0.8:
            continue
        colour = colours[state % len(colours)]
        for lean in (-6, 0, 5):
            out.append(blade(x + lean, y, height - abs(lean), lean, colour))
    return "".join(out)


def dabs(seed, count, colour, opacity, size=(10, 5)):
    state = seed * 104729 + 7
    out = []
    for _ in range(count):
        state = (state * 1103515245 + 12345) % 2147483648
        x = 20 + state % 216
        state = (state * 1103515245 + 12345) % 2147483648
        y = 8 + state % 112
        if abs(x - 128) / 128 + abs(y - 64) / 64 > 0.85:
            continue
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{size[0]}" ry="{size[1]}" fill="{colour}" opacity="{opacity}"/>')
    return "".join(out)


def clip_diamond(body):
    ART.ids += 1
    name = f"manor-c{ART.ids}"
    ART.defs.append(f'<clipPath id="{name}"><polygon points="{diamond()}"/></clipPath>')
    return f'<g clip-path="url(#{name})">{body}</g>'


# Which edge of a diamond borders which neighbour: the editor's column and row steps.
EDGES = {"tl": ((0, 64), (128, 0), (-1, 0)), "tr": ((128, 0), (256, 64), (0, -1)),
         "br": ((256, 64), (128, 128), (1, 0)), "bl": ((128, 128), (0, 64), (0, 1))}


def fringe(sides, kind):
    """What covers the edges of a tile that borders another ground: a stone rim round water, grass over a path."""
    out = []
    for side in sides:
        (x1, y1), (x2, y2), _ = EDGES[side]
        if kind == "rim":
            out.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{STONE[2]}" stroke-width="30" stroke-linecap="round"/>'
                       f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{STONE[1]}" stroke-width="22" stroke-linecap="round"/>'
                       f'<line x1="{x1}" y1="{y1 - 4}" x2="{x2}" y2="{y2 - 4}" stroke="{STONE[0]}" stroke-width="6" '
                       f'stroke-linecap="round" opacity=".7"/>')
        else:
            out.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="#1a5864" stroke-width="26" stroke-linecap="round"/>')
            for i in range(1, 8):
                x, y = x1 + (x2 - x1) * i / 8, y1 + (y2 - y1) * i / 8
                out.append(blade(x, y + 8, 16, (-1) ** i * 5, "#2c7c70"))
    return clip_diamond("".join(out))


def draw_ground():
    grass = ART.gradient(["#2c7c70", "#1c6c68", "#1a5864"], 0, 0, 1, 1)
    for i, name in enumerate(["grass", "grass_flowers", "grass_tall"]):
        extra = ""
        if name == "grass_flowers":
            extra = dabs(5, 8, "#ff8cc8", 0.9, (4, 3)) + dabs(9, 6, "#fffbb0", 0.9, (3, 2))
        if name == "grass_tall":
            extra = tufts(41, 12, ["#3c9c6c", "#58a870", "#2c7c70"], height=26)
        ART.add(name, 256, 128, f'<polygon points="{diamond()}" fill="{grass}"/>'
                + dabs(i + 1, 14, "#368878", 0.55) + dabs(i + 20, 10, "#123c54", 0.4)
                + tufts(i + 3, 8, ["#3c9c6c", "#58a870"]) + extra)
    # Stones on a lattice of the grid itself, so that neighbouring tiles meet without a seam.
    cobble = []
    for i in range(-2, 3):
        for j in range(-2, 3):
            x, y = point((128, 64), i / 4 + (j % 2) / 8, j / 4)
            cobble.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="17" ry="9.5" fill="#4c4498" stroke="#2c2458" stroke-width="3"/>'
                          f'<ellipse cx="{x - 4:.1f}" cy="{y - 3:.1f}" rx="8" ry="3.5" fill="#8c7cc8" opacity=".6"/>')
    ART.add("cobbles", 256, 128, f'<polygon points="{diamond()}" fill="#20184c"/>' + clip_diamond("".join(cobble)))
    gravel = ART.gradient(["#a8849c", "#8c6c8c"], 0, 0, 1, 1)
    ART.add("gravel", 256, 128, f'<polygon points="{diamond()}" fill="{gravel}"/>' + dabs(3, 40, "#e8c8c0", 0.5, (3, 2))
            + dabs(4, 30, "#4c2440", 0.5, (3, 2)))
    slabs = []
    for u, v in ((-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25), (0.25, 0.25)):
        p = point((128, 64), u, v)
        corners = [point(p, -0.22, -0.22), point(p, 0.22, -0.22), point(p, 0.22, 0.22), point(p, -0.22, 0.22)]
        slabs.append(f'<polygon points="{pts(corners)}" fill="#a8849c" stroke="#341838" stroke-width="4" stroke-linejoin="round"/>'
                     f'<polyline points="{pts(corners[2:] + corners[:1])}" fill="none" stroke="#e8c8c0" stroke-width="2" opacity=".7"/>')
    ART.add("slabs", 256, 128, f'<polygon points="{diamond()}" fill="#4c2440"/>' + "".join(slabs))
    ART.add("path_overgrown", 256, 128, f'<polygon points="{diamond()}" fill="#4c2440"/>' + "".join(slabs)
            + dabs(8, 10, "#1c6c68", 0.9, (14, 6)) + tufts(17, 16, ["#3c9c6c", "#58a870", "#a8d870"], height=22))
    water = ART.gradient(["#368878", "#1a5864", "#123454"], 0, 0, 1, 1)
    ART.add("water", 256, 128, f'<polygon points="{diamond()}" fill="{water}"/>'
            + '<path d="M70,60 q20,-8 40,0 M140,76 q24,-8 48,0 M100,92 q14,-6 28,0" stroke="#8fe4ff" stroke-width="3" '
              'fill="none" stroke-linecap="round" opacity=".55"/>' + dabs(12, 4, "#ffc4e0", 0.25, (16, 3)))
    ART.add("water_murky", 256, 128, f'<polygon points="{diamond()}" fill="{water}"/>' + dabs(14, 9, "#3c9c6c", 0.85, (12, 6))
            + dabs(15, 6, "#a8d870", 0.8, (5, 3)))
    boards = [f'<polygon points="{diamond()}" fill="#6c3444"/>']
    for i in range(1, 8):
        a, b = point((128, 64), -0.5, -0.5 + i / 8), point((128, 64), 0.5, -0.5 + i / 8)
        boards.append(f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" stroke="#341838" stroke-width="3"/>')
    boards.append(dabs(21, 12, "#b8849c", 0.35, (18, 3)))
    ART.add("boards", 256, 128, clip_diamond("".join(boards)))
    carpet = ART.gradient(["#a83c9c", "#5c2478"], 0, 0, 1, 1)
    inner = [point((128, 64), u, v) for u, v in ((-0.38, -0.38), (0.38, -0.38), (0.38, 0.38), (-0.38, 0.38))]
    ART.add("carpet", 256, 128, f'<polygon points="{diamond()}" fill="{carpet}"/>'
            f'<polygon points="{pts(inner)}" fill="none" stroke="#ffd24a" stroke-width="3" opacity=".75"/>'
            + dabs(22, 8, "#c8b8d8", 0.25, (20, 6)))
    flags = [f'<polygon points="{diamond()}" fill="#20184c"/>']
    for u, v in ((-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25), (0.25, 0.25)):
        p = point((128, 64), u, v)
        c = [point(p, -0.235, -0.235), point(p, 0.235, -0.235), point(p, 0.235, 0.235), point(p, -0.235, 0.235)]
        shade = "#4c4498" if (u + v) % 1 == 0 else "#3c3480"
        flags.append(f'<polygon points="{pts(c)}" fill="{shade}"/>')
    flags.append(dabs(23, 10, "#8c7cc8", 0.3, (14, 4)))
    ART.add("flagstones", 256, 128, "".join(flags))
    soil = ART.gradient(["#6c3444", "#4c2440"], 0, 0, 1, 1)
    ART.add("bed", 256, 128, f'<polygon points="{diamond()}" fill="{soil}"/>' + dabs(24, 14, "#8c4430", 0.6, (8, 3))
            + tufts(25, 10, ["#a0703c", "#58a870"], height=18))


def wall_face(side, height, colours, extra=""):
    """A wall standing on the top-left or top-right edge of a cell, in a picture as high as the wall and its cell."""
    light, body, dark = colours
    h = height
    if side == "r":
        face = [(128, h), (256, 64 + h), (256, 64), (128, 0)]
    else:
        face = [(0, 64 + h), (128, h), (128, 0), (0, 64)]
    fill = ART.gradient([light, body, dark], 0, 0, 0, 1)
    lines = []
    for k in range(1, 8):
        y = k * h / 8
        a, b = (face[3][0], face[3][1] + y), (face[2][0], face[2][1] + y)
        lines.append(f'<line x1="{a[0]}" y1="{a[1]:.1f}" x2="{b[0]}" y2="{b[1]:.1f}" stroke="{dark}" stroke-width="2" opacity=".35"/>')
    top = face[3], face[2]
    return (f'<polygon points="{pts(face)}" fill="{fill}" stroke="{dark}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>'
            + "".join(lines) + extra
            + f'<line x1="{top[0][0]}" y1="{top[0][1] + 6}" x2="{top[1][0]}" y2="{top[1][1] + 6}" stroke="{light}" stroke-width="10"/>'
            f'<line x1="{top[0][0]}" y1="{top[0][1]}" x2="{top[1][0]}" y2="{top[1][1]}" stroke="{dark}" stroke-width="5"/>')


def on_face(side, h, u, z):
    """A point on a wall's face: u from 0 to 1 along the edge, z pixels above the ground."""
    if side == "r":
        return (128 + 128 * u, h + 64 * u - z)
    return (128 * u, 64 + h - 64 * u - z)


def opening(side, h, u0, u1, z0, z1, fill, stroke):
    quad = [on_face(side, h, u0, z0), on_face(side, h, u1, z0), on_face(side, h, u1, z1), on_face(side, h, u0, z1)]
    return f'<polygon points="{pts(quad)}" fill="{fill}" stroke="{stroke}" stroke-width="4" stroke-linejoin="round"/>'


def boards_across(side, h, u0, u1, z0, z1):
    out = []
    for k, (a, b) in enumerate(((0.25, 0.6), (0.62, 0.3), (0.85, 0.8))):
        p, q = on_face(side, h, u0 - 0.04, z0 + (z1 - z0) * a), on_face(side, h, u1 + 0.04, z0 + (z1 - z0) * b)
        out.append(f'<line x1="{p[0]:.1f}" y1="{p[1]:.1f}" x2="{q[0]:.1f}" y2="{q[1]:.1f}" stroke="{WOOD[2]}" stroke-width="15" stroke-linecap="round"/>'
                   f'<line x1="{p[0]:.1f}" y1="{p[1]:.1f}" x2="{q[0]:.1f}" y2="{q[1]:.1f}" stroke="{WOOD[1]}" stroke-width="9" stroke-linecap="round"/>'
                   f'<line x1="{p[0]:.1f}" y1="{p[1] - 2:.1f}" x2="{q[0]:.1f}" y2="{q[1] - 2:.1f}" stroke="{WOOD[0]}" stroke-width="2" opacity=".8"/>')
    return "".join(out)


def draw_walls():
    H = 300
    for side in "lr":
        ART.add(f"facade_wall_{side}", 256, 128 + H, wall_face(side, H, STONE_WARM))
        window = opening(side, H, 0.28, 0.72, 110, 230, "#0c1034", STONE_WARM[2]) + boards_across(side, H, 0.28, 0.72, 110, 230)
        ART.add(f"window_boarded_{side}", 256, 128 + H, wall_face(side, H, STONE_WARM, window))
        door = opening(side, H, 0.25, 0.75, 0, 170, "#20143c", WOOD[2]) + boards_across(side, H, 0.25, 0.75, 20, 160)
        ART.add(f"door_boarded_{side}", 256, 128 + H, wall_face(side, H, STONE_WARM, door))
        IH = 260
        ART.add(f"wall_{side}", 256, 128 + IH, wall_face(side, IH, BRICK))
        ART.add(f"wall_dark_{side}", 256, 128 + IH, wall_face(side, IH, SOOT))
        arch = opening(side, IH, 0.22, 0.78, 0, 165, "#0c0828", WOOD_OLD[2])
        ART.add(f"doorway_{side}", 256, 128 + IH, wall_face(side, IH, BRICK, arch))
        ART.add(f"doorway_dark_{side}", 256, 128 + IH, wall_face(side, IH, SOOT, arch))
        panes = []
        for k in range(4):
            u0, u1 = 0.04 + k * 0.24, 0.24 + k * 0.24
            glass = "#60b8c8" if k % 2 == 0 else "#123454"
            panes.append(opening(side, 260, u0, u1, 10, 240, glass, IRON[2]))
            if k != 1:
                crack = on_face(side, 260, (u0 + u1) / 2, 140)
                panes.append(f'<path d="M{crack[0]:.1f},{crack[1]:.1f} l10,-30 l-8,-14 M{crack[0]:.1f},{crack[1]:.1f} l-12,24 '
                             f'M{crack[0]:.1f},{crack[1]:.1f} l14,16" stroke="#c8fff0" stroke-width="2.5" fill="none"/>')
        frame = wall_face(side, 260, IRON, "".join(panes))
        ART.add(f"greenhouse_pane_{side}", 256, 388, f'<g opacity=".92">{frame}</g>')
        empty = opening(side, 260, 0.2, 0.8, 0, 200, "#0c1034", IRON[2])
        ART.add(f"greenhouse_door_{side}", 256, 388, wall_face(side, 260, IRON, empty))


def draw_things():
    base = (128, 192 - 64)
    # Lanterns that no one has lit for years: dark glass in a dull brass cage.
    def lantern(h):
        b = (128, h - 64)
        top = b[1] - 170
        glass = ART.gradient(["#4c4498", "#2c2458", "#1c2460"], 0, 0, 1, 1)
        return (shadow(b, 34) + post(b, 9, 150, IRON)
                + f'<path d="M106,{top + 10} L150,{top + 10} L144,{top - 40} L112,{top - 40}z" fill="{glass}" stroke="{IRON[2]}" stroke-width="5" stroke-linejoin="round"/>'
                + f'<path d="M100,{top - 40} L156,{top - 40} L128,{top - 62}z" fill="{IRON[1]}" stroke="{IRON[2]}" stroke-width="5" stroke-linejoin="round"/>'
                + f'<rect x="103" y="{top + 8}" width="50" height="8" rx="3" fill="{BRASS[1]}" stroke="{BRASS[2]}" stroke-width="3"/>'
                + f'<path d="M118,{top - 30} l8,-6" stroke="#8fe4ff" stroke-width="3" opacity=".6" stroke-linecap="round"/>')
    ART.add("lantern_out", 256, 320, lantern(320))
    # The town's own lanterns on the street still burn: the only warm light the player finds on arrival.
    top = 256 - 170
    halo = ART.radial(["#ffe9a0", "#ffb040", "#ff8030"], [0.55, 0.22, 0])
    flame = ART.radial(["#fffbd8", "#ffd460", "#ff9430"], [1, 1, 1])
    ART.add("lantern_lit", 256, 320, f'<ellipse cx="128" cy="{320 - 64}" rx="120" ry="52" fill="{halo}"/>' + lantern(320)
            + f'<path d="M110,{top + 8} L146,{top + 8} L141,{top - 38} L115,{top - 38}z" fill="{flame}"/>'
            + f'<circle cx="128" cy="{top - 14}" r="90" fill="{halo}"/>')
    b = (128, 140)
    bench = (shadow(b, 70, 26) + box(point(b, 0, 0.18), 0.32, 0.05, 46, WOOD_OLD) + box(b, 0.34, 0.14, 34, WOOD_OLD)
             + box(point(b, -0.3, 0), 0.03, 0.12, 34, IRON) + box(point(b, 0.3, 0), 0.03, 0.12, 34, IRON))
    crack = point(b, 0.08, -0.1, 34)
    ART.add("bench_broken", 256, 200, bench + f'<path d="M{crack[0]:.1f},{crack[1]:.1f} l-14,10 l8,6 l-12,8" stroke="{WOOD_OLD[2]}" stroke-width="4" fill="none" stroke-linejoin="round"/>')
    b = (128, 256 - 64)
    bars = "".join(f'<line x1="{x}" y1="{b[1] - 10 + (x - 60) * 0.3}" x2="{x + 8}" y2="{b[1] - 120 + (x - 60) * 0.3}" stroke="{IRON[2]}" stroke-width="9" stroke-linecap="round"/>'
                   f'<line x1="{x}" y1="{b[1] - 10 + (x - 60) * 0.3}" x2="{x + 8}" y2="{b[1] - 120 + (x - 60) * 0.3}" stroke="{IRON[1]}" stroke-width="4" stroke-linecap="round"/>'
                   for x in range(70, 190, 18))
    ART.add("gate_broken", 256, 256, shadow(b, 100, 24) + box(point(b, -0.42, 0.42), 0.1, 0.1, 150, STONE)
            + bars + box(point(b, 0.42, -0.42), 0.1, 0.1, 150, STONE)
            + tufts(33, 10, ["#3c9c6c", "#58a870"], area=(50, 210, 150, 190), height=20))
    b = (128, 192)
    ART.add("signpost", 256, 256, shadow(b, 30) + post(b, 7, 150, WOOD)
            + f'<path d="M130,{b[1] - 140} l70,-18 l14,14 l-10,16 l-74,14z" fill="{WOOD[1]}" stroke="{WOOD[2]}" stroke-width="5" stroke-linejoin="round" transform="rotate(12 130 {b[1] - 130})"/>'
            + f'<path d="M124,{b[1] - 100} l-64,-6 l-12,14 l10,14 l66,0z" fill="{WOOD_OLD[1]}" stroke="{WOOD_OLD[2]}" stroke-width="5" stroke-linejoin="round"/>')
    b = (128, 140)
    ART.add("crate", 256, 200, shadow(b, 64, 28) + box(b, 0.26, 0.26, 70, WOOD) + slats(b, 0.26, 0.26, 70, 3, WOOD[2])
            + f'<path d="M{point(b, -0.26, -0.26)[0]},{point(b, -0.26, -0.26)[1] - 35} l-64,-32" stroke="{WOOD[2]}" stroke-width="3"/>')
    ART.add("crates", 256, 280, shadow((128, 216), 80, 30) + box((128, 216), 0.3, 0.26, 70, WOOD)
            + slats((128, 216), 0.3, 0.26, 70, 3, WOOD[2])
            + box(point((128, 216), 0.06, 0.04, 70), 0.2, 0.2, 56, WOOD_OLD) + slats(point((128, 216), 0.06, 0.04, 70), 0.2, 0.2, 56, 2, WOOD_OLD[2]))
    b = (128, 164)
    ART.add("bed_weeds", 256, 228, shadow(b, 96, 36) + box(b, 0.4, 0.3, 30, WOOD_OLD) + inset_top(b, 0.4, 0.3, 30, "#4c2440", 0.05)
            + tufts(51, 30, ["#a0703c", "#58a870", "#3c9c6c", "#e8c078"], area=(50, 206, 70, 140), height=34))
    b = (128, 180)
    hedge = (shadow(b, 100, 36) + box(b, 0.42, 0.22, 70, LEAF_DARK)
             + dabs(61, 18, "#3c9c6c", 0.9, (16, 10)).replace('cy="', 'cy="4').replace("cx=\"", "cx=\"")
             + tufts(62, 14, ["#58a870", "#a8d870"], area=(40, 216, 80, 120), height=40))
    ART.add("hedge_wild", 256, 244, hedge)
    b = (128, 224)
    basin = ART.gradient(["#e8c8c0", "#a8849c", "#4c2440"], 0, 0, 1, 0)
    ART.add("fountain_dry", 256, 288, shadow(b, 120, 44)
            + f'<path d="M16,{b[1] - 40} v30 a112,46 0 0 0 224,0 v-30z" fill="{basin}" stroke="{STONE_WARM[2]}" stroke-width="{OUTLINE}"/>'
            + f'<ellipse cx="128" cy="{b[1] - 40}" rx="112" ry="46" fill="{STONE_WARM[0]}" stroke="{STONE_WARM[2]}" stroke-width="{OUTLINE}"/>'
            + f'<ellipse cx="128" cy="{b[1] - 38}" rx="94" ry="36" fill="#4c2440"/>'
            + dabs(71, 8, "#a0703c", 0.9, (8, 4)).replace('cy="', 'cy="1')
            + post((128, b[1] - 40), 14, 100, STONE_WARM)
            + f'<ellipse cx="128" cy="{b[1] - 140}" rx="46" ry="16" fill="{STONE_WARM[1]}" stroke="{STONE_WARM[2]}" stroke-width="{OUTLINE}"/>'
            + f'<path d="M60,{b[1] - 30} l20,16 l-6,14 M190,{b[1] - 20} l-16,12" stroke="{STONE_WARM[2]}" stroke-width="4" fill="none"/>')
    b = (128, 296)
    ART.add("statue_broken", 256, 360, shadow(b, 56, 22) + box(b, 0.2, 0.2, 70, STONE)
            + f'<path d="M104,{b[1] - 80} q-6,-90 24,-120 q30,30 24,120z" fill="{ART.gradient(list(STONE), 0, 0, 1, 0)}" stroke="{STONE[2]}" stroke-width="{OUTLINE}"/>'
            + f'<path d="M118,{b[1] - 200} l12,-14 l10,10" stroke="{STONE[2]}" stroke-width="4" fill="none"/>'
            + f'<ellipse cx="170" cy="{b[1] - 6}" rx="18" ry="9" fill="{STONE[1]}" stroke="{STONE[2]}" stroke-width="4"/>')
    b = (128, 150)
    stalks = "".join(f'<path d="M{x},{y} q{lean},-20 {lean * 2},-40" stroke="{WITHERED[2]}" stroke-width="6" fill="none" stroke-linecap="round"/>'
                     f'<path d="M{x},{y} q{lean},-20 {lean * 2},-40" stroke="{WITHERED[1]}" stroke-width="2.5" fill="none" stroke-linecap="round"/>'
                     for x, y, lean in ((112, 104, -6), (126, 110, 2), (140, 104, 8), (132, 98, -3)))
    ART.add("planter_empty", 256, 210, shadow(b, 60, 24) + box(b, 0.22, 0.22, 50, BRICK) + slats(b, 0.22, 0.22, 50, 3, BRICK[2])
            + inset_top(b, 0.22, 0.22, 50, "#4c2440") + stalks)
    b = (128, 170)
    table = box(point(b, 0, 0, 60), 0.34, 0.24, 12, WOOD_OLD) + "".join(
        box(point(b, u, v), 0.03, 0.03, 60, WOOD_OLD) for u, v in ((-0.3, -0.2), (0.3, -0.2), (-0.3, 0.2)))
    ART.add("table_dusty", 256, 240, shadow(b, 90, 34) + table + dabs(91, 6, "#d8c8e8", 0.4, (12, 4)).replace('cy="', 'cy="')
            + f'<path d="M{point(b, 0.1, 0, 72)[0]:.0f},{point(b, 0.1, 0, 72)[1]:.0f} q10,-30 30,-34 q-4,20 -30,34z" fill="{WITHERED[1]}" stroke="{WITHERED[2]}" stroke-width="3"/>')
    b = (128, 200)
    pot = box(b, 0.14, 0.14, 44, BRICK)
    # Dry stems rise from the pot's soil and droop over its rim.
    soil = inset_top(b, 0.14, 0.14, 44, "#4c2440")
    leaves = "".join(f'<path d="M128,{b[1] - 50} q{dx // 2},{-70 - abs(dx) // 2} {dx * 2},{-30 + abs(dx)}" stroke="{WITHERED[2]}" stroke-width="7" fill="none" stroke-linecap="round"/>'
                     f'<path d="M128,{b[1] - 50} q{dx // 2},{-70 - abs(dx) // 2} {dx * 2},{-30 + abs(dx)}" stroke="{WITHERED[1]}" stroke-width="3" fill="none" stroke-linecap="round"/>'
                     for dx in (-34, -18, 0, 16, 30))
    ART.add("plant_withered", 256, 264, shadow(b, 40) + pot + soil + leaves)
    b = (128, 190)
    sheet = ART.gradient(list(CLOTH), 0, 0, 1, 1)
    # A dust sheet thrown over the chair: it takes the seat's and the back's outline and sags at its hem.
    m = 0.04
    outline = [point(b, -0.26 - m, 0.24 + m, 0), point(b, -0.26 - m, -0.24 - m, 0), point(b, 0.26 + m, -0.24 - m, 0),
               point(b, 0.26 + m, -0.24 - m, 118), point(b, 0.26 + m, 0.24 + m, 118), point(b, 0.12, 0.24 + m, 118),
               point(b, -0.26 - m, 0.24 + m, 56)]
    fold_a, fold_b = point(b, 0.2, -0.24 - m, 112), point(b, -0.1, -0.24 - m, 4)
    fold_c, fold_d = point(b, 0.0, -0.1, 56), point(b, -0.26 - m, -0.1, 10)
    ART.add("armchair_dusty", 256, 254, shadow(b, 76, 30) + box(b, 0.26, 0.24, 50, VELVET) + box(point(b, 0.2, 0.0, 0), 0.06, 0.24, 110, VELVET)
            + f'<polygon points="{pts(outline)}" fill="{sheet}" stroke="{CLOTH[2]}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>'
            + f'<path d="M{fold_a[0]:.0f},{fold_a[1]:.0f} Q{fold_c[0]:.0f},{fold_c[1]:.0f} {fold_b[0]:.0f},{fold_b[1]:.0f} M{fold_c[0]:.0f},{fold_c[1]:.0f} L{fold_d[0]:.0f},{fold_d[1]:.0f}" '
            f'stroke="{CLOTH[2]}" stroke-width="2.5" fill="none" opacity=".5" stroke-linecap="round"/>'
            + f'<polyline points="{pts(outline[4:6])}" stroke="#ffffff" stroke-width="3" opacity=".7" fill="none" stroke-linecap="round"/>')
    b = (128, 340)
    rows = "".join(box(point(b, 0, 0.05, z), 0.34, 0.08, 6, WOOD) for z in (0, 70, 140, 210))
    books = []
    for k, z in enumerate((6, 76, 146)):
        for j in range(6 if k != 1 else 3):
            p = point(b, -0.28 + j * 0.1, -0.03, z)
            colour = ["#2fa2ff", "#36c332", "#fa242c", "#ffd24a", "#ff5cbc"][(j + k) % 5]
            tilt = -8 if (j + k) % 4 == 0 else 0
            books.append(f'<path d="M{p[0]:.0f},{p[1]:.0f} l0,-48 l12,-6 l0,48z" fill="{colour}" stroke="#140a30" stroke-width="2.5" opacity=".8" transform="rotate({tilt} {p[0]:.0f} {p[1]:.0f})"/>')
    ART.add("shelf_dusty", 256, 400, shadow(b, 80, 30) + box(point(b, 0, 0.14), 0.36, 0.04, 236, WOOD_OLD) + rows + "".join(books)
            + box(point(b, -0.35, 0.05), 0.02, 0.1, 230, WOOD_OLD) + box(point(b, 0.35, 0.05), 0.02, 0.1, 230, WOOD_OLD)
            + dabs(93, 10, "#d8c8e8", 0.35, (10, 3)).replace('cy="', 'cy="2'))
    b = (128, 300)
    ART.add("fireplace_cold", 256, 360, shadow(b, 90, 30) + box(b, 0.38, 0.14, 150, BRICK)
            + f'<path d="{"M%.0f,%.0f" % point(b, -0.2, -0.14)} {"L%.0f,%.0f" % point(b, 0.2, -0.14)} {"L%.0f,%.0f" % point(b, 0.2, -0.14, 95)} {"Q%.0f,%.0f %.0f,%.0f" % (*point(b, 0, -0.14, 125), *point(b, -0.2, -0.14, 95))}z" fill="#0c0828" stroke="{BRICK[2]}" stroke-width="4"/>'
            + box(point(b, 0, 0, 150), 0.42, 0.18, 14, STONE_WARM)
            + f'<path d="{"M%.0f,%.0f" % point(b, -0.1, -0.14, 6)} l30,-8 l24,10" stroke="{SOOT[0]}" stroke-width="6" fill="none" stroke-linecap="round"/>')
    b = (128, 340)
    face = point(b, 0, -0.12, 180)
    ART.add("clock_stopped", 256, 400, shadow(b, 50, 20) + box(b, 0.14, 0.12, 236, WOOD)
            + f'<ellipse cx="{face[0]:.0f}" cy="{face[1]:.0f}" rx="20" ry="24" fill="{PAPER[0]}" stroke="{BRASS[2]}" stroke-width="4"/>'
            + f'<path d="M{face[0]:.0f},{face[1]:.0f} l0,-16 M{face[0]:.0f},{face[1]:.0f} l10,6" stroke="#140a30" stroke-width="3" stroke-linecap="round"/>')
    b = (128, 200)
    desk = box(b, 0.38, 0.22, 70, WOOD) + box(point(b, 0, 0, 70), 0.4, 0.24, 10, WOOD_OLD)
    papers = "".join(f'<polygon points="{pts([point(b, u, v, 80), point(b, u + 0.12, v, 80), point(b, u + 0.12, v + 0.1, 80), point(b, u, v + 0.1, 80)])}" fill="{PAPER[0]}" stroke="{PAPER[2]}" stroke-width="2"/>'
                     for u, v in ((-0.3, -0.1), (-0.12, 0.02), (0.1, -0.12)))
    ART.add("desk_dusty", 256, 264, shadow(b, 100, 34) + desk + papers)
    b = (128, 150)
    ART.add("chest_locked", 256, 210, shadow(b, 64, 26) + box(b, 0.28, 0.18, 56, WOOD) + box(point(b, 0, 0, 56), 0.28, 0.18, 16, WOOD_OLD)
            + box(point(b, -0.05, -0.18, 30), 0.04, 0.01, 24, BRASS))
    b = (128, 150)
    candles = "".join(post(point(b, u, v), 7, h, PAPER) + f'<line x1="{point(b, u, v)[0]:.0f}" y1="{point(b, u, v)[1] - h - 2:.0f}" x2="{point(b, u, v)[0]:.0f}" y2="{point(b, u, v)[1] - h - 10:.0f}" stroke="#140a30" stroke-width="3"/>'
                      for u, v, h in ((0.1, 0.12, 70), (-0.1, 0.05, 52), (0.12, -0.12, 40)))
    ART.add("candles_out", 256, 240, shadow(b, 50, 20) + candles)
    b = (128, 330)
    ART.add("lamp_out", 256, 390, shadow(b, 36) + post(b, 6, 220, BRASS)
            + f'<path d="M92,{b[1] - 212} L164,{b[1] - 212} L148,{b[1] - 262} L108,{b[1] - 262}z" fill="{ART.gradient(["#ffc4c8", "#a8849c"], 0, 0, 0, 1)}" stroke="{VELVET[2]}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    b = (128, 110)
    ART.add("rug_rolled", 256, 160, shadow(b, 80, 26) + f'<g transform="rotate(-26 128 {b[1] - 24})">'
            + f'<rect x="40" y="{b[1] - 48}" width="176" height="44" rx="22" fill="{ART.gradient(list(VELVET), 0, 0, 0, 1)}" stroke="{VELVET[2]}" stroke-width="{OUTLINE}"/>'
            + f'<ellipse cx="216" cy="{b[1] - 26}" rx="12" ry="22" fill="#ffd24a" stroke="{VELVET[2]}" stroke-width="4"/></g>')


# Each area: its bundle's name, where it lies in the manor (its top corner, in cells of the whole manor), its plans,
# its exits (to which area, from which editor column and row), its spots (name, column, row) and its walls.
GROUND = {"g": "grass", "G": "grass_flowers", "T": "grass_tall", "c": "cobbles", "v": "gravel", "s": "slabs",
          "o": "path_overgrown", "w": "water", "m": "water_murky", "f": "boards", "k": "carpet", "l": "flagstones",
          "b": "bed"}
FRINGED = {"water": "rim", "water_murky": "rim", "slabs": "grass", "gravel": "grass", "cobbles": "grass",
           "path_overgrown": "grass"}
# Path tiles lie on a layer of their own over the ground that they cover.
BENEATH = {"slabs": "grass", "gravel": "grass", "path_overgrown": "grass", "cobbles": "grass", "carpet": "flagstones"}
GRASSY = {"grass", "grass_flowers", "grass_tall", "bed"}
# Letters of the second plan; upper case where the thing blocks the way.
THINGS = {"L": "lantern_out", "B": "bench_broken", "Q": "gate_broken", "S": "signpost", "C": "crate", "K": "crates",
          "E": "bed_weeds", "H": "hedge_wild", "F": "fountain_dry", "U": "statue_broken", "P": "planter_empty",
          "T": "table_dusty", "W": "plant_withered", "A": "armchair_dusty", "R": "shelf_dusty", "X": "fireplace_cold",
          "O": "clock_stopped", "D": "desk_dusty", "Z": "chest_locked", "N": "candles_out", "M": "lamp_out",
          "g": "rug_rolled", "I": "lantern_lit"}
WALKABLE_THINGS = {"rug_rolled"}

AREAS = [
    {"name": "01_Street", "title": "The street", "at": (-7, 10), "open": True,
     "ground": ["gggggggggggggggggggggggggg",
                "gGggggggTgggggggggggGggggg",
                "cccccccccccccccccccccccccc",
                "cccccccccccccccccccccccccc",
                "cccccccccccccccccccccccccc",
                "cccccccccccccccccccccccccc",
                "ggggTgggggggggggggggTggggg",
                "gggggggGgggggggggggggggggg"],
     "things": ["..........................",
                "....L......K.....L........",
                "..........................",
                "..........................",
                "..........................",
                "..........................",
                ".....B....I...S.....C...I.",
                ".........................."],
     "exits": {"01_Area": (11, 0)},
     "spots": [("street_lantern_west", 4, 1), ("street_lantern_east", 17, 1), ("street_bench", 5, 6),
               ("street_crates", 11, 1), ("street_sign", 14, 6), ("street_crate", 20, 6)]},
    {"name": "01_Area", "title": "The front garden", "at": (0, 0), "open": True,
     "walls": {"r": ["facade_wall_r", "window_boarded_r", "facade_wall_r", "window_boarded_r", "door_boarded_r",
                     "window_boarded_r", "facade_wall_r", "window_boarded_r", "facade_wall_r", "facade_wall_r"]},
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
     "things": [".........H",
                "..........",
                ".E.....E..",
                "L.........",
                ".......B..",
                "..........",
                "P.........",
                "......L...",
                ".........H",
                "...Q......"],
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
     "things": [".L.......",
                "......U..",
                ".........",
                ".........",
                ".........",
                ".......F.",
                "..B......",
                "........P",
                "...L.....",
                "........."],
     "exits": {"01_Area": (8, 5), "06_laboratory": (0, 3)},
     "spots": [("pond_water", 2, 2, "Ground"), ("courtyard_fountain", 7, 5), ("courtyard_statue", 6, 1), ("pond_bench", 2, 6),
               ("pond_lantern", 3, 8), ("courtyard_lantern", 1, 0), ("courtyard_planter", 8, 7)]},
    {"name": "06_laboratory", "title": "The greenhouse", "at": (-16, 0), "open": False,
     "walls": {"r": ["greenhouse_pane_r", "greenhouse_pane_r", "greenhouse_door_r", "greenhouse_pane_r", "greenhouse_pane_r",
                     "greenhouse_pane_r", "greenhouse_pane_r"],
               "l": ["greenhouse_pane_l"] * 7},
     "ground": ["sssssss", "sbbbbss", "sssssss", "sbbssss", "sbbssbs", "ssssssb", "sssssss"],
     "things": ["......W", "..W....", ".....T.", "...C...", "......W", ".T.....", "...K..."],
     "exits": {"05_pond": (6, 3)},
     "spots": [("greenhouse_pane_north", 1, 0, "BackWalls"), ("greenhouse_pane_west", 0, 3, "SideWalls"),
               ("greenhouse_door", 2, 0, "BackWalls"), ("greenhouse_table", 5, 2), ("greenhouse_bench", 1, 5),
               ("greenhouse_plant", 2, 1), ("greenhouse_crates", 3, 6)]},
    {"name": "02_hall", "title": "The hall", "at": (0, -8), "open": False,
     "walls": {"r": ["wall_dark_r", "wall_dark_r", "doorway_dark_r", "wall_dark_r", "wall_dark_r", "wall_dark_r",
                     "wall_dark_r", "wall_dark_r"],
               "l": ["wall_dark_l", "wall_dark_l", "wall_dark_l", "doorway_dark_l", "wall_dark_l", "wall_dark_l",
                     "wall_dark_l", "wall_dark_l"]},
     "ground": ["llllllll", "llllllll", "llkkkkll", "llkkkkll", "llkkkkll", "llkkkkll", "llllllll", "llllllll"],
     "things": ["...X....", "O......R", "........", ".A......", "......T.", "...M....", "........", ".N......"],
     "exits": {"01_Area": (4, 7), "03_directors_office": (2, 0), "07_Secret_room": (0, 3)},
     "spots": [("hall_fireplace", 3, 0), ("hall_clock", 0, 1), ("hall_shelf", 7, 1), ("hall_armchair", 1, 3),
               ("hall_table", 6, 4), ("hall_lamp", 3, 5), ("hall_candles", 1, 7), ("hall_carpet", 3, 3, "Paths")]},
    {"name": "03_directors_office", "title": "The library", "at": (0, -15), "open": False,
     "walls": {"r": ["wall_r"] * 7, "l": ["wall_l"] * 7},
     "ground": ["fffffff", "fffffff", "ffkkkff", "ffkkkff", "ffkkkff", "fffffff", "fffffff"],
     "things": [".R.R.X.", "......R", "...D..R", "A......", ".......", "M....g.", "......."],
     "exits": {"02_hall": (2, 6)},
     "spots": [("library_shelf_west", 1, 0), ("library_shelf_middle", 3, 0), ("library_fireplace", 5, 0),
               ("library_shelf_east", 6, 1), ("library_desk", 3, 2), ("library_armchair", 0, 3), ("library_lamp", 0, 5),
               ("library_rug", 5, 5)]},
    {"name": "07_Secret_room", "title": "The secret room", "at": (-4, -8), "open": False,
     "walls": {"r": ["wall_dark_r"] * 5, "l": ["wall_dark_l"] * 5},
     "ground": ["fffff", "fllff", "fllff", "fffff", "fffff"],
     "things": [".Z.R.", ".....", "N....", ".....", "..K.."],
     "exits": {"02_hall": (4, 3)},
     "spots": [("secret_chest", 1, 0), ("secret_shelf", 3, 0), ("secret_candles", 0, 2), ("secret_crates", 2, 4)]},
]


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
            if (kind == "rim" and other not in ("water", "water_murky")) or (kind == "grass" and other in GRASSY):
                sides.append(side)
    if not sides:
        return name
    tile = f"{name}_{''.join(sides)}"
    if tile not in ART.groups:
        ART.add(tile, 256, 128, ART.groups[name] + fringe(sides, kind))
    return tile


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as file:
        file.write(text)


def csv(rows):
    return ",\n".join(",".join(str(v) for v in row) for row in rows)


def write_area(area):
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
    layers = {"Ground": [[BENEATH.get(kinds[r][c], ground[r][c]) for c in range(width)] for r in range(height)],
              "Paths": [[ground[r][c] if kinds[r][c] in BENEATH else None for c in range(width)] for r in range(height)],
              "SideWalls": [[None] * width for _ in range(height)],
              "BackWalls": [[None] * width for _ in range(height)],
              "Objects": [[THINGS.get(area["things"][r][c]) for c in range(width)] for r in range(height)]}
    for side, pieces in area.get("walls", {}).items():
        for k, piece in enumerate(pieces):
            if side == "r":
                layers["BackWalls"][0][k] = piece
            else:
                layers["SideWalls"][k][0] = piece
    walk = []
    for r in range(height):
        row = []
        for c in range(width):
            ground = GROUND[area["ground"][r][c]]
            thing = layers["Objects"][r][c]
            blocked = ground in ("water", "water_murky") or (thing and thing not in WALKABLE_THINGS)
            # The top corner is cell (0, 0), which the map takes for no cell at all: no one walks there.
            row.append(None if blocked or (c, r) == (0, 0) else "walkable")
        walk.append(row)
    layers["Pass"] = walk
    layers["Fog"] = [["fog"] * width for _ in range(height)]
    # Each spot's ruined drawing, which the spot's own object takes over from its layer (content/decor/spots.py).
    spot_drawings = {spot[0]: layers[spot[3] if len(spot) > 3 else "Objects"][spot[2]][spot[1]] for spot in area["spots"]}
    used = sorted({t for layer in layers.values() for row in layer for t in row if t and t not in ("walkable", "fog")})
    ids = {name: i for i, name in enumerate(used + ["walkable", "fog"])}
    tiles = []
    for name in used:
        w, h = ART.sizes[name]
        outline = ' data-outline="2"' if h > TILE_H else ""
        write(f"{ROOT}/{bundle}/tiles/{name}.svg",
              f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{w}" height="{h}"{outline}>'
              f'<use href="#manor-{name}"/></svg>\n')
        tiles.append(f' <tile id="{ids[name]}">\n  <image width="{w}" height="{h}" source="../../tiles/{name}.svg"/>\n </tile>')
    for marker in ("walkable", "fog"):
        write(f"{ROOT}/{bundle}/tiles/{marker}.svg",
              f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128"><use href="#manor-{marker}"/></svg>\n')
        tiles.append(f' <tile id="{ids[marker]}">\n  <image width="256" height="128" source="../../tiles/{marker}.svg"/>\n </tile>')
    tall = max(ART.sizes[n][1] for n in used)
    write(f"{ROOT}/{bundle}/areas/TileSets/Manor.tsx",
          '<?xml version="1.0" encoding="UTF-8"?>\n'
          f'<tileset version="1.10" tiledversion="1.10.2" name="Manor" tilewidth="256" tileheight="{tall}" tilecount="{len(ids)}" columns="0">\n'
          ' <grid orientation="isometric" width="256" height="128"/>\n' + "\n".join(tiles) + "\n</tileset>\n")

    def cell_text(column, row):
        x, y = cell_of(column, row)
        return f"{x},{y}"

    properties = [("title", area["title"]), ("open", "true" if area["open"] else "false"),
                  ("zone", " ".join(cell_text(c, r) for c, r in ((0, 0), (width - 1, 0), (width - 1, height - 1), (0, height - 1))))]
    properties += [(f"exit {target}", cell_text(*at)) for target, at in area["exits"].items()]
    for spot in area["spots"]:
        layer = spot[3] if len(spot) > 3 else "Objects"
        properties.append((f"spot {spot[0]}", f"{cell_text(spot[1], spot[2])} {layer} {spot_drawings[spot[0]]}"))
    props = "\n".join(f'  <property name="{n}" value="{v}"/>' for n, v in properties)
    body = []
    hidden = {"Pass", "Fog"}
    for index, (name, layer) in enumerate(layers.items(), start=1):
        data = [[ids[t] + 1 if t else 0 for t in row] for row in layer]
        visible = ' visible="0"' if name in hidden else ""
        body.append(f' <layer id="{index}" name="{name}" width="{width}" height="{height}"{visible}>\n'
                    f'  <data encoding="csv">\n{csv(data)}\n</data>\n </layer>')
    write(f"{ROOT}/{bundle}/areas/{area['name']}.tmx",
          '<?xml version="1.0" encoding="UTF-8"?>\n'
          f'<map version="1.10" tiledversion="1.10.2" orientation="isometric" renderorder="right-down" width="{width}" height="{height}" '
          f'tilewidth="256" tileheight="128" infinite="0" nextlayerid="{len(layers) + 1}" nextobjectid="1">\n'
          f" <properties>\n{props}\n </properties>\n"
          ' <tileset firstgid="1" source="TileSets/Manor.tsx"/>\n' + "\n".join(body) + "\n</map>\n")
    children = {}
    for name in layers:
        if name in hidden:
            continue
        renderer = {"sortsEachTile": True} if name in ("SideWalls", "BackWalls", "Objects") else {}
        children[name] = {"components": {"Tilemap": {"map": f"{bundle}/{area['name']}", "layer": name},
                                         "TilemapRenderer": renderer}}
    if os.path.exists(f"{ROOT}/{bundle}/Spots.templates.json"):
        children["Spots"] = {"extends": f"{bundle}/Spots"}
    template = {"Area": {"children": children}}
    write(f"{ROOT}/{bundle}/Area.templates.json",
          f"// {area['title']}: its ground, its walls and what stands there now, as the editor shows them.\n"
          + json.dumps(template, indent=2) + "\n")


def main():
    draw_ground()
    draw_walls()
    draw_things()
    ART.add("walkable", 256, 128, f'<polygon points="{diamond()}" fill="#62d42c" opacity=".35"/>')
    ART.add("fog", 256, 128, f'<polygon points="{diamond()}" fill="#8c44a8" opacity=".5"/>')
    for area in AREAS:
        write_area(area)
    write(f"{ROOT}/_shared/manor.svg", ART.svg())
    # The whole manor at a glance: each area's top corner at its editor column and row of the whole manor.
    children = {}
    for area in AREAS:
        x, y = area["at"]
        children[area["name"]] = {"extends": f"{area['name'].lower()}/Area",
                                  "position": [round(1.28 * (x - y), 2), round(-0.64 * (x + y), 2)]}
    # Its camera frames every area, the tallest pictures included, on a screen as narrow as 4:3.
    corners = []
    for area in AREAS:
        x, y = area["at"]
        width, height = len(area["ground"][0]), len(area["ground"])
        for c, r in ((x, y), (x + width, y), (x, y + height), (x + width, y + height)):
            corners.append((1.28 * (c - r), -0.64 * (c + r)))
    left, right = min(p[0] for p in corners), max(p[0] for p in corners)
    bottom, top = min(p[1] for p in corners), max(p[1] for p in corners) + WALL_REACH
    size = max((top - bottom) / 2, (right - left) / 2 / NARROWEST_SCREEN) * 1.04
    view = {"children": {"Camera": {"position": [round((left + right) / 2, 2), round((bottom + top) / 2, 2), -10],
                                    "tag": "MainCamera",
                                    "components": {"Camera": {"orthographicSize": round(size, 2), "backgroundColor": "#1a1858"}}},
                         "Manor": {"extends": "map/Manor"}}}
    write(f"{ROOT}/map/Manor.templates.json",
          "// Every area of the manor where it lies; the view frames them all at once.\n"
          + json.dumps({"Manor": {"children": children}, "ManorView": view}, indent=2) + "\n")


if __name__ == "__main__":
    main()
