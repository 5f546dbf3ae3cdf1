"""The renovated looks of every ruined thing of the manor: three each, told apart by style and colour, none of them the
plain one, each drawn on the footprint of the ruin it replaces.

`draw_variants()` adds the group `<kind>_v1` ... `<kind>_v3` for every ruined kind; a spot's tiles `<spot>_v1` ... use the
groups of the kind that stands on it.
"""
import math

from manor_art import (ART, BRASS, BRICK, CLOTH, FLAME, GOLD, IRON, LEAF, LEAF_DARK, OUTLINE, PAPER, RIM, ROOF, ROSE, SHADOW,
                       SOOT, STONE, STONE_WARM, TEAL, VELVET, WOOD, WOOD_OLD, Frame, Rand, box, cylinder, dabs, diamond,
                       flowers, foliage, glow, inset_top, lavender, line, point, poly, pool_of_light, post, pts, shadow,
                       slats, tufts)
from manor_ground import GRASS_BASE, slab_grid
import manor_things as things
import manor_walls as walls

# The rug, once unrolled, lies round its cell well into the ones beside it: a wider picture than the rolled one, whose
# middle, and so the cell under it, stays where it was (the cell's middle lies 26 texels below the rolled one's).
RUG_FRAME = Frame(384, 240)
RUG_FRAME.base = (192, 146)

# Colour families of the look: light, body, outline.
BERRY = ("#8fe4ff", "#2fa2ff", "#0f1c6b")
CLOVER = ("#b4f558", "#36c332", "#08451f")
FLOWER = ("#ffb0e0", "#ff5cbc", "#690a4c")
PEN = ("#ffa878", "#fa242c", "#5a0618")
EYE = ("#fffbb0", "#ffe02e", "#6b3405")
MUSHROOM = ("#ffffff", "#e8e0ff", "#2c1c5c")
OAK = ("#f8c080", "#b0643c", "#3a1410")
WHITE_IRON = ("#ffffff", "#d8d0f0", "#3c2c6c")
NIGHT_IRON = ("#8c7cc8", "#2c2458", "#0c0828")
LILAC = ("#f0d8ff", "#b890e8", "#3c1c78")
MARBLE = ("#ffffff", "#e8e0f4", "#5c4c8c")
BRONZE = ("#ffd8a0", "#c07838", "#4c1c0c")
MOSS = ("#c8f0a0", "#6cb070", "#1c4c3c")
TERRACOTTA = ("#ffc0a0", "#e07050", "#5c1c1c")
GLAZE = ("#c8f0ff", "#3c8cd8", "#0c2460")
MOON_FLAME = ("#ffffff", "#c8f4ff", "#60c0ff")
ROSE_FLAME = ("#ffffff", "#ffc4e0", "#ff5cbc")
COOL_HALO = ("#e0fbff", "#80d8ff", "#4080ff")
ROSE_HALO = ("#ffe0f0", "#ff9cd0", "#e05cb0")
WARM_HALO = ("#ffe9a0", "#ffb040", "#ff8030")

BRIGHT_BOOKS = ["#2fa2ff", "#36c332", "#fa242c", "#ffd24a", "#ff5cbc", "#7038b0"]
PASTEL_BOOKS = ["#8fe4ff", "#b4f558", "#ffb0e0", "#fffbb0", "#c8a0ff"]
JEWEL_BOOKS = ["#0f1c6b", "#08451f", "#690a4c", "#ffd24a", "#2fa2ff"]


def add(kind, k, frame, body):
    ART.add(f"{kind}_v{k}", frame.w, frame.h, body)


def lanterns():
    frame = Frame(256, 340)
    b = frame.base
    crescent = (f'<path d="M{b[0] - 8},{b[1] - 300} a12,12 0 1 0 14,16 a9,9 0 1 1 -14,-16z" fill="{GOLD[1]}" stroke="{GOLD[2]}" stroke-width="2.5"/>')
    garland = flowers(4, 12, b[0], b[1] - 120, 22, 14, ["#ff8cc8", "#ffc4e0", "#ffffff"], 5) + foliage(b[0], b[1] - 118, 26, 10, LEAF, 5, lobes=4)
    looks = [
        lantern(frame, ("#4c4498", "#20184c", "#0c0828"), BRASS, FLAME, WARM_HALO, GOLD[1]),
        lantern(frame, ("#8ff0e0", "#1c8c98", "#0c2c44"), MOON_FLAME, MOON_FLAME, COOL_HALO, TEAL[1], crescent),
        lantern(frame, ("#ffc4d8", "#b84c7c", "#4c0c2c"), ROSE, ROSE_FLAME, ROSE_HALO, ROSE[1], garland),
    ]
    for k, body in enumerate(looks, 1):
        add("lantern_out", k, frame, body)
    # The special offer's lantern: violet and gold, crowned with the crescent and wound with the rose garland.
    ART.add("lantern_out_SpecialOffer", frame.w, frame.h,
            lantern(frame, ("#c8a0ff", "#6c3cb8", "#240c4c"), GOLD, FLAME, WARM_HALO, GOLD[1], crescent + garland))


def lantern(frame, metal, glass_tint, flame, halo, cap, ornament=""):
    glass = ART.radial([glass_tint[0], glass_tint[1], glass_tint[2]], [1, 1, 1])
    return things.lantern_post(frame, glass, metal, cap=cap, lit=True, flame=flame, halo=halo, ornament=ornament)


def benches():
    frame = Frame(256, 250)
    b = frame.base
    roses = flowers(7, 8, point(b, 0.3, 0.17, 118)[0], point(b, 0.3, 0.17, 118)[1], 18, 8, ["#ff5cbc", "#ffb0e0"], 5)
    looks = [things.bench(frame, OAK, ("#6cc080", "#1c7068", "#082c34")),
             things.bench(frame, WHITE_IRON, LILAC, cushions=FLOWER, flourish=roses),
             things.bench(frame, TEAL, GOLD, cushions=EYE)]
    for k, body in enumerate(looks, 1):
        add("bench_broken", k, frame, body)
    # The special offer's bench: gilded, with violet velvet cushions under a spray of roses.
    ART.add("bench_broken_SpecialOffer", frame.w, frame.h, things.bench(frame, GOLD, ("#c8a0ff", "#6c3cb8", "#240c4c"),
                                                                        cushions=ROSE, flourish=roses))


def crate_stacks():
    frame = Frame(256, 330)
    b = frame.base
    top = point(b, 0.08, 0.1, 84 + 64)
    blooms = foliage(top[0], top[1] - 16, 56, 30, LEAF, 3, lobes=6) + flowers(11, 22, top[0], top[1] - 22, 50, 22, ["#ff5cbc", "#ffb0e0", "#ffffff"], 7)
    apples = "".join(f'<circle cx="{top[0] + dx}" cy="{top[1] - 8 + dy}" r="10" fill="{ART.radial(["#ffa878", "#fa242c", "#5a0618"], [1, 1, 1], 0.35, 0.35)}" stroke="#5a0618" stroke-width="2.5"/>'
                     for dx, dy in ((-22, 4), (0, 8), (22, 4), (-10, -8), (12, -8), (0, -18)))
    lamp = walls.wall_lantern((top[0] + 4, top[1] - 30), lit=True)
    lamp = f'<g transform="translate({top[0] + 4:.1f} {top[1] - 30:.1f}) scale(1.5) translate({-top[0] - 4:.1f} {-top[1] + 30:.1f})">{lamp}</g>'
    small = lamp + flowers(12, 6, top[0], top[1] - 4, 30, 8, ["#ffffff", "#8fe4ff"], 4)
    looks = [things.crates(frame, OAK, stack=True, lid_open=False, extra=blooms),
             things.crates(frame, ("#ffb890", "#c85840", "#4c1414"), stack=True, lid_open=False, extra=apples),
             things.crates(frame, ("#8fe4ff", "#2c7cc0", "#0c2460"), stack=True, lid_open=False, extra=small)]
    for k, body in enumerate(looks, 1):
        add("crates", k, frame, body)


def single_crates():
    frame = Frame(256, 240)
    b = frame.base
    top = point(b, 0, 0, 82)
    pumpkins = "".join(f'<ellipse cx="{top[0] + dx}" cy="{top[1] + dy}" rx="22" ry="16" fill="{ART.radial(["#ffd090", "#ff8c30", "#8c3c0c"], [1, 1, 1], 0.35, 0.35)}" stroke="#5c1c0c" stroke-width="3"/>'
                       f'<path d="M{top[0] + dx},{top[1] + dy - 14} q2,-8 8,-10" stroke="#1c6c3c" stroke-width="4" fill="none"/>'
                       for dx, dy in ((-20, 2), (20, 4), (0, -12)))
    bunch = "".join(lavender(top[0] + dx, top[1] + 6, 70, 30 + dx) for dx in range(-34, 36, 8))
    jar = (f'{glow(top[0], top[1] - 30, 70)}<rect x="{top[0] - 16}" y="{top[1] - 50}" width="32" height="44" rx="8" fill="{ART.radial(list(FLAME), [0.9, 0.8, 0.7])}" stroke="#123454" stroke-width="3"/>'
           + flowers(3, 6, top[0], top[1] - 6, 40, 10, ["#ffffff", "#8fe4ff"], 4))
    for k, (colours, extra) in enumerate(((OAK, pumpkins), (LILAC, bunch), (TEAL, jar)), 1):
        body = shadow(b, 70, 28) + box(b, 0.27, 0.27, 82, colours) + slats(b, 0.27, 0.27, 82, 3, colours[2]) + extra
        add("crate", k, frame, body)


def signposts():
    frame = Frame(256, 300)
    b = frame.base

    def sign(pole, boards, letters, extra=""):
        return (shadow(b, 36) + post(b, 8, 200, pole)
                + f'<path d="M{b[0] + 2},{b[1] - 178} l86,-16 l18,18 l-16,18 l-88,12z" fill="{ART.gradient(list(boards[0]), 0, 0, 1, 1)}" stroke="{boards[0][2]}" stroke-width="5" stroke-linejoin="round"/>'
                + f'<path d="M{b[0] - 4},{b[1] - 130} l-80,-6 l-16,18 l14,18 l82,0z" fill="{ART.gradient(list(boards[1]), 0, 0, 1, 1)}" stroke="{boards[1][2]}" stroke-width="5" stroke-linejoin="round"/>'
                + f'<path d="M{b[0] + 20},{b[1] - 174} h54 M{b[0] + 20},{b[1] - 164} h40 M{b[0] - 70},{b[1] - 118} h56 M{b[0] - 66},{b[1] - 108} h40" stroke="{letters}" stroke-width="4" stroke-linecap="round"/>'
                + f'<circle cx="{b[0]}" cy="{b[1] - 208}" r="10" fill="{boards[0][1]}" stroke="{boards[0][2]}" stroke-width="3"/>'
                + extra + tufts(15, 10, ["#3c9c6c", "#58a870", "#1c7068"], height=26, frame_y=frame.h - 128))
    basket = (f'<path d="M{b[0] - 4},{b[1] - 96} v16" stroke="{IRON[2]}" stroke-width="3"/>'
              + f'<path d="M{b[0] - 26},{b[1] - 80} h44 q-4,26 -22,26 q-18,0 -22,-26z" fill="{OAK[1]}" stroke="{OAK[2]}" stroke-width="3"/>'
              + flowers(9, 10, b[0] - 4, b[1] - 84, 26, 8, ["#ff5cbc", "#ffe02e", "#ffffff"], 5))
    lamp = glow(b[0] + 30, b[1] - 196, 60) + f'<rect x="{b[0] + 22}" y="{b[1] - 210}" width="16" height="24" rx="4" fill="{ART.radial(list(FLAME), [1, 1, 1])}" stroke="{IRON[2]}" stroke-width="3"/>'
    looks = [sign(OAK, (OAK, WOOD), PAPER[0]), sign(TEAL, (TEAL, GOLD), "#fff8e4", lamp), sign(WHITE_IRON, (FLOWER, LILAC), "#ffffff", basket)]
    for k, body in enumerate(looks, 1):
        add("signpost", k, frame, body)


def paths():
    looks = [slab_grid(40, ("#ffe0a0", "#f0b090", "#b07c98")),
             herringbone(),
             slab_grid(42, ("#c8e8ff", "#7ca8e0", "#3c4c9c"), dark="#1c2460")]
    for k, body in enumerate(looks, 1):
        ART.add(f"path_overgrown_v{k}", 256, 128, f'<polygon points="{diamond()}" fill="#3c1c34" stroke="#3c1c34" stroke-width="4"/>' + "".join(body))


def herringbone():
    out = [f'<polygon points="{diamond()}" fill="#5c1c2c"/>']
    clip = ART.clip(f'<polygon points="{diamond()}"/>')
    bricks = []
    rand = Rand(5)
    for i in range(-5, 6):
        for j in range(-5, 6):
            u, v = i / 5, j / 5
            if (i + j) % 2:
                corners = [point((128, 64), u, v), point((128, 64), u + 0.19, v), point((128, 64), u + 0.19, v + 0.09), point((128, 64), u, v + 0.09)]
            else:
                corners = [point((128, 64), u, v), point((128, 64), u + 0.09, v), point((128, 64), u + 0.09, v + 0.19), point((128, 64), u, v + 0.19)]
            shade = rand.pick(["#e8785c", "#d0604c", "#f08c6c", "#c8584c"])
            bricks.append(poly(corners, shade, "#5c1c2c", 2))
    out.append(f'<g clip-path="{clip}">{"".join(bricks)}</g>')
    out.append(dabs(44, 8, "#ffd0b0", 0.25, (16, 4)))
    return out


def beds():
    frame = Frame(256, 280)
    top_y = frame.h - 128 - 34

    def bloom(colours, stems, seed, size=7):
        return (tufts(seed, 24, ["#36c332", "#1c7068", "#58b070"], area=(50, 206, 40, 100), height=30, frame_y=top_y)
                + "".join(foliage(x, top_y + 64 - 6, 22, 12, LEAF, seed + x, lobes=3) for x in (92, 128, 164))
                + flowers(seed, stems, 128, top_y + 50, 62, 18, colours, size))
    sunflowers = "".join(f'<path d="M{x},{top_y + 66} q-2,-30 0,-{h}" stroke="#1c7068" stroke-width="5" fill="none"/>'
                         f'<circle cx="{x}" cy="{top_y + 66 - h}" r="15" fill="{EYE[1]}" stroke="{EYE[2]}" stroke-width="3"/>'
                         f'<circle cx="{x}" cy="{top_y + 66 - h}" r="6" fill="#6b3405"/>' for x, h in ((96, 60), (128, 74), (160, 58)))
    lav = "".join(lavender(x, top_y + 70 + (x % 3) * 3, 56, x) for x in range(70, 190, 10))
    looks = [things.bed(frame, OAK, bloom(["#ff5cbc", "#fa242c", "#ffb0e0"], 22, 61, 8), 3),
             things.bed(frame, TEAL, bloom(["#ffe02e", "#fff6b8"], 10, 62) + sunflowers, 3),
             things.bed(frame, WHITE_IRON, lav + flowers(63, 8, 128, top_y + 56, 60, 16, ["#ffffff", "#8fe4ff"], 5), 3)]
    for k, body in enumerate(looks, 1):
        add("bed_weeds", k, frame, body)


def gates():
    frame = Frame(320, 330)
    b = frame.base

    def gate(piers, metal, tips, extra="", arch=None):
        out = [shadow(b, 130, 30), box(point(b, -0.46, 0.46), 0.11, 0.11, 170, piers)]
        cap = point(b, -0.46, 0.46, 186)
        out.append(f'<circle cx="{cap[0]:.1f}" cy="{cap[1]:.1f}" r="16" fill="{ART.radial(list(piers), [1, 1, 1], 0.35, 0.35)}" stroke="{piers[2]}" stroke-width="5"/>')
        bars = []
        for k in range(9):
            t = k / 8
            p = point(b, -0.36 + t * 0.72, 0.36 - t * 0.72, 4)
            h = 118 + 30 * (1 - (2 * t - 1) ** 2)
            q = (p[0], p[1] - h)
            bars.append(line(p, q, metal[2], 10) + line(p, q, metal[1], 4)
                        + f'<path d="M{q[0] - 6:.1f},{q[1] + 2:.1f} l6,-16 l6,16z" fill="{tips[1]}" stroke="{tips[2]}" stroke-width="2.5"/>')
        for z in (26, 96):
            bars.append(line(point(b, -0.38, 0.38, z), point(b, 0.38, -0.38, z), metal[2], 9) + line(point(b, -0.38, 0.38, z), point(b, 0.38, -0.38, z), metal[1], 4))
        m = point(b, 0, 0, 60)
        bars.append(f'<circle cx="{m[0]:.1f}" cy="{m[1]:.1f}" r="20" fill="none" stroke="{tips[1]}" stroke-width="5"/>')
        out.append("".join(bars))
        out.append(box(point(b, 0.46, -0.46), 0.11, 0.11, 170, piers))
        cap = point(b, 0.46, -0.46, 186)
        out.append(f'<circle cx="{cap[0]:.1f}" cy="{cap[1]:.1f}" r="16" fill="{ART.radial(list(piers), [1, 1, 1], 0.35, 0.35)}" stroke="{piers[2]}" stroke-width="5"/>')
        if arch:
            a0, a1 = point(b, -0.46, 0.46, 200), point(b, 0.46, -0.46, 200)
            top = ((a0[0] + a1[0]) / 2, (a0[1] + a1[1]) / 2 - 90)
            out.append(f'<path d="M{a0[0]:.1f},{a0[1]:.1f} Q{top[0]:.1f},{top[1] - 40:.1f} {a1[0]:.1f},{a1[1]:.1f}" stroke="{arch[2]}" stroke-width="16" fill="none"/>'
                       f'<path d="M{a0[0]:.1f},{a0[1]:.1f} Q{top[0]:.1f},{top[1] - 40:.1f} {a1[0]:.1f},{a1[1]:.1f}" stroke="{arch[1]}" stroke-width="8" fill="none"/>')
            for k in range(9):
                t = k / 8
                x = (1 - t) ** 2 * a0[0] + 2 * (1 - t) * t * top[0] + t * t * a1[0]
                y = (1 - t) ** 2 * a0[1] + 2 * (1 - t) * t * (top[1] - 40) + t * t * a1[1]
                out.append(foliage(x, y, 22, 16, LEAF, 30 + k, lobes=3) + flowers(40 + k, 4, x, y, 16, 10, ["#ff5cbc", "#ffb0e0", "#ffffff"], 5))
        out.append(extra)
        out.append(tufts(33, 10, ["#3c9c6c", "#58a870"], area=(40, 280, 10, 120), height=20, frame_y=frame.h - 128, x0=32))
        return "".join(out)
    lamps = ""
    for u, v in ((-0.46, 0.46), (0.46, -0.46)):
        p = point(b, u, v, 214)
        lamps += glow(p[0], p[1], 60) + f'<path d="M{p[0] - 10:.1f},{p[1] + 10:.1f} h20 l-3,-26 h-14z" fill="{ART.radial(list(FLAME), [1, 1, 1])}" stroke="{IRON[2]}" stroke-width="3"/>'
    looks = [gate(STONE, NIGHT_IRON, GOLD), gate(MARBLE, WHITE_IRON, FLOWER, arch=("#fff", "#f0e0ff", "#3c2c6c")), gate(STONE_WARM, TEAL, GOLD, lamps)]
    for k, body in enumerate(looks, 1):
        add("gate_broken", k, frame, body)


def hedges():
    frame = Frame(256, 300)
    b = frame.base
    trimmed = shadow(b, 116, 44) + box(b, 0.42, 0.3, 96, ("#6cc080", "#1c7068", "#082c34"), top_colour=ART.gradient(["#b4f070", "#58b070"], 0, 0, 1, 1))
    # Clipped leaves all over it: small light flecks on the lit faces, darker on the shaded one, and a bright top.
    rand = Rand(70)
    for k in range(120):
        u, z = rand.range(-0.4, 0.4), rand.range(6, 92)
        p = point(b, u, -0.3, z) if k % 2 else point(b, -0.42, rand.range(-0.28, 0.28), z)
        colour = rand.pick(["#8cd878", "#58b070", "#2c8c68"]) if k % 2 == 0 else rand.pick(["#3c9c6c", "#1c7068", "#145c5c"])
        trimmed += f'<ellipse cx="{p[0]:.0f}" cy="{p[1]:.0f}" rx="6" ry="4" fill="{colour}" opacity=".8"/>'
    trimmed += dabs(70, 30, "#d8ff9a", 0.45, (8, 4), frame_y=frame.h - 128 - 96, margin=0.7)
    trimmed += flowers(71, 6, b[0], b[1] - 104, 60, 16, ["#ffffff", "#fffbb0"], 3)
    balls = shadow(b, 116, 44)
    for u, v, r in ((0.22, 0.2, 46), (-0.22, 0.2, 46), (0.22, -0.2, 46), (-0.22, -0.2, 46)):
        p = point(b, u, v)
        balls += box(p, 0.06, 0.06, 30, TERRACOTTA) + foliage(p[0], p[1] - 30 - r * 0.8, r, r * 0.9, ("#8ce08c", "#2c9c6c", "#08451f"), int(r + u * 10 + v * 7), lobes=5)
    bloom = things.bush(frame, 80, ("#4cac78", "#1c7068", "#082c34"), ["#ff5cbc", "#ffb0e0", "#ffffff", "#ff8cc8"], count=3)
    for k, body in enumerate((trimmed, balls, bloom), 1):
        add("hedge_wild", k, frame, body)


def planters():
    frame = Frame(256, 250)
    b = frame.base
    top = point(b, 0, 0, 64)
    geraniums = foliage(top[0], top[1] - 14, 50, 26, LEAF, 91, lobes=6) + flowers(92, 14, top[0], top[1] - 22, 44, 18, ["#fa242c", "#ffa878", "#ff5cbc"], 7)
    lilies = (foliage(top[0], top[1] - 10, 46, 22, LEAF_DARK, 93, lobes=5)
              + "".join(f'<path d="M{top[0] + dx},{top[1] - 20} l-8,-22 l8,8 l8,-8z" fill="#ffffff" stroke="#5c4c8c" stroke-width="2.5"/>' for dx in (-24, 0, 22))
              + flowers(94, 5, top[0], top[1] - 26, 30, 10, ["#fffbb0"], 3))
    trailing = (foliage(top[0], top[1] - 12, 50, 22, LEAF, 95, lobes=6)
                + "".join(f'<path d="M{top[0] + dx},{top[1] - 4} q{dx * 0.3},30 {dx * 0.5},60" stroke="#1c7068" stroke-width="4" fill="none"/>' for dx in (-50, -30, 30, 50))
                + flowers(96, 18, top[0], top[1] + 10, 56, 30, ["#a070e0", "#c8a0ff", "#ff8cc8"], 6))
    looks = [things.planter(frame, TERRACOTTA, geraniums), things.planter(frame, GLAZE, lilies), things.planter(frame, MARBLE, trailing)]
    for k, body in enumerate(looks, 1):
        add("planter_empty", k, frame, body)


def fountains():
    frame = Frame(288, 330)
    b = frame.base
    water = ART.gradient(["#c8fff6", "#5cc8d8", "#2c7c90"], 0, 0, 1, 1)
    moon = (f'<path d="M{b[0] - 10},{b[1] - 260} a30,30 0 1 0 30,38 a22,22 0 1 1 -30,-38z" fill="{ART.gradient(list(MARBLE), 0, 0, 1, 1)}" stroke="#5c4c8c" stroke-width="4"/>'
            + glow(b[0], b[1] - 240, 60, ("#ffffff", "#c8b4ff", "#8c44a8"), (0.5, 0.2, 0)))
    pink = ART.gradient(["#ffe0f0", "#ff8cc8", "#a83c9c"], 0, 0, 1, 1)
    looks = [things.fountain(frame, STONE_WARM, water),
             things.fountain(frame, LILAC, water, figure=moon),
             things.fountain(frame, GOLD, pink, extra=glow(b[0], b[1] - 40, 120, ("#ffe0f0", "#ff8cc8", "#a83c9c"), (0.35, 0.15, 0)))]
    for k, body in enumerate(looks, 1):
        add("fountain_dry", k, frame, body)
    # The spray of each look, drawn apart in the same frame: it plays in front of whoever stands by the fountain.
    y = b[1] + 6
    for k, colours in enumerate((("#ffffff", "#c8fff6", "#5cc8d8"), ("#ffffff", "#e4dcff", "#a890e8"),
                                 ("#fff0f8", "#ffb0e0", "#ff5cbc")), 1):
        spray = ART.gradient(list(colours), 0, 0, 0, 1)
        jet = (f'<path d="M{b[0] - 7},{y - 182} q-3,-70 7,-118 q10,48 7,118z" fill="{spray}" stroke="{colours[2]}" stroke-width="2.5" opacity=".92"/>'
               f'<path d="M{b[0] - 2},{y - 200} q1,-50 3,-82" stroke="#ffffff" stroke-width="3" stroke-linecap="round" fill="none" opacity=".8"/>')
        arcs = "".join(f'<path d="M{b[0]},{y - 292} q{dx * 0.55:.0f},-18 {dx:.0f},{96}" stroke="{colours[1]}" stroke-width="5" fill="none" '
                       f'stroke-linecap="round" opacity=".75"/>' for dx in (-48, 48, -30, 30))
        drops = "".join(f'<ellipse cx="{b[0] + dx}" cy="{y + dy}" rx="4" ry="6" fill="{colours[0]}" stroke="{colours[2]}" stroke-width="1.5" opacity=".9"/>'
                        for dx, dy in ((-52, -190), (50, -200), (-36, -236), (38, -246), (-60, -168), (62, -172), (0, -304)))
        add("fountain_spray", k, frame, arcs + jet + drops)


def statues():
    frame = Frame(256, 400)
    b = frame.base
    top = b[1] - 92

    def lady(stone, crown=""):
        body = ART.gradient(list(stone), 0, 0, 1, 0)
        head = (b[0] + 4, top - 142)
        arm = f'<path d="M{b[0] + 14},{top - 110} q30,-20 34,-70" stroke="{stone[2]}" stroke-width="16" fill="none" stroke-linecap="round"/>' \
              f'<path d="M{b[0] + 14},{top - 110} q30,-20 34,-70" stroke="{stone[1]}" stroke-width="9" fill="none" stroke-linecap="round"/>'
        light = glow(b[0] + 48, top - 190, 60) + f'<path d="M{b[0] + 40},{top - 180} h16 l-2,-20 h-12z" fill="{ART.radial(list(FLAME), [1, 1, 1])}" stroke="{stone[2]}" stroke-width="3"/>'
        return (f'<path d="M{b[0] - 30},{top} q-6,-80 14,-130 q18,-14 36,0 q20,50 14,130z" fill="{body}" stroke="{stone[2]}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>'
                + f'<circle cx="{head[0]}" cy="{head[1]}" r="17" fill="{body}" stroke="{stone[2]}" stroke-width="{OUTLINE}"/>'
                + arm + light + crown
                + f'<path d="M{b[0] - 8},{top - 20} q4,-50 10,-90 M{b[0] + 12},{top - 16} q2,-40 4,-80" stroke="{stone[2]}" stroke-width="2.5" fill="none" opacity=".5"/>')

    def owl_figure(metal):
        body = ART.radial(list(metal), [1, 1, 1], 0.35, 0.3)
        c = (b[0], top - 60)
        return (f'<ellipse cx="{c[0]}" cy="{c[1]}" rx="42" ry="58" fill="{body}" stroke="{metal[2]}" stroke-width="{OUTLINE}"/>'
                f'<path d="M{c[0] - 36},{c[1] - 40} l-6,-30 l26,18 M{c[0] + 36},{c[1] - 40} l6,-30 l-26,18" fill="{metal[1]}" stroke="{metal[2]}" stroke-width="4"/>'
                + "".join(f'<circle cx="{c[0] + dx}" cy="{c[1] - 24}" r="14" fill="{EYE[0]}" stroke="{metal[2]}" stroke-width="3"/><circle cx="{c[0] + dx}" cy="{c[1] - 24}" r="6" fill="#140a30"/>' for dx in (-16, 16))
                + f'<path d="M{c[0] - 5},{c[1] - 12} l5,10 l5,-10z" fill="{EYE[1]}" stroke="{metal[2]}" stroke-width="2"/>'
                f'<path d="M{c[0] - 26},{c[1] + 10} q26,24 52,0" stroke="{metal[2]}" stroke-width="3" fill="none" opacity=".6"/>')
    crown = flowers(5, 10, b[0] + 4, top - 158, 20, 6, ["#ff5cbc", "#ffe02e", "#ffffff"], 5)
    looks = [(MARBLE, lady(MARBLE)), (BRONZE, owl_figure(BRONZE)), (MOSS, lady(MOSS, crown) + foliage(b[0] - 40, b[1] - 40, 26, 18, LEAF, 9, lobes=4))]
    for k, (stone, figure) in enumerate(looks, 1):
        base = shadow(b, 70, 28) + box(b, 0.22, 0.22, 80, stone) + box(point(b, 0, 0, 80), 0.25, 0.25, 12, stone)
        add("statue_broken", k, frame, base + figure)


def facade_windows():
    for side in "r":
        for k, (shutters, glass_box, flowers_colours) in enumerate(((TEAL, "box", ["#ff5cbc", "#ffb0e0", "#ffffff"]),
                                                                   (LILAC, "stained", ["#ffe02e", "#ffffff", "#ffa878"]),
                                                                   (CLOVER, "lamp", ["#2fa2ff", "#8fe4ff", "#ffffff"])), 1):
            frame, body = walls.facade_piece(side, "renovated", k, window=lambda wall, lower, upper, s=shutters, g=glass_box, f=flowers_colours, k=k: window_look(wall, lower, upper, s, g, f, k))
            ART.add(f"window_boarded_{side}_v{k}", frame.w, frame.h, body)
        for k, colours in enumerate((PEN, TEAL, ("#c8a0ff", "#7038b0", "#2c0c5c")), 1):
            frame, body = walls.facade_piece(side, "door", k, door_colours=colours)
            ART.add(f"door_boarded_{side}_v{k}", frame.w, frame.h, body)


def window_look(wall, lower, upper, shutters, glass, colours, seed):
    out = []
    if glass == "stained":
        stained = ART.gradient(["#fff6b8", "#ff8cc8", "#8c44a8", "#2fa2ff"], 0, 0, 1, 1)
        c = wall.at((lower[0] + lower[1]) / 2, (lower[2] + lower[3]) / 2)
        out.append(glow(c[0], c[1], 80, ("#ffe0f0", "#ff9cd0", "#a83c9c"), (0.5, 0.2, 0)))
        body, _ = walls.arch_window(wall, *lower, stained, WOOD)
        out.append(body)
        out.append(walls.shutter(wall, lower[0] - 0.13, lower[0] - 0.02, lower[2] + 2, lower[3] - 12, shutters))
        out.append(walls.shutter(wall, lower[1] + 0.02, lower[1] + 0.13, lower[2] + 2, lower[3] - 12, shutters))
    else:
        out.append(walls.lit_window(wall, *lower, shutters=shutters))
    out.append(walls.lit_window(wall, *upper, shutters=None, glow_size=50))
    # A box of flowers under the window, or a lamp beside it.
    t0, t1, z0 = lower[0] - 0.05, lower[1] + 0.05, lower[2]
    box_face = [wall.at(t0, z0 - 30, -0.06), wall.at(t1, z0 - 30, -0.06), wall.at(t1, z0 - 4, -0.06), wall.at(t0, z0 - 4, -0.06)]
    out.append(poly(box_face, ART.gradient(list(shutters), 0, 0, 0, 1), shutters[2], 4))
    mid = wall.at((t0 + t1) / 2, z0 - 2, -0.08)
    out.append(foliage(mid[0], mid[1] - 4, 36, 14, LEAF, seed * 3, lobes=5) + flowers(seed * 5, 12, mid[0], mid[1] - 8, 34, 10, colours, 5))
    if glass == "lamp":
        p = wall.at(lower[1] + 0.2, lower[3] - 20, -0.04)
        out.append(walls.wall_lantern(p, lit=True))
    return "".join(out)


def greenhouse():
    for side in "rl":
        for k, style in enumerate(("clear", "stained", "roses"), 1):
            frame, body = walls.greenhouse_pane(side, style)
            ART.add(f"greenhouse_pane_{side}_v{k}", frame.w, frame.h, body)
    for k, style in enumerate(("door_teal", "door_white", "door_gold"), 1):
        frame, body = walls.greenhouse_pane("r", style)
        ART.add(f"greenhouse_door_r_v{k}", frame.w, frame.h, body)


def tables():
    frame = Frame(256, 270)
    b = frame.base
    top = point(b, 0, 0, 86)
    plants = things.potted(Frame(256, 300), TERRACOTTA, foliage(128, 300 - 64 - 80, 30, 24, LEAF, 4, lobes=5))
    small = f'<g transform="translate({top[0] - 128 * 0.5:.1f} {top[1] - 236 * 0.5:.1f}) scale(0.5)">{plants}</g>'
    teapot = (f'<ellipse cx="{top[0] - 16}" cy="{top[1] - 14}" rx="20" ry="16" fill="{ART.radial(list(GLAZE), [1, 1, 1], 0.35, 0.35)}" stroke="{GLAZE[2]}" stroke-width="3"/>'
              f'<path d="M{top[0] + 2},{top[1] - 18} q14,-4 16,-14" stroke="{GLAZE[2]}" stroke-width="4" fill="none"/>'
              + "".join(f'<ellipse cx="{top[0] + dx}" cy="{top[1] + dy}" rx="9" ry="5" fill="#ffffff" stroke="{GLAZE[2]}" stroke-width="2"/>' for dx, dy in ((24, -2), (10, 10))))
    vase = (f'<path d="M{top[0] - 10},{top[1]} q-6,-18 4,-30 h12 q10,12 4,30z" fill="{ART.gradient(list(GOLD), 0, 0, 1, 0)}" stroke="{GOLD[2]}" stroke-width="3"/>'
            + flowers(8, 10, top[0], top[1] - 40, 22, 12, ["#ff5cbc", "#ffffff", "#ffe02e"], 6))
    looks = [things.table(frame, OAK, small), things.table(frame, WHITE_IRON, teapot, cloth=("#ffffff", "#ffd8ec", "#a83c9c")),
             things.table(frame, TEAL, vase)]
    for k, body in enumerate(looks, 1):
        add("table_dusty", k, frame, body)


def plants():
    frame = Frame(256, 300)
    b = frame.base
    top = (b[0], b[1] - 64)
    fern = "".join(f'<path d="M{top[0]},{top[1]} q{dx * 0.6:.0f},{-70 - abs(dx) * 0.3:.0f} {dx * 1.8:.0f},{-40 + abs(dx) * 0.8:.0f}" stroke="{LEAF[2]}" stroke-width="12" fill="none" stroke-linecap="round"/>'
                   f'<path d="M{top[0]},{top[1]} q{dx * 0.6:.0f},{-70 - abs(dx) * 0.3:.0f} {dx * 1.8:.0f},{-40 + abs(dx) * 0.8:.0f}" stroke="{LEAF[1]}" stroke-width="6" fill="none" stroke-linecap="round"/>'
                   for dx in (-44, -26, -8, 10, 28, 46))
    orchid = (foliage(top[0], top[1] - 10, 34, 14, LEAF_DARK, 6, lobes=4) + f'<path d="M{top[0]},{top[1] - 10} q10,-60 -6,-100" stroke="#1c6c3c" stroke-width="4" fill="none"/>'
              + flowers(12, 9, top[0] + 2, top[1] - 90, 30, 26, ["#ff5cbc", "#ffb0e0", "#ffffff"], 9))
    lemon = (line(top, (top[0], top[1] - 70), WOOD[2], 9) + line(top, (top[0], top[1] - 70), WOOD[1], 4)
             + foliage(top[0], top[1] - 110, 64, 52, LEAF, 14, lobes=7)
             + "".join(f'<ellipse cx="{top[0] + dx}" cy="{top[1] - 110 + dy}" rx="9" ry="7" fill="{EYE[1]}" stroke="{EYE[2]}" stroke-width="2.5"/>' for dx, dy in ((-30, 10), (20, -14), (6, 22), (36, 14), (-14, -26))))
    looks = [things.potted(frame, TERRACOTTA, fern), things.potted(frame, MARBLE, orchid), things.potted(frame, GLAZE, lemon)]
    for k, body in enumerate(looks, 1):
        add("plant_withered", k, frame, body)
    # A plain fern in an old brick pot, where no task renovates a plant: green before the story and after it.
    ART.add("fern_potted", frame.w, frame.h, things.potted(frame, BRICK, fern))


def room_things():
    frame = Frame(256, 380)
    looks = [things.fireplace(frame, BRICK, fire=True), things.fireplace(frame, MARBLE, fire=True,
                                                                           extra=dabs(4, 10, "#2fa2ff", 0.6, (6, 6), frame_y=frame.base[1] - 200, area=(40, 220, 20, 120), margin=3)),
             things.fireplace(frame, ("#8ff0c0", "#2c9c80", "#08342c"), fire=True)]
    for k, body in enumerate(looks, 1):
        add("fireplace_cold", k, frame, body)
    frame = Frame(256, 420)
    b = frame.base
    stars = "".join(f'<circle cx="{point(b, -0.15, -0.13, z)[0] + dx:.0f}" cy="{point(b, -0.15, -0.13, z)[1]:.0f}" r="2.5" fill="#fff6b8"/>' for z, dx in ((60, 10), (90, 20), (130, 6), (40, 24)))
    looks = [things.clock(frame, OAK, stopped=False), things.clock(frame, MARBLE, face=("#fff6b8", "#ffd24a", "#6b3405"), stopped=False),
             things.clock(frame, ("#8c9cf0", "#2c3c9c", "#0c1034"), stopped=False, extra=stars)]
    for k, body in enumerate(looks, 1):
        add("clock_stopped", k, frame, body)
    frame = Frame(256, 420)
    vine = foliage(frame.base[0] + 60, frame.base[1] - 250, 30, 18, LEAF, 7, lobes=4)
    looks = [things.bookcase(frame, OAK, BRIGHT_BOOKS), things.bookcase(frame, WHITE_IRON, PASTEL_BOOKS, extra=vine),
             things.bookcase(frame, TEAL, JEWEL_BOOKS)]
    for k, body in enumerate(looks, 1):
        add("shelf_dusty", k, frame, body)
        add("shelf_dusty_l", k, frame, things.mirrored(frame, body))
    # A plain oak bookcase of old books that somebody has kept dusted all along: no task renovates it, and it sits as
    # well among the dusty shelves as among the renovated ones.
    ART.add("shelf_plain_l", frame.w, frame.h, things.mirrored(frame, things.bookcase(frame, OAK, things.DUSTY_BOOKS)))
    frame = Frame(256, 290)
    looks = [things.armchair(frame, FLOWER, extra=pillow(frame, TEAL) + legs(frame, GOLD)),
             things.armchair(frame, TEAL, extra=pillow(frame, EYE) + legs(frame, OAK)),
             things.armchair(frame, ("#fff6b8", "#f0b838", "#6b3405"), extra=pillow(frame, FLOWER) + legs(frame, NIGHT_IRON))]
    for k, body in enumerate(looks, 1):
        add("armchair_dusty", k, frame, body)
    frame = Frame(256, 420)
    looks = [things.floor_lamp(frame, BRASS, ("#ffc4e0", "#ff8cc8", "#690a4c"), lit=True),
             things.floor_lamp(frame, NIGHT_IRON, ("#c8fff6", "#40c0c8", "#0c3450"), lit=True),
             things.floor_lamp(frame, GOLD, ("#fff8e4", "#f0d8a8", "#6b3405"), lit=True)]
    for k, body in enumerate(looks, 1):
        add("lamp_out", k, frame, body)
    frame = Frame(256, 260)
    jar_look = things.candles(frame, ("#fff8e4", "#ffd8ec", "#a83c9c"), lit=True, holder=GLAZE)
    looks = [things.candles(frame, PAPER, lit=True, holder=BRASS), jar_look,
             things.candles(frame, MUSHROOM, lit=True, holder=MARBLE) + flowers(3, 6, frame.base[0] - 40, frame.base[1] - 20, 20, 8, ["#ff5cbc", "#ffffff"], 5)]
    for k, body in enumerate(looks, 1):
        add("candles_out", k, frame, body)
    frame = Frame(256, 300)
    b = frame.base
    top = point(b, 0, 0, 90)
    lamp = glow(top[0] + 30, top[1] - 40, 70) + post((top[0] + 30, top[1] - 4), 4, 40, BRASS) + f'<path d="M{top[0] + 14},{top[1] - 44} h32 l-6,-20 h-20z" fill="{ART.gradient(["#fff6d8", "#7cc070"], 0, 0, 0, 1)}" stroke="#08451f" stroke-width="3"/>'
    books = "".join(poly([point(b, u, v, 90 + k * 10), point(b, u + 0.14, v, 90 + k * 10), point(b, u + 0.14, v + 0.1, 90 + k * 10), point(b, u, v + 0.1, 90 + k * 10)],
                         c, "#140a30", 2) for k, (u, v, c) in enumerate(((-0.3, -0.1, "#fa242c"), (-0.3, -0.1, "#2fa2ff"))))
    globe = (f'<circle cx="{top[0] - 30}" cy="{top[1] - 34}" r="26" fill="{ART.radial(list(BERRY), [1, 1, 1], 0.35, 0.35)}" stroke="{BERRY[2]}" stroke-width="3"/>'
             f'<path d="M{top[0] - 44},{top[1] - 40} q14,-10 26,4 q6,10 -4,16" fill="{CLOVER[1]}" opacity=".8"/>'
             + line((top[0] - 30, top[1] - 6), (top[0] - 30, top[1]), BRASS[2], 5))
    plant = foliage(top[0] + 30, top[1] - 24, 28, 20, LEAF, 5, lobes=5) + box((top[0] + 30, top[1]), 0.07, 0.07, 20, TERRACOTTA)
    looks = [things.desk(frame, OAK, books + lamp), things.desk(frame, WHITE_IRON, plant + books), things.desk(frame, NIGHT_IRON, globe + lamp)]
    for k, body in enumerate(looks, 1):
        add("desk_dusty", k, frame, body)
    for k, colours in enumerate((FLOWER, TEAL, EYE), 1):
        add("rug_rolled", k, RUG_FRAME, rug_flat(RUG_FRAME, colours, k))
    frame = Frame(256, 240)
    runes = "".join(glow(point(frame.base, u, -0.2, 30)[0], point(frame.base, u, -0.2, 30)[1], 30, ("#c8fff6", "#60e8e0", "#40c0ff"), (0.6, 0.25, 0)) for u in (-0.2, 0.2))
    looks = [things.chest(frame, OAK, GOLD, open_lid=True), things.chest(frame, GLAZE, MARBLE), things.chest(frame, ("#c8a0ff", "#7038b0", "#2c0c5c"), GOLD, extra=runes)]
    for k, body in enumerate(looks, 1):
        add("chest_locked", k, frame, body)


def pillow(frame, colours):
    """A cushion propped against the chair's back, its corners puffed."""
    c = point(frame.base, 0.12, 0.02, 92)
    return (f'<path d="M{c[0] - 30:.0f},{c[1] + 6:.0f} q-4,-26 4,-30 q26,6 48,-2 q6,22 0,30 q-26,-4 -52,2z" fill="{ART.gradient(list(colours), 0, 0, 1, 1)}" '
            f'stroke="{colours[2]}" stroke-width="4" stroke-linejoin="round"/>'
            f'<circle cx="{c[0]:.0f}" cy="{c[1] - 8:.0f}" r="3" fill="{colours[2]}"/>'
            f'<path d="M{c[0] - 22:.0f},{c[1] - 18:.0f} q10,-4 18,-2" stroke="#ffffff" stroke-width="3" fill="none" opacity=".6"/>')


def legs(frame, colours):
    out = []
    for u, v in ((-0.25, -0.23), (0.25, -0.23)):
        p = point(frame.base, u, v)
        out.append(line(p, (p[0], p[1] + 12), colours[2], 10) + line(p, (p[0], p[1] + 11), colours[1], 5))
    return "".join(out)


def rug_flat(frame, colours, seed):
    """A round rug on the floor, 1.4 cells across: a fringe, a hem, a gold ring of petals and a medallion in its middle."""
    cx, cy = frame.base
    def ring(r, fill, stroke, width, lift=0):
        return (f'<ellipse cx="{cx}" cy="{cy - lift:.1f}" rx="{181 * r:.1f}" ry="{90.5 * r:.1f}" fill="{fill}" stroke="{stroke}" '
                f'stroke-width="{width}"/>')
    fringe = "".join(f'<line x1="{cx + 181 * 0.7 * c:.1f}" y1="{cy + 90.5 * 0.7 * t:.1f}" x2="{cx + 181 * 0.76 * c:.1f}" '
                     f'y2="{cy + 90.5 * 0.76 * t:.1f}" stroke="{GOLD[1]}" stroke-width="2.5" stroke-linecap="round"/>'
                     for c, t in ((math.cos(a), math.sin(a)) for a in (i * math.pi / 18 for i in range(36))))
    petals = "".join(f'<ellipse cx="{cx + 181 * 0.42 * math.cos(a):.1f}" cy="{cy + 90.5 * 0.42 * math.sin(a):.1f}" rx="9" ry="5" '
                     f'fill="{colours[0]}" stroke="{colours[2]}" stroke-width="2"/>' for a in (i * math.pi / 4 + seed * 0.2 for i in range(8)))
    medallion = [point(frame.base, u, v) for u, v in ((-0.16, 0), (0, -0.16), (0.16, 0), (0, 0.16))]
    return (fringe + ring(0.72, colours[2], colours[2], 2, -4) + ring(0.7, ART.gradient(list(colours), 0, 0, 1, 1), colours[2], 5)
            + ring(0.56, "none", GOLD[1], 4) + ring(0.3, colours[1], GOLD[1], 3) + petals
            + poly(medallion, colours[0], GOLD[1], 3))


def carpets():
    for k, (body, edge, hem) in enumerate(((("#ff8cc8", "#c8489c", "#6c2078"), "#ffd24a", "#3c0c3c"),
                                             (("#8ff0e0", "#28a8b0", "#0c3450"), "#fff6b8", "#082c34"),
                                             (("#fff6b8", "#f0b838", "#8c4c0c"), "#a83c9c", "#5c2c0c")), 1):
        fill = ART.gradient(list(body), 0, 0, 1, 1)
        lozenge = [point((128, 64), u, v) for u, v in ((-0.5, 0), (0, -0.5), (0.5, 0), (0, 0.5))]
        middle = [point((128, 64), u, v) for u, v in ((-0.14, 0), (0, -0.14), (0.14, 0), (0, 0.14))]
        ART.add(f"carpet_v{k}", 256, 128, f'<polygon points="{diamond()}" fill="{body[1]}" stroke="{body[1]}" stroke-width="4"/>'
                f'<polygon points="{diamond()}" fill="{fill}"/>'
                f'<polygon points="{pts(lozenge)}" fill="none" stroke="{body[0]}" stroke-width="3" opacity=".8"/>'
                f'<polygon points="{pts(middle)}" fill="{body[0]}" stroke="{edge}" stroke-width="2.5"/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{edge}"/>' for x, y in ((128, 4), (128, 124), (6, 64), (250, 64))))


# The parts of each look of water, for a pond drawn whole: its colour at the edges, its gradient and what floats on it.
WATER_LOOKS = {}
WATER_GLINTS = '<path d="M70,58 q20,-8 40,0 M140,76 q24,-8 48,0" stroke="#ffffff" stroke-width="3" fill="none" stroke-linecap="round" opacity=".45"/>'


def waters():
    looks = []
    lilies = "".join(f'<ellipse cx="{x}" cy="{y}" rx="18" ry="9" fill="#36c332" stroke="#08451f" stroke-width="2.5"/>'
                     f'<path d="M{x},{y} l14,-4 l-2,8z" fill="#1c6c68"/>' for x, y in ((90, 60), (160, 74), (120, 88)))
    lilies += flowers(3, 3, 128, 72, 40, 14, ["#ffb0e0", "#ff5cbc"], 7)
    stars = "".join(f'<path d="M{x},{y - 7} l2,5 l5,2 l-5,2 l-2,5 l-2,-5 l-5,-2 l5,-2z" fill="#fff6b8"/>' for x, y in ((80, 60), (150, 52), (170, 84), (110, 86)))
    fish = "".join(f'<path d="M{x},{y} q10,-8 22,0 q-10,8 -22,0z M{x},{y} l-8,-6 v12z" fill="#ff8c30" stroke="#8c3c0c" stroke-width="2"/>' for x, y in ((96, 70), (150, 60)))
    lotus = flowers(8, 2, 140, 80, 30, 10, ["#ffffff"], 9) + f'<ellipse cx="150" cy="82" rx="22" ry="9" fill="#58b070" stroke="#08451f" stroke-width="2"/>'
    for k, (colours, extra) in enumerate(((["#8ff0e0", "#3cb0b8", "#1c5c90"], lilies), (["#5c8ce0", "#2c3c9c", "#141c58"], stars),
                                           (["#b4f0a0", "#48a890", "#1c5c6c"], fish + lotus)), 1):
        fill = ART.gradient(colours, 0, 0, 1, 1)
        WATER_LOOKS[f"water_murky_v{k}"] = (colours[1], fill, extra)
        ART.add(f"water_murky_v{k}", 256, 128, f'<polygon points="{diamond()}" fill="{colours[1]}" stroke="{colours[1]}" stroke-width="4"/>'
                f'<polygon points="{diamond()}" fill="{fill}"/>'
                + WATER_GLINTS + extra)


def draw_variants():
    lanterns()
    benches()
    crate_stacks()
    single_crates()
    signposts()
    paths()
    beds()
    gates()
    hedges()
    planters()
    fountains()
    statues()
    facade_windows()
    greenhouse()
    tables()
    plants()
    room_things()
    carpets()
    waters()


# Variant names as the menu shows them, by the kind they replace; each a short name a player reads under its icon.
NAMES = {
    "lantern_out": ("Brass lantern", "Moon lantern", "Rose lantern"),
    "bench_broken": ("Oak bench", "Lilac bench", "Teal bench"),
    "crates": ("Flower crates", "Apple crates", "Lantern crates"),
    "crate": ("Pumpkin crate", "Lavender crate", "Candle crate"),
    "signpost": ("Oak signpost", "Teal signpost", "Flower signpost"),
    "path_overgrown": ("Sandstone path", "Brick path", "Slate path"),
    "bed_weeds": ("Rose bed", "Sunflower bed", "Lavender bed"),
    "gate_broken": ("Wrought gate", "Rose arch", "Lantern gate"),
    "hedge_wild": ("Box hedge", "Topiary", "Flowering hedge"),
    "planter_empty": ("Geraniums", "Lilies", "Trailing violets"),
    "window_boarded_r": ("Teal shutters", "Stained glass", "Green shutters"),
    "door_boarded_r": ("Red door", "Teal door", "Violet door"),
    "water_murky": ("Water lilies", "Starry pond", "Golden fish"),
    "fountain_dry": ("Stone fountain", "Moon fountain", "Rose fountain"),
    "statue_broken": ("Marble lady", "Bronze owl", "Garden lady"),
    "greenhouse_pane_r": ("Clear glass", "Coloured glass", "Climbing roses"),
    "greenhouse_pane_l": ("Clear glass", "Coloured glass", "Climbing roses"),
    "greenhouse_door_r": ("Teal door", "White door", "Golden door"),
    "table_dusty": ("Oak table", "Tea table", "Teal table"),
    "plant_withered": ("Fern", "Orchid", "Lemon tree"),
    "fireplace_cold": ("Brick hearth", "Marble hearth", "Green tiles"),
    "clock_stopped": ("Oak clock", "Ivory clock", "Starry clock"),
    "shelf_dusty": ("Oak shelves", "White shelves", "Teal shelves"),
    "shelf_dusty_l": ("Oak shelves", "White shelves", "Teal shelves"),
    "armchair_dusty": ("Rose armchair", "Teal armchair", "Yellow armchair"),
    "lamp_out": ("Rose lamp", "Teal lamp", "Golden lamp"),
    "candles_out": ("Candelabrum", "Candle jars", "Candle tray"),
    "carpet": ("Rose carpet", "Teal carpet", "Golden carpet"),
    "desk_dusty": ("Oak desk", "White desk", "Night desk"),
    "rug_rolled": ("Rose rug", "Teal rug", "Golden rug"),
    "chest_locked": ("Treasure chest", "Blue chest", "Rune chest"),
}

# Looks that a limited-time offer brings, by the kind they replace and the offer's event: drawn beside the three, named as
# they are.
EVENT_LOOKS = {"lantern_out": {"SpecialOffer": "Festive lantern"}, "bench_broken": {"SpecialOffer": "Festive bench"}}

# The same names in the other four languages, in the order of NAMES.
TRANSLATIONS = {
    "Festive lantern": ("Праздничный фонарь", "Festliche Laterne", "Farol de fiesta", "Lanterne de fête"),
    "Festive bench": ("Праздничная скамья", "Festliche Bank", "Banco de fiesta", "Banc de fête"),
    "Brass lantern": ("Латунный фонарь", "Messinglaterne", "Farol de latón", "Lanterne de laiton"),
    "Moon lantern": ("Лунный фонарь", "Mondlaterne", "Farol de luna", "Lanterne de lune"),
    "Rose lantern": ("Розовый фонарь", "Rosenlaterne", "Farol de rosas", "Lanterne aux roses"),
    "Oak bench": ("Дубовая скамья", "Eichenbank", "Banco de roble", "Banc en chêne"),
    "Lilac bench": ("Сиреневая скамья", "Fliederbank", "Banco lila", "Banc lilas"),
    "Teal bench": ("Бирюзовая скамья", "Türkise Bank", "Banco turquesa", "Banc turquoise"),
    "Flower crates": ("Ящики с цветами", "Blumenkisten", "Cajas de flores", "Caisses fleuries"),
    "Apple crates": ("Ящики с яблоками", "Apfelkisten", "Cajas de manzanas", "Caisses de pommes"),
    "Lantern crates": ("Ящики с фонарём", "Kisten mit Laterne", "Cajas con farol", "Caisses à la lanterne"),
    "Pumpkin crate": ("Ящик с тыквами", "Kürbiskiste", "Caja de calabazas", "Caisse de citrouilles"),
    "Lavender crate": ("Ящик с лавандой", "Lavendelkiste", "Caja de lavanda", "Caisse de lavande"),
    "Candle crate": ("Ящик со свечой", "Kiste mit Kerze", "Caja con vela", "Caisse à la bougie"),
    "Oak signpost": ("Дубовый указатель", "Wegweiser aus Eiche", "Poste de roble", "Poteau en chêne"),
    "Teal signpost": ("Бирюзовый указатель", "Türkiser Wegweiser", "Poste turquesa", "Poteau turquoise"),
    "Flower signpost": ("Указатель с цветами", "Blumenwegweiser", "Poste con flores", "Poteau fleuri"),
    "Sandstone path": ("Дорожка из песчаника", "Sandsteinweg", "Camino de arenisca", "Allée de grès"),
    "Brick path": ("Кирпичная дорожка", "Ziegelweg", "Camino de ladrillo", "Allée de briques"),
    "Slate path": ("Сланцевая дорожка", "Schieferweg", "Camino de pizarra", "Allée d'ardoise"),
    "Rose bed": ("Клумба с розами", "Rosenbeet", "Parterre de rosas", "Massif de roses"),
    "Sunflower bed": ("Клумба с подсолнухами", "Sonnenblumenbeet", "Parterre de girasoles", "Massif de tournesols"),
    "Lavender bed": ("Клумба с лавандой", "Lavendelbeet", "Parterre de lavanda", "Massif de lavande"),
    "Wrought gate": ("Кованые ворота", "Schmiedeeisernes Tor", "Verja de forja", "Grille en fer forgé"),
    "Rose arch": ("Арка из роз", "Rosenbogen", "Arco de rosas", "Arche de roses"),
    "Lantern gate": ("Ворота с фонарями", "Tor mit Laternen", "Verja con faroles", "Portail aux lanternes"),
    "Box hedge": ("Самшитовая изгородь", "Buchshecke", "Seto de boj", "Haie de buis"),
    "Topiary": ("Фигурная стрижка", "Formschnitt", "Topiaria", "Topiaire"),
    "Flowering hedge": ("Цветущая изгородь", "Blühende Hecke", "Seto florido", "Haie fleurie"),
    "Geraniums": ("Герань", "Geranien", "Geranios", "Géraniums"),
    "Lilies": ("Лилии", "Lilien", "Lirios", "Lys"),
    "Trailing violets": ("Вьющиеся фиалки", "Hängende Veilchen", "Violetas colgantes", "Violettes retombantes"),
    "Teal shutters": ("Бирюзовые ставни", "Türkise Läden", "Contraventanas turquesa", "Volets turquoise"),
    "Stained glass": ("Витраж", "Buntglas", "Vidriera", "Vitrail"),
    "Green shutters": ("Зелёные ставни", "Grüne Läden", "Contraventanas verdes", "Volets verts"),
    "Red door": ("Красная дверь", "Rote Tür", "Puerta roja", "Porte rouge"),
    "Teal door": ("Бирюзовая дверь", "Türkise Tür", "Puerta turquesa", "Porte turquoise"),
    "Violet door": ("Фиолетовая дверь", "Violette Tür", "Puerta violeta", "Porte violette"),
    "Water lilies": ("Кувшинки", "Seerosen", "Nenúfares", "Nénuphars"),
    "Starry pond": ("Звёздный пруд", "Sternenteich", "Estanque estrellado", "Bassin étoilé"),
    "Golden fish": ("Золотые рыбки", "Goldfische", "Peces dorados", "Poissons dorés"),
    "Stone fountain": ("Каменный фонтан", "Steinbrunnen", "Fuente de piedra", "Fontaine de pierre"),
    "Moon fountain": ("Лунный фонтан", "Mondbrunnen", "Fuente de la luna", "Fontaine de lune"),
    "Rose fountain": ("Розовый фонтан", "Rosenbrunnen", "Fuente rosa", "Fontaine rose"),
    "Marble lady": ("Мраморная дама", "Marmordame", "Dama de mármol", "Dame de marbre"),
    "Bronze owl": ("Бронзовая сова", "Bronzeeule", "Búho de bronce", "Hibou de bronze"),
    "Garden lady": ("Садовая дама", "Gartendame", "Dama del jardín", "Dame du jardin"),
    "Clear glass": ("Прозрачное стекло", "Klarglas", "Cristal claro", "Verre clair"),
    "Coloured glass": ("Цветное стекло", "Farbglas", "Cristal de colores", "Verre coloré"),
    "Climbing roses": ("Вьющиеся розы", "Kletterrosen", "Rosas trepadoras", "Roses grimpantes"),
    "White door": ("Белая дверь", "Weiße Tür", "Puerta blanca", "Porte blanche"),
    "Golden door": ("Золотая дверь", "Goldene Tür", "Puerta dorada", "Porte dorée"),
    "Oak table": ("Дубовый стол", "Eichentisch", "Mesa de roble", "Table en chêne"),
    "Tea table": ("Чайный столик", "Teetisch", "Mesa de té", "Table à thé"),
    "Teal table": ("Бирюзовый стол", "Türkiser Tisch", "Mesa turquesa", "Table turquoise"),
    "Fern": ("Папоротник", "Farn", "Helecho", "Fougère"),
    "Orchid": ("Орхидея", "Orchidee", "Orquídea", "Orchidée"),
    "Lemon tree": ("Лимонное деревце", "Zitronenbäumchen", "Limonero", "Citronnier"),
    "Brick hearth": ("Кирпичный камин", "Ziegelkamin", "Chimenea de ladrillo", "Cheminée de briques"),
    "Marble hearth": ("Мраморный камин", "Marmorkamin", "Chimenea de mármol", "Cheminée de marbre"),
    "Green tiles": ("Зелёные изразцы", "Grüne Kacheln", "Azulejos verdes", "Carreaux verts"),
    "Oak clock": ("Дубовые часы", "Eichenuhr", "Reloj de roble", "Horloge en chêne"),
    "Ivory clock": ("Часы цвета слоновой кости", "Elfenbeinuhr", "Reloj de marfil", "Horloge ivoire"),
    "Starry clock": ("Звёздные часы", "Sternenuhr", "Reloj estrellado", "Horloge étoilée"),
    "Oak shelves": ("Дубовые полки", "Eichenregal", "Estantería de roble", "Étagères en chêne"),
    "White shelves": ("Белые полки", "Weißes Regal", "Estantería blanca", "Étagères blanches"),
    "Teal shelves": ("Бирюзовые полки", "Türkises Regal", "Estantería turquesa", "Étagères turquoise"),
    "Rose armchair": ("Розовое кресло", "Rosa Sessel", "Sillón rosa", "Fauteuil rose"),
    "Teal armchair": ("Бирюзовое кресло", "Türkiser Sessel", "Sillón turquesa", "Fauteuil turquoise"),
    "Yellow armchair": ("Жёлтое кресло", "Gelber Sessel", "Sillón amarillo", "Fauteuil jaune"),
    "Rose lamp": ("Розовая лампа", "Rosa Lampe", "Lámpara rosa", "Lampe rose"),
    "Teal lamp": ("Бирюзовая лампа", "Türkise Lampe", "Lámpara turquesa", "Lampe turquoise"),
    "Golden lamp": ("Золотая лампа", "Goldene Lampe", "Lámpara dorada", "Lampe dorée"),
    "Candelabrum": ("Канделябр", "Kandelaber", "Candelabro", "Candélabre"),
    "Candle jars": ("Свечи в банках", "Kerzengläser", "Velas en frascos", "Bougies en pots"),
    "Candle tray": ("Поднос со свечами", "Kerzentablett", "Bandeja de velas", "Plateau de bougies"),
    "Rose carpet": ("Розовый ковёр", "Rosa Teppich", "Alfombra rosa", "Tapis rose"),
    "Teal carpet": ("Бирюзовый ковёр", "Türkiser Teppich", "Alfombra turquesa", "Tapis turquoise"),
    "Golden carpet": ("Золотой ковёр", "Goldener Teppich", "Alfombra dorada", "Tapis doré"),
    "Oak desk": ("Дубовый письменный стол", "Eichenschreibtisch", "Escritorio de roble", "Bureau en chêne"),
    "White desk": ("Белый стол", "Weißer Schreibtisch", "Escritorio blanco", "Bureau blanc"),
    "Night desk": ("Стол цвета ночи", "Nachtblauer Schreibtisch", "Escritorio nocturno", "Bureau de nuit"),
    "Rose rug": ("Розовый коврик", "Rosa Läufer", "Alfombra rosa", "Petit tapis rose"),
    "Teal rug": ("Бирюзовый коврик", "Türkiser Läufer", "Alfombra turquesa", "Petit tapis turquoise"),
    "Golden rug": ("Золотой коврик", "Goldener Läufer", "Alfombra dorada", "Petit tapis doré"),
    "Treasure chest": ("Сундук с сокровищами", "Schatztruhe", "Cofre del tesoro", "Coffre au trésor"),
    "Blue chest": ("Синий сундук", "Blaue Truhe", "Cofre azul", "Coffre bleu"),
    "Rune chest": ("Сундук с рунами", "Runentruhe", "Cofre de runas", "Coffre à runes"),
}
