"""Walls that stand on an edge of a cell: the manor's facade with its roofs and towers, the rooms, the greenhouse.

A wall on the top-right edge of a cell ("r") faces the viewer's left; one on the top-left edge ("l") faces right. Each
picture is one cell's stretch of the wall, and what rises behind it (roof, tower), so that the pieces meet side by side.
"""
import math

from manor_art import (ART, BRASS, FLAME, GOLD, IRON, LEAF, LEAF_DARK, OUTLINE, PLASTER, RIM, ROOF, ROSE, SHADOW, SOOT,
                       STONE, STONE_WARM, TEAL, VELVET, WOOD, WOOD_OLD, Frame, Rand, clip_shape, cylinder, flowers,
                       foliage, glow, line, point, poly, pts)

FACADE_W, FACADE_H = 512, 900
WALL_HEIGHT = 330
ROOM_HEIGHT = 270


class Wall:
    """The face of a wall in a picture: t runs along the edge from its far end (0) to its near end (1), z is the height,
    and d how far a point lies behind the face (negative: in front of it, over the cell)."""

    def __init__(self, side, frame):
        self.side, self.frame = side, frame

    def at(self, t, z=0, d=0):
        if self.side == "r":
            return self.frame.p(0.5 + d, 0.5 - t, z)
        return self.frame.p(-0.5 + t, 0.5 + d, z)

    def quad(self, t0, t1, z0, z1, d=0):
        return [self.at(t0, z0, d), self.at(t1, z0, d), self.at(t1, z1, d), self.at(t0, z1, d)]


def face_fill(colours, side):
    light, body, dark = colours
    # The wall facing left takes the low sun; the one facing right lies in the evening shade.
    if side == "r":
        return ART.gradient([light, body, dark], 0, 0, 0.25, 1)
    return ART.gradient([body, dark, dark], 0, 0, 0.3, 1)


def plain_wall(wall, height, colours, d=0, courses=True, cap=True):
    light, body, dark = colours
    face = wall.quad(0, 1, 0, height, d)
    out = [poly(face, face_fill(colours, wall.side), dark, OUTLINE)]
    if courses:
        rand = Rand(height + (wall.side == "r"))
        for k in range(1, int(height / 34)):
            z = k * 34
            a, b = wall.at(0, z, d), wall.at(1, z, d)
            out.append(line(a, b, dark, 1.6, 0.22))
            for j in range(4):
                t = (j + (k % 2) * 0.5 + rand.range(-0.05, 0.05)) / 4
                if 0.02 < t < 0.98:
                    out.append(line(wall.at(t, z, d), wall.at(t, z + 34, d), dark, 1.4, 0.18))
    if cap:
        thick = 0.09
        top = [wall.at(0, height, d), wall.at(1, height, d), wall.at(1, height, d + thick), wall.at(0, height, d + thick)]
        out.append(poly(top, ART.gradient([light, body], 0, 0, 1, 1), dark, 4))
        out.append(line(wall.at(0, height - 3, d), wall.at(1, height - 3, d), light, 3, 0.7))
    # The foot of the wall sits in its own shadow, the near end catches the rim light.
    foot = wall.quad(0, 1, 0, 22, d)
    out.append(poly(foot, SHADOW, extra=' opacity=".25"'))
    out.append(line(wall.at(1, 4, d), wall.at(1, height - 4, d), RIM, 3, 0.5))
    return "".join(out)


def arch_window(wall, t0, t1, z0, z1, glass, frame_colours, d=0, mullions=True, arch=True):
    """A window with a rounded head: its frame, glass and glazing bars."""
    light, body, dark = frame_colours
    rise = (z1 - z0) * 0.22 if arch else 0
    steps = 8
    head = [wall.at(t0 + (t1 - t0) * i / steps, z1 - rise + rise * (1 - (2 * i / steps - 1) ** 2) ** 0.5, d) for i in range(steps + 1)]
    shape = [wall.at(t0, z0, d)] + [wall.at(t0, z1 - rise, d)] + head + [wall.at(t1, z1 - rise, d), wall.at(t1, z0, d)]
    out = [poly(shape, dark, dark, 12), poly(shape, glass, body, 4)]
    if mullions:
        out.append(line(wall.at((t0 + t1) / 2, z0, d), wall.at((t0 + t1) / 2, z1, d), body, 3.5))
        out.append(line(wall.at(t0, z0 + (z1 - z0) * 0.5, d), wall.at(t1, z0 + (z1 - z0) * 0.5, d), body, 3.5))
    # Sill and a glint on the glass.
    sill = [wall.at(t0 - 0.04, z0, d), wall.at(t1 + 0.04, z0, d), wall.at(t1 + 0.04, z0 - 9, d - 0.04), wall.at(t0 - 0.04, z0 - 9, d - 0.04)]
    out.append(poly(sill, ART.gradient([light, body], 0, 0, 0, 1), dark, 3))
    g0, g1 = wall.at(t0 + (t1 - t0) * 0.2, z0 + (z1 - z0) * 0.62, d), wall.at(t0 + (t1 - t0) * 0.35, z0 + (z1 - z0) * 0.8, d)
    out.append(line(g0, g1, "#ffffff", 3, 0.45))
    return "".join(out), shape


def night_glass():
    return ART.gradient(["#8c6cc8", "#3c348c", "#20184c"], 0, 0, 0.6, 1)


def lit_glass():
    return ART.radial(list(FLAME), [1, 1, 1], cy=0.65, r=0.7)


def shutter(wall, t0, t1, z0, z1, colours, d=-0.015, swing=0.0):
    light, body, dark = colours
    quad = [wall.at(t0, z0, d), wall.at(t1, z0 + swing, d - 0.02 * abs(swing)), wall.at(t1, z1 + swing, d), wall.at(t0, z1, d)]
    out = [poly(quad, ART.gradient([light, body, dark], 0, 0, 1, 1), dark, 3.5)]
    for k in range(1, 6):
        z = z0 + (z1 - z0) * k / 6
        out.append(line(wall.at(t0 + 0.01, z, d), wall.at(t1 - 0.01, z + swing * k / 6, d), dark, 1.6, 0.7))
    return "".join(out)


def plank(a, b, width=15):
    return (line(a, b, WOOD[2], width) + line(a, b, WOOD[1], width - 6)
            + line((a[0], a[1] - 2), (b[0], b[1] - 2), WOOD[0], 2.5, 0.8)
            + f'<circle cx="{a[0] + (b[0] - a[0]) * 0.1:.1f}" cy="{a[1] + (b[1] - a[1]) * 0.1:.1f}" r="2.5" fill="{IRON[2]}"/>'
            + f'<circle cx="{a[0] + (b[0] - a[0]) * 0.9:.1f}" cy="{a[1] + (b[1] - a[1]) * 0.9:.1f}" r="2.5" fill="{IRON[2]}"/>')


def boarded(wall, t0, t1, z0, z1):
    """A window nobody has opened for years: dark, cracked glass, two planks nailed across, a shutter hanging loose."""
    body, _ = arch_window(wall, t0, t1, z0, z1, night_glass(), WOOD_OLD)
    m = (t0 + t1) / 2
    crack = wall.at(m + 0.05, (z0 + z1) / 2 + 10)
    out = [body, f'<path d="M{crack[0]:.1f},{crack[1]:.1f} l9,-22 l-6,-12 M{crack[0]:.1f},{crack[1]:.1f} l-10,18 '
                 f'M{crack[0]:.1f},{crack[1]:.1f} l12,10" stroke="#e8c8ff" stroke-width="2" fill="none" opacity=".8"/>']
    out.append(plank(wall.at(t0 - 0.05, z0 + (z1 - z0) * 0.28), wall.at(t1 + 0.05, z0 + (z1 - z0) * 0.62)))
    out.append(plank(wall.at(t0 - 0.05, z0 + (z1 - z0) * 0.7), wall.at(t1 + 0.05, z0 + (z1 - z0) * 0.34)))
    out.append(shutter(wall, t1 + 0.03, t1 + 0.16, z0 + 4, z1 - 22, ("#58a8b8", "#2c6c88", "#1c2460"), swing=-10))
    return "".join(out)


def lit_window(wall, t0, t1, z0, z1, shutters=TEAL, glow_size=70):
    body, shape = arch_window(wall, t0, t1, z0, z1, lit_glass(), WOOD)
    centre = wall.at((t0 + t1) / 2, (z0 + z1) / 2)
    out = [glow(centre[0], centre[1], glow_size, opacity=(0.55, 0.22, 0)), body]
    if shutters:
        out.append(shutter(wall, t0 - 0.13, t0 - 0.02, z0 + 2, z1 - 12, shutters))
        out.append(shutter(wall, t1 + 0.02, t1 + 0.13, z0 + 2, z1 - 12, shutters))
    return "".join(out)


def dark_window(wall, t0, t1, z0, z1, broken=False):
    body, _ = arch_window(wall, t0, t1, z0, z1, night_glass(), WOOD_OLD)
    out = [body]
    if broken:
        c = wall.at((t0 + t1) / 2, (z0 + z1) / 2 + 8)
        out.append(f'<path d="M{c[0] - 10:.1f},{c[1] - 12:.1f} l8,10 l-6,6 l12,8 l-4,10" stroke="#140a30" stroke-width="5" fill="none"/>')
    return "".join(out)


def roof(wall, t0, t1, eave_z, ridge_z, depth=1.0, colours=ROOF, overhang=0.1):
    """The slope of a roof rising from the wall's top to its ridge, tiled in rows of scallops that meet the next piece."""
    light, body, dark = colours
    e0, e1 = wall.at(t0, eave_z, -overhang), wall.at(t1, eave_z, -overhang)
    r0, r1 = wall.at(t0, ridge_z, depth), wall.at(t1, ridge_z, depth)
    fill = ART.gradient([light, body, "#28508c", dark], 0.3, 0, 0.6, 1)
    shape = [e0, e1, r1, r0]
    out = [poly([(x, y + 4) for x, y in shape], SHADOW, extra=' opacity=".35"'), poly(shape, fill, fill, 1.5)]
    rows = 9
    tiles = []
    for k in range(1, rows):
        s = k / rows
        a, b = lerp(e0, r0, s), lerp(e1, r1, s)
        for j in range(8):
            p, q = lerp(a, b, j / 8), lerp(a, b, (j + 1) / 8)
            tiles.append(f'<path d="M{p[0]:.1f},{p[1]:.1f} Q{(p[0] + q[0]) / 2:.1f},{(p[1] + q[1]) / 2 + 16:.1f} {q[0]:.1f},{q[1]:.1f}" '
                         f'stroke="{dark}" stroke-width="2" fill="none" opacity=".45"/>')
            tiles.append(f'<path d="M{p[0] + 3:.1f},{p[1] + 4:.1f} Q{(p[0] + q[0]) / 2:.1f},{(p[1] + q[1]) / 2 + 11:.1f} {q[0] - 4:.1f},{q[1] + 3:.1f}" '
                         f'stroke="#d8fff0" stroke-width="1.6" fill="none" opacity=".3"/>')
    out.append(clip_shape("".join(tiles), f'<polygon points="{pts(shape)}"/>'))
    # Ridge cap and the bright eave.
    out.append(line(r0, r1, dark, 12) + line(r0, r1, body, 7) + line((r0[0], r0[1] - 2), (r1[0], r1[1] - 2), light, 2.5, 0.8))
    out.append(line(e0, e1, dark, 10) + line(e0, e1, "#3ca8c0", 5) + line((e0[0], e0[1] - 3), (e1[0], e1[1] - 3), "#c8fff0", 2, 0.7))
    return "".join(out)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


def eave_shadow(wall, t0, t1, z):
    band = wall.quad(t0, t1, z - 40, z)
    return poly(band, ART.gradient(["#3c1c60", "#3c1c60"], 0, 1, 0, 0, [0.0, 0.55]))


def ivy(wall, t_centre, z_top, length, seed, width=0.22, bloom=False):
    """Ivy hanging from the eaves and climbing the wall: wandering vines thick with small pointed leaves."""
    rand = Rand(seed)
    out = []
    leaves = []
    for strand in range(4):
        t = t_centre + rand.range(-width, width) * 0.7
        z = z_top
        points = []
        reach = length * rand.range(0.55, 1.0)
        while z > z_top - reach:
            points.append(wall.at(t, z, -0.01))
            t += rand.range(-0.04, 0.04)
            z -= rand.range(12, 20)
        out.append(f'<polyline points="{pts(points)}" stroke="#08451f" stroke-width="3.5" fill="none" stroke-linejoin="round"/>')
        for k, (x, y) in enumerate(points):
            spread = 26 * (1 - k / (len(points) + 2)) + 8
            for j in range(4):
                lx, ly = x + rand.range(-spread, spread), y + rand.range(-8, 8)
                size = rand.range(7, 12)
                angle = rand.range(-60, 60)
                colour = rand.pick(["#3ca46c", "#58b070", "#1c7068", "#2c8c68"])
                leaves.append((lx, ly, size, angle, colour))
    for lx, ly, size, angle, colour in leaves:
        out.append(f'<path d="M0,0 q{size * 0.9:.1f},{-size * 0.5:.1f} 0,{-size * 1.5:.1f} q{-size * 0.9:.1f},{size * 1.0:.1f} 0,{size * 1.5:.1f}z" '
                   f'fill="{colour}" stroke="#08451f" stroke-width="1.6" transform="translate({lx:.1f} {ly:.1f}) rotate({angle:.0f})"/>')
    for lx, ly, size, angle, colour in leaves[::3]:
        out.append(f'<path d="M0,{-size * 0.3:.1f} q{size * 0.4:.1f},{-size * 0.3:.1f} 0,{-size * 0.9:.1f}" stroke="#b4f070" stroke-width="1.6" fill="none" '
                   f'opacity=".7" transform="translate({lx:.1f} {ly:.1f}) rotate({angle:.0f})"/>')
    if bloom:
        c = wall.at(t_centre, z_top - 30, -0.02)
        out.append(flowers(seed + 3, 12, c[0], c[1] + length * 0.25, 36, length * 0.3, ["#ff8cc8", "#ffc4e0", "#ec70b0"], 4.5))
    return "".join(out)


def wisteria(wall, t0, t1, z, seed):
    """Pink blossom hanging along the eaves, as over the painting's porch."""
    rand = Rand(seed)
    out = []
    steps = 7
    for k in range(steps + 1):
        t = t0 + (t1 - t0) * k / steps
        p = wall.at(t, z - rand.range(0, 10), -0.03)
        drop = rand.range(20, 46)
        out.append(foliage(p[0], p[1], 22, 12, LEAF_DARK, seed + k, lobes=3))
        for j in range(4):
            y = p[1] + 8 + j * drop / 4
            r = 8 - j * 1.4
            out.append(f'<circle cx="{p[0] + rand.range(-4, 4):.1f}" cy="{y:.1f}" r="{r + 2:.1f}" fill="#690a4c" opacity=".6"/>'
                       f'<circle cx="{p[0] + rand.range(-3, 3):.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{rand.pick(["#ff8cc8", "#ec70b0", "#ffb0e0"])}"/>')
    return "".join(out)


def facade_piece(side, kind, seed, window=None, door_colours=None):
    """One cell's stretch of the manor's front: two storeys, their windows and the roof above."""
    frame = Frame(FACADE_W, FACADE_H)
    wall = Wall(side, frame)
    H = WALL_HEIGHT
    out = []
    # A lit window or door throws warm light on the gravel before it.
    if kind in ("window_lit", "renovated", "door"):
        from manor_art import pool_of_light
        out.append(pool_of_light(wall.at(0.5, 0, -0.42), 118, 46, "#ffc860", 0.42))
    out.append(plain_wall(wall, H, PLASTER, cap=False))
    # Stone footing and quoins: the painting's warm stone round soft plaster.
    plinth = wall.quad(0, 1, 0, 34)
    out.append(poly(plinth, ART.gradient(["#c890a0", "#6c5094"], 0, 0, 0, 1), STONE_WARM[2], 4))
    out.append(line(wall.at(0, 34), wall.at(1, 34), "#ffdcb0", 3, 0.6))
    # A timber band between the storeys.
    band = wall.quad(0, 1, 196, 212)
    out.append(poly(band, ART.gradient(list(WOOD), 0, 0, 0, 1), WOOD[2], 3))
    lower, upper = (0.3, 0.7, 62, 176), (0.34, 0.66, 232, 306)
    if kind == "window_boarded":
        out.append(boarded(wall, *lower))
        out.append(dark_window(wall, *upper))
    elif kind == "window_lit":
        out.append(lit_window(wall, *lower))
        out.append(lit_window(wall, *upper, shutters=None, glow_size=50))
    elif kind == "window_broken":
        out.append(dark_window(wall, *lower, broken=True))
        out.append(boarded(wall, *upper))
    elif kind == "door_boarded":
        out.append(door(wall, boarded_up=True))
    elif kind == "door":
        out.append(door(wall, boarded_up=False, colours=door_colours))
    elif kind == "renovated":
        out.append(window(wall, lower, upper))
    elif kind == "wall_ivy":
        out.append(dark_window(wall, *upper))
    elif kind == "wall_chimney":
        out.append(lit_window(wall, *upper, shutters=None, glow_size=44))
    out.append(eave_shadow(wall, 0, 1, H))
    if kind in ("door_boarded", "door"):
        out.append(gable(wall, H, seed))
    else:
        out.append(roof(wall, 0, 1, H, H + 215, 1.05))
    if kind == "wall_chimney":
        out.append(chimney(wall, 0.55, H + 130))
    if kind in ("window_lit", "window_broken"):
        out.append(dormer(wall, H, seed))
    if kind == "wall_ivy":
        out.append(ivy(wall, 0.5, H - 10, 250, seed, bloom=True))
    elif kind in ("window_boarded",) and seed % 2:
        out.append(ivy(wall, 0.12, H - 6, 200, seed))
    if kind in ("window_lit", "door_boarded", "window_boarded", "door", "renovated") and seed % 3 != 1:
        out.append(wisteria(wall, 0.05, 0.95, H - 4, seed))
    return frame, "".join(out)


def door(wall, boarded_up, colours=None):
    """The front door under its porch: steps, a deep arch and the double door, boarded across while the manor sleeps."""
    out = []
    steps = []
    for k, (d0, z) in enumerate(((-0.46, 0), (-0.34, 12), (-0.22, 24))):
        s = [wall.at(0.12, z, d0), wall.at(0.88, z, d0), wall.at(0.88, z + 12, d0), wall.at(0.88, z + 12, d0 + 0.12),
             wall.at(0.12, z + 12, d0 + 0.12), wall.at(0.12, z + 12, d0)]
        top = [wall.at(0.12, z + 12, d0), wall.at(0.88, z + 12, d0), wall.at(0.88, z + 12, -0.02), wall.at(0.12, z + 12, -0.02)]
        steps.append(poly(s, "#6c5094", STONE[2], 4) + poly(top, ART.gradient(["#ffdcb0", "#c890a0"], 0, 0, 1, 1), STONE[2], 3))
    out += steps
    frame_colours = WOOD
    leaf = list(colours) if colours else ["#c0405c", "#8c2c48", "#4c1430"]
    body, shape = arch_window(wall, 0.24, 0.76, 36, 236, ART.gradient(leaf, 0, 0, 1, 1), frame_colours, mullions=False)
    out.append(body)
    out.append(line(wall.at(0.5, 36), wall.at(0.5, 226), "#3a1410", 4))
    if not boarded_up:
        # Panels on both leaves, a fanlight in the arch and a wreath or knocker at the middle.
        for t0, t1 in ((0.29, 0.46), (0.54, 0.71)):
            for z0, z1 in ((56, 120), (136, 196)):
                out.append(poly(wall.quad(t0, t1, z0, z1), "none", leaf[2], 3))
        fan = wall.at(0.5, 212)
        out.append(glow(fan[0], fan[1], 50) + f'<ellipse cx="{fan[0]:.1f}" cy="{fan[1]:.1f}" rx="22" ry="12" fill="{ART.radial(list(FLAME), [1, 1, 1])}" stroke="{WOOD[2]}" stroke-width="3"/>')
        ring = wall.at(0.5, 130, -0.01)
        out.append(f'<circle cx="{ring[0]:.1f}" cy="{ring[1]:.1f}" r="12" fill="none" stroke="{GOLD[1]}" stroke-width="4"/>')
    for t in (0.32, 0.68):
        out.append(f'<circle cx="{wall.at(t + (0.04 if t < 0.5 else -0.04), 120)[0]:.1f}" cy="{wall.at(t, 120)[1]:.1f}" r="5" fill="{BRASS[1]}" stroke="{BRASS[2]}" stroke-width="2"/>')
    if boarded_up:
        out.append(plank(wall.at(0.2, 90), wall.at(0.8, 150), 18))
        out.append(plank(wall.at(0.2, 170), wall.at(0.8, 110), 18))
    # Lanterns on both sides of the porch.
    for t in (0.1, 0.9):
        p = wall.at(t, 180, -0.04)
        out.append(wall_lantern(p, lit=not boarded_up))
    return "".join(out)


def wall_lantern(p, lit):
    x, y = p
    glass = ART.radial(list(FLAME), [1, 1, 1]) if lit else ART.gradient(["#6c5cac", "#2c2458"], 0, 0, 1, 1)
    out = []
    if lit:
        out.append(glow(x, y, 60))
    out.append(f'<path d="M{x - 10:.1f},{y - 14:.1f} h20 l-3,28 h-14z" fill="{glass}" stroke="#341838" stroke-width="3" stroke-linejoin="round"/>'
               f'<path d="M{x - 14:.1f},{y - 14:.1f} q14,-6 28,0 l-14,-12z" fill="#341838"/>'
               f'<path d="M{x - 8:.1f},{y + 14:.1f} h16 l-8,7z" fill="#341838"/>')
    return "".join(out)


def gable(wall, H, seed):
    """The porch's gable: a half-timbered triangle with a rose window, under two steep slopes."""
    peak = H + 250
    out = [roof(wall, 0, 0.02, H, H + 215, 1.05), roof(wall, 0.98, 1, H, H + 215, 1.05)]
    tri = [wall.at(-0.04, H - 4), wall.at(1.04, H - 4), wall.at(0.5, peak)]
    out.append(poly(tri, ART.gradient(list(PLASTER), 0, 0, 0.3, 1), PLASTER[2], OUTLINE))
    for t0, z0, t1, z1 in ((0.5, H, 0.5, peak - 6), (0.2, H, 0.35, H + 100), (0.8, H, 0.65, H + 100)):
        out.append(line(wall.at(t0, z0), wall.at(t1, z1), WOOD[2], 9) + line(wall.at(t0, z0), wall.at(t1, z1), WOOD[1], 5))
    c = wall.at(0.5, H + 120)
    out.append(f'<ellipse cx="{c[0]:.1f}" cy="{c[1]:.1f}" rx="34" ry="38" fill="{WOOD[2]}"/>'
               f'<ellipse cx="{c[0]:.1f}" cy="{c[1]:.1f}" rx="28" ry="32" fill="{ART.radial(["#fff6b8", "#ff8cc8", "#a83c9c"], [1, 1, 1])}"/>')
    for k in range(8):
        import math
        a = k * math.pi / 4
        out.append(line(c, (c[0] + math.cos(a) * 28, c[1] + math.sin(a) * 32), WOOD[2], 3))
    out.append(glow(c[0], c[1], 60, ("#ffc4e0", "#ff8cc8", "#a83c9c"), (0.45, 0.18, 0)))
    # Bargeboards along the two slopes.
    left, right, top = wall.at(-0.1, H - 16, -0.06), wall.at(1.1, H - 16, -0.06), wall.at(0.5, peak + 14, -0.06)
    for a, b in ((left, top), (top, right)):
        out.append(line(a, b, ROOF[2], 24) + line(a, b, ROOF[1], 16) + line((a[0], a[1] - 4), (b[0], b[1] - 4), ROOF[0], 4, 0.8))
    out.append(f'<path d="M{top[0]:.1f},{top[1] - 8:.1f} l-5,-24 l5,-14 l5,14z" fill="{GOLD[1]}" stroke="{GOLD[2]}" stroke-width="3"/>')
    out.append(wisteria(wall, 0.0, 0.3, H + 40, seed + 1))
    return "".join(out)


def dormer(wall, H, seed):
    """A little window in the roof with a hat of its own."""
    out = []
    d = 0.35
    z0 = H + 70
    front = [wall.at(0.3, z0, d), wall.at(0.7, z0, d), wall.at(0.7, z0 + 70, d), wall.at(0.5, z0 + 115, d), wall.at(0.3, z0 + 70, d)]
    out.append(poly(front, ART.gradient(list(PLASTER), 0, 0, 0, 1), PLASTER[2], OUTLINE))
    lit = seed % 2 == 0
    body, _ = arch_window(wall, 0.4, 0.6, z0 + 10, z0 + 64, lit_glass() if lit else night_glass(), WOOD, d=d)
    out.append(body)
    if not lit:
        out.append(plank(wall.at(0.36, z0 + 20, d), wall.at(0.64, z0 + 52, d), 11))
    for a, b in ((wall.at(0.24, z0 + 60, d - 0.02), wall.at(0.5, z0 + 124, d - 0.02)), (wall.at(0.5, z0 + 124, d - 0.02), wall.at(0.76, z0 + 60, d - 0.02))):
        out.append(line(a, b, ROOF[2], 20) + line(a, b, ROOF[1], 12) + line((a[0], a[1] - 3), (b[0], b[1] - 3), ROOF[0], 3, 0.7))
    return "".join(out)


def chimney(wall, t, z_base):
    out = []
    frame = wall.frame
    base = wall.at(t, 0, 0.62)
    from manor_art import box
    out.append(box((base[0], base[1]), 0.13, 0.13, z_base + 150, ("#ffb8a8", "#c05c68", "#4c1430"), z=0))
    return clip_shape("".join(out), f'<rect x="0" y="0" width="{frame.w}" height="{base[1] - z_base:.0f}"/>')


def tower_round(side, seed, lit=True):
    """The round tower at the corner of the front: stone courses, two windows and a witch's-hat roof of blue slates."""
    frame = Frame(FACADE_W, FACADE_H)
    wall = Wall(side, frame)
    H = 470
    c = wall.at(0.45, 0, 0.12)
    rx = 104
    out = [f'<ellipse cx="{c[0]:.1f}" cy="{c[1] + 6:.1f}" rx="{rx + 20}" ry="{rx * 0.45:.0f}" fill="{SHADOW}" opacity=".45" filter="url(#manor-soft)"/>']
    out.append(cylinder(c[0], c[1], rx, H, ("#f0c8b8", "#a890b8", "#3c2c6c")))
    # Courses of stone, curving round the drum.
    for k in range(1, 14):
        y = c[1] - k * 34
        out.append(f'<path d="M{c[0] - rx + 3:.1f},{y:.1f} a{rx - 3},{rx * 0.45:.0f} 0 0 0 {2 * rx - 6},0" stroke="#3c2c6c" stroke-width="2" fill="none" opacity=".45"/>')
    rand = Rand(seed)
    # Blocks of stone in staggered courses, lighter toward the lit side, as on the painting's tower.
    for k in range(1, 14):
        y = c[1] - k * 34 + 17
        shift = 0.5 if k % 2 else 0.0
        for j in range(7):
            a = -1 + (j + shift) / 3.5
            if abs(a) >= 0.98:
                continue
            x = c[0] + rx * a
            width = rx * 0.5 * (1 - a * a) ** 0.5 + 4
            tone = "#ffe8d0" if a < 0 else "#3c2c6c"
            out.append(f'<rect x="{x - width / 2:.0f}" y="{y - 12:.0f}" width="{width:.0f}" height="24" rx="5" fill="{tone}" '
                       f'opacity="{0.22 if a < 0 else 0.16}" stroke="#3c2c6c" stroke-opacity=".35" stroke-width="2"/>')
    for z0, z1, lit_it in ((90, 190, False), (280, 380, lit)):
        x0, y0 = c[0] - 24, c[1] - z1
        glass = lit_glass() if lit_it else night_glass()
        if lit_it:
            out.append(glow(c[0], c[1] - (z0 + z1) / 2, 70))
        out.append(f'<path d="M{x0:.1f},{c[1] - z0:.1f} V{y0 + 22:.1f} A24,24 0 0 1 {x0 + 48:.1f},{y0 + 22:.1f} V{c[1] - z0:.1f}z" '
                   f'fill="{glass}" stroke="{WOOD_OLD[2]}" stroke-width="8" stroke-linejoin="round"/>'
                   + line((c[0], c[1] - z0), (c[0], y0 + 4), WOOD[1], 3)
                   + f'<rect x="{x0 - 6:.1f}" y="{c[1] - z0:.1f}" width="60" height="9" rx="3" fill="#c890a0" stroke="#4c2440" stroke-width="3"/>')
    # The cone: slates in rows, a bright left flank and a finial.
    top = (c[0] + 6, c[1] - H - 300)
    cone = f'M{c[0] - rx - 22:.1f},{c[1] - H + 8:.1f} Q{c[0] - 30:.1f},{c[1] - H - 120:.1f} {top[0]:.1f},{top[1]:.1f} Q{c[0] + 40:.1f},{c[1] - H - 120:.1f} {c[0] + rx + 22:.1f},{c[1] - H + 8:.1f} Q{c[0]:.1f},{c[1] - H + 60:.1f} {c[0] - rx - 22:.1f},{c[1] - H + 8:.1f}z'
    out.append(f'<path d="{cone}" fill="{ART.gradient(["#8cf0e0", "#2c9cb8", "#28508c", "#1c2460"], 0, 0, 1, 0.3)}" stroke="{ROOF[2]}" stroke-width="{OUTLINE}" stroke-linejoin="round"/>')
    slates = []
    for k in range(1, 10):
        s = k / 10
        y = c[1] - H + 20 - s * 290
        half = (rx + 22) * (1 - s) ** 0.9
        slates.append(f'<path d="M{c[0] - half:.1f},{y:.1f} Q{c[0]:.1f},{y + 40 * (1 - s):.1f} {c[0] + half:.1f},{y:.1f}" stroke="#1c2460" stroke-width="2" fill="none" opacity=".45"/>')
    out.append(clip_shape("".join(slates), f'<path d="{cone}"/>'))
    out.append(f'<path d="M{top[0]:.1f},{top[1]:.1f} l-6,-10 l6,-34 l6,34z" fill="{GOLD[1]}" stroke="{GOLD[2]}" stroke-width="3"/>'
               f'<circle cx="{top[0]:.1f}" cy="{top[1] - 46:.1f}" r="7" fill="{GOLD[0]}" stroke="{GOLD[2]}" stroke-width="3"/>')
    out.append(ivy(wall, 0.25, 300, 280, seed + 5))
    return frame, "".join(out)


def tower_square(side, seed):
    """The square tower at the other end, its roof steep and broken open on one side."""
    frame = Frame(FACADE_W, FACADE_H)
    wall = Wall(side, frame)
    from manor_art import box
    H = 450
    base = wall.at(0.5, 0, 0.4)
    out = [f'<ellipse cx="{base[0]:.1f}" cy="{base[1] + 6:.1f}" rx="150" ry="60" fill="{SHADOW}" opacity=".45" filter="url(#manor-soft)"/>',
           box(base, 0.5, 0.5, H, ("#f0c8b8", "#b08cb0", "#3c2c6c"), top=False)]
    f = point(base, -0.5, -0.5)
    for k in range(1, 13):
        y = k * 36
        l, m, r = point(base, -0.5, 0.5, y), point(base, -0.5, -0.5, y), point(base, 0.5, -0.5, y)
        out.append(f'<polyline points="{pts([l, m, r])}" stroke="#3c2c6c" stroke-width="2" fill="none" opacity=".3"/>')
    rand = Rand(seed + 3)
    for k in range(1, 13):
        z = k * 36 - 18
        for face, (u0, v0, du, dv) in enumerate(((-0.5, 0.5, 0, -1), (-0.5, -0.5, 1, 0))):
            for j in range(4):
                t = (j + (0.5 if k % 2 else 0) + 0.5) / 4.5
                if t > 0.95:
                    continue
                p = point(base, u0 + du * t, v0 + dv * t, z)
                tone = "#ffe8d0" if face == 0 else "#3c2c6c"
                out.append(f'<rect x="{p[0] - 14:.0f}" y="{p[1] - 11:.0f}" width="28" height="22" rx="5" fill="{tone}" opacity=".2" '
                           f'stroke="#3c2c6c" stroke-opacity=".3" stroke-width="2" transform="skewY({-26.6 if face else 26.6:.1f})" '
                           f'transform-origin="{p[0]:.0f} {p[1]:.0f}"/>')
    w2 = Wall("r", frame)
    # A lit window high on the tower, a dark one below.
    for z0, z1, lit in ((100, 200, False), (290, 390, True)):
        face = Wall("r", frame)
        face.frame = frame
        g = lit_glass() if lit else night_glass()
        q = [point(base, -0.5, 0.15, z0), point(base, -0.5, -0.15, z0), point(base, -0.5, -0.15, z1), point(base, -0.5, 0.15, z1)]
        if lit:
            mid = lerp(q[0], q[2], 0.5)
            out.append(glow(mid[0], mid[1], 70))
        out.append(poly(q, g, WOOD_OLD[2], 7) + line(lerp(q[0], q[1], 0.5), lerp(q[3], q[2], 0.5), WOOD[1], 3))
    apex = (base[0], base[1] - H - 330)
    corners = [point(base, -0.58, 0.58, H), point(base, -0.58, -0.58, H), point(base, 0.58, -0.58, H)]
    out.append(poly([corners[0], corners[1], apex], ART.gradient(["#8cf0e0", "#2c9cb8", "#28508c"], 0, 0, 1, 1), ROOF[2], OUTLINE))
    out.append(poly([corners[1], corners[2], apex], ART.gradient(["#2c9cb8", "#28508c", "#1c2460"], 0, 0, 1, 1), ROOF[2], OUTLINE))
    # A hole torn in the slates, its rafters showing.
    hole = [lerp(corners[1], apex, 0.25), lerp(lerp(corners[1], corners[2], 0.5), apex, 0.2), lerp(lerp(corners[1], corners[2], 0.45), apex, 0.45)]
    out.append(poly(hole, "#140a30", ROOF[2], 3))
    out.append(line(lerp(hole[0], hole[1], 0.3), lerp(hole[2], hole[1], 0.5), WOOD[1], 4))
    for k in range(1, 8):
        s = k / 8
        a, b, c = lerp(corners[0], apex, s), lerp(corners[1], apex, s), lerp(corners[2], apex, s)
        out.append(f'<polyline points="{pts([a, b, c])}" stroke="#1c2460" stroke-width="2" fill="none" opacity=".4"/>')
    out.append(f'<path d="M{apex[0]:.1f},{apex[1]:.1f} l-6,-10 l6,-30 l6,30z" fill="{GOLD[1]}" stroke="{GOLD[2]}" stroke-width="3"/>')
    out.append(ivy(Wall("r", frame), 0.3, 260, 240, seed + 9, bloom=True))
    return frame, "".join(out)


def room_wall(side, style, opening=False, seed=0):
    """A wall of a room seen with its near walls taken away: the paper, the panelling and the cut top of the wall."""
    frame = Frame(256, 128 + ROOM_HEIGHT + 40)
    wall = Wall(side, frame)
    H = ROOM_HEIGHT
    paper = {"dark": ("#5c4ca0", "#30285c", "#0c0828"), "library": ("#58b0a0", "#1c6c68", "#082c34"),
             "secret": ("#7c6cbc", "#3c3480", "#140a30")}[style]
    out = [plain_wall(wall, H, paper, courses=style == "secret")]
    rand = Rand(seed)
    if style != "secret":
        # Stripes of the paper and a panelled dado under a rail.
        for k in range(1, 8):
            t = k / 8
            out.append(line(wall.at(t, 92), wall.at(t, H - 6), paper[0], 2.5, 0.25))
        dado = wall.quad(0, 1, 0, 92)
        out.append(poly(dado, ART.gradient(["#9c5840", "#5c2c38"], 0, 0, 0, 1), WOOD[2], 3))
        for k in range(3):
            out.append(poly(wall.quad(0.06 + k * 0.32, 0.32 + k * 0.32, 16, 76), "#74384a", WOOD[2], 2))
        out.append(poly(wall.quad(0, 1, 88, 98), ART.gradient(list(BRASS) if style == "library" else list(WOOD), 0, 0, 0, 1), WOOD[2], 2))
    else:
        # Sigils that glow faintly in the secret room: a moon, a sun and a star-stone, laid flat on the wall's face.
        for k in range(2):
            t, z = 0.3 + k * 0.4, 170 + rand.range(-20, 20)
            p = wall.at(t, z)
            out.append(glow(p[0], p[1], 34, ("#c8fff6", "#60e8e0", "#40c0ff"), (0.5, 0.2, 0)))
            out.append(sigil(wall, t, z, (seed + k) % 3))
    if opening:
        body, shape = arch_window(wall, 0.2, 0.8, 0, 200, "#0c0828", WOOD_OLD, mullions=False)
        out.append(body)
        out.append(poly(wall.quad(0.2, 0.8, 0, 30), ART.gradient(["#0c0828", "#30285c"], 0, 0, 0, 1), extra=' opacity=".7"'))
    elif style == "dark" and seed % 3 == 0:
        out.append(portrait(wall, 0.3, 0.7, 130, 230, seed))
    elif style == "dark" and seed % 3 == 1:
        # A brass sconce, where once a cobweb hung: the walls are no task's, and must look right after the story.
        out.append(sconce(wall, 0.5, 190))
    elif style == "library" and seed % 2 == 0:
        out.append(portrait(wall, 0.32, 0.68, 140, 236, seed, frame_colours=GOLD))
    return frame, "".join(out)


def sigil(wall, t, z, kind):
    """A glowing mark of the old magic on a wall, drawn in the wall's own plane: x runs along the wall, y up it."""
    along = 1 / 143  # a wall's cell is some 143 pixels long on the picture

    def on_wall(x, y):
        return wall.at(t + x * along, z + y)

    def ring(cx, cy, r, start=0.0, end=1.0, steps=16):
        return [on_wall(cx + r * math.cos(2 * math.pi * (start + (end - start) * i / steps)),
                        cy + r * math.sin(2 * math.pi * (start + (end - start) * i / steps))) for i in range(steps + 1)]

    pen = 'stroke="#c8fff6" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"'
    stroke = pen + ' fill="none"'
    dot = 'fill="#e8fffc"'
    out = []
    if kind == 0:
        # A crescent moon cradling a star-point.
        outer, inner = ring(0, 0, 10, 0.15, 0.85), ring(4, 0, 7.5, 0.78, 0.22, 12)
        out.append(f'<path d="M{pts(outer)} L{pts(inner)}z" fill="#a0fff4" fill-opacity=".35" {pen}/>')
        x, y = on_wall(9, 0)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2" {dot}/>')
    elif kind == 1:
        # A sun: a ring with a dot at its heart and eight short rays.
        out.append(f'<polyline points="{pts(ring(0, 0, 6))}" {stroke}/>')
        for i in range(8):
            a = 2 * math.pi * i / 8
            ray = [on_wall(9 * math.cos(a), 9 * math.sin(a)), on_wall(13 * math.cos(a), 13 * math.sin(a))]
            out.append(f'<polyline points="{pts(ray)}" {stroke}/>')
        x, y = on_wall(0, 0)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="2" {dot}/>')
    else:
        # A star-stone: a lozenge in a lozenge, with a spark above and below.
        for r in (11, 5):
            out.append(f'<path d="M{pts([on_wall(0, r * 1.3), on_wall(r, 0), on_wall(0, -r * 1.3), on_wall(-r, 0)])}z" {stroke}/>')
        for y in (19, -19):
            x0, y0 = on_wall(0, y)
            out.append(f'<circle cx="{x0:.1f}" cy="{y0:.1f}" r="1.8" {dot}/>')
    return "".join(out)


def portrait(wall, t0, t1, z0, z1, seed, frame_colours=BRASS):
    q = wall.quad(t0, t1, z0, z1, -0.01)
    inner = wall.quad(t0 + 0.05, t1 - 0.05, z0 + 12, z1 - 12, -0.01)
    scene = ART.gradient(["#ffac78", "#8c44a8", "#1a1858"] if seed % 2 else ["#8fe4ff", "#3c9c6c", "#1c2460"], 0, 1, 0, 0)
    return (poly(q, ART.gradient(list(frame_colours), 0, 0, 1, 1), frame_colours[2], 4) + poly(inner, scene, "#3a1410", 2)
            + line(inner[0], inner[2], "#ffffff", 1.5, 0.15))


def sconce(wall, t, z):
    """A brass candle sconce on the wall, its candle out."""
    x, y = wall.at(t, z)
    return (f'<path d="M{x - 14:.1f},{y + 10:.1f} q14,14 28,0 l-6,-6 q-8,6 -16,0z" fill="{BRASS[1]}" stroke="{BRASS[2]}" stroke-width="2.5"/>'
            f'<rect x="{x - 5:.1f}" y="{y - 22:.1f}" width="10" height="24" rx="2" fill="#fff6e0" stroke="#6b3405" stroke-width="2"/>'
            f'<path d="M{x:.1f},{y - 22:.1f} l0,-6" stroke="#3a1410" stroke-width="2"/>')


def cobweb(corner):
    x, y = corner
    out = []
    for k in range(5):
        out.append(f'<path d="M{x:.1f},{y:.1f} l{-10 + k * 9:.1f},{30 + (k % 2) * 8:.1f}" stroke="#e8e0ff" stroke-width="1.2" opacity=".5"/>')
    for r in (12, 22, 32):
        out.append(f'<path d="M{x - 10:.1f},{y + r:.1f} q{10:.1f},-6 {20 + r * 0.8:.1f},0" stroke="#e8e0ff" stroke-width="1.2" fill="none" opacity=".45"/>')
    return "".join(out)


def greenhouse_pane(side, kind):
    """A bay of the greenhouse: iron bars, panes of sea-green glass with the sky in them, some of it broken."""
    H = 310
    frame = Frame(256, 128 + H + 60)
    wall = Wall(side, frame)
    out = []
    sill = wall.quad(0, 1, 0, 34)
    out.append(poly(sill, ART.gradient(["#e8b8b0", "#a07c98"], 0, 0, 0, 1), STONE_WARM[2], 4))
    glass = ART.gradient(["#ffd8d0", "#78d8d8", "#3c58a8"], 0, 0, 1, 1, [0.75, 0.5, 0.7])
    for k in range(3):
        t0, t1 = 0.04 + k * 0.32, 0.32 + k * 0.32
        pane = wall.quad(t0, t1, 38, H - 20)
        broken = kind == "broken" and k != 1
        if kind.startswith("door") and k == 1:
            leaf = {"door": ("#0c1034", IRON[2]), "door_teal": (ART.gradient(list(TEAL), 0, 0, 1, 1), TEAL[2]),
                    "door_white": (glass, "#3c2c6c"), "door_gold": (ART.gradient(list(GOLD), 0, 0, 1, 1), GOLD[2])}[kind]
            out.append(poly(wall.quad(t0 - 0.02, t1 + 0.02, 0, H - 40), leaf[0], leaf[1], 6))
            if kind != "door":
                out.append(poly(wall.quad(t0 + 0.04, t1 - 0.04, 120, H - 70), glass, leaf[1], 4))
                knob = wall.at(t1 - 0.05, 110)
                out.append(f'<circle cx="{knob[0]:.1f}" cy="{knob[1]:.1f}" r="5" fill="{GOLD[1]}" stroke="{GOLD[2]}" stroke-width="2"/>')
            continue
        pane_fill = glass
        if kind == "stained":
            pane_fill = ART.gradient(["#fff6b8", "#ffc878", "#7cc070", "#2c9cb8"] if k % 2 else ["#ffd8ec", "#ff8cc8", "#8c44a8", "#2fa2ff"], 0, 0, 1, 1, [0.8, 0.7, 0.7, 0.8])
        out.append(poly(pane, pane_fill if not broken else "#123454", IRON[2], 5))
        if broken:
            a, b = lerp(pane[3], pane[2], 0.3), lerp(pane[0], pane[1], 0.6)
            shard = [pane[3], pane[2], lerp(pane[2], pane[1], 0.3), b, lerp(a, b, 0.4)]
            out.append(poly(shard, glass, "#c8fff0", 1.5))
        else:
            s0, s1 = lerp(pane[0], pane[3], 0.3), lerp(pane[1], pane[2], 0.55)
            out.append(line(s0, lerp(s0, s1, 0.6), "#ffffff", 5, 0.35))
    # The arch of the roof's ribs over the bay.
    arch = []
    for i in range(11):
        t = i / 10
        arch.append(wall.at(t, H - 20 + 60 * (1 - (2 * t - 1) ** 2)))
    out.append(f'<polyline points="{pts(arch)}" stroke="{IRON[2]}" stroke-width="12" fill="none"/>'
               f'<polyline points="{pts(arch)}" stroke="{IRON[1]}" stroke-width="6" fill="none"/>')
    arch_fill = arch + [wall.at(1, H - 20), wall.at(0, H - 20)]
    out.append(poly(arch_fill, glass if kind != "broken" else "#123454", extra=' opacity=".8"'))
    for t in (0, 0.34, 0.66, 1):
        out.append(line(wall.at(t, 0), wall.at(t, H - 20 + 60 * (1 - (2 * t - 1) ** 2)), IRON[2], 10) +
                   line(wall.at(t, 2), wall.at(t, H - 22 + 60 * (1 - (2 * t - 1) ** 2)), IRON[0], 3, 0.7))
    out.append(line(wall.at(0, H - 20), wall.at(1, H - 20), IRON[2], 8) + line(wall.at(0, 180), wall.at(1, 180), IRON[2], 6))
    if kind == "broken":
        out.append(ivy(wall, 0.8, H - 30, 200, 77))
    if kind == "roses":
        out.append(ivy(wall, 0.2, H - 10, 260, 78, bloom=True) + ivy(wall, 0.85, H - 20, 220, 79, bloom=True))
    return frame, "".join(out)


def railing(side, seed):
    """A low railing of wrought iron between stone posts, where a garden meets the street."""
    frame = Frame(256, 128 + 150)
    wall = Wall(side, frame)
    out = [poly(wall.quad(0, 1, 0, 26), ART.gradient(["#c8b8ec", "#6c5cac"], 0, 0, 0, 1), STONE[2], 4),
           line(wall.at(0, 26), wall.at(1, 26), "#e8e0ff", 3, 0.7)]
    for k in range(1, 10):
        t = k / 10
        a, b = wall.at(t, 26), wall.at(t, 104)
        out.append(line(a, b, IRON[2], 7) + line(a, b, IRON[1], 3))
        out.append(f'<path d="M{b[0] - 4:.1f},{b[1] + 2:.1f} l4,-12 l4,12z" fill="{GOLD[1] if seed % 2 else IRON[1]}" stroke="{IRON[2]}" stroke-width="2"/>')
    for z in (50, 92):
        out.append(line(wall.at(0, z), wall.at(1, z), IRON[2], 6) + line(wall.at(0, z), wall.at(1, z), IRON[1], 2.5))
    for t in (0.0, 1.0):
        p = wall.at(t, 0)
        from manor_art import box
        out.append(box(p, 0.06, 0.06, 118, STONE))
    out.append(ivy(wall, 0.4, 100, 70, seed + 40, width=0.3) if seed % 3 == 0 else "")
    return frame, "".join(out)


FACADE_KINDS = ["tower_round", "window_boarded", "wall_ivy", "window_boarded", "door_boarded", "window_lit", "window_broken",
                "window_boarded", "wall_chimney", "tower_square"]


def draw_walls():
    for side in "lr":
        for seed, kind in enumerate(FACADE_KINDS):
            name = f"facade_{kind}_{side}" if kind not in ("window_boarded", "door_boarded") else f"{kind}_{side}"
            if name in ART.groups:
                continue
            if kind == "tower_round":
                frame, body = tower_round(side, seed)
            elif kind == "tower_square":
                frame, body = tower_square(side, seed)
            else:
                frame, body = facade_piece(side, kind, seed)
            ART.add(name, frame.w, frame.h, body)
        for style in ("dark", "library", "secret"):
            for variant in range(3):
                frame, body = room_wall(side, style, seed=variant)
                ART.add(f"wall_{style}_{side}{variant}", frame.w, frame.h, body)
            frame, body = room_wall(side, style, opening=True)
            ART.add(f"doorway_{style}_{side}", frame.w, frame.h, body)
        for seed in range(3):
            frame, body = railing(side, seed)
            ART.add(f"railing_{side}{seed}", frame.w, frame.h, body)
        for kind in ("pane", "broken", "door"):
            frame, body = greenhouse_pane(side, kind)
            name = {"pane": f"greenhouse_glass_{side}", "broken": f"greenhouse_pane_{side}", "door": f"greenhouse_door_{side}"}[kind]
            ART.add(name, frame.w, frame.h, body)
