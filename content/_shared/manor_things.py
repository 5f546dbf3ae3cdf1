"""What stands on a cell: lanterns, benches, the gate and the fountain, the rooms' furniture, trees, hedges and flowers.

Each drawing stands on its cell's diamond at the bottom of its picture and reaches upwards. The ruined looks are drawn
here; the renovated ones in manor_variants.py, on the same footprints.
"""
import math

from manor_art import (ART, BRASS, BRICK, CLOTH, FLAME, GOLD, IRON, LEAF, LEAF_DARK, OUTLINE, PAPER, RIM, ROSE, SHADOW,
                       SOOT, STONE, STONE_WARM, TEAL, VELVET, WITHERED, WOOD, WOOD_OLD, Frame, Rand, box, cylinder, dabs,
                       flowers, foliage, glow, inset_top, lavender, line, point, poly, pool_of_light, post, pts, shadow,
                       slats, tufts)


def lantern_post(frame, glass, metal=IRON, cap=None, lit=False, flame=FLAME, halo=("#ffe9a0", "#ffb040", "#ff8030"),
                 ornament=""):
    """A garden lantern on a tall post: a fluted foot, the post, a glass cage under a pointed hat."""
    b = frame.base
    top = b[1] - 200
    light, body, dark = metal
    out = []
    if lit:
        out.append(pool_of_light((b[0], b[1] + 4), 130, 60, halo[1], 0.45))
    out.append(shadow(b, 30, 14))
    out.append(box(b, 0.1, 0.1, 26, metal))
    out.append(post((b[0], b[1] - 26), 10, 150, metal))
    cage = f'M{b[0] - 26},{top + 14} L{b[0] + 26},{top + 14} L{b[0] + 34},{top - 50} L{b[0] - 34},{top - 50}z'
    if lit:
        out.append(glow(b[0], top - 16, 110, halo, (0.7, 0.28, 0)))
    out.append(f'<path d="{cage}" fill="{glass}" stroke="{dark}" stroke-width="7" stroke-linejoin="round"/>')
    if lit:
        out.append(f'<ellipse cx="{b[0]}" cy="{top - 10}" rx="9" ry="15" fill="{ART.radial(list(flame), [1, 1, 0.6])}"/>'
                   f'<ellipse cx="{b[0]}" cy="{top - 6}" rx="4" ry="7" fill="#ffffff"/>')
    out.append(line((b[0], top + 12), (b[0], top - 48), dark, 3) + line((b[0] - 30, top - 18), (b[0] + 30, top - 18), dark, 3))
    hat = cap or body
    out.append(f'<path d="M{b[0] - 46},{top - 50} L{b[0] + 46},{top - 50} L{b[0]},{top - 94}z" fill="{ART.gradient([light, hat, dark], 0, 0, 1, 1)}" '
               f'stroke="{dark}" stroke-width="6" stroke-linejoin="round"/>'
               f'<circle cx="{b[0]}" cy="{top - 100}" r="8" fill="{light}" stroke="{dark}" stroke-width="3"/>'
               f'<rect x="{b[0] - 30}" y="{top + 10}" width="60" height="10" rx="4" fill="{ART.gradient([light, body], 0, 0, 0, 1)}" stroke="{dark}" stroke-width="3"/>')
    out.append(f'<path d="M{b[0] - 18},{top - 30} l9,-8" stroke="#ffffff" stroke-width="3" opacity=".55" stroke-linecap="round"/>')
    out.append(ornament)
    return "".join(out)


def draw_lanterns():
    frame = Frame(256, 340)
    dead = ART.gradient(["#5c4ca0", "#2c2458", "#1c2460"], 0, 0, 1, 1)
    rusted = ("#c8a0a0", "#6c4458", "#24143c")
    cobweb = (f'<path d="M{frame.base[0] + 26},{frame.base[1] - 240} q-14,10 -22,26 M{frame.base[0] + 26},{frame.base[1] - 240} q-4,14 -4,30" '
              f'stroke="#e8e0ff" stroke-width="1.3" fill="none" opacity=".6"/>')
    ART.add("lantern_out", frame.w, frame.h, lantern_post(frame, dead, rusted, ornament=cobweb)
            + tufts(3, 8, ["#3c9c6c", "#58a870"], height=22, frame_y=frame.h - 128))
    # The town's own lanterns on the street still burn: the first warm light the player finds on arrival.
    ART.add("lantern_lit", frame.w, frame.h, lantern_post(frame, ART.radial(list(FLAME), [1, 1, 1]), IRON, lit=True))


# Every bench's seat, whatever its look: its legs' height and its planks' thickness, in the pictures' pixels.
SEAT_LEGS = 40
SEAT_PLANKS = 10
# The pictures' pixels to a unit of the map: a cell's diamond, 256 pixels wide, is 1.28 units.
PIXELS_PER_UNIT = 200
# The bench table: what one sits down on, by its thing's name. `seatHeight` is the top of the seat above the ground, in
# units of the map: where a seated figure's hips rest (content/figures/ambient_scenes.py hands it to the benches).
# The armchair's cushion lies this high above the floor (armchair()); one sits in its middle.
ARMCHAIR_CUSHION = 56
# The seats, by the thing drawn: how high one sits, how many side by side, and the step (column, row) from the seat to the
# cell before it: a bench's back is drawn along its column's far side, an armchair's along its row's.
BENCHES = {"bench_broken": {"seatHeight": (SEAT_LEGS + SEAT_PLANKS) / PIXELS_PER_UNIT, "places": 2, "front": (1, 0)},
           "armchair_dusty": {"seatHeight": ARMCHAIR_CUSHION / PIXELS_PER_UNIT, "places": 1, "front": (0, 1)}}


def bench(frame, wood, metal, broken=False, cushions=None, flourish=""):
    b = frame.base
    out = [shadow(b, 92, 34)]
    legs = [box(point(b, u, v), 0.035, 0.035, SEAT_LEGS, metal)
            for u, v in ((-0.34, -0.12), (0.34, -0.12), (-0.34, 0.14), (0.34, 0.14))]
    out += legs[2:]
    seat = box(point(b, 0, 0.01, SEAT_LEGS), 0.4, 0.17, SEAT_PLANKS, wood)
    out.append(seat)
    out.append(slats(point(b, 0, 0.01, SEAT_LEGS), 0.4, 0.17, SEAT_PLANKS, 2, wood[2]))
    # The back: two posts and three rails.
    back_base = point(b, 0, 0.17)
    out.append(box(point(back_base, -0.36, 0), 0.03, 0.03, 112, metal))
    out.append(box(point(back_base, 0.36, 0), 0.03, 0.03, 112, metal))
    for k, z in enumerate((62, 84, 106)):
        if broken and k == 1:
            a, c = point(back_base, -0.36, 0, z), point(back_base, 0.05, 0, z - 30)
            out.append(line(a, c, wood[2], 12) + line(a, c, wood[1], 7))
            continue
        out.append(box(point(back_base, 0, 0, z), 0.38, 0.02, 12, wood))
    out += legs[:2]
    if broken:
        crack = point(b, 0.12, -0.1, 50)
        out.append(f'<path d="M{crack[0]:.1f},{crack[1]:.1f} l-14,10 l8,6 l-12,8" stroke="{wood[2]}" stroke-width="4" fill="none" stroke-linejoin="round"/>')
        fallen = point(b, 0.2, -0.38)
        out.append(line(fallen, (fallen[0] + 60, fallen[1] - 18), wood[2], 12) + line(fallen, (fallen[0] + 60, fallen[1] - 18), wood[1], 7))
        out.append(tufts(8, 10, ["#3c9c6c", "#58a870"], height=24, frame_y=frame.h - 128))
    if cushions:
        for u in (-0.2, 0.18):
            c = point(b, u, 0.04, 56)
            out.append(f'<ellipse cx="{c[0]:.1f}" cy="{c[1]:.1f}" rx="34" ry="15" fill="{cushions[2]}"/>'
                       f'<ellipse cx="{c[0]:.1f}" cy="{c[1] - 2:.1f}" rx="30" ry="12" fill="{ART.gradient(list(cushions), 0, 0, 1, 1)}"/>'
                       f'<ellipse cx="{c[0] - 8:.1f}" cy="{c[1] - 6:.1f}" rx="10" ry="4" fill="#ffffff" opacity=".5"/>')
    out.append(flourish)
    return "".join(out)


def crates(frame, wood, stack=True, lid_open=True, extra=""):
    b = frame.base
    out = [shadow(b, 100, 38)]
    out.append(box(point(b, 0.04, 0.08), 0.3, 0.26, 84, wood))
    out.append(slats(point(b, 0.04, 0.08), 0.3, 0.26, 84, 3, wood[2]))
    f = point(b, 0.04 - 0.3, 0.08 - 0.26)
    for a, c in (((f[0], f[1]), (f[0] - 76, f[1] - 82)),):
        pass
    if stack:
        top = point(b, 0.08, 0.1, 84)
        out.append(box(top, 0.2, 0.2, 64, wood if not lid_open else (wood[0], wood[1], wood[2])))
        out.append(slats(top, 0.2, 0.2, 64, 2, wood[2]))
        if lid_open:
            lid = [point(top, -0.2, 0.2, 64), point(top, 0.2, 0.2, 64), point(top, 0.26, 0.3, 104), point(top, -0.14, 0.3, 104)]
            out.append(poly(lid, ART.gradient([wood[0], wood[1]], 0, 0, 1, 1), wood[2], 5))
    side = point(b, -0.36, -0.36)
    out.append(box(side, 0.12, 0.12, 40, wood) + slats(side, 0.12, 0.12, 40, 2, wood[2]))
    out.append(extra)
    return "".join(out)


def draw_street_things():
    frame = Frame(256, 250)
    ART.add("bench_broken", frame.w, frame.h, bench(frame, WOOD_OLD, ("#8c7cb8", "#40407c", "#0c1034"), broken=True))
    frame = Frame(256, 330)
    ART.add("crates", frame.w, frame.h, crates(frame, WOOD) + dabs(7, 6, "#e8e0ff", 0.35, (10, 3), frame_y=frame.h - 240))
    frame = Frame(256, 220)
    b = frame.base
    ART.add("crate", frame.w, frame.h, shadow(b, 70, 28) + box(b, 0.27, 0.27, 82, WOOD) + slats(b, 0.27, 0.27, 82, 3, WOOD[2])
            + line(point(b, -0.27, -0.27, 6), point(b, 0.27, -0.27, 76), WOOD[2], 5, 0.7)
            + line(point(b, -0.27, 0.27, 6), point(b, -0.27, -0.27, 76), WOOD[2], 5, 0.7)
            + tufts(13, 8, ["#3c9c6c", "#58a870"], height=20, frame_y=frame.h - 128))
    frame = Frame(256, 300)
    b = frame.base
    sign = (shadow(b, 36) + post(b, 8, 190, WOOD)
            + f'<path d="M{b[0] + 2},{b[1] - 170} l82,-22 l16,16 l-12,20 l-86,18z" fill="{ART.gradient(list(WOOD), 0, 0, 1, 1)}" stroke="{WOOD[2]}" stroke-width="5" stroke-linejoin="round" transform="rotate(14 {b[0]} {b[1] - 160})"/>'
            + f'<path d="M{b[0] - 4},{b[1] - 130} l-74,-8 l-14,16 l12,16 l76,0z" fill="{ART.gradient(list(WOOD_OLD), 0, 0, 1, 1)}" stroke="{WOOD_OLD[2]}" stroke-width="5" stroke-linejoin="round"/>'
            + f'<path d="M{b[0] - 60},{b[1] - 124} h40 M{b[0] - 56},{b[1] - 114} h30" stroke="{PAPER[0]}" stroke-width="3" opacity=".5"/>'
            + tufts(15, 10, ["#3c9c6c", "#58a870", "#1c7068"], height=26, frame_y=frame.h - 128))
    ART.add("signpost", frame.w, frame.h, sign)
    # The garden gate, off one hinge, between two stone piers.
    frame = Frame(320, 330)
    b = frame.base
    out = [shadow(b, 130, 30)]
    out.append(box(point(b, -0.46, 0.46), 0.11, 0.11, 170, STONE))
    out.append(f'<circle cx="{point(b, -0.46, 0.46, 186)[0]:.1f}" cy="{point(b, -0.46, 0.46, 186)[1]:.1f}" r="16" fill="{ART.radial(list(STONE), [1, 1, 1], 0.35, 0.35)}" stroke="{STONE[2]}" stroke-width="5"/>')
    bars = []
    for k in range(7):
        t = k / 6
        p = point(b, -0.36 + t * 0.36, 0.36 - t * 0.36, 4)
        h = 110 + 20 * math.sin(t * math.pi)
        q = (p[0] + 10, p[1] - h)
        bars.append(line(p, q, IRON[2], 10) + line(p, q, IRON[1], 4) + f'<path d="M{q[0] - 5:.1f},{q[1] + 2:.1f} l5,-14 l5,14z" fill="{IRON[1]}" stroke="{IRON[2]}" stroke-width="2.5"/>')
    bars.append(line(point(b, -0.38, 0.38, 30), point(b, 0.02, -0.02, 20), IRON[2], 8))
    bars.append(line(point(b, -0.38, 0.38, 100), point(b, 0.02, -0.02, 96), IRON[2], 8))
    out.append(f'<g transform="rotate(-7 {point(b, -0.38, 0.38)[0]:.0f} {point(b, -0.38, 0.38)[1]:.0f})">{"".join(bars)}</g>')
    out.append(box(point(b, 0.46, -0.46), 0.11, 0.11, 170, STONE))
    top = point(b, 0.46, -0.46, 186)
    out.append(f'<path d="M{top[0] - 10:.1f},{top[1] + 8:.1f} l4,-14 l14,4 l-4,14z" fill="{STONE[1]}" stroke="{STONE[2]}" stroke-width="4"/>')
    out.append(foliage(point(b, 0.46, -0.46, 120)[0] + 10, point(b, 0.46, -0.46, 120)[1], 30, 50, LEAF_DARK, 9, lobes=6))
    out.append(tufts(33, 16, ["#3c9c6c", "#58a870"], area=(40, 280, 10, 120), height=26, frame_y=frame.h - 128, x0=32))
    ART.add("gate_broken", frame.w, frame.h, "".join(out))


def bed(frame, wood, plants, seed):
    b = frame.base
    return (shadow(b, 110, 40) + box(b, 0.42, 0.32, 34, wood) + inset_top(b, 0.42, 0.32, 34, "#4c2440", 0.05)
            + dabs(seed, 10, "#7c4048", 0.7, (10, 4), frame_y=frame.h - 128 - 34) + plants)


def draw_garden_things():
    frame = Frame(256, 280)
    weeds = tufts(51, 34, ["#a0703c", "#58a870", "#3c9c6c", "#e8c078"], area=(50, 206, 40, 100), height=40, frame_y=frame.h - 128 - 34)
    thistles = "".join(f'<circle cx="{x}" cy="{frame.h - 150 - y}" r="6" fill="#a070e0" stroke="#3c1c78" stroke-width="2"/>'
                       for x, y in ((96, 40), (150, 56), (176, 30)))
    ART.add("bed_weeds", frame.w, frame.h, bed(frame, WOOD_OLD, weeds + thistles, 3))
    frame = Frame(256, 300)
    b = frame.base
    hedge = [shadow(b, 116, 44)]
    for k, (u, v) in enumerate(((0.2, 0.2), (-0.2, 0.2), (0.2, -0.2), (-0.2, -0.2), (0, 0))):
        p = point(b, u, v, 60)
        hedge.append(foliage(p[0], p[1], 70, 56, LEAF_DARK if k % 2 else ("#4cac78", "#1c7068", "#082c34"), 60 + k, lobes=7))
    hedge.append(tufts(62, 14, ["#58a870", "#a8d870", "#1c6c68"], area=(30, 226, 0, 60), height=46, frame_y=80))
    ART.add("hedge_wild", frame.w, frame.h, "".join(hedge))
    # The planter: a terracotta trough with dry stalks.
    frame = Frame(256, 250)
    b = frame.base
    stalks = "".join(f'<path d="M{x},{y} q{lean},-24 {lean * 2},-50" stroke="{WITHERED[2]}" stroke-width="7" fill="none" stroke-linecap="round"/>'
                     f'<path d="M{x},{y} q{lean},-24 {lean * 2},-50" stroke="{WITHERED[1]}" stroke-width="3" fill="none" stroke-linecap="round"/>'
                     for x, y, lean in ((112, b[1] - 62, -6), (126, b[1] - 56, 2), (140, b[1] - 62, 8), (132, b[1] - 66, -3)))
    ART.add("planter_empty", frame.w, frame.h, planter(frame, BRICK, stalks))


def planter(frame, colours, plants):
    b = frame.base
    return (shadow(b, 72, 28) + box(b, 0.24, 0.24, 56, colours) + slats(b, 0.24, 0.24, 56, 3, colours[2])
            + box(point(b, 0, 0, 56), 0.27, 0.27, 8, colours) + inset_top(b, 0.24, 0.24, 64, "#4c2440") + plants)


def fountain(frame, stone, water=None, figure=None, extra=""):
    """The courtyard's fountain: a round basin, a pillar with a bowl, and the water if there is any."""
    b = frame.base
    out = [shadow(b, 126, 50)]
    y = b[1] + 6
    out.append(cylinder(b[0], y, 118, 46, stone, ry=50))
    inner = f'<ellipse cx="{b[0]}" cy="{y - 46}" rx="100" ry="40" fill="{water or "#4c2440"}"/>'
    out.append(inner)
    if water:
        out.append(f'<ellipse cx="{b[0] - 20}" cy="{y - 52}" rx="44" ry="10" fill="#ffffff" opacity=".3"/>'
                   f'<ellipse cx="{b[0]}" cy="{y - 46}" rx="70" ry="26" fill="none" stroke="#c8fff6" stroke-width="2.5" opacity=".6"/>')
    else:
        out.append(dabs(71, 10, "#a0703c", 0.9, (9, 4), frame_y=y - 46 - 64, margin=0.5, area=(40, 216, 30, 98))
                   + dabs(72, 5, "#58a870", 0.9, (6, 3), frame_y=y - 46 - 64, margin=0.5, area=(40, 216, 30, 98)))
    out.append(cylinder(b[0], y - 50, 18, 110, stone))
    out.append(cylinder(b[0], y - 158, 56, 16, stone, ry=20))
    if water:
        out.append(f'<ellipse cx="{b[0]}" cy="{y - 174}" rx="46" ry="14" fill="{water}"/>')
        for dx in (-44, 44):
            out.append(f'<path d="M{b[0] + dx * 0.9:.1f},{y - 170} q{dx * 0.4:.1f},10 {dx * 0.6:.1f},{110}" stroke="#c8fff6" stroke-width="5" fill="none" opacity=".7"/>')
        out.append(f'<path d="M{b[0]},{y - 180} q-8,-40 0,-60 q8,20 0,60" fill="#c8fff6" opacity=".8"/>')
    out.append(figure or "")
    if not water:
        out.append(f'<path d="M{b[0] - 70},{y - 30} l20,16 l-6,14 M{b[0] + 70},{y - 20} l-16,12" stroke="{stone[2]}" stroke-width="4" fill="none"/>')
    out.append(extra)
    return "".join(out)


def statue(frame, stone, broken=True, extra=""):
    """The courtyard's statue, a robed lady who once held up a lantern; broken, her head and arm lie in the grass."""
    b = frame.base
    out = [shadow(b, 70, 28), box(b, 0.22, 0.22, 80, stone), box(point(b, 0, 0, 80), 0.25, 0.25, 12, stone)]
    body = ART.gradient(list(stone), 0, 0, 1, 0)
    top = b[1] - 92
    out.append(f'<path d="M{b[0] - 30},{top} q-6,-80 14,-130 q18,-14 36,0 q20,50 14,130z" fill="{body}" stroke="{stone[2]}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    out.append(f'<path d="M{b[0] - 8},{top - 20} q4,-50 10,-90 M{b[0] + 12},{top - 16} q2,-40 4,-80" stroke="{stone[2]}" stroke-width="2.5" fill="none" opacity=".5"/>')
    if broken:
        # The neck broken off clean, a stump of the raised arm, and cracks down the robe.
        out.append(f'<path d="M{b[0] - 6},{top - 128} l8,-12 l6,6 l8,-8 l4,12z" fill="{stone[1]}" stroke="{stone[2]}" stroke-width="4" stroke-linejoin="round"/>')
        out.append(f'<path d="M{b[0] + 14},{top - 110} q14,-10 20,-26" stroke="{stone[2]}" stroke-width="16" fill="none" stroke-linecap="round"/>'
                   f'<path d="M{b[0] + 14},{top - 110} q14,-10 20,-26" stroke="{stone[1]}" stroke-width="9" fill="none" stroke-linecap="round"/>')
        out.append(f'<path d="M{b[0] - 14},{top - 90} l10,24 l-6,18 l8,22" stroke="{stone[2]}" stroke-width="3" fill="none"/>')
        head = (b[0] + 62, b[1] + 4)
        out.append(f'<circle cx="{head[0]}" cy="{head[1] - 12}" r="16" fill="{ART.radial(list(stone), [1, 1, 1], 0.35, 0.35)}" stroke="{stone[2]}" stroke-width="{OUTLINE}"/>'
                   f'<path d="M{head[0] - 30},{head[1] + 4} q10,-14 30,-12 q-6,10 -30,12z" fill="{stone[1]}" stroke="{stone[2]}" stroke-width="4"/>')
        out.append(dabs(3, 10, "#3c9c6c", 0.85, (9, 5), frame_y=b[1] - 200, area=(90, 170, 40, 150), margin=3))
        out.append(tufts(4, 10, ["#3c9c6c", "#58a870"], height=22, frame_y=frame.h - 128))
    out.append(extra)
    return "".join(out)


def draw_courtyard_things():
    frame = Frame(288, 330)
    ART.add("fountain_dry", frame.w, frame.h, fountain(frame, STONE_WARM))
    frame = Frame(256, 400)
    ART.add("statue_broken", frame.w, frame.h, statue(frame, STONE))


def table(frame, wood, top_items="", cloth=None):
    b = frame.base
    out = [shadow(b, 96, 36)]
    for u, v in ((-0.32, 0.22), (0.32, 0.22)):
        out.append(box(point(b, u, v), 0.035, 0.035, 72, wood))
    out.append(box(point(b, 0, 0, 72), 0.38, 0.27, 14, wood))
    if cloth:
        drape = [point(b, -0.4, -0.29, 86), point(b, 0.4, -0.29, 86), point(b, 0.4, -0.29, 40), point(b, -0.4, -0.29, 40)]
        out.append(poly(drape, ART.gradient(list(cloth), 0, 0, 0, 1), cloth[2], 3))
        top = [point(b, u, v, 87) for u, v in ((-0.4, -0.29), (0.4, -0.29), (0.4, 0.29), (-0.4, 0.29))]
        out.append(poly(top, ART.gradient([cloth[0], cloth[1]], 0, 0, 1, 1), cloth[2], 3))
    for u, v in ((-0.32, -0.22), (0.32, -0.22)):
        out.append(box(point(b, u, v), 0.035, 0.035, 72, wood))
    out.append(top_items)
    return "".join(out)


def potted(frame, pot, leaves):
    b = frame.base
    return shadow(b, 48, 20) + box(b, 0.15, 0.15, 52, pot) + box(point(b, 0, 0, 52), 0.17, 0.17, 8, pot) + inset_top(b, 0.15, 0.15, 60, "#4c2440") + leaves


def shards(frame, seed):
    """Glass fallen from the greenhouse's broken panes, glinting on the floor, and a few dry leaves among it."""
    rand = Rand(seed)
    out = []
    for k in range(9):
        x, y = rand.range(60, 196), frame.h - 128 + rand.range(36, 92)
        size = rand.range(8, 18)
        a = rand.range(0, 180)
        out.append(f'<path d="M0,{-size:.0f} L{size * 0.6:.0f},{size * 0.4:.0f} L{-size * 0.5:.0f},{size * 0.5:.0f}z" fill="#78d8d8" fill-opacity=".7" '
                   f'stroke="#123454" stroke-width="2" transform="translate({x:.0f} {y:.0f}) rotate({a:.0f}) scale(1 0.55)"/>'
                   f'<path d="M{x - 2:.0f},{y - 3:.0f} l4,-2" stroke="#ffffff" stroke-width="2" opacity=".8"/>')
    out.append(dabs(seed + 1, 5, WITHERED[1], 0.9, (7, 3), frame_y=frame.h - 128, margin=0.6))
    return "".join(out)


def draw_greenhouse_things():
    frame = Frame(256, 270)
    b = frame.base
    junk = (box(point(b, -0.12, 0.05, 86), 0.08, 0.08, 26, BRICK)
            + f'<path d="M{point(b, 0.12, 0, 86)[0]:.0f},{point(b, 0.12, 0, 86)[1]:.0f} q10,-30 30,-34 q-4,20 -30,34z" fill="{WITHERED[1]}" stroke="{WITHERED[2]}" stroke-width="3"/>'
            + dabs(91, 8, "#e8e0ff", 0.35, (12, 4), frame_y=b[1] - 150, area=(60, 200, 10, 110), margin=2))
    ART.add("table_dusty", frame.w, frame.h, table(frame, WOOD_OLD, junk))
    frame = Frame(256, 300)
    b = frame.base
    leaves = "".join(f'<path d="M{b[0]},{b[1] - 64} q{dx // 2},{-80 - abs(dx) // 2} {dx * 2},{-34 + abs(dx)}" stroke="{WITHERED[2]}" stroke-width="8" fill="none" stroke-linecap="round"/>'
                     f'<path d="M{b[0]},{b[1] - 64} q{dx // 2},{-80 - abs(dx) // 2} {dx * 2},{-34 + abs(dx)}" stroke="{WITHERED[1]}" stroke-width="3.5" fill="none" stroke-linecap="round"/>'
                     for dx in (-34, -18, 0, 16, 30))
    fallen = dabs(5, 5, WITHERED[1], 0.9, (7, 3), frame_y=frame.h - 128)
    ART.add("plant_withered", frame.w, frame.h, potted(frame, BRICK, leaves + fallen))
    frame = Frame(256, 128)
    ART.add("shards", frame.w, frame.h, shards(frame, 17))


def armchair(frame, fabric, wood=WOOD, sheet=None, extra=""):
    b = frame.base
    out = [shadow(b, 82, 32)]
    out.append(box(b, 0.27, 0.25, ARMCHAIR_CUSHION, fabric))
    out.append(box(point(b, 0.21, 0.0), 0.07, 0.26, 124, fabric))
    out.append(box(point(b, -0.02, 0.22, 0), 0.27, 0.05, 84, fabric))
    out.append(box(point(b, -0.02, -0.24, 0), 0.25, 0.05, 84, fabric))
    cushion = point(b, -0.05, 0, ARMCHAIR_CUSHION)
    out.append(f'<ellipse cx="{cushion[0]:.1f}" cy="{cushion[1]:.1f}" rx="40" ry="18" fill="{ART.gradient([fabric[0], fabric[1]], 0, 0, 1, 1)}" stroke="{fabric[2]}" stroke-width="4"/>')
    for u, v in ((-0.25, -0.23), (0.25, -0.23)):
        p = point(b, u, v)
        out.append(line(p, (p[0], p[1] + 10), wood[2], 8))
    if sheet:
        m = 0.04
        shape = [point(b, -0.27 - m, 0.25 + m, 0), point(b, -0.27 - m, -0.25 - m, 0), point(b, 0.28 + m, -0.25 - m, 0),
                 point(b, 0.28 + m, -0.25 - m, 128), point(b, 0.28 + m, 0.25 + m, 128), point(b, 0.12, 0.25 + m, 128),
                 point(b, -0.27 - m, 0.25 + m, 86)]
        out.append(poly(shape, ART.gradient(list(sheet), 0, 0, 1, 1), sheet[2], OUTLINE))
        fa, fb, fc, fd = point(b, 0.2, -0.25 - m, 118), point(b, -0.1, -0.25 - m, 4), point(b, 0.0, -0.1, 60), point(b, -0.27 - m, -0.1, 10)
        out.append(f'<path d="M{fa[0]:.0f},{fa[1]:.0f} Q{fc[0]:.0f},{fc[1]:.0f} {fb[0]:.0f},{fb[1]:.0f} M{fc[0]:.0f},{fc[1]:.0f} L{fd[0]:.0f},{fd[1]:.0f}" '
                   f'stroke="{sheet[2]}" stroke-width="3" fill="none" opacity=".45" stroke-linecap="round"/>')
        out.append(f'<polyline points="{pts(shape[4:6])}" stroke="#ffffff" stroke-width="3" opacity=".7" fill="none" stroke-linecap="round"/>')
        out.append(dabs(11, 6, "#a898c8", 0.3, (10, 4), frame_y=b[1] - 160, area=(60, 200, 20, 120), margin=2))
    out.append(extra)
    return "".join(out)


def mirrored(frame, body):
    """A drawing turned to stand against the other wall: its left and right change places about the cell's middle."""
    return f'<g transform="translate({frame.w},0) scale(-1,1)">{body}</g>'


def bookcase(frame, wood, books, dusty=False, extra=""):
    b = frame.base
    out = [shadow(b, 90, 32)]
    back = point(b, 0, 0.16)
    out.append(box(back, 0.38, 0.05, 250, wood))
    for z in (0, 78, 156, 234):
        out.append(box(point(b, 0, 0.04, z), 0.36, 0.1, 8, wood))
    rand = Rand(len(books) + 3)
    for k, z in enumerate((8, 86, 164)):
        count = 7 if not dusty or k != 1 else 3
        for j in range(count):
            p = point(b, -0.3 + j * 0.09, -0.04, z)
            colour = books[(j + k) % len(books)]
            h = rand.range(50, 64)
            tilt = -10 if dusty and (j + k) % 4 == 0 else 0
            out.append(f'<path d="M{p[0]:.0f},{p[1]:.0f} l0,{-h:.0f} l12,-6 l0,{h:.0f}z" fill="{colour}" stroke="#140a30" stroke-width="2.5" '
                       f'transform="rotate({tilt} {p[0]:.0f} {p[1]:.0f})"/>'
                       f'<line x1="{p[0] + 3:.0f}" y1="{p[1] - h * 0.3:.0f}" x2="{p[0] + 9:.0f}" y2="{p[1] - h * 0.3 - 4:.0f}" stroke="#fff6b8" stroke-width="2" opacity=".6"/>')
    out.append(box(point(b, -0.37, 0.04), 0.025, 0.12, 244, wood))
    out.append(box(point(b, 0.37, 0.04), 0.025, 0.12, 244, wood))
    if dusty:
        out.append(dabs(93, 12, "#e8e0ff", 0.35, (10, 3), frame_y=b[1] - 320, area=(40, 220, 10, 300), margin=3))
        out.append(f'<path d="M{point(b, 0.37, -0.08, 244)[0]:.0f},{point(b, 0.37, -0.08, 244)[1]:.0f} q-20,14 -30,40 M{point(b, 0.37, -0.08, 244)[0]:.0f},{point(b, 0.37, -0.08, 244)[1]:.0f} q-6,20 -2,44" stroke="#e8e0ff" stroke-width="1.4" fill="none" opacity=".6"/>')
    out.append(extra)
    return "".join(out)


def fireplace(frame, stone, fire=False, extra=""):
    b = frame.base
    out = [shadow(b, 100, 34), box(b, 0.4, 0.15, 160, stone)]
    mouth = [point(b, -0.22, -0.15), point(b, 0.22, -0.15), point(b, 0.22, -0.15, 96), point(b, 0, -0.15, 128), point(b, -0.22, -0.15, 96)]
    out.append(poly(mouth, "#0c0828", stone[2], 5))
    if fire:
        c = point(b, 0, -0.12, 30)
        out.append(glow(c[0], c[1], 120))
        out.append(f'<path d="M{c[0] - 30:.0f},{c[1] + 24:.0f} q6,-40 20,-56 q2,24 12,30 q6,-24 18,-40 q10,40 6,66z" fill="{ART.gradient(["#fffbd8", "#ffd460", "#ff6030"], 0, 0, 0, 1)}"/>')
        out.append(pool_of_light((b[0], b[1] + 10), 150, 60, "#ffb040", 0.5))
    else:
        ash = point(b, -0.08, -0.12, 6)
        out.append(f'<path d="M{ash[0]:.0f},{ash[1]:.0f} l30,-8 l24,10" stroke="{SOOT[0]}" stroke-width="6" fill="none" stroke-linecap="round"/>'
                   f'<ellipse cx="{ash[0] + 26:.0f}" cy="{ash[1] + 2:.0f}" rx="30" ry="8" fill="#5c5470" opacity=".8"/>')
    out.append(box(point(b, 0, 0, 160), 0.45, 0.2, 16, stone))
    out.append(extra)
    return "".join(out)


def clock(frame, wood, face=PAPER, stopped=True, extra=""):
    b = frame.base
    out = [shadow(b, 54, 22), box(b, 0.15, 0.13, 250, wood)]
    f = point(b, -0.02, -0.13, 196)
    out.append(f'<ellipse cx="{f[0]:.0f}" cy="{f[1]:.0f}" rx="24" ry="28" fill="{BRASS[1]}" stroke="{BRASS[2]}" stroke-width="4"/>'
               f'<ellipse cx="{f[0]:.0f}" cy="{f[1]:.0f}" rx="18" ry="22" fill="{face[0]}" stroke="{BRASS[2]}" stroke-width="2"/>')
    hands = "l0,-16 M{0:.0f},{1:.0f} l10,6".format(*f) if stopped else "l6,-14 M{0:.0f},{1:.0f} l-10,4".format(*f)
    out.append(f'<path d="M{f[0]:.0f},{f[1]:.0f} {hands}" stroke="#140a30" stroke-width="3" stroke-linecap="round"/>')
    pendulum = point(b, -0.02, -0.13, 110)
    out.append(poly([point(b, -0.1, -0.13, 60), point(b, 0.06, -0.13, 60), point(b, 0.06, -0.13, 160), point(b, -0.1, -0.13, 160)], "#140a30", wood[2], 3))
    out.append(f'<circle cx="{pendulum[0]:.0f}" cy="{pendulum[1] + 24:.0f}" r="9" fill="{BRASS[1]}" stroke="{BRASS[2]}" stroke-width="2"/>')
    out.append(box(point(b, 0, 0, 250), 0.17, 0.15, 14, wood))
    out.append(extra)
    return "".join(out)


def desk(frame, wood, items=""):
    b = frame.base
    return (shadow(b, 110, 38) + box(b, 0.4, 0.24, 80, wood) + slats(b, 0.4, 0.24, 80, 2, wood[2])
            + box(point(b, 0, 0, 80), 0.42, 0.26, 10, wood) + items)


def chest(frame, wood, metal=BRASS, open_lid=False, extra=""):
    b = frame.base
    out = [shadow(b, 72, 30), box(b, 0.3, 0.2, 62, wood)]
    for u in (-0.2, 0.2):
        out.append(box(point(b, u, 0), 0.03, 0.21, 63, metal, top=False))
    if open_lid:
        lid = [point(b, -0.3, 0.2, 62), point(b, 0.3, 0.2, 62), point(b, 0.3, 0.3, 140), point(b, -0.3, 0.3, 140)]
        out.append(glow(point(b, 0, 0, 70)[0], point(b, 0, 0, 70)[1], 80, ("#fff6b8", "#ffd24a", "#ff9430"), (0.8, 0.3, 0)))
        out.append(poly(lid, ART.gradient([wood[0], wood[1]], 0, 0, 1, 1), wood[2], 5))
        out.append(inset_top(b, 0.3, 0.2, 62, "#ffd24a", 0.04))
    else:
        top = point(b, 0, 0, 62)
        out.append(f'<path d="M{point(b, -0.3, -0.2, 62)[0]:.0f},{point(b, -0.3, -0.2, 62)[1]:.0f} Q{top[0]:.0f},{top[1] - 50:.0f} {point(b, 0.3, 0.2, 62)[0]:.0f},{point(b, 0.3, 0.2, 62)[1] - 30:.0f}" '
                   f'fill="none" stroke="{wood[2]}" stroke-width="4"/>')
        out.append(box(point(b, 0, 0, 62), 0.3, 0.2, 22, wood))
    lock = point(b, -0.05, -0.2, 36)
    out.append(f'<rect x="{lock[0] - 10:.0f}" y="{lock[1] - 14:.0f}" width="20" height="24" rx="4" fill="{metal[1]}" stroke="{metal[2]}" stroke-width="3"/>'
               f'<circle cx="{lock[0]:.0f}" cy="{lock[1] - 4:.0f}" r="3.5" fill="{metal[2]}"/>')
    out.append(extra)
    return "".join(out)


def candles(frame, wax, lit=False, holder=None):
    b = frame.base
    out = [shadow(b, 54, 22)]
    if holder:
        out.append(box(b, 0.16, 0.16, 20, holder))
    base_z = 20 if holder else 0
    for u, v, h in ((0.12, 0.14, 90), (-0.1, 0.06, 64), (0.14, -0.12, 48), (-0.12, -0.14, 34)):
        p = point(b, u, v, base_z)
        out.append(post(p, 9, h, wax))
        out.append(f'<path d="M{p[0] + 6:.0f},{p[1] - h + 2:.0f} q3,12 0,22" stroke="{wax[0]}" stroke-width="4" fill="none"/>')
        tip = (p[0], p[1] - h - 4)
        if lit:
            out.append(glow(tip[0], tip[1] - 10, 40) + f'<path d="M{tip[0]:.0f},{tip[1]:.0f} q-7,-10 0,-24 q7,14 0,24z" fill="{ART.radial(list(FLAME), [1, 1, 1])}"/>')
        else:
            out.append(line(tip, (tip[0], tip[1] - 8), "#140a30", 3))
    return "".join(out)


def floor_lamp(frame, metal, shade, lit=False, extra=""):
    b = frame.base
    out = [shadow(b, 40, 18)]
    if lit:
        out.append(pool_of_light((b[0], b[1] + 4), 120, 50, "#ffc860", 0.45))
    out.append(box(b, 0.12, 0.12, 10, metal))
    out.append(post((b[0], b[1] - 10), 6, 236, metal))
    top = b[1] - 246
    if lit:
        out.append(glow(b[0], top - 26, 100))
    shape = f'M{b[0] - 40},{top} L{b[0] + 40},{top} L{b[0] + 24},{top - 56} L{b[0] - 24},{top - 56}z'
    fill = ART.gradient([shade[0], shade[1]], 0, 0, 0, 1) if not lit else ART.gradient(["#fff6d8", shade[0], shade[1]], 0, 0, 0, 1)
    out.append(f'<path d="{shape}" fill="{fill}" stroke="{shade[2]}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    out.append(f'<path d="M{b[0] - 40},{top} q10,8 20,0 q10,8 20,0 q10,8 20,0 q10,8 20,0" stroke="{shade[2]}" stroke-width="3" fill="none"/>')
    out.append(extra)
    return "".join(out)


def rug_roll(frame, colours):
    b = frame.base
    return (shadow(b, 90, 28) + f'<g transform="rotate(-26 {b[0]} {b[1] - 24})">'
            + f'<rect x="{b[0] - 96}" y="{b[1] - 50}" width="192" height="48" rx="24" fill="{ART.gradient(list(colours), 0, 0, 0, 1)}" stroke="{colours[2]}" stroke-width="{OUTLINE}"/>'
            + "".join(f'<line x1="{b[0] - 80 + k * 34}" y1="{b[1] - 48}" x2="{b[0] - 86 + k * 34}" y2="{b[1] - 4}" stroke="#ffd24a" stroke-width="3" opacity=".6"/>' for k in range(5))
            + f'<ellipse cx="{b[0] + 96}" cy="{b[1] - 26}" rx="13" ry="24" fill="#ffd24a" stroke="{colours[2]}" stroke-width="4"/>'
            + f'<ellipse cx="{b[0] + 96}" cy="{b[1] - 26}" rx="6" ry="12" fill="none" stroke="{colours[2]}" stroke-width="2"/></g>')


BOOKS = ["#2fa2ff", "#36c332", "#fa242c", "#ffd24a", "#ff5cbc", "#7038b0"]
DUSTY_BOOKS = ["#5c7cb8", "#4c8c6c", "#a04c5c", "#b89c5c", "#a0609c"]


def draw_room_things():
    frame = Frame(256, 290)
    # Faded velvet under years of dust: a torn seat, a cobweb between the arms.
    b = frame.base
    torn = (f'<path d="M{point(b, -0.1, 0.05, 60)[0]:.0f},{point(b, -0.1, 0.05, 60)[1]:.0f} l14,-6 l6,8 l12,-4" stroke="#fff8ec" stroke-width="4" fill="none"/>'
            + f'<path d="M{point(b, -0.27, -0.24, 84)[0]:.0f},{point(b, -0.27, -0.24, 84)[1]:.0f} q30,-8 58,24 M{point(b, -0.27, -0.24, 84)[0]:.0f},{point(b, -0.27, -0.24, 84)[1]:.0f} q18,10 22,40" '
               f'stroke="#e8e0ff" stroke-width="1.5" fill="none" opacity=".7"/>'
            + dabs(11, 14, "#d8d0e8", 0.45, (9, 4), frame_y=b[1] - 200, area=(50, 210, 60, 190), margin=3))
    ART.add("armchair_dusty", frame.w, frame.h, armchair(frame, ("#c8a0c0", "#7c4c7c", "#2c143c"), wood=WOOD_OLD, extra=torn))
    frame = Frame(256, 420)
    ART.add("shelf_dusty", frame.w, frame.h, bookcase(frame, WOOD_OLD, DUSTY_BOOKS, dusty=True))
    # The same bookcase against the left-hand wall (manor_variants.py draws the plain one there, kept dusted all along).
    ART.add("shelf_dusty_l", frame.w, frame.h, mirrored(frame, ART.groups["shelf_dusty"]))
    frame = Frame(256, 380)
    cobweb = (f'<path d="M{frame.base[0] - 90},{frame.base[1] - 176} q30,10 44,40 M{frame.base[0] - 90},{frame.base[1] - 176} q14,20 14,46" '
              f'stroke="#e8e0ff" stroke-width="1.4" fill="none" opacity=".6"/>')
    ART.add("fireplace_cold", frame.w, frame.h, fireplace(frame, BRICK, extra=cobweb))
    frame = Frame(256, 420)
    ART.add("clock_stopped", frame.w, frame.h, clock(frame, WOOD_OLD))
    frame = Frame(256, 300)
    b = frame.base
    papers = "".join(poly([point(b, u, v, 90), point(b, u + 0.13, v, 90), point(b, u + 0.13, v + 0.1, 90), point(b, u, v + 0.1, 90)],
                          PAPER[0], PAPER[2], 2) for u, v in ((-0.3, -0.1), (-0.12, 0.02), (0.1, -0.12)))
    papers += dabs(3, 8, "#e8e0ff", 0.3, (12, 4), frame_y=b[1] - 160, area=(40, 220, 20, 110), margin=2)
    ART.add("desk_dusty", frame.w, frame.h, desk(frame, WOOD_OLD, papers))
    frame = Frame(256, 240)
    chains = line(point(frame.base, -0.3, -0.2, 40), point(frame.base, 0.3, -0.2, 20), IRON[2], 7) + line(point(frame.base, -0.3, -0.2, 40), point(frame.base, 0.3, -0.2, 20), IRON[1], 3)
    ART.add("chest_locked", frame.w, frame.h, chest(frame, WOOD, IRON, extra=chains))
    frame = Frame(256, 260)
    ART.add("candles_out", frame.w, frame.h, candles(frame, PAPER, holder=IRON))
    frame = Frame(256, 420)
    ART.add("lamp_out", frame.w, frame.h, floor_lamp(frame, BRASS, ("#c8b0c8", "#8c6c8c", "#3c1c48"),
                                                     extra=dabs(5, 5, "#e8e0ff", 0.4, (8, 3), frame_y=frame.base[1] - 330, area=(80, 180, 10, 60), margin=3)))
    frame = Frame(256, 180)
    ART.add("rug_rolled", frame.w, frame.h, rug_roll(frame, VELVET))


def tree(frame, seed, crown, blossom=None, trunk=WOOD_OLD, height=280):
    """A big tree: a leaning trunk, a crown of painted masses lit from the top left, petals if it blooms."""
    b = frame.base
    rand = Rand(seed)
    out = [shadow(b, 130, 50, 0.55)]
    lean = rand.range(-18, 18)
    out.append(f'<path d="M{b[0] - 24},{b[1] + 4} q8,-{height * 0.4:.0f} {lean - 8:.0f},-{height * 0.8:.0f} h{30} q{-lean * 0.4:.0f},{height * 0.45:.0f} 14,{height * 0.8:.0f}z" '
               f'fill="{ART.gradient([trunk[0], trunk[1], trunk[2]], 0, 0, 1, 0)}" stroke="{trunk[2]}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    out.append(f'<path d="M{b[0] - 4},{b[1] - height * 0.5:.0f} q30,-30 58,-50 M{b[0] - 10},{b[1] - height * 0.62:.0f} q-30,-24 -50,-50" stroke="{trunk[2]}" stroke-width="12" fill="none" stroke-linecap="round"/>')
    cy = b[1] - height
    for k, (dx, dy, rx, ry) in enumerate(((-60, 30, 80, 62), (64, 26, 82, 60), (0, -20, 110, 80), (-30, -70, 80, 58), (40, -64, 74, 54))):
        out.append(foliage(b[0] + dx + lean, cy + dy, rx, ry, crown, seed * 5 + k, lobes=8))
    if blossom:
        out.append(flowers(seed + 7, 40, b[0] + lean, cy - 10, 130, 90, blossom, 5))
        # Hanging strands of blossom, as on the painting's trees.
        for k in range(6):
            x = b[0] + lean + rand.range(-110, 110)
            y = cy + rand.range(20, 60)
            for j in range(4):
                out.append(f'<circle cx="{x + rand.range(-3, 3):.0f}" cy="{y + j * 12:.0f}" r="{6 - j:.0f}" fill="{rand.pick(blossom)}"/>')
    return "".join(out)


def pine(frame, seed, colours=("#4c9c80", "#1c5c68", "#082c34")):
    b = frame.base
    out = [shadow(b, 80, 32), line((b[0], b[1]), (b[0], b[1] - 60), WOOD_OLD[2], 18) + line((b[0], b[1]), (b[0], b[1] - 60), WOOD_OLD[1], 10)]
    for k in range(5):
        w = 100 - k * 18
        y = b[1] - 40 - k * 62
        tier = f'M{b[0] - w},{y} Q{b[0]},{y + 22} {b[0] + w},{y} L{b[0]},{y - 110}z'
        out.append(f'<path d="{tier}" fill="{ART.gradient(list(colours), 0, 0, 1, 1)}" stroke="{colours[2]}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
        out.append(f'<path d="M{b[0] - w * 0.7:.0f},{y - 10} Q{b[0] - w * 0.3:.0f},{y - 40} {b[0] - 6},{y - 96}" stroke="{colours[0]}" stroke-width="4" fill="none" opacity=".6"/>')
    return "".join(out)


def bush(frame, seed, colours, bloom=None, count=3):
    b = frame.base
    out = [shadow(b, 96, 36)]
    for k, (u, v) in enumerate(((0.16, 0.12), (-0.16, 0.12), (0, -0.1))[:count]):
        p = point(b, u, v, 40)
        out.append(foliage(p[0], p[1], 62, 48, colours, seed + k, lobes=7))
    if bloom:
        out.append(flowers(seed + 3, 22, b[0], b[1] - 56, 70, 36, bloom, 5))
    return "".join(out)


def lavender_clump(frame, seed, colours=None):
    b = frame.base
    rand = Rand(seed)
    out = [shadow(b, 70, 26, 0.4)]
    out.append(foliage(b[0], b[1] - 14, 60, 22, ("#6cb080", "#2c7c70", "#0c3c40"), seed, lobes=5))
    for k in range(22):
        x = b[0] + rand.range(-64, 64)
        y = b[1] - 6 + rand.range(-20, 16)
        out.append(lavender(x, y, rand.range(60, 96), seed * 7 + k, colours) if colours else lavender(x, y, rand.range(60, 96), seed * 7 + k))
    return "".join(out)


def flower_patch(frame, seed, colours):
    b = frame.base
    out = [tufts(seed, 30, ["#3ca46c", "#58b070", "#1c7068"], height=26, frame_y=frame.h - 128)]
    out.append(flowers(seed + 1, 26, b[0], b[1] - 18, 90, 34, colours, 6))
    return "".join(out)


def draw_vegetation():
    frame = Frame(384, 560)
    ART.add("tree_oak", frame.w, frame.h, tree(frame, 3, ("#6cc080", "#1c7068", "#082c34")))
    ART.add("tree_blossom", frame.w, frame.h, tree(frame, 8, ("#b868a8", "#5c3c90", "#20184c"), ["#ffb0e0", "#ff8cc8", "#ffc4e8", "#ec70b0"]))
    frame = Frame(256, 460)
    ART.add("tree_pine", frame.w, frame.h, pine(frame, 4))
    frame = Frame(256, 240)
    ART.add("bush", frame.w, frame.h, bush(frame, 11, ("#4cac78", "#1c7068", "#082c34")))
    ART.add("bush_bloom", frame.w, frame.h, bush(frame, 21, ("#4cac78", "#1c7068", "#082c34"), ["#ff8cc8", "#ffc4e0", "#ffffff"]))
    ART.add("bush_violet", frame.w, frame.h, bush(frame, 31, ("#b868a8", "#5c3c90", "#20184c"), ["#ffb0e0", "#ec70b0"]))
    frame = Frame(256, 240)
    ART.add("lavender", frame.w, frame.h, lavender_clump(frame, 5))
    frame = Frame(256, 170)
    ART.add("flowers", frame.w, frame.h, flower_patch(frame, 9, ["#ff8cc8", "#ffe07a", "#ffffff", "#c8a0ff"]))


def wheelbarrow(frame):
    """A blue wheelbarrow left by the path, heaped with flowers, as on the painting."""
    b = frame.base
    out = [shadow(b, 86, 30)]
    tray = [point(b, -0.3, -0.16, 30), point(b, 0.24, -0.2, 36), point(b, 0.3, 0.16, 70), point(b, -0.24, 0.2, 64)]
    lip = [point(b, -0.34, -0.2, 62), point(b, 0.28, -0.24, 70), point(b, 0.34, 0.2, 96), point(b, -0.28, 0.24, 90)]
    body = ART.gradient(["#8fe4ff", "#2c8cc8", "#0c2460"], 0, 0, 1, 1)
    out.append(poly([tray[0], tray[1], lip[1], lip[0]], body, "#0c2460", OUTLINE))
    out.append(poly([tray[1], tray[2], lip[2], lip[1]], ART.gradient(["#2c8cc8", "#0c2460"], 0, 0, 1, 1), "#0c2460", OUTLINE))
    out.append(foliage((lip[0][0] + lip[2][0]) / 2, (lip[0][1] + lip[2][1]) / 2 - 8, 56, 22, LEAF, 7, lobes=6))
    out.append(flowers(8, 18, (lip[0][0] + lip[2][0]) / 2, (lip[0][1] + lip[2][1]) / 2 - 12, 50, 16, ["#ff5cbc", "#ffb0e0", "#ffffff", "#c8a0ff"], 6))
    wheel = point(b, -0.38, -0.02, 18)
    out.append(f'<circle cx="{wheel[0]:.0f}" cy="{wheel[1]:.0f}" r="20" fill="none" stroke="#3a1410" stroke-width="9"/>'
               f'<circle cx="{wheel[0]:.0f}" cy="{wheel[1]:.0f}" r="20" fill="none" stroke="{WOOD[1]}" stroke-width="4"/>'
               + line((wheel[0] - 14, wheel[1]), (wheel[0] + 14, wheel[1]), WOOD[1], 3) + line((wheel[0], wheel[1] - 14), (wheel[0], wheel[1] + 14), WOOD[1], 3))
    for v in (-0.14, 0.14):
        a, c = point(b, 0.2, v, 40), point(b, 0.62, v, 54)
        out.append(line(a, c, "#3a1410", 9) + line(a, c, WOOD[1], 4))
    return "".join(out)


def ladder(frame):
    """A wooden ladder leant against the front, up to the broken window."""
    b = frame.base
    foot_l, foot_r = point(b, -0.05, 0.22), point(b, 0.05, -0.22)
    lean = (60, -300)
    top_l, top_r = (foot_l[0] + lean[0], foot_l[1] + lean[1]), (foot_r[0] + lean[0], foot_r[1] + lean[1])
    out = [shadow((b[0] + 20, b[1]), 60, 18, 0.4)]
    for a, c in ((foot_l, top_l), (foot_r, top_r)):
        out.append(line(a, c, "#3a1410", 12) + line(a, c, WOOD[1], 6) + line((a[0] - 2, a[1]), (c[0] - 2, c[1]), WOOD[0], 2, 0.7))
    for k in range(1, 9):
        t = k / 9
        p, q = (foot_l[0] + lean[0] * t, foot_l[1] + lean[1] * t), (foot_r[0] + lean[0] * t, foot_r[1] + lean[1] * t)
        if k == 6:
            continue
        out.append(line(p, q, "#3a1410", 8) + line(p, q, WOOD[1], 4))
    return "".join(out)


def gazebo(frame):
    """The little gazebo of the courtyard: white posts, a blue roof with a finial, roses climbing one side."""
    b = frame.base
    out = [shadow(b, 120, 46)]
    out.append(box(b, 0.42, 0.42, 14, MARBLE_LIKE))
    posts = [(-0.36, -0.36), (0.36, -0.36), (0.36, 0.36), (-0.36, 0.36)]
    back = [p for p in posts if p[0] + p[1] > 0]
    front = [p for p in posts if p[0] + p[1] <= 0]
    for u, v in back + front:
        out.append(box(point(b, u, v, 14), 0.04, 0.04, 170, MARBLE_LIKE))
    rail = [point(b, u, v, 60) for u, v in ((-0.36, 0.36), (-0.36, -0.36), (0.36, -0.36))]
    out.append(f'<polyline points="{pts(rail)}" stroke="#3c2c6c" stroke-width="8" fill="none"/><polyline points="{pts(rail)}" stroke="#ffffff" stroke-width="4" fill="none"/>')
    eave = [point(b, u, v, 184) for u, v in ((-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5))]
    apex = (b[0], b[1] - 184 - 150)
    out.append(poly([eave[3], eave[0], apex], ART.gradient(["#8cf0e0", "#2c9cb8", "#28508c"], 0, 0, 1, 1), "#1c2460", OUTLINE))
    out.append(poly([eave[0], eave[1], apex], ART.gradient(["#2c9cb8", "#28508c", "#1c2460"], 0, 0, 1, 1), "#1c2460", OUTLINE))
    out.append(f'<path d="M{apex[0]:.0f},{apex[1]:.0f} l-6,-8 l6,-26 l6,26z" fill="{GOLD[1]}" stroke="{GOLD[2]}" stroke-width="3"/>')
    c = point(b, -0.36, 0.36, 100)
    out.append(foliage(c[0], c[1], 26, 70, LEAF, 12, lobes=6) + flowers(13, 12, c[0], c[1], 22, 60, ["#ff5cbc", "#ffb0e0"], 5))
    return "".join(out)


MARBLE_LIKE = ("#ffffff", "#e0d8f0", "#3c2c6c")


def draw_extras():
    frame = Frame(256, 240)
    ART.add("wheelbarrow", frame.w, frame.h, wheelbarrow(frame))
    frame = Frame(256, 460)
    ART.add("ladder", frame.w, frame.h, ladder(frame))
    frame = Frame(320, 480)
    ART.add("gazebo", frame.w, frame.h, gazebo(frame))


def draw_things():
    draw_extras()
    draw_lanterns()
    draw_street_things()
    draw_garden_things()
    draw_courtyard_things()
    draw_greenhouse_things()
    draw_room_things()
    draw_vegetation()
