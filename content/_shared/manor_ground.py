"""The manor's ground: lawns, paths, water and floors, each a diamond that meets its neighbours without a seam."""
from manor_art import ART, STONE, RIM, Rand, blade, clip_shape, dabs, diamond, flowers, point, poly, pts, tufts

GRASS_BASE = "#2a7c6c"
GRASS_LIGHT = ["#3c9c6c", "#4cac70"]
GRASS_DARK = ["#1c6068", "#185868"]
GRASS_TIPS = ["#3ca46c", "#58b070", "#7cc070"]


def lawn(seed, tall=False):
    base = f'<polygon points="{diamond()}" fill="{GRASS_BASE}" stroke="{GRASS_BASE}" stroke-width="4"/>'
    body = [base, dabs(seed, 9, GRASS_DARK[seed % 2], 0.3, (22, 7)), dabs(seed + 40, 8, GRASS_LIGHT[seed % 2], 0.28, (20, 6)),
            dabs(seed + 80, 5, "#8cc470", 0.22, (6, 2.5))]
    body.append(tufts(seed + 3, 7 if not tall else 18, GRASS_TIPS, height=13 if not tall else 24))
    return body


# Which edge of a diamond borders which neighbour: the editor's column and row steps.
EDGES = {"tl": ((0, 64), (128, 0), (-1, 0)), "tr": ((128, 0), (256, 64), (0, -1)),
         "br": ((256, 64), (128, 128), (1, 0)), "bl": ((128, 128), (0, 64), (0, 1))}


def fringe(sides, kind):
    """What covers the edges of a tile that borders another ground: a stone rim round water, grass over a path."""
    out = []
    for side in sides:
        (x1, y1), (x2, y2), _ = EDGES[side]
        if kind == "border":
            # A carpet's hem: a dark edge, a band of gold and a fringe of tassels along the sides where it ends.
            inset = lambda p, q, t: (p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t)
            c = (128, 64)
            a, b = inset((x1, y1), c, 0.16), inset((x2, y2), c, 0.16)
            out.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="#3c0c3c" stroke-width="14"/>'
                       f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" stroke="#ffd24a" stroke-width="5"/>'
                       f'<line x1="{a[0]:.1f}" y1="{a[1] - 4:.1f}" x2="{b[0]:.1f}" y2="{b[1] - 4:.1f}" stroke="#fff6b8" stroke-width="1.5" opacity=".7"/>')
            for i in range(1, 12):
                x, y = x1 + (x2 - x1) * i / 12, y1 + (y2 - y1) * i / 12
                out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="3" fill="#ffd24a"/>')
        elif kind == "rim":
            # Rounded stones round the water, lit on top, with their feet in the water's shade.
            rand = Rand(len(side) * 7 + sum(map(ord, side)))
            out.append(f'<line x1="{x1}" y1="{y1 + 6}" x2="{x2}" y2="{y2 + 6}" stroke="#0c2444" stroke-width="34" stroke-linecap="round" opacity=".5"/>')
            for i in range(7):
                t = (i + 0.5) / 7
                x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
                rx, ry = rand.range(15, 20), rand.range(9, 12)
                shade = rand.pick([STONE, ("#d8c8f0", "#8c7cc8", "#241c50"), ("#e8c8c0", "#a8849c", "#341838")])
                out.append(f'<ellipse cx="{x:.1f}" cy="{y + 2:.1f}" rx="{rx + 3:.1f}" ry="{ry + 3:.1f}" fill="{shade[2]}"/>'
                           f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{ART.gradient([shade[0], shade[1]], 0, 0, 0.4, 1)}"/>'
                           f'<ellipse cx="{x - rx * 0.3:.1f}" cy="{y - ry * 0.4:.1f}" rx="{rx * 0.45:.1f}" ry="{ry * 0.3:.1f}" fill="#ffffff" opacity=".4"/>')
        else:
            # A ragged edge of lawn that spills over the path, with its shadow on the stones.
            rand = Rand(sum(map(ord, side)) + len(sides))
            edge = []
            for i in range(0, 13):
                t = i / 12
                x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
                edge.append((x, y + rand.range(6, 15)))
            out.append(f'<polyline points="{pts(edge)}" fill="none" stroke="#140a30" stroke-width="12" opacity=".22" '
                       f'stroke-linejoin="round" stroke-linecap="round" transform="translate(0 5)"/>')
            out.append(f'<polyline points="{pts(edge)}" fill="none" stroke="{GRASS_BASE}" stroke-width="18" stroke-linejoin="round" '
                       f'stroke-linecap="round"/>')
            out.append(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{GRASS_BASE}" stroke-width="20" stroke-linecap="round"/>')
            for i in range(1, 12):
                x, y = x1 + (x2 - x1) * i / 12, y1 + (y2 - y1) * i / 12
                out.append(blade(x, y + 16 + rand.range(-3, 5), rand.range(12, 22), (-1) ** i * 5, rand.pick(GRASS_TIPS)))
    return clip_shape("".join(out), f'<polygon points="{diamond()}"/>')


def slab_grid(seed, colours, cut=0.235, dark="#4c2440", rounded=False, missing=()):
    """Four paving slabs on the lattice of the grid itself, so that neighbouring tiles meet without a seam."""
    rand = Rand(seed)
    out = [f'<polygon points="{diamond()}" fill="{dark}"/>']
    for k, (u, v) in enumerate(((-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25), (0.25, 0.25))):
        if k in missing:
            continue
        p = point((128, 64), u, v)
        w = cut * rand.range(0.9, 1.02)
        corners = [point(p, -w, -w), point(p, w, -w), point(p, w, w), point(p, -w, w)]
        fill = ART.gradient(list(colours), 0.2, 0, 0.8, 1)
        out.append(poly(corners, fill, dark, 3) if not rounded else
                   f'<polygon points="{pts(corners)}" fill="{fill}" stroke="{dark}" stroke-width="5" stroke-linejoin="round"/>')
        out.append(f'<polyline points="{pts([corners[3], corners[0], corners[1]])}" fill="none" stroke="#fff4d8" stroke-width="2.5" opacity=".55"/>')
        out.append(f'<polyline points="{pts([corners[1], corners[2], corners[3]])}" fill="none" stroke="{RIM}" stroke-width="2" opacity=".35"/>')
        out.append(dabs(seed * 3 + k, 3, "#fff4e0", 0.22, (9, 3), area=(p[0] - 40, p[0] + 40, p[1] - 18, p[1] + 18)))
    return out


def draw_ground():
    for i, name in enumerate(["grass", "grass_b", "grass_c"]):
        ART.add(name, 256, 128, "".join(lawn(i * 11 + 1)))
    ART.add("grass_flowers", 256, 128, "".join(lawn(5))
            + flowers(7, 7, 128, 64, 70, 28, ["#ff8cc8", "#ffe07a", "#c8a0ff", "#ffffff"], 4))
    ART.add("grass_tall", 256, 128, "".join(lawn(9, tall=True)) + tufts(41, 14, ["#3c9c6c", "#58a870", "#1c7068"], height=30))
    # Round setts with lit tops: the street.
    cobble = [f'<polygon points="{diamond()}" fill="#241c50"/>']
    rand = Rand(3)
    for i in range(-2, 3):
        for j in range(-2, 3):
            x, y = point((128, 64), i / 4 + (j % 2) / 8, j / 4)
            colour = rand.pick(["#5c4ca0", "#6c5cac", "#4c4498", "#7060b0"])
            cobble.append(f'<ellipse cx="{x:.1f}" cy="{y + 2:.1f}" rx="18" ry="10" fill="#140a30" opacity=".6"/>'
                          f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="17" ry="9.5" fill="{colour}" stroke="#1c1448" stroke-width="2.5"/>'
                          f'<ellipse cx="{x - 4:.1f}" cy="{y - 3:.1f}" rx="9" ry="3.8" fill="#b0a0e8" opacity=".55"/>'
                          f'<path d="M{x + 6:.1f},{y + 7:.1f} q8,-2 11,-7" stroke="{RIM}" stroke-width="2" fill="none" opacity=".4"/>')
    ART.add("cobbles", 256, 128, clip_shape("".join(cobble), f'<polygon points="{diamond()}"/>'))
    # The same setts with moss in their joints, or a puddle that holds the evening sky.
    moss = dabs(51, 14, "#2c8270", 0.75, (9, 3)) + dabs(52, 8, "#58b070", 0.6, (5, 2))
    ART.add("cobbles_b", 256, 128, clip_shape("".join(cobble), f'<polygon points="{diamond()}"/>') + moss)
    puddle = ART.gradient(["#ffac78", "#8c44a8", "#3c2a8c"], 0, 0, 0.3, 1)
    ART.add("cobbles_c", 256, 128, clip_shape("".join(cobble), f'<polygon points="{diamond()}"/>')
            + f'<path d="M92,58 q20,-16 56,-6 q30,8 18,24 q-22,16 -58,6 q-30,-8 -16,-24z" fill="{puddle}" stroke="#241c50" stroke-width="3" opacity=".9"/>'
            + '<path d="M104,60 q16,-8 34,-4" stroke="#fff8e4" stroke-width="2.5" fill="none" opacity=".6"/>')
    gravel = ART.gradient(["#c8a0a8", "#a07c98", "#8c6c8c"], 0, 0, 1, 1)
    ART.add("gravel", 256, 128, f'<polygon points="{diamond()}" fill="{gravel}" filter="url(#manor-mottle)"/>'
            + dabs(3, 60, "#f0d0c8", 0.55, (3, 2)) + dabs(4, 50, "#4c2440", 0.5, (3, 2)) + dabs(6, 20, "#ffffff", 0.3, (2, 1.5)))
    path_colours = ("#ffe0a0", "#e8a898", "#9c6c9c")
    ART.add("slabs", 256, 128, "".join(slab_grid(5, path_colours)))
    overgrown = slab_grid(8, ("#f0c8a8", "#c898a0", "#7c5c9c"), dark="#5c3c68", missing=(1,))
    hole = point((128, 64), 0.25, -0.25)
    overgrown.insert(1, f'<polygon points="{diamond()}" fill="{GRASS_BASE}"/>')
    ART.add("path_overgrown", 256, 128, "".join(overgrown)
            + f'<ellipse cx="{hole[0]:.0f}" cy="{hole[1]:.0f}" rx="44" ry="20" fill="{GRASS_BASE}"/>'
            + tufts(17, 10, ["#3c9c6c", "#58a870", "#a8d870"], area=(hole[0] - 40, hole[0] + 40, hole[1] - 16, hole[1] + 16), height=22)
            + dabs(9, 8, "#3c9c6c", 0.7, (8, 3)) + tufts(18, 8, ["#3c9c6c", "#58a870"], height=16)
            + '<path d="M84,54 l14,8 l-4,10 l12,6 M160,76 l-10,6 l6,8" stroke="#5c3c68" stroke-width="2.5" fill="none"/>')
    water = ART.gradient(["#5cb8b0", "#2c7c90", "#1c3c7c"], 0, 0, 1, 1)
    ART.add("water", 256, 128, f'<polygon points="{diamond()}" fill="{water}"/>'
            + dabs(12, 6, "#ffb0c8", 0.28, (22, 3)) + dabs(13, 5, "#c8fff0", 0.3, (16, 2))
            + '<path d="M70,58 q20,-8 40,0 M140,76 q24,-8 48,0 M100,92 q14,-6 28,0" stroke="#c8fff6" stroke-width="3" '
              'fill="none" stroke-linecap="round" opacity=".6"/>')
    murky = ART.gradient(["#3c7c68", "#245c5c", "#183c54"], 0, 0, 1, 1)
    ART.add("water_murky", 256, 128, f'<polygon points="{diamond()}" fill="{murky}"/>' + dabs(14, 14, "#4c9c5c", 0.85, (14, 6))
            + dabs(15, 10, "#a8d870", 0.75, (6, 3)) + dabs(16, 5, "#6c4430", 0.8, (8, 3))
            + '<path d="M60,70 q10,-30 4,-44 M200,60 q-6,-24 4,-36" stroke="#8c6c3c" stroke-width="3" fill="none"/>')
    # Floor boards: planks along x, each its own shade, with knots and a warm sheen.
    boards = [f'<polygon points="{diamond()}" fill="#5c2c38"/>']
    rand = Rand(21)
    for i in range(8):
        a, b = point((128, 64), -0.5, -0.5 + i / 8), point((128, 64), 0.5, -0.5 + i / 8)
        c, d = point((128, 64), 0.5, -0.5 + (i + 1) / 8), point((128, 64), -0.5, -0.5 + (i + 1) / 8)
        shade = rand.pick(["#8c4c3c", "#7c4034", "#9c5840", "#844838"])
        boards.append(poly([a, b, c, d], shade))
        boards.append(line_seam(a, b))
        cut = lerp_point(a, b, rand.range(0.2, 0.8))
        cut2 = lerp_point(d, c, rand.range(0.2, 0.8))
        boards.append(f'<line x1="{cut[0]:.1f}" y1="{cut[1]:.1f}" x2="{cut[0] - 16:.1f}" y2="{cut[1] + 8:.1f}" stroke="#3a1410" stroke-width="2"/>')
        boards.append(f'<ellipse cx="{cut2[0]:.0f}" cy="{cut2[1] - 4:.0f}" rx="4" ry="2" fill="#4c2020" opacity=".6"/>')
    boards.append(dabs(22, 10, "#f0b070", 0.2, (22, 3)))
    ART.add("boards", 256, 128, clip_shape("".join(boards), f'<polygon points="{diamond()}"/>'))
    carpet = ART.gradient(["#b8489c", "#8c2c88", "#6c2078"], 0, 0, 1, 1)
    lozenge = [point((128, 64), u, v) for u, v in ((-0.5, 0), (0, -0.5), (0.5, 0), (0, 0.5))]
    middle = [point((128, 64), u, v) for u, v in ((-0.14, 0), (0, -0.14), (0.14, 0), (0, 0.14))]
    ART.add("carpet", 256, 128, f'<polygon points="{diamond()}" fill="{carpet}"/>'
            f'<polygon points="{pts(lozenge)}" fill="none" stroke="#c8489c" stroke-width="3" opacity=".8"/>'
            f'<polygon points="{pts(middle)}" fill="#ff9cd0" stroke="#ffd24a" stroke-width="2.5" opacity=".9"/>'
            + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="#ffd24a" opacity=".8"/>' for x, y in ((128, 4), (128, 124), (6, 64), (250, 64)))
            + dabs(22, 10, "#ffc4e8", 0.14, (20, 6)))
    # The dark hall's floor: flagstones of two shades, cold and dusty.
    flags = [f'<polygon points="{diamond()}" fill="#1c1444"/>']
    for k, (u, v) in enumerate(((-0.25, -0.25), (0.25, -0.25), (-0.25, 0.25), (0.25, 0.25))):
        p = point((128, 64), u, v)
        c = [point(p, -0.235, -0.235), point(p, 0.235, -0.235), point(p, 0.235, 0.235), point(p, -0.235, 0.235)]
        shade = ART.gradient(["#584c98", "#3c3480", "#2c2868"] if (u + v) % 1 == 0 else ["#4c4090", "#30286c", "#221c58"], 0, 0, 1, 1)
        flags.append(poly(c, shade))
        flags.append(f'<polyline points="{pts([c[3], c[0], c[1]])}" fill="none" stroke="#b0a0e8" stroke-width="2" opacity=".45"/>')
    flags.append(dabs(23, 12, "#c8b8e8", 0.18, (14, 4)))
    ART.add("flagstones", 256, 128, "".join(flags))
    # The greenhouse's floor: terracotta tiles, warm under the glass.
    terracotta = slab_grid(31, ("#ffb8a0", "#d8786c", "#9c4c5c"), cut=0.22, dark="#5c2438")
    ART.add("terracotta", 256, 128, "".join(terracotta) + dabs(32, 6, "#3c9c6c", 0.6, (6, 3)))
    soil = ART.gradient(["#7c4048", "#5c2c40", "#3c1c34"], 0, 0, 1, 1)
    ART.add("bed", 256, 128, f'<polygon points="{diamond()}" fill="{soil}" filter="url(#manor-mottle)"/>'
            + dabs(24, 18, "#9c5444", 0.6, (8, 3)) + tufts(25, 12, ["#a0703c", "#58a870"], height=18))
    underlay()


# The colour under each ground's diamond, drawn a little wider than the diamond, so that no seam shows between tiles.
UNDERLAY = {"cobbles": "#241c50", "cobbles_b": "#241c50", "cobbles_c": "#241c50", "gravel": "#a07c98", "slabs": "#4c2440", "path_overgrown": GRASS_BASE, "water": "#2c7c90",
            "water_murky": "#245c5c", "boards": "#7c4034", "carpet": "#8c2c88", "flagstones": "#1c1444", "terracotta": "#5c2438",
            "bed": "#5c2c40"}


def underlay():
    for name, colour in UNDERLAY.items():
        ART.groups[name] = f'<polygon points="{diamond()}" fill="{colour}" stroke="{colour}" stroke-width="4"/>' + ART.groups[name]


def line_seam(a, b):
    return (f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" stroke="#3a1410" stroke-width="3"/>'
            f'<line x1="{a[0]:.1f}" y1="{a[1] + 2.5:.1f}" x2="{b[0]:.1f}" y2="{b[1] + 2.5:.1f}" stroke="#f0b070" stroke-width="1.5" opacity=".4"/>')


def lerp_point(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def draw_rims():
    """The edge of the ground where an area ends: a lip of turf over earth, or the stone footing of a room."""
    depth = 56
    for kind, top, body, dark in (("earth", "#2a7c6c", ("#8c4c48", "#5c2c40", "#2c1430"), "#1c0c24"),
                                  ("stone", "#4c4498", ("#a898d8", "#5c4ca0", "#241c50"), "#140a30")):
        for side in ("bl", "br"):
            (x1, y1), (x2, y2), _ = EDGES[side]
            face = [(x1, y1), (x2, y2), (x2, y2 + depth), (x1, y1 + depth)]
            fill = ART.gradient(list(body), 0, 0, 0, 1)
            out = [poly(face, fill, dark, 4)]
            rand = Rand(len(kind) + len(side))
            if kind == "earth":
                for k in range(9):
                    t = rand.range(0.05, 0.95)
                    x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t
                    out.append(f'<ellipse cx="{x:.0f}" cy="{y + rand.range(18, 44):.0f}" rx="{rand.range(4, 9):.0f}" ry="3" '
                               f'fill="#b07060" opacity=".5"/>')
                out.append(f'<line x1="{x1}" y1="{y1 + 4}" x2="{x2}" y2="{y2 + 4}" stroke="{top}" stroke-width="14" stroke-linecap="round"/>')
                for i in range(1, 12):
                    x, y = x1 + (x2 - x1) * i / 12, y1 + (y2 - y1) * i / 12
                    out.append(f'<path d="M{x - 5:.1f},{y + 8:.1f} q3,{10 + (i % 3) * 4} 5,{14 + (i % 3) * 5} q2,-8 5,-14z" fill="#1c6068"/>')
            else:
                for k in range(1, 4):
                    t = k / 4
                    a, b = (x1 + (x2 - x1) * t, y1 + (y2 - y1) * t), None
                    out.append(f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{a[0]:.1f}" y2="{a[1] + depth:.1f}" stroke="{dark}" stroke-width="2.5" opacity=".7"/>')
                out.append(f'<line x1="{x1}" y1="{y1 + depth / 2}" x2="{x2}" y2="{y2 + depth / 2}" stroke="{dark}" stroke-width="2.5" opacity=".6"/>')
                out.append(f'<line x1="{x1}" y1="{y1 + 2}" x2="{x2}" y2="{y2 + 2}" stroke="#c8b8ec" stroke-width="3" opacity=".7"/>')
            # The picture hangs below its cell: its top is the diamond's frame, the face reaches down past it.
            ART.add(f"rim_{kind}_{side}", 256, 128 + depth, "".join(out))
        ART.add(f"rim_{kind}_blbr", 256, 128 + depth, ART.groups[f"rim_{kind}_bl"] + ART.groups[f"rim_{kind}_br"])


RIM_DEPTH = 56
