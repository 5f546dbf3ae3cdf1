"""The painter's kit of the manor's drawings: colours, gradients, soft shadows and the shapes that stand on the grid.

Every picture is in the frame of its own tile: 256 pixels a cell across, the cell's diamond at the bottom of the picture,
light from the top left and a warm rim light from the bottom right, as on the painting of the manor.
"""

import math

TILE_W, TILE_H = 256, 128
OUTLINE = 6

# The painting's dusk: light, body and outline of each material.
STONE = ("#c8b8ec", "#7c6cbc", "#20184c")
STONE_WARM = ("#ffdcb0", "#e8a898", "#4c2440")
PLASTER = ("#ffe4b8", "#eaa89a", "#4c2440")
WOOD = ("#f0b070", "#9c5436", "#3a1410")
WOOD_OLD = ("#c098a8", "#74405a", "#24143c")
IRON = ("#9c9cd8", "#40408c", "#0c1034")
BRASS = ("#fff6b8", "#e0a838", "#5c2c0c")
LEAF = ("#b4f070", "#3ca46c", "#08451f")
LEAF_DARK = ("#6cc080", "#1c7068", "#082c34")
WITHERED = ("#f0c878", "#a8743c", "#402008")
GLASS = ("#d8fff4", "#68c0d0", "#123454")
CLOTH = ("#fff8ec", "#dccaf0", "#4c4498")
VELVET = ("#ff9cd0", "#b040a4", "#3c0c3c")
BRICK = ("#ffb8a8", "#c05c68", "#4c1430")
SOOT = ("#6c5ca0", "#30285c", "#0c0828")
PAPER = ("#fff8e4", "#ecd0a8", "#5a2c18")
ROOF = ("#7ce8d8", "#2c9cb8", "#1c2460")
TEAL = ("#8ff0e0", "#28a8b0", "#0c3450")
ROSE = ("#ffc4d8", "#e05c98", "#5c0c3c")
GOLD = ("#fff6b8", "#ffc838", "#6b3405")
SKY = ("#1a1858", "#8c44a8", "#ffac78")
SHADOW = "#140a30"
RIM = "#ffc4a0"
FLAME = ("#fffbd8", "#ffd460", "#ff9430")


def diamond(y=0, x=0):
    return f"{x},{64 + y} {128 + x},{y} {256 + x},{64 + y} {128 + x},{128 + y}"


class Art:
    """The drawings of every tile, each a group in the frame of its own picture."""

    def __init__(self):
        self.defs = []
        self.groups = {}
        self.sizes = {}
        self.ids = 0
        self.cache = {}

    def _named(self, key, kind, make):
        if key in self.cache:
            return self.cache[key]
        self.ids += 1
        name = f"manor-{kind}{self.ids}"
        self.defs.append(make(name))
        self.cache[key] = f"url(#{name})"
        return self.cache[key]

    def gradient(self, colours, x1=0, y1=0, x2=0, y2=1, opacities=None):
        opacities = opacities or [1] * len(colours)
        key = ("l", tuple(colours), x1, y1, x2, y2, tuple(opacities))

        def make(name):
            stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}" stop-opacity="{o}"/>'
                            for i, (c, o) in enumerate(zip(colours, opacities)))
            return f'<linearGradient id="{name}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}">{stops}</linearGradient>'
        return self._named(key, "g", make)

    def radial(self, colours, opacities, cx=0.5, cy=0.5, r=0.5):
        key = ("r", tuple(colours), tuple(opacities), cx, cy, r)

        def make(name):
            stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{c}" stop-opacity="{o}"/>'
                            for i, (c, o) in enumerate(zip(colours, opacities)))
            return f'<radialGradient id="{name}" cx="{cx}" cy="{cy}" r="{r}">{stops}</radialGradient>'
        return self._named(key, "r", make)

    def clip(self, shape):
        key = ("c", shape)
        return self._named(key, "c", lambda name: f'<clipPath id="{name}">{shape}</clipPath>')

    def add(self, name, width, height, body):
        self.groups[name] = body
        self.sizes[name] = (width, height)

    def svg(self, filters):
        groups = "\n".join(f'  <g id="manor-{name}">{body}</g>' for name, body in self.groups.items())
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="256" height="128">\n'
                "  <title>The manor's tiles and the things that stand on them, in the frame of each picture</title>\n"
                "  <defs>\n" + filters + "\n  " + "\n  ".join(self.defs) + "\n" + groups + "\n  </defs>\n</svg>\n")


ART = Art()

FILTERS = """\
  <filter id="manor-soft" x="-40%" y="-40%" width="180%" height="180%"><feGaussianBlur stdDeviation="7"/></filter>
  <filter id="manor-blur" x="-40%" y="-40%" width="180%" height="180%"><feGaussianBlur stdDeviation="3"/></filter>
  <filter id="manor-glow" x="-60%" y="-60%" width="220%" height="220%"><feGaussianBlur stdDeviation="14"/></filter>
  <filter id="manor-paint" x="-6%" y="-6%" width="112%" height="112%" color-interpolation-filters="sRGB">\
<feTurbulence type="fractalNoise" baseFrequency=".045" numOctaves="3" seed="3"/>\
<feDisplacementMap in="SourceGraphic" scale="5" xChannelSelector="R" yChannelSelector="G"/></filter>
  <filter id="manor-form" x="-8%" y="-8%" width="116%" height="116%" color-interpolation-filters="sRGB">\
<feGaussianBlur in="SourceAlpha" stdDeviation="5"/><feOffset dx="-5" dy="-8" result="a"/>\
<feFlood flood-color="#140a30" flood-opacity=".38"/><feComposite operator="out" in2="a"/>\
<feComposite operator="atop" in2="SourceGraphic" result="shaded"/>\
<feGaussianBlur in="SourceAlpha" stdDeviation="1.2"/><feOffset dx="-2" dy="-3" result="b"/>\
<feFlood flood-color="#ffc4a0" flood-opacity=".8"/><feComposite operator="out" in2="b"/>\
<feComposite operator="atop" in2="shaded"/></filter>
  <filter id="manor-mottle" x="0" y="0" width="100%" height="100%" color-interpolation-filters="sRGB">\
<feTurbulence type="fractalNoise" baseFrequency=".035 .07" numOctaves="3" seed="8" result="n"/>\
<feColorMatrix in="n" values="0 0 0 0 1  0 0 0 0 .92  0 0 0 0 .8  1.6 0 0 0 -.78"/>\
<feComposite operator="in" in2="SourceGraphic" result="light"/>\
<feColorMatrix in="n" values="0 0 0 0 .08  0 0 0 0 .04  0 0 0 0 .19  0 1.6 0 0 -.8"/>\
<feComposite operator="in" in2="SourceGraphic" result="dark"/>\
<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="light"/><feMergeNode in="dark"/></feMerge></filter>"""


class Frame:
    """A picture w wide and h high, whose cell's diamond lies at its bottom, centred."""

    def __init__(self, w=TILE_W, h=TILE_H):
        self.w, self.h = w, h
        self.base = (w / 2, h - 64)

    def p(self, u, v, z=0):
        return point(self.base, u, v, z)


def point(base, u, v, z=0):
    """A point of the grid around a footprint's middle: u cells along x (right and up), v along y (left and up)."""
    return (base[0] + 128 * u - 128 * v, base[1] - 64 * u - 64 * v - z)


def pts(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def lerp(a, b, t):
    return (a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t)


class Rand:
    """The same numbers for the same seed, so that a drawing comes out alike on every run."""

    def __init__(self, seed):
        self.state = seed * 7919 + 13

    def next(self):
        self.state = (self.state * 1103515245 + 12345) % 2147483648
        return self.state / 2147483648

    def range(self, low, high):
        return low + (high - low) * self.next()

    def pick(self, items):
        return items[int(self.next() * len(items)) % len(items)]


def shadow(base, rx, ry=None, opacity=0.5):
    ry = ry if ry else rx / 2
    return (f'<ellipse cx="{base[0]:.1f}" cy="{base[1] + 4:.1f}" rx="{rx}" ry="{ry}" fill="{SHADOW}" opacity="{opacity}" '
            f'filter="url(#manor-soft)"/>')


def formed(body):
    """Inner shading and a rim light over a shape's body."""
    return f'<g filter="url(#manor-form)">{body}</g>'


def poly(points, fill, stroke=None, width=OUTLINE, extra=""):
    s = f' stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round"' if stroke else ""
    return f'<polygon points="{pts(points)}" fill="{fill}"{s}{extra}/>'


def line(a, b, colour, width, opacity=1, cap="round"):
    return (f'<line x1="{a[0]:.1f}" y1="{a[1]:.1f}" x2="{b[0]:.1f}" y2="{b[1]:.1f}" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="{cap}" opacity="{opacity}"/>')


def box(base, hu, hv, h, colours, z=0, top=True, top_colour=None):
    """An upright box on the grid: its outline behind, three gradient faces, a glint along its top edges and a rim light."""
    light, body, dark = colours
    f, r, l, b = (point(base, -hu, -hv, z), point(base, hu, -hv, z), point(base, -hu, hv, z), point(base, hu, hv, z))
    up = lambda q: (q[0], q[1] - h)
    hull = [f, r, up(r), up(b), up(l), l]
    left_fill = ART.gradient([light, body, body], 0, 0, 0.3, 1)
    right_fill = ART.gradient([body, dark], 0, 0, 1, 1)
    top_fill = top_colour or ART.gradient([light, light, body], 0, 0, 1, 1)
    out = [poly(hull, dark, dark, OUTLINE * 2),
           poly([f, l, up(l), up(f)], left_fill),
           poly([f, r, up(r), up(f)], right_fill)]
    if top:
        out.append(poly([up(f), up(r), up(b), up(l)], top_fill))
        out.append(f'<polyline points="{pts([up(l), up(f), up(r)])}" fill="none" stroke="#ffffff" stroke-width="2.5" '
                   f'stroke-linecap="round" opacity=".45"/>')
    out.append(line((f[0], f[1] - 3), (f[0], f[1] - h + 3), light, 2.5, 0.55))
    out.append(line((r[0] - 2, r[1] - 3), (r[0] - 2, r[1] - h + 4), RIM, 3, 0.55))
    return "".join(out)


def slats(base, hu, hv, h, count, colour, z=0):
    """Seams across the two front faces of a box: planks, courses of brick."""
    out = []
    for k in range(1, count):
        lift = z + h * k / count
        l, f, r = point(base, -hu, hv, lift), point(base, -hu, -hv, lift), point(base, hu, -hv, lift)
        out.append(f'<polyline points="{pts([l, f, r])}" fill="none" stroke="{colour}" stroke-width="2.5" opacity=".6"/>')
    return "".join(out)


def inset_top(base, hu, hv, h, colour, margin=0.04):
    corners = [point(base, u, v, h) for u, v in ((-hu + margin, -hv + margin), (hu - margin, -hv + margin),
                                                (hu - margin, hv - margin), (-hu + margin, hv - margin))]
    return poly(corners, colour)


def post(base, radius, h, colours, z=0):
    """A round post: a shaded column with an elliptic top."""
    light, body, dark = colours
    x, y = base[0], base[1] - z
    fill = ART.gradient([light, body, dark, dark], 0, 0, 1, 0)
    return (f'<path d="M{x - radius:.1f},{y:.1f} v{-h} a{radius},{radius / 2} 0 0 1 {2 * radius},0 v{h} '
            f'a{radius},{radius / 2} 0 0 1 {-2 * radius},0z" fill="{fill}" stroke="{dark}" stroke-width="{OUTLINE}"/>'
            f'<ellipse cx="{x:.1f}" cy="{y - h:.1f}" rx="{radius}" ry="{radius / 2}" fill="{light}" stroke="{dark}" stroke-width="2"/>'
            + line((x + radius * 0.55, y - 4), (x + radius * 0.55, y - h + 4), RIM, 2, 0.5))


def cylinder(cx, y, rx, h, colours, ry=None):
    """A round drum standing at y: body, top and rim light."""
    light, body, dark = colours
    ry = ry or rx * 0.45
    fill = ART.gradient([light, body, body, dark], 0, 0, 1, 0)
    return (f'<path d="M{cx - rx:.1f},{y - h:.1f} v{h} a{rx},{ry} 0 0 0 {2 * rx},0 v{-h}z" fill="{fill}" stroke="{dark}" '
            f'stroke-width="{OUTLINE}" stroke-linejoin="round"/>'
            f'<ellipse cx="{cx:.1f}" cy="{y - h:.1f}" rx="{rx}" ry="{ry}" fill="{ART.gradient([light, body], 0, 0, 1, 1)}" '
            f'stroke="{dark}" stroke-width="{OUTLINE}"/>'
            f'<path d="M{cx + rx * 0.55:.1f},{y + ry * 0.8:.1f} a{rx},{ry} 0 0 0 {rx * 0.4:.1f},{-ry * 0.55:.1f}" '
            f'stroke="{RIM}" stroke-width="3" fill="none" opacity=".7"/>')


def blade(x, y, height, lean, colour):
    return (f'<path d="M{x - 3:.1f},{y:.1f} q{lean * 0.4:.1f},{-height * 0.6:.1f} {lean:.1f},{-height:.1f} '
            f'q{-lean * 0.3:.1f},{height * 0.5:.1f} {6 - lean * 0.2:.1f},{height:.1f}z" fill="{colour}"/>')


def in_diamond(x, y, frame_y=0, margin=0.85, x0=0):
    return abs(x - 128 - x0) / 128 + abs(y - 64 - frame_y) / 64 <= margin


def tufts(seed, count, colours, area=(24, 232, 14, 114), height=14, frame_y=0, x0=0, margin=0.8):
    """Blades of grass scattered inside the diamond, the same for the same seed."""
    rand = Rand(seed)
    out = []
    for _ in range(count):
        x, y = rand.range(area[0], area[1]) + x0, rand.range(area[2], area[3]) + frame_y
        if not in_diamond(x, y, frame_y, margin, x0):
            continue
        colour = rand.pick(colours)
        tall = height * rand.range(0.7, 1.25)
        for lean in (-6, -1, 5):
            out.append(blade(x + lean, y, tall - abs(lean), lean * 1.3, colour))
    return "".join(out)


def dabs(seed, count, colour, opacity, size=(10, 5), frame_y=0, margin=0.9, x0=0, area=(8, 248, 4, 124)):
    """Short strokes of paint inside the diamond, each a little rotated."""
    rand = Rand(seed * 31 + 5)
    out = []
    for _ in range(count):
        x, y = rand.range(area[0], area[1]) + x0, rand.range(area[2], area[3]) + frame_y
        if not in_diamond(x, y, frame_y, margin, x0):
            continue
        rx, ry = size[0] * rand.range(0.6, 1.3), size[1] * rand.range(0.6, 1.3)
        out.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{colour}" opacity="{opacity}" '
                   f'transform="rotate({rand.range(-25, 25):.0f} {x:.0f} {y:.0f})"/>')
    return "".join(out)


def foliage(cx, cy, rx, ry, colours, seed, lobes=9, outline=True):
    """A painted mass of leaves: a dark outline, a body of overlapping lobes, lit lobes at the top left, a few leaf flecks."""
    light, body, dark = colours
    rand = Rand(seed)
    shape = []
    for k in range(lobes):
        a = rand.range(0, 6.283)
        x = cx + math.cos(a) * rx * rand.range(0.2, 0.75)
        y = cy + math.sin(a) * ry * rand.range(0.2, 0.7)
        r = min(rx, ry) * rand.range(0.45, 0.7)
        shape.append((x, y, r))
    shape.append((cx, cy, min(rx, ry) * 0.8))
    out = []
    if outline:
        out += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r + OUTLINE:.1f}" fill="{dark}"/>' for x, y, r in shape]
    fill = ART.gradient([light, body, body, dark], 0.2, 0, 0.7, 1)
    out += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r:.1f}" fill="{fill}"/>' for x, y, r in shape]
    # Lit lobes toward the top left, shade toward the bottom right.
    for x, y, r in shape:
        out.append(f'<circle cx="{x - r * 0.3:.1f}" cy="{y - r * 0.35:.1f}" r="{r * 0.5:.1f}" fill="{light}" opacity=".35"/>')
    for k in range(lobes * 2):
        x, y = cx + rand.range(-rx, rx) * 0.8, cy + rand.range(-ry, ry) * 0.75
        out.append(f'<path d="M{x:.0f},{y:.0f} q5,-7 11,-2 q-5,6 -11,2z" fill="{light}" opacity=".55"/>')
    out.append(f'<path d="M{cx + rx * 0.2:.0f},{cy + ry * 0.85:.0f} q{rx * 0.5:.0f},{-ry * 0.1:.0f} {rx * 0.75:.0f},{-ry * 0.6:.0f}" '
               f'stroke="{RIM}" stroke-width="3" fill="none" opacity=".45" stroke-linecap="round"/>')
    return "".join(out)


def flowers(seed, count, cx, cy, rx, ry, colours, size=5):
    rand = Rand(seed)
    out = []
    for _ in range(count):
        x, y = cx + rand.range(-rx, rx), cy + rand.range(-ry, ry)
        colour = rand.pick(colours)
        s = size * rand.range(0.7, 1.3)
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{s + 1.5:.1f}" fill="#3c0c3c" opacity=".5"/>'
                   f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{s:.1f}" fill="{colour}"/>'
                   f'<circle cx="{x - s * 0.3:.1f}" cy="{y - s * 0.3:.1f}" r="{s * 0.35:.1f}" fill="#ffffff" opacity=".7"/>')
    return "".join(out)


def lavender(x, y, h, seed, colours=("#e8c8ff", "#a070e0", "#3c1c78")):
    """A stalk of lavender: a green stem and a spike of violet buds."""
    rand = Rand(seed)
    lean = rand.range(-8, 8)
    out = [f'<path d="M{x:.1f},{y:.1f} q{lean * 0.3:.1f},{-h * 0.5:.1f} {lean:.1f},{-h:.1f}" stroke="#1c6c68" stroke-width="3" fill="none"/>']
    for k in range(6):
        t = 0.55 + k * 0.08
        bx, by = x + lean * t, y - h * t
        out.append(f'<ellipse cx="{bx:.1f}" cy="{by:.1f}" rx="4.5" ry="6" fill="{colours[2]}"/>'
                   f'<ellipse cx="{bx - 0.5:.1f}" cy="{by - 0.5:.1f}" rx="3.2" ry="4.6" fill="{colours[1]}"/>'
                   f'<circle cx="{bx - 1.5:.1f}" cy="{by - 2:.1f}" r="1.4" fill="{colours[0]}"/>')
    return "".join(out)


def glow(cx, cy, r, colours=("#ffe9a0", "#ffb040", "#ff8030"), opacity=(0.6, 0.25, 0)):
    return f'<circle cx="{cx:.1f}" cy="{cy:.1f}" r="{r}" fill="{ART.radial(list(colours), list(opacity))}"/>'


def pool_of_light(base, rx, ry, colour="#ffc860", opacity=0.35):
    fill = ART.radial([colour, colour, colour], [opacity, opacity * 0.4, 0])
    return f'<ellipse cx="{base[0]:.1f}" cy="{base[1]:.1f}" rx="{rx}" ry="{ry}" fill="{fill}"/>'


def clip_shape(body, shape):
    return f'<g clip-path="{ART.clip(shape)}">{body}</g>'
