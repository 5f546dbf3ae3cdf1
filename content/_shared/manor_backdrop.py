"""The dusk round the manor: sky, moon and stars, far hills, a line of trees and the meadow the areas stand in.

It is drawn in the manor's own units (100 pixels to the unit) from where the areas lie, painted at a quarter of the
resolution, since all of it is soft and far away.
"""
import json
import math
import os

from manor_art import Rand

SCALE = 0.26
MARGIN = 9.0
# Wide enough that the whole manor's view on a screen as wide as 2.4:1 still stands on the backdrop.
SIDE_MARGIN = 32.0
SKY_HEIGHT = 16.0
# The picture is drawn in tiles, columns by rows, so that only those near the view are held; each is grown by a reach of
# the drawing round it, for its seams to filter as the whole picture does, and they overlap by a texel on either side of
# a seam, so that no line of pixels falls between two.
TILES = (4, 2)
REACH = 4
# Tiles begin on this grid of texels, so that their smaller levels average the very texels that the whole picture's do.
GRID = 4


def texels(length):
    """What the packer makes of a length of the drawing: rounded half away from zero, as it rounds."""
    return math.floor(length * SCALE + 0.5)


def draw_backdrop(areas, world_of, bounds):
    left, bottom, right, top = bounds
    left, right = left - SIDE_MARGIN, right + SIDE_MARGIN
    bottom, top = bottom - MARGIN, top + SKY_HEIGHT
    w, h = (right - left) * 100, (top - bottom) * 100

    def px(x, y):
        return ((x - left) * 100, (top - y) * 100)

    # The meadow: the outline round every area, grown by a few cells. Its top edge is the horizon seen past the manor.
    corners = []
    for area in areas:
        x, y = area["at"]
        cw, ch = len(area["ground"][0]), len(area["ground"])
        for c, r in ((x, y), (x + cw, y), (x, y + ch), (x + cw, y + ch)):
            corners.append(px(*world_of(c, r)))
    hull = convex_hull(corners)
    grown = grow(hull, 220)
    # Past the manor's far side the meadow meets the forest; toward the viewer it runs on out of the picture.
    leftmost = min(range(len(grown)), key=lambda k: grown[k][0])
    rightmost = max(range(len(grown)), key=lambda k: grown[k][0])
    chain, k = [], leftmost
    while True:
        chain.append(grown[k])
        if k == rightmost:
            break
        k = (k + 1) % len(grown)
    if centre_y(chain) > centre_y(grown):
        chain, k = [], leftmost
        while True:
            chain.append(grown[k])
            if k == rightmost:
                break
            k = (k - 1) % len(grown)
    # Beyond the manor on either side the land falls gently away; nowhere does the meadow's edge climb steeper than a hill.
    fall, steepest = 0.3, 0.45
    edge = [(0, chain[0][1] + chain[0][0] * fall)] + chain + [(w, chain[-1][1] + (w - chain[-1][0]) * fall)]
    samples = [(w * k / 160, horizon_at(edge + [(w, h), (0, h)], w * k / 160) + 80) for k in range(161)]
    smooth = [(x, min(y2 + steepest * abs(x - x2) for x2, y2 in samples)) for x, y in samples]
    chain = smooth
    meadow = smooth + [(w, h), (0, h)]
    top_edge = [p for p in meadow if p[1] <= centre_y(meadow)]
    high = min(y for _, y in meadow)
    rand = Rand(17)
    # The sky runs on over the rows that round the picture's height up.
    frame = picture_frame(float(f"{w:.0f}"), float(f"{h:.0f}"))
    out = [f'<rect width="{w:.0f}" height="{frame["top"] + frame["height"]!r}" fill="url(#bd-sky)"/>']
    sky_base = high
    # The horizon slopes with the manor's far side: the sky, the hills and the forest follow it.
    ground_line = lambda x: horizon_at(meadow, min(max(x, 1), w - 1))
    slope = math.degrees(math.atan2(chain[-1][1] - chain[0][1], chain[-1][0] - chain[0][0]))
    # Stars and the moon in the top of the sky.
    for k in range(260):
        x = rand.range(0, w)
        y = rand.range(0, max(300, ground_line(x) - 1800))
        r = rand.range(4, 10)
        out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="#fff4e8" opacity="{rand.range(0.35, 0.95):.2f}"/>')
    mx = w * 0.72
    my = max(700, ground_line(mx) - 2000)
    out.append(f'<circle cx="{mx:.0f}" cy="{my:.0f}" r="900" fill="url(#bd-moonglow)"/>'
               f'<path d="M{mx - 140:.0f},{my - 200:.0f} a240,240 0 1 0 300,330 a200,200 0 1 1 -300,-330z" fill="#fff8e4"/>')
    # The sun just gone down, a glow on the horizon to the left.
    sx = w * 0.22
    out.append(f'<ellipse cx="{sx:.0f}" cy="{ground_line(sx) - 700:.0f}" rx="3000" ry="1400" fill="url(#bd-sun)"/>')
    for k in range(12):
        cx = rand.range(0, w)
        cy = ground_line(cx) - rand.range(1300, 2600)
        out.append(cloud(cx, cy, rand.range(600, 1200), rand))
    # Far hills, pale and pink with distance, a band of mist, then the nearer, darker range with trees on its crest.
    out.append(ridge(w, h, lambda x: ground_line(x) - 1000, 560, 3, "url(#bd-farthest)", rand))
    out.append(ridge(w, h, lambda x: ground_line(x) - 950, 0, 0, "url(#bd-mist)", rand, height=520))
    out.append(ridge(w, h, lambda x: ground_line(x) - 650, 620, 2, "url(#bd-far)", rand, crest="#f0b0c0"))
    out.append(ridge(w, h, lambda x: ground_line(x) - 300, 380, 4, "url(#bd-mid)", rand, crest="#c890d0"))
    out.append(forest(w, h, meadow, rand))
    out.append(f'<polygon points="{" ".join(f"{x:.0f},{y:.0f}" for x, y in meadow)}" fill="url(#bd-lawn)" stroke="url(#bd-lawn)" '
               f'stroke-width="260" stroke-linejoin="round"/>')
    # A nearer row of crowns stands on the meadow's edge itself, so that its line is broken wherever the view meets it.
    out.append(forest(w, h, meadow, Rand(29), front=True))
    # Dabs of grass over the meadow, bushes and trees standing apart, and a few flowers.
    for k in range(1400):
        x, y = rand.range(0, w), rand.range(high, h)
        if not inside_any(meadow, (x, y)):
            continue
        colour = rand.pick(["#3c946c", "#1c6068", "#2c8270", "#246c6c"])
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rand.range(40, 90):.0f}" ry="{rand.range(12, 24):.0f}" fill="{colour}" opacity=".5"/>')
    for k in range(400):
        x, y = rand.range(0, w), rand.range(high, h)
        if inside_any(meadow, (x, y)) and not inside(hull, (x, y)):
            out.append(tree_blob(x, y, rand.range(90, 200), rand))
    for k in range(300):
        x, y = rand.range(0, w), rand.range(high, h)
        if inside_any(meadow, (x, y)):
            out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rand.range(6, 11):.0f}" fill="{rand.pick(["#ffb0e0", "#fffbb0", "#c8a0ff"])}" opacity=".8"/>')
    out.append(f'<rect width="{w:.0f}" height="{h:.0f}" fill="url(#bd-vignette)"/>')
    defs = f"""<defs>
  <linearGradient id="bd-sky" x1="{w / 2:.0f}" y1="{ground_line(w / 2) - 5200:.0f}" x2="{w / 2:.0f}" y2="{ground_line(w / 2) + 200:.0f}" gradientUnits="userSpaceOnUse" gradientTransform="rotate({slope:.2f} {w / 2:.0f} {ground_line(w / 2):.0f})">
    <stop offset="0" stop-color="#1a1858"/><stop offset=".35" stop-color="#3c2a8c"/><stop offset=".62" stop-color="#8c44a8"/>
    <stop offset=".8" stop-color="#e8709c"/><stop offset=".92" stop-color="#ffac78"/><stop offset="1" stop-color="#ffe0a0"/>
  </linearGradient>
  <radialGradient id="bd-sun"><stop offset="0" stop-color="#fff6d0" stop-opacity=".9"/><stop offset=".25" stop-color="#ffc890" stop-opacity=".5"/><stop offset="1" stop-color="#ff80a0" stop-opacity="0"/></radialGradient>
  <radialGradient id="bd-moonglow"><stop offset="0" stop-color="#fff8e4" stop-opacity=".45"/><stop offset=".3" stop-color="#c8b4ff" stop-opacity=".15"/><stop offset="1" stop-color="#8c44a8" stop-opacity="0"/></radialGradient>
  <linearGradient id="bd-farthest" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b478b8"/><stop offset=".45" stop-color="#e8a0b4"/><stop offset="1" stop-color="#c888b0"/></linearGradient>
  <linearGradient id="bd-mist" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffc8b8" stop-opacity="0"/><stop offset=".6" stop-color="#ffc8b8" stop-opacity=".45"/><stop offset="1" stop-color="#ffc8b8" stop-opacity="0"/></linearGradient>
  <linearGradient id="bd-far" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9058b4"/><stop offset=".5" stop-color="#f098a4"/><stop offset="1" stop-color="#b070b0"/></linearGradient>
  <linearGradient id="bd-mid" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#5c44a0"/><stop offset=".5" stop-color="#b070b0"/><stop offset="1" stop-color="#5c44a0"/></linearGradient>
  <linearGradient id="bd-near" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#343c8c"/><stop offset=".3" stop-color="#6458a8"/><stop offset="1" stop-color="#20184c"/></linearGradient>
  <linearGradient id="bd-lawn" x1="0" y1="0" x2="0" y2="{h:.0f}" gradientUnits="userSpaceOnUse">
    <stop offset="0" stop-color="#3c946c"/><stop offset=".25" stop-color="#2a7c6c"/><stop offset=".7" stop-color="#1c6068"/><stop offset="1" stop-color="#164a60"/>
  </linearGradient>
  <radialGradient id="bd-vignette" cx=".5" cy=".5" r=".72"><stop offset=".7" stop-color="#140a30" stop-opacity="0"/><stop offset="1" stop-color="#140a30" stop-opacity=".55"/></radialGradient>
  <filter id="bd-soft" x="-20%" y="-60%" width="140%" height="220%"><feGaussianBlur stdDeviation="22"/></filter>
</defs>"""
    # The picture hangs on the manor's own origin: its pivot is where the origin falls in it, counted in the texels of a
    # picture whose height the frame rounds up by the rows it adds below.
    high, wide = texels(float(f"{h:.0f}")), texels(float(f"{w:.0f}"))
    pivot = (float(f"{(0 - left) / (right - left):.5f}"), float(f"{(0 - bottom) / (top - bottom):.5f}"))
    pivot = (pivot[0], (pivot[1] * high + frame["texels"] - high) / frame["texels"])
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{frame["width"]!r}" height="{frame["height"]!r}" '
           f'viewBox="{frame["left"]!r} {frame["top"]!r} {frame["width"]!r} {frame["height"]!r}" data-scale="{SCALE}" '
           f'data-pivot="{pivot[0]!r} {pivot[1]!r}">\n'
           "  <title>The dusk round the manor: sky, hills, the forest's edge and the meadow</title>\n"
           + defs + "\n" + "\n".join(out) + "\n</svg>\n")
    with open("content/map/manor_backdrop.svg", "w") as file:
        file.write(svg)
    rows, renderers = tiles(wide, frame["texels"], pivot)
    with open("content/map/manor_backdrop.variants.json", "w") as file:
        file.write("// The whole dusk, for the testers' pages, and the tiles that the map draws of it.\n"
                   + json.dumps(rows, indent=2) + "\n")
    return renderers


def picture_frame(w, h):
    """The drawing's frame, its height rounded up to the grid by rows below it, placed exactly as the drawing of w by h
    was: the packer draws the frame at twice its texels and fits it in, so the scale and the centring on the tighter
    axis are the same."""
    wide, high = texels(w), texels(h)
    rounded = -(-high // GRID) * GRID
    if wide / w <= high / h:
        fit = 2 * wide / w
        top = -(2 * high - fit * h) / 2 / fit
        return {"left": 0.0, "top": top, "width": w, "height": 2 * rounded / fit, "texels": rounded}
    fit = 2 * high / h
    return {"left": -(2 * wide - fit * w) / 2 / fit, "top": 0.0, "width": 2 * wide / fit, "height": h + (rounded - high) * 2 / fit,
            "texels": rounded}


def tiles(wide, high, pivot):
    """The variants' rows (the whole picture and its tiles) and the map's renderers of the tiles, each hung so that it
    lies where its part of the whole would."""
    def bounds(length, count):
        return [0] + [round(length * k / count / GRID) * GRID for k in range(1, count)] + [length]
    columns, lines = bounds(wide, TILES[0]), bounds(high, TILES[1])
    origin = (pivot[0] * wide, high - pivot[1] * high)
    rows, renderers = {"manor_backdrop": {}}, {}
    for row in range(TILES[1]):
        for column in range(TILES[0]):
            x0 = columns[column] - (column > 0)
            x1 = columns[column + 1] + (column + 1 < TILES[0])
            y0 = lines[row] - (row > 0)
            y1 = lines[row + 1] + (row + 1 < TILES[1])
            name = f"manor_backdrop_{row}_{column}"
            rows[name] = {"cut": [x0 / SCALE, y0 / SCALE, (x1 - x0) / SCALE, (y1 - y0) / SCALE], "reach": REACH,
                          "pivot": [(origin[0] - x0) / (x1 - x0), (y1 - origin[1]) / (y1 - y0)]}
            renderers[f"Backdrop_{row}_{column}"] = {
                "components": {"SpriteRenderer": {"sprite": f"map/{name}", "sortingLayer": "Background"}}}
    return rows, renderers


def convex_hull(points):
    points = sorted(set(points))

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lower, upper = [], []
    for p in points:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(points):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def inside_any(polygon, p):
    """Whether a point lies inside a polygon that need not be convex: the even-odd rule."""
    hit = False
    for k in range(len(polygon)):
        (x1, y1), (x2, y2) = polygon[k], polygon[(k + 1) % len(polygon)]
        if (y1 > p[1]) != (y2 > p[1]) and p[0] < x1 + (p[1] - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def centre_y(points):
    return sum(y for _, y in points) / len(points)


def grow(hull, by):
    cx = sum(x for x, _ in hull) / len(hull)
    cy = sum(y for _, y in hull) / len(hull)
    out = []
    for x, y in hull:
        d = math.hypot(x - cx, y - cy) or 1
        out.append((x + (x - cx) / d * by, y + (y - cy) / d * by))
    return out


def forest(w, h, meadow, rand, front=False):
    """A forest's edge round the meadow's far side: round crowns lit from the left and a few pointed firs. The front row
    stands a little down on the meadow, in the greener blues of the trees out on the grass."""
    out = []
    top = sorted(meadow, key=lambda p: p[0])
    for k in range(520 if front else 700):
        x = rand.range(0, w)
        y = horizon_at(meadow, x)
        if y is None:
            continue
        y += rand.range(40, 230) if front else rand.range(-120, 140)
        r = rand.range(110, 210) if front else rand.range(90, 190)
        shades = ([("#1c4c6c", "#2c7478"), ("#243c78", "#3c5c98"), ("#1c5c64", "#3c8c7c")] if front
                  else [("#2c3478", "#4c4498"), ("#343c8c", "#6458a8"), ("#20285c", "#3c3480")])
        shade = rand.pick(shades)
        if rand.next() < 0.3:
            out.append(f'<path d="M{x - r * 0.55:.0f},{y + r * 0.6:.0f} L{x:.0f},{y - r * 1.5:.0f} L{x + r * 0.55:.0f},{y + r * 0.6:.0f}z" fill="{shade[0]}"/>'
                       f'<path d="M{x - r * 0.3:.0f},{y + r * 0.1:.0f} L{x:.0f},{y - r * 1.3:.0f} L{x - r * 0.05:.0f},{y + r * 0.1:.0f}z" fill="{shade[1]}" opacity=".6"/>')
        else:
            out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{shade[0]}"/>'
                       f'<circle cx="{x - r * 0.3:.0f}" cy="{y - r * 0.3:.0f}" r="{r * 0.55:.0f}" fill="{shade[1]}" opacity=".6"/>')
    return "".join(out)


def horizon_at(polygon, x):
    ys = []
    for k in range(len(polygon)):
        (x1, y1), (x2, y2) = polygon[k], polygon[(k + 1) % len(polygon)]
        if x1 != x2 and min(x1, x2) <= x <= max(x1, x2):
            ys.append(y1 + (y2 - y1) * (x - x1) / (x2 - x1))
    return min(ys) - 80 if ys else None


def edge_heights(quad, x):
    ys = []
    for k in range(4):
        (x1, y1), (x2, y2) = quad[k], quad[(k + 1) % 4]
        if x1 != x2 and min(x1, x2) <= x <= max(x1, x2):
            ys.append(y1 + (y2 - y1) * (x - x1) / (x2 - x1))
    return ys


def inside(quad, p):
    sign = None
    for k in range(len(quad)):
        (x1, y1), (x2, y2) = quad[k], quad[(k + 1) % len(quad)]
        cross = (x2 - x1) * (p[1] - y1) - (y2 - y1) * (p[0] - x1)
        if sign is None:
            sign = cross > 0
        elif (cross > 0) != sign:
            return False
    return True


def ridge(w, h, base, amplitude, waves, fill, rand, crest=None, height=None):
    """A range of hills along a base line; with a crest colour, its top is ragged with far trees, lit along its edge."""
    phase = rand.range(0, 6)
    top = []
    steps = 480 if crest else 120
    for k in range(steps + 1):
        x = w * k / steps
        y = base(x) - amplitude * (0.5 + 0.3 * math.sin(phase + x / w * waves * 6.283) + 0.2 * math.sin(phase * 2 + x / w * waves * 15))
        if crest:
            # Crowns of far trees: small rounded bumps of uneven height.
            y -= abs(math.sin(x / 37.0 + phase)) * 38 + abs(math.sin(x / 13.0 + phase * 3)) * 14
        top.append((x, y))
    bottom = [(x, y + height) for x, y in reversed(top)] if height else [(w, h), (0, h)]
    out = [f'<polygon points="{" ".join(f"{x:.0f},{y:.0f}" for x, y in top + bottom)}" fill="{fill}"/>']
    if crest:
        out.append(f'<polyline points="{" ".join(f"{x:.0f},{y + 8:.0f}" for x, y in top[::2])}" fill="none" stroke="{crest}" '
                   f'stroke-width="12" stroke-linejoin="round" opacity=".5"/>')
    return "".join(out)


def treeline(horizon, h, fill, rand, lift, size):
    """A forest's edge along the horizon: round crowns and a few pointed firs."""
    out = [f'<polygon points="0,{h:.0f} ' + " ".join(f"{x:.0f},{y - lift + 60:.0f}" for x, y in horizon) + f' {horizon[-1][0]:.0f},{h:.0f}" fill="{fill}"/>']
    for k in range(len(horizon) - 1):
        (x1, y1), (x2, y2) = horizon[k], horizon[k + 1]
        for j in range(3):
            t = rand.next()
            x, y = x1 + (x2 - x1) * t, y1 + (y2 - y1) * t - lift
            r = size * rand.range(0.6, 1.1)
            if rand.next() < 0.3:
                out.append(f'<path d="M{x - r * 0.6:.0f},{y + 40:.0f} L{x:.0f},{y - r * 1.6:.0f} L{x + r * 0.6:.0f},{y + 40:.0f}z" fill="{fill}"/>')
            else:
                out.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="{fill}"/>')
    return "".join(out)


def cloud(cx, cy, size, rand):
    """A long evening cloud: one soft violet body, lit peach along its underside by the sun gone down."""
    lobes = [(cx + rand.range(-size, size), cy + rand.range(-size * 0.08, size * 0.08), size * rand.range(0.3, 0.55),
              size * rand.range(0.08, 0.14)) for _ in range(7)]
    body = "".join(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.0f}" ry="{ry:.0f}"/>' for x, y, rx, ry in lobes)
    under = "".join(f'<ellipse cx="{x:.0f}" cy="{y + ry * 0.55:.0f}" rx="{rx * 0.85:.0f}" ry="{ry * 0.45:.0f}"/>' for x, y, rx, ry in lobes)
    return (f'<g opacity=".7" filter="url(#bd-soft)"><g fill="#a05ca8">{body}</g></g>'
            f'<g opacity=".5" filter="url(#bd-soft)"><g fill="#ffb890">{under}</g></g>')


def tree_blob(x, y, r, rand):
    """A tree or a bush far out on the meadow: three lobes over a short trunk, lit at the top left, its shadow on the grass."""
    body, light = rand.pick([("#1c6068", "#3c946c"), ("#185868", "#2c8270"), ("#3c2c78", "#8c5cb0"), ("#143c5c", "#1c6068")])
    out = [f'<ellipse cx="{x:.0f}" cy="{y + r * 0.3:.0f}" rx="{r * 1.1:.0f}" ry="{r * 0.28:.0f}" fill="#0e2c48" opacity=".45"/>',
           f'<rect x="{x - r * 0.08:.0f}" y="{y - r * 0.3:.0f}" width="{r * 0.16:.0f}" height="{r * 0.6:.0f}" fill="#2c1430"/>']
    lobes = [(x - r * 0.45, y - r * 0.55, r * 0.55), (x + r * 0.45, y - r * 0.5, r * 0.55), (x, y - r * 0.9, r * 0.62)]
    for cx, cy, cr in lobes:
        out.append(f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{cr + 10:.0f}" fill="#0c1c3c"/>')
    for cx, cy, cr in lobes:
        out.append(f'<circle cx="{cx:.0f}" cy="{cy:.0f}" r="{cr:.0f}" fill="{body}"/>')
    for cx, cy, cr in lobes:
        out.append(f'<circle cx="{cx - cr * 0.3:.0f}" cy="{cy - cr * 0.3:.0f}" r="{cr * 0.5:.0f}" fill="{light}" opacity=".7"/>')
    return "".join(out)
