#!/usr/bin/python3
"""Draws the garments that the story's people wear in place of the hero's: Orrin's robe and bell sleeves, Bertram's
tailcoat, trousers and hammer, Wren's long skirt and vest, Tilly's pinafore and pigtails. Each is drawn as the hero's
parts are, in the figure's own frame (feet at the origin, 200 units to the metre of the map, up negative), so that it
hangs on her bones. Run it before cast_palettes.py, which puts them on the rigs.

    content/hero/cast_cuts.py
"""
from pathlib import Path

CONTENT = Path(__file__).resolve().parent.parent
GOLD = "#ffd24a"
GOLD_LINE = "#5c2c0c"


def svg(title, box, body):
    x, y, w, h = box
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w / 2:g}" height="{h / 2:g}" viewBox="{x:g} {y:g} {w:g} {h:g}"'
            f' data-scale="3" stroke-linejoin="round" stroke-linecap="round">\n  <title>{title}</title>\n{body}</svg>\n')


def shape(d, fill, outline, width=4.5, form=True):
    """A piece of cloth: its outline stroked behind, then the gradient body with the shared inner shading and rim."""
    shading = ' filter="url(#figureForm)"' if form else ""
    return (f'  <path d="{d}" fill="{outline}" stroke="{outline}" stroke-width="{width}"/>\n'
            f'  <path d="{d}" fill="{fill}"{shading}/>\n')


def line(d, colour, width=2.5, opacity=None):
    seen = f' opacity="{opacity}"' if opacity is not None else ""
    return f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"{seen}/>\n'


def dot(x, y, r, fill, outline=None):
    d = f"M{x - r:g} {y:g}a{r:g} {r:g} 0 1 0 {2 * r:g} 0a{r:g} {r:g} 0 1 0 {-2 * r:g} 0Z"
    return shape(d, fill, outline, 2.5, False) if outline else f'  <path d="{d}" fill="{fill}"/>\n'


def star(x, y, r, fill="#fff6b8"):
    k = r * 0.3
    return (f'  <path d="M{x:g} {y - r:g}L{x + k:g} {y - k:g}L{x + r:g} {y:g}L{x + k:g} {y + k:g}L{x:g} {y + r:g}'
            f'L{x - k:g} {y + k:g}L{x - r:g} {y:g}L{x - k:g} {y - k:g}Z" fill="{fill}"/>\n')


def hem(x0, x1, y, dip, bumps):
    """A hem from left to right that sags a little between its folds."""
    step = (x1 - x0) / bumps
    return "".join(f"Q{x0 + step * (i + 0.5):g} {y + dip:g} {x0 + step * (i + 1):g} {y:g}" for i in range(bumps))


def gradient(look, slot):
    return f"url(#{look}{slot.capitalize()})"


# The outlines of each look's colours, as cast_palettes.py gives them.
OUTLINE = {
    "mentor": {"stocking": "#2c1c4c", "main": "#1c0c4c", "accent": "#3c0c5c", "belt": "#3c2c00", "light": "#3c2c5c", "skin": "#7a3a2c"},
    "steward": {"main": "#1a1026", "accent": "#4c0c1c", "light": "#4c3c4c", "hair": "#2c2c3c", "skin": "#8a4a3c"},
    "assistant": {"main": "#0c3c1c", "accent": "#5c2c00", "belt": "#3c1c0c", "light": "#5c4c2c", "skin": "#5c2c14"},
    "pupil": {"main": "#5c0c0c", "accent": "#0c1c5c", "belt": "#2c1c0c", "light": "#4c4c6c", "hair": "#6c4c0c"},
}


def cloth(look, slot, d, width=4.5, form=True):
    return shape(d, gradient(look, slot), OUTLINE[look][slot], width, form)


# Orrin: a robe to the ground, a starry panel down its front, wide sleeves, a crescent on his back.
def orrin():
    m = "mentor"
    robe = "M-24 -100Q0 -104 24 -100Q36 -60 50 -10" + hem(50, -50, -10, 6, 4) + "Q-36 -60 -24 -100Z"
    panel = "M-8 -98L8 -98Q14 -50 18 -8Q9 -3 0 -7Q-9 -3 -18 -8Q-14 -50 -8 -98Z"
    front = (cloth(m, "main", robe) + cloth(m, "accent", panel, 3.5)
             + line("M-8 -98Q-14 -50 -18 -8M8 -98Q14 -50 18 -8", GOLD, 3)
             + line("M-50 -10" + hem(-50, 50, -10, 6, 4), GOLD, 3)
             + star(0, -72, 4.5) + star(-7, -44, 3.5) + star(8, -28, 4) + star(-3, -16, 2.5)
             + line("M-30 -90Q-40 -52 -44 -18", "#fff", 3, 0.35) + line("M30 -84Q38 -48 42 -18", "#2c1c80", 2.5, 0.45))
    side_robe = "M-18 -100Q2 -104 18 -100Q28 -60 42 -10" + hem(42, -46, -10, 6, 4) + "Q-30 -60 -18 -100Z"
    side_panel = "M10 -98L16 -98Q28 -55 42 -10Q36 -6 31 -8Q22 -55 10 -98Z"
    side = (cloth(m, "main", side_robe) + cloth(m, "accent", side_panel, 3.5)
            + line("M10 -98Q22 -55 31 -8", GOLD, 3) + line("M-46 -10" + hem(-46, 42, -10, 6, 4), GOLD, 3)
            + star(30, -30, 3.2) + line("M-24 -86Q-34 -50 -40 -18", "#fff", 3, 0.3))
    back = (cloth(m, "main", robe) + line("M0 -98Q1 -50 0 -8", "#2c1c80", 2.5, 0.6)
            + line("M-50 -10" + hem(-50, 50, -10, 6, 4), GOLD, 3) + line("M-30 -90Q-40 -52 -44 -18", "#fff", 3, 0.3))
    box = (-60, -106, 120, 104)
    top = "M-22 -140Q0 -146 22 -140Q28 -112 22 -86Q0 -80 -22 -86Q-28 -112 -22 -140Z"
    sash = "M-24 -96Q0 -90 24 -96L24 -84Q0 -78 -24 -84Z"
    buckle = shape("M3 -96a6 6 0 1 0 0 11a4.5 4.5 0 1 1 0 -11Z", "#fff6b8", GOLD_LINE, 2.5, False)
    top_front = (cloth(m, "main", top) + cloth(m, "accent", "M-13 -143L13 -143L0 -110Z", 3.5)
                 + line("M-15 -143L0 -108L15 -143", GOLD, 3) + cloth(m, "belt", sash, 3.5) + buckle
                 + line("M-18 -132Q-22 -116 -20 -98", "#fff", 2.5, 0.35))
    side_top = "M-16 -140Q0 -145 16 -140Q21 -112 18 -86Q0 -81 -17 -86Q-20 -112 -16 -140Z"
    top_side = (cloth(m, "main", side_top) + line("M12 -141Q10 -124 16 -108", GOLD, 3)
                + cloth(m, "belt", "M-18 -96Q0 -91 19 -96L19 -84Q0 -79 -18 -84Z", 3.5)
                + line("M-10 -132Q-14 -116 -12 -98", "#fff", 2.5, 0.3))
    top_back = (cloth(m, "main", top) + cloth(m, "accent", "M-16 -144Q0 -126 16 -144Q0 -138 -16 -144Z", 3)
                + cloth(m, "belt", sash, 3.5) + line("M0 -130L0 -98", "#2c1c80", 2, 0.5))
    sleeve = "M-9 -142Q0 -146 9 -142Q13 -120 16 -96Q0 -90 -16 -96Q-13 -120 -9 -142Z"
    arm = (shape("M-6.5 -88a6.5 6.5 0 1 0 13 0a6.5 6.5 0 1 0 -13 0Z", gradient(m, "skin"), OUTLINE[m]["skin"], 4)
           + cloth(m, "main", sleeve) + line("M-16 -96Q0 -90 16 -96", GOLD, 3)
           + '  <path d="M-12 -95Q0 -91 12 -95Q0 -98 -12 -95Z" fill="#2c1c80"/>\n'
           + line("M-6 -136Q-10 -120 -11 -102", "#fff", 2.5, 0.45) + star(4, -118, 2.5))
    mantle = "M-24 -146Q0 -150 24 -146Q44 -80 56 -12Q46 -5 36 -10L-36 -10Q-46 -5 -56 -12Q-44 -80 -24 -146Z"
    mantle_front = (cloth(m, "stocking", mantle) + line("M-30 -120Q-44 -70 -50 -16M30 -120Q44 -70 50 -16", "#2c1c4c", 2.5, 0.6)
                    + star(-44, -40, 3) + star(46, -60, 3.5) + star(40, -24, 2.5))
    mantle_side = (cloth(m, "stocking", "M-6 -146Q8 -148 14 -140Q2 -90 -2 -12Q-30 -4 -54 -12Q-40 -80 -26 -138Q-18 -148 -6 -146Z")
                   + line("M-14 -134Q-26 -80 -32 -16", "#2c1c4c", 2.5, 0.6) + line("M-20 -128Q-30 -96 -36 -70", "#fff", 2.5, 0.4)
                   + star(-40, -40, 3) + star(-22, -70, 2.5))
    mantle_back = (cloth(m, "stocking", "M-26 -148Q0 -152 26 -148Q46 -80 56 -12" + hem(56, -56, -12, 6, 4) + "Q-46 -80 -26 -148Z")
                   + line("M-56 -12" + hem(-56, 56, -12, 6, 4), GOLD, 3)
                   + line("M-12 -140Q-18 -90 -24 -18M12 -140Q18 -90 26 -18", "#2c1c4c", 2.5, 0.55)
                   + shape("M8 -96a18 18 0 1 0 0 34a13.5 13.5 0 1 1 0 -34Z", "url(#pictureBrass)", GOLD_LINE, 3, False)
                   + star(-18, -50, 3.5) + star(20, -40, 3) + star(-6, -26, 2.5) + star(24, -110, 2.5)
                   + line("M-30 -130Q-40 -90 -44 -50", "#fff", 3, 0.35)
                   + cloth(m, "accent", "M-22 -150Q0 -136 22 -150Q12 -158 0 -158Q-12 -158 -22 -150Z", 3.5))
    return {
        "orrin_mantle": svg("Orrin's starry mantle to the ground, behind him", (-62, -152, 124, 150), mantle_front),
        "orrin_mantle_side": svg("Orrin's mantle from the side, falling behind him", (-62, -152, 90, 150), mantle_side),
        "orrin_mantle_back": svg("Orrin's mantle from behind, its hood and a crescent among stars", (-62, -160, 124, 158), mantle_back),
        "orrin_robe": svg("Orrin's robe to the ground, its starry panel down the front", box, front),
        "orrin_robe_side": svg("Orrin's robe from the side, the panel at the front", box, side),
        "orrin_robe_back": svg("Orrin's robe from behind", box, back),
        "orrin_top": svg("Orrin's robe above the sash, the collar open in a V", (-36, -152, 72, 76), top_front),
        "orrin_top_side": svg("Orrin's robe above the sash, from the side", (-26, -152, 56, 76), top_side),
        "orrin_top_back": svg("Orrin's robe above the sash, from behind, the hood folded down", (-36, -152, 72, 76), top_back),
        "orrin_sleeve": svg("Orrin's wide sleeve, the hand just out of it", (-20, -150, 40, 76), arm),
    }


# Bertram: a black tailcoat over a wine waistcoat and a white shirt front, trousers with a crease, polished shoes.
def bertram():
    s = "steward"
    coat = "M-20 -142Q0 -147 20 -142Q24 -112 19 -84Q0 -80 -19 -84Q-24 -112 -20 -142Z"
    coat_front = (cloth(s, "main", coat) + cloth(s, "light", "M-9 -143L9 -143L5 -118L0 -112L-5 -118Z", 3)
                  + cloth(s, "accent", "M-8 -121L0 -112L8 -121L10 -86Q0 -83 -10 -86Z", 3)
                  + dot(0, -105, 2, "url(#pictureBrass)", GOLD_LINE) + dot(0, -97, 2, "url(#pictureBrass)", GOLD_LINE)
                  + dot(0, -89, 2, "url(#pictureBrass)", GOLD_LINE)
                  + line("M-9 -143L-14 -126L-8 -119M9 -143L14 -126L8 -119", "#70708c", 2.2)
                  + line("M-16 -134Q-19 -114 -16 -92", "#fff", 2.5, 0.3))
    side_coat = "M-14 -142Q0 -146 15 -142Q19 -112 17 -86Q0 -81 -15 -86Q-19 -112 -14 -142Z"
    coat_side = (cloth(s, "main", side_coat) + cloth(s, "light", "M10 -143L15 -142L16 -122L11 -118Z", 2.5)
                 + cloth(s, "accent", "M11 -118L16 -121L17 -88L12 -86Z", 2.5)
                 + line("M10 -143L6 -126L11 -118", "#70708c", 2.2) + line("M-8 -134Q-12 -114 -10 -92", "#fff", 2.5, 0.3))
    coat_back = (cloth(s, "main", coat) + line("M0 -142L0 -86", "#5c4c70", 2)
                 + dot(-6, -88, 2, "url(#pictureBrass)", GOLD_LINE) + dot(6, -88, 2, "url(#pictureBrass)", GOLD_LINE)
                 + line("M-16 -134Q-19 -114 -16 -92", "#fff", 2.5, 0.25))
    tails = (cloth(s, "main", "M-19 -98Q-25 -70 -21 -38L-12 -44Q-10 -70 -8 -96Z")
             + cloth(s, "main", "M19 -98Q25 -70 21 -38L12 -44Q10 -70 8 -96Z"))
    tails_back = (cloth(s, "main", "M-18 -98L-1 -98L-3 -40Q-10 -33 -17 -40Q-21 -70 -18 -98Z")
                  + cloth(s, "main", "M18 -98L1 -98L3 -40Q10 -33 17 -40Q21 -70 18 -98Z")
                  + line("M-10 -94L-10 -46M10 -94L10 -46", "#5c4c70", 1.8, 0.8))
    tails_side = (cloth(s, "main", "M-14 -98L2 -98Q-4 -70 -16 -36Q-24 -38 -25 -45Q-22 -72 -14 -98Z")
                  + line("M-8 -92Q-14 -66 -20 -44", "#5c4c70", 1.8, 0.8))
    thigh = cloth(s, "main", "M-9 -72L9 -72L8.5 -36L-8.5 -36Z", 4) + line("M0 -70L0 -38", "#70708c", 1.5)
    # The trouser below the knee has no edge at its top: it goes on from the thigh's, which it covers.
    shin = ('  <path d="M-8.5 -47L8.5 -47L9 -9L-9 -9Z" fill="url(#stewardMain)"/>\n'
            + line("M-8.5 -47L-9 -9M8.5 -47L9 -9", OUTLINE[s]["main"], 4) + line("M0 -45L0 -12", "#70708c", 1.5))
    shoe = ("M-9 -10Q0 -13 9 -10L10 -3Q11 1.5 5 1.5L-5 1.5Q-11 1.5 -10 -3Z", "M-9 -10L9 -10Q20 -7 23 -1Q23 1.5 19 1.5L-8 1.5Q-11 0 -9 -10Z")
    shine = '  <path d="M-5 -6a2.5 1.5 0 1 0 5 0a2.5 1.5 0 1 0 -5 0Z" fill="#fff" opacity="0.7"/>\n'
    side_shine = '  <path d="M8 -5a4 1.5 0 1 0 8 0a4 1.5 0 1 0 -8 0Z" fill="#fff" opacity="0.7"/>\n'
    arm = (cloth(s, "light", "M-6.5 -88a6.5 6.5 0 1 0 13 0a6.5 6.5 0 1 0 -13 0Z", 4)
           + cloth(s, "main", "M-7 -142Q0 -146 7 -142L7.5 -98L-7.5 -98Q-8 -120 -7 -142Z", 4.5)
           + cloth(s, "light", "M-7.5 -100L7.5 -100L7.5 -94L-7.5 -94Z", 3, False)
           + line("M-4 -137Q-5 -120 -4 -104", "#fff", 2.2, 0.35))
    # His hammer, hung from his belt by its grip, its head hanging: the manor's steward mends what he finds loose.
    steel = "url(#stewardHair)"
    hammer = ('  <g transform="rotate(-6)">\n'
              + shape("M-3.5 -4Q0 -7 3.5 -4L4.5 54L-4.5 54Z", "url(#heroWood)", "#3c1c0c", 3.5, False)
              + line("M-1.5 0L-1.5 48", "#fff", 1.6, 0.45)
              + shape("M-5.5 22L5.5 22L5.5 28L-5.5 28Z", "url(#pictureBrass)", GOLD_LINE, 2.5, False)
              + shape("M-13 52L13 52L13 66L-13 66Z", steel, "#2c2c3c", 3.5)
              + shape("M-19 49Q-19 48 -18 48L-12 48L-12 70L-18 70Q-19 70 -19 69Z", steel, "#2c2c3c", 3.5)
              + shape("M19 49Q19 48 18 48L12 48L12 70L18 70Q19 70 19 69Z", steel, "#2c2c3c", 3.5)
              + line("M-10 55L10 55M-16 51L-16 60M15 51L15 60", "#fff", 2, 0.7)
              + "  </g>\n")
    return {
        "bertram_hammer": svg("Bertram's hammer, hung by its grip, its head hanging", (-30, -14, 60, 92), hammer),
        "bertram_coat": svg("Bertram's tailcoat, open over the waistcoat and the shirt front", (-36, -152, 72, 76), coat_front),
        "bertram_coat_side": svg("Bertram's tailcoat from the side", (-26, -152, 56, 76), coat_side),
        "bertram_coat_back": svg("Bertram's tailcoat from behind", (-36, -152, 72, 76), coat_back),
        "bertram_tails": svg("The tails of Bertram's coat, behind his legs", (-30, -104, 60, 72), tails),
        "bertram_tails_back": svg("The tails of Bertram's coat, seen from behind", (-30, -104, 60, 72), tails_back),
        "bertram_tails_side": svg("The tails of Bertram's coat from the side", (-30, -104, 60, 72), tails_side),
        "bertram_thigh": svg("Bertram's trouser leg above the knee", (-12, -76, 24, 44), thigh),
        "bertram_shoe": svg("Bertram's trouser leg and polished shoe, from the front", (-15, -52, 30, 57),
                            shin + cloth(s, "main", shoe[0]) + shine),
        "bertram_shoe_side": svg("Bertram's trouser leg and polished shoe, the toe forward", (-14, -52, 40, 57),
                                 shin + cloth(s, "main", shoe[1]) + side_shine),
        "bertram_arm": svg("Bertram's sleeve, its white cuff and glove", (-15, -150, 30, 76), arm),
    }


# Wren: a long green skirt under an amber apron with a pocket, a laced vest over her blouse, a neckerchief.
def wren():
    a = "assistant"
    skirt = "M-24 -100Q0 -104 24 -100Q38 -60 48 -20" + hem(48, -48, -20, 7, 4) + "Q-38 -60 -24 -100Z"
    apron = "M-16 -98L16 -98Q22 -60 24 -28Q0 -22 -24 -28Q-22 -60 -16 -98Z"
    pocket = "M-10 -60L10 -60L9 -44Q0 -41 -9 -44Z"
    front = (cloth(a, "main", skirt) + line("M-48 -20" + hem(-48, 48, -20, 7, 4), "#f09c2c", 3.5)
             + cloth(a, "accent", apron, 3.5) + cloth(a, "accent", pocket, 2.5)
             + line("M-8 -57L8 -57", "#fff4d8", 1.5, 0.9) + line("M-22 -30Q0 -24 22 -30", "#fff4d8", 2, 0.8)
             + cloth(a, "belt", "M30 -48L40 -50L42 -38L32 -36Z", 2.5, False) + line("M33 -46L39 -40M39 -47L34 -39", "#fff4d8", 1.2)
             + line("M-30 -86Q-38 -56 -42 -26", "#fff", 3, 0.35) + line("M-12 -94Q-16 -60 -18 -32", "#fff", 2.2, 0.4))
    side_skirt = "M-18 -100Q0 -104 18 -100Q30 -60 42 -20" + hem(42, -44, -20, 7, 4) + "Q-30 -60 -18 -100Z"
    side = (cloth(a, "main", side_skirt) + line("M-44 -20" + hem(-44, 42, -20, 7, 4), "#f09c2c", 3.5)
            + cloth(a, "accent", "M10 -98Q26 -60 40 -24Q34 -20 29 -21Q18 -60 6 -98Z", 3.5)
            + line("M-22 -86Q-30 -56 -36 -26", "#fff", 3, 0.3))
    back = (cloth(a, "main", skirt) + line("M-48 -20" + hem(-48, 48, -20, 7, 4), "#f09c2c", 3.5)
            + line("M-3 -94L-9 -66M3 -94L9 -68", "#b05c0c", 4.5) + line("M-3 -94L-9 -66M3 -94L9 -68", "#f09c2c", 2.5)
            + cloth(a, "accent", "M0 -96Q-18 -110 -19 -94Q-15 -86 0 -96ZM0 -96Q18 -110 19 -94Q15 -86 0 -96Z", 3)
            + line("M-30 -86Q-38 -56 -42 -26", "#fff", 3, 0.3))
    box = (-60, -106, 120, 94)
    vest = "M-22 -140Q0 -146 22 -140Q27 -112 23 -86Q0 -80 -23 -86Q-27 -112 -22 -140Z"
    band = "M-24 -93Q0 -87 24 -93L24 -84Q0 -78 -24 -84Z"
    top_front = (cloth(a, "main", vest) + cloth(a, "light", "M-9 -142L9 -142L7 -90L-7 -90Z", 3)
                 + line("M-7 -128L7 -122L-7 -116L7 -110L-7 -104L7 -98", "#b05c0c", 2)
                 + cloth(a, "accent", "M-17 -145Q0 -137 17 -145L0 -124Z", 3.5) + cloth(a, "belt", band, 3.5)
                 + line("M-18 -132Q-22 -114 -20 -98", "#fff", 2.5, 0.35))
    side_vest = "M-16 -140Q0 -145 16 -140Q21 -112 18 -86Q0 -81 -17 -86Q-20 -112 -16 -140Z"
    top_side = (cloth(a, "main", side_vest) + cloth(a, "light", "M11 -141L16 -140L17 -90L13 -89Z", 2.5)
                + cloth(a, "accent", "M-12 -145Q4 -139 17 -143L12 -128Z", 3)
                + cloth(a, "belt", "M-18 -93Q0 -88 19 -93L19 -84Q0 -79 -18 -84Z", 3.5)
                + line("M-10 -132Q-14 -114 -12 -98", "#fff", 2.5, 0.3))
    top_back = (cloth(a, "main", vest) + cloth(a, "accent", "M-15 -145Q0 -139 15 -145L0 -126Z", 3)
                + cloth(a, "belt", band, 3.5) + line("M0 -124L0 -96", "#0c7040", 2, 0.6))
    return {
        "wren_skirt": svg("Wren's long skirt under her apron, a patch by the hem", box, front),
        "wren_skirt_side": svg("Wren's long skirt from the side, the apron at the front", box, side),
        "wren_skirt_back": svg("Wren's long skirt from behind, the apron's bow at her waist", box, back),
        "wren_vest": svg("Wren's laced vest over her blouse, and her neckerchief", (-36, -152, 72, 76), top_front),
        "wren_vest_side": svg("Wren's vest from the side", (-26, -152, 56, 76), top_side),
        "wren_vest_back": svg("Wren's vest from behind, the point of her neckerchief", (-36, -152, 72, 76), top_back),
    }


# Tilly: a short red pinafore with a frilled petticoat under it, a round white collar and a bow; two pigtails.
def tilly():
    p = "pupil"
    dress = "M-20 -100Q0 -104 20 -100Q32 -74 40 -50" + hem(40, -40, -50, 5, 4) + "Q-32 -74 -20 -100Z"
    frill = "M-42 -52" + "".join(f"Q{-42 + 10.5 * i + 5.25:g} -38 {-42 + 10.5 * (i + 1):g} -48" for i in range(8)) + "L38 -58L-38 -58Z"
    front = (cloth(p, "light", frill, 3) + cloth(p, "main", dress) + line("M-40 -50" + hem(-40, 40, -50, 5, 4), "#fff", 2.5, 0.9)
             + cloth(p, "accent", "M8 -76L22 -76L21 -62Q15 -58 9 -62Z", 2.5)
             + line("M-26 -90Q-32 -72 -34 -56", "#fff", 3, 0.4))
    side_dress = "M-15 -100Q0 -104 15 -100Q26 -74 34 -50" + hem(34, -36, -50, 5, 4) + "Q-28 -74 -15 -100Z"
    side_frill = "M-38 -52" + "".join(f"Q{-38 + 9 * i + 4.5:g} -38 {-38 + 9 * (i + 1):g} -48" for i in range(8)) + "L32 -58L-32 -58Z"
    side = (cloth(p, "light", side_frill, 3) + cloth(p, "main", side_dress) + line("M-36 -50" + hem(-36, 34, -50, 5, 4), "#fff", 2.5, 0.9)
            + line("M-20 -90Q-26 -72 -30 -56", "#fff", 3, 0.35))
    back = (cloth(p, "light", frill, 3) + cloth(p, "main", dress) + line("M-40 -50" + hem(-40, 40, -50, 5, 4), "#fff", 2.5, 0.9)
            + line("M0 -98L0 -54", "#b01c24", 2, 0.6) + line("M-26 -90Q-32 -72 -34 -56", "#fff", 3, 0.35))
    box = (-50, -106, 100, 72)
    blouse = "M-20 -140Q0 -146 20 -140Q25 -112 21 -86Q0 -80 -21 -86Q-25 -112 -20 -140Z"
    bib = "M-12 -124L12 -124L14 -86Q0 -82 -14 -86Z"
    collar = "M0 -142Q-8 -130 -18 -136Q-16 -146 -2 -147ZM0 -142Q8 -130 18 -136Q16 -146 2 -147Z"
    bow = "M0 -139L-8 -144L-8 -134ZM0 -139L8 -144L8 -134Z"
    top_front = (cloth(p, "light", blouse) + line("M-12 -124L-15 -142M12 -124L15 -142", OUTLINE[p]["main"], 6.5)
                 + line("M-12 -124L-15 -142M12 -124L15 -142", "#f04c3c", 4) + cloth(p, "main", bib)
                 + cloth(p, "light", collar, 3) + cloth(p, "accent", bow, 2.5) + dot(0, -139, 2.2, "#90c0ff")
                 + line("M-7 -112L7 -112", "#ffd0c0", 1.5, 0.8))
    side_blouse = "M-15 -140Q0 -145 15 -140Q20 -112 17 -86Q0 -81 -16 -86Q-19 -112 -15 -140Z"
    top_side = (cloth(p, "light", side_blouse) + line("M4 -124L2 -142", OUTLINE[p]["main"], 6.5) + line("M4 -124L2 -142", "#f04c3c", 4)
                + cloth(p, "main", "M2 -124L15 -124L17 -86Q8 -83 2 -85Z", 4)
                + cloth(p, "light", "M4 -142Q10 -132 17 -137Q16 -146 6 -147Z", 3) + cloth(p, "accent", "M14 -139L10 -144L10 -134Z", 2))
    top_back = (cloth(p, "light", blouse) + line("M-10 -88L-14 -142M10 -88L14 -142", OUTLINE[p]["main"], 6.5)
                + line("M-10 -88L-14 -142M10 -88L14 -142", "#f04c3c", 4) + cloth(p, "light", "M-16 -146Q0 -136 16 -146Q0 -150 -16 -146Z", 3)
                + cloth(p, "main", "M-21 -96Q0 -90 21 -96L21 -86Q0 -80 -21 -86Z", 3.5))
    pigtail = (cloth(p, "hair", "M0 -186Q14 -180 12 -164Q9 -150 0 -146Q-8 -150 -10 -164Q-11 -180 0 -186Z", 4)
               + line("M-3 -178Q-5 -164 -2 -152M4 -176Q6 -164 3 -154", "#e0a020", 1.8)
               + cloth(p, "accent", "M0 -186L-8 -192L-8 -180ZM0 -186L8 -192L8 -180Z", 2.5) + dot(0, -186, 2, "#90c0ff"))
    brass = "url(#pictureBrass)"
    lantern = ('  <path d="M-17 38a17 17 0 1 0 34 0a17 17 0 1 0 -34 0Z" fill="#fff0a0" opacity="0.5" filter="url(#figureSoft)"/>\n'
               + line("M-8 8Q-8 -6 0 -6Q8 -6 8 8", GOLD_LINE, 5.5) + line("M-8 8Q-8 -6 0 -6Q8 -6 8 8", GOLD, 3)
               + shape("M-10 8L10 8L16 18L-16 18Z", brass, GOLD_LINE, 3.5)
               + shape("M-14 18L14 18L13 58L-13 58Z", "url(#heroLight)", GOLD_LINE, 3.5, False)
               + '  <path d="M-10 22L10 22L9.5 54L-9.5 54Z" fill="#fff6b8" opacity="0.8"/>\n'
               + line("M0 18L0 58M-13.5 38L13.5 38", GOLD_LINE, 2.5) + line("M0 19L0 57M-13 38L13 38", GOLD, 1.3)
               + '  <path d="M0 50Q-8 40 0 26Q8 40 0 50Z" fill="#ff9c2c"/>\n'
               + '  <path d="M0 48Q-4 41 0 32Q4 41 0 48Z" fill="#fff"/>\n'
               + shape("M-16 58L16 58L13 66L-13 66Z", brass, GOLD_LINE, 3.5)
               + line("M-9 24L-9 34", "#fff", 2, 0.8))
    return {
        "tilly_lantern": svg("Tilly's big lantern, hanging from her hand by its ring, its flame lit", (-46, -92, 92, 184), lantern),
        "tilly_dress": svg("Tilly's red pinafore skirt over a frilled petticoat", box, front),
        "tilly_dress_side": svg("Tilly's pinafore skirt from the side", box, side),
        "tilly_dress_back": svg("Tilly's pinafore skirt from behind", box, back),
        "tilly_top": svg("Tilly's pinafore bib and straps over her blouse, a round collar and a bow", (-36, -152, 72, 76), top_front),
        "tilly_top_side": svg("Tilly's pinafore top from the side", (-26, -152, 56, 76), top_side),
        "tilly_top_back": svg("Tilly's pinafore straps crossing her back", (-36, -152, 72, 76), top_back),
        "tilly_pigtail": svg("One of Tilly's pigtails, tied with a blue ribbon", (-18, -198, 36, 58), pigtail),
    }


# A man's short crop from behind, in the hero's colours so that every look recolours it: the nape and the ears show.
def crop():
    nape = shape("M-9 -150h18v16h-18Z", "url(#heroSkin)", "#8a3a34", 4, False)
    ear = "M{x} -182a9 14 0 1 0 18 0a9 14 0 1 0 -18 0Z"
    hair = "M-44 -176C-50 -214 -30 -238 0 -238C30 -238 50 -214 44 -176Q40 -156 26 -150Q14 -146 0 -148Q-14 -146 -26 -150Q-40 -156 -44 -176Z"
    back = (nape + shape(ear.format(x=-52), "url(#heroSkin)", "#8a3a34", 4) + shape(ear.format(x=34), "url(#heroSkin)", "#8a3a34", 4)
            + shape(hair, "url(#heroHair)", "#6b1c10") + line("M-24 -222Q-32 -196 -30 -166M0 -232Q-4 -200 -2 -156M24 -222Q32 -196 30 -166", "#c04818", 2.2, 0.7)
            + line("M-20 -230Q-30 -222 -36 -208", "#ffe4a8", 3, 0.8))
    side_hair = "M-44 -178C-50 -214 -30 -238 2 -238C30 -238 46 -218 46 -196Q36 -206 26 -204Q22 -176 20 -154Q8 -146 -8 -148Q-24 -148 -34 -154Q-42 -162 -44 -178Z"
    back_side = (nape + shape(ear.format(x=18), "url(#heroSkin)", "#8a3a34", 4) + shape(side_hair, "url(#heroHair)", "#6b1c10")
                 + line("M-24 -222Q-32 -196 -30 -166M2 -232Q-2 -200 0 -156", "#c04818", 2.2, 0.7)
                 + line("M-20 -230Q-30 -222 -36 -208", "#ffe4a8", 3, 0.8))
    # In profile: the hero's face, the hair cut close over the crown and above the nape, the ear showing.
    face = "M-20 -196C-20 -216 -2 -226 18 -224C38 -222 46 -204 46 -186Q52 -176 46 -172Q46 -152 26 -146C6 -142 -20 -156 -20 -196Z"
    eye = ('  <path d="M21.5 -180a10.5 12.7 0 1 0 21.0 0a10.5 12.7 0 1 0 -21.0 0Z" fill="#3c1408"/>\n'
           '  <path d="M31 -192Q40 -190 41 -180Q40 -168 31 -168Q24 -178 31 -192Z" fill="#fffdf6"/>\n'
           '  <path d="M29.6 -179a5.4 8.6 0 1 0 10.8 0a5.4 8.6 0 1 0 -10.8 0Z" fill="url(#heroIris)"/>\n'
           '  <path d="M33.9 -178.5a2.6 4.6 0 1 0 5.2 0a2.6 4.6 0 1 0 -5.2 0Z" fill="#0a2030"/>\n'
           '  <path d="M31.3 -183a2.2 2.2 0 1 0 4.4 0a2.2 2.2 0 1 0 -4.4 0Z" fill="#fff"/>\n')
    brow_cheek_mouth = (line("M26 -186Q34 -196 43 -188", "#3c1408", 3.2)
                        + '  <path d="M20 -164a8 4.5 0 1 0 16 0a8 4.5 0 1 0 -16 0Z" fill="#ff6c88" opacity="0.5" filter="url(#figureSoft)"/>\n'
                        + line("M36 -158Q41 -155 44 -159", "#8a2a30", 2.4))
    skull = "M-28 -190C-30 -214 -12 -232 10 -232C30 -232 44 -220 46 -204Q38 -208 30 -212Q24 -204 14 -206Q8 -212 2 -214Q-6 -206 -8 -196Q-12 -180 -14 -168Q-18 -158 -24 -160Q-28 -172 -28 -190Z"
    profile = (shape("M-4 -148h14v14h-14Z", "url(#heroSkin)", "#8a3a34", 4, False)
               + shape("M-26 -186C-28 -168 -20 -154 -6 -150Q4 -150 10 -156L0 -196Z", "url(#heroSkin)", "#8a3a34", 4)
               + shape(face, "url(#heroSkin)", "#8a3a34") + eye + brow_cheek_mouth
               + shape(skull, "url(#heroHair)", "#6b1c10")
               + line("M-20 -214Q-26 -196 -24 -172M0 -226Q-8 -206 -10 -184", "#c04818", 2.2, 0.7)
               + shape("M-8 -182a7 10 0 1 0 14 0a7 10 0 1 0 -14 0Z", "url(#heroSkin)", "#8a3a34", 3.5)
               + line("M-3 -186Q2 -184 1 -178", "#8a3a34", 2, 0.6)
               + line("M-14 -224Q-24 -214 -26 -198M12 -228Q26 -226 36 -218", "#ffe4a8", 3, 0.8))
    box = (-58, -246, 116, 122)
    return {"hero_head_n_crop": svg("A short crop from behind, the ears and the nape showing", box, back),
            "hero_head_ne_crop": svg("A short crop from behind and to the right", box, back_side),
            "hero_head_e_crop": svg("A short crop in profile, looking right: the ear and the nape show", box, profile)}


# The students: the school's blazer over a white shirt, its scarf knotted at the throat and the crest on the breast, and a
# pleated skirt, which the boys wear short as a tunic over their legs. Drawn in the hero's colours, as the crop is, so
# that every student's look recolours it: the blazer in the school's blue, the scarf and the hem's stripe in their own.
def school():
    main, main_line = "url(#heroTeal)", "#0c2c5c"
    scarf, scarf_line = "url(#heroPink)", "#5c0838"
    shirt, shirt_line = "url(#heroCream)", "#7a3c5c"
    belt, belt_line = "url(#heroPlum)", "#2c1064"
    brass = "url(#pictureBrass)"
    blazer = "M-22 -144Q0 -149 22 -144Q27 -114 24 -84Q0 -79 -24 -84Q-27 -114 -22 -144Z"
    top_front = (shape(blazer, main, main_line) + shape("M-10 -146L10 -146L4 -112L0 -106L-4 -112Z", shirt, shirt_line, 3)
                 + shape("M-10 -146L-16 -128L-5 -116L0 -106L-4 -112Z", main, main_line, 2.5)
                 + shape("M10 -146L16 -128L5 -116L0 -106L4 -112Z", main, main_line, 2.5)
                 + shape("M-7 -147Q0 -141 7 -147L4 -138Q0 -135 -4 -138Z", scarf, scarf_line, 2.5)
                 + shape("M-3 -138L3 -138L5 -118L0 -113L-5 -118Z", scarf, scarf_line, 2.5)
                 + shape("M-24 -92Q0 -86 24 -92L24 -84Q0 -78 -24 -84Z", belt, belt_line, 3)
                 + dot(0, -97, 2, brass, GOLD_LINE) + shape("M9 -130L17 -130L16 -121Q13 -118 10 -121Z", scarf, GOLD_LINE, 2)
                 + star(13, -125, 2.4) + line("M-18 -136Q-22 -114 -20 -96", "#fff", 2.5, 0.35))
    side_blazer = "M-16 -144Q0 -148 16 -144Q21 -114 18 -86Q0 -81 -17 -86Q-21 -114 -16 -144Z"
    top_side = (shape(side_blazer, main, main_line) + shape("M8 -146L16 -144L15 -128L10 -124Z", shirt, shirt_line, 2.5)
                + shape("M6 -147Q12 -141 17 -145L15 -137Q10 -135 7 -139Z", scarf, scarf_line, 2.5)
                + shape("M12 -137L17 -136L19 -120L15 -117Z", scarf, scarf_line, 2.5)
                + shape("M-18 -92Q0 -87 19 -92L19 -84Q0 -79 -18 -84Z", belt, belt_line, 3)
                + line("M-10 -136Q-14 -114 -12 -96", "#fff", 2.5, 0.3))
    top_back = (shape(blazer, main, main_line) + shape("M-16 -148Q0 -138 16 -148Q0 -152 -16 -148Z", scarf, scarf_line, 3)
                + shape("M-24 -92Q0 -86 24 -92L24 -84Q0 -78 -24 -84Z", belt, belt_line, 3) + line("M0 -140L0 -92", "#0c2c5c", 1.8, 0.6)
                + line("M-18 -136Q-22 -114 -20 -96", "#fff", 2.5, 0.3))
    skirt = "M-22 -100Q0 -104 22 -100L40 -36Q0 -30 -40 -36Z"
    pleats = line("M-11 -100L-20 -34M0 -102L0 -31M11 -100L20 -34", main_line, 2.2, 0.7)
    stripe = line("M-38 -42Q0 -36 38 -42", "#f0408c", 3)
    skirt_front = (shape(skirt, main, main_line) + pleats + stripe + line("M-28 -90Q-34 -66 -36 -46", "#fff", 2.5, 0.35))
    side_skirt = "M-16 -100Q0 -104 16 -100L34 -36Q0 -30 -36 -36Z"
    skirt_side = (shape(side_skirt, main, main_line) + line("M-6 -101L-12 -32M6 -101L12 -32", main_line, 2.2, 0.7)
                  + line("M-34 -42Q0 -36 32 -42", "#f0408c", 3) + line("M-22 -90Q-28 -66 -30 -46", "#fff", 2.5, 0.3))
    skirt_back = (shape(skirt, main, main_line) + pleats + stripe + line("M-28 -90Q-34 -66 -36 -46", "#fff", 2.5, 0.3))
    # The boys' trousers, in the school's dark grey-violet, and their plain black shoes.
    trouser, trouser_line = "url(#figureStocking)", "#8a3a5c"
    thigh = shape("M-8.5 -70L8.5 -70L8 -38L-8 -38Z", trouser, trouser_line, 4) + line("M0 -68L0 -40", trouser_line, 1.5, 0.8)
    shin = ('  <path d="M-8 -48L8 -48L8.5 -9L-8.5 -9Z" fill="url(#figureStocking)"/>\n'
            + line("M-8 -48L-8.5 -9M8 -48L8.5 -9", trouser_line, 4) + line("M0 -46L0 -12", trouser_line, 1.5, 0.8))
    shoe = shape("M-9 -10Q0 -13 9 -10L10 -3Q11 1.5 5 1.5L-5 1.5Q-11 1.5 -10 -3Z", belt, belt_line)
    side_shoe = shape("M-9 -10L9 -10Q18 -7 21 -1Q21 1.5 17 1.5L-8 1.5Q-11 0 -9 -10Z", belt, belt_line)
    shine = '  <path d="M-5 -6a2.5 1.5 0 1 0 5 0a2.5 1.5 0 1 0 -5 0Z" fill="#fff" opacity="0.6"/>\n'
    side_shine = '  <path d="M7 -5a4 1.5 0 1 0 8 0a4 1.5 0 1 0 -8 0Z" fill="#fff" opacity="0.6"/>\n'
    return {
        "hero_school_trouser": svg("A schoolboy's trouser leg above the knee", (-12, -73, 24, 34), thigh),
        "hero_school_shoe": svg("A schoolboy's trouser leg and shoe, from the front", (-15, -50, 30, 55), shin + shoe + shine),
        "hero_school_shoe_side": svg("A schoolboy's trouser leg and shoe, the toe forward", (-14, -50, 40, 55),
                                     shin + side_shoe + side_shine),
        "hero_school_top": svg("A student's blazer over a white shirt, the scarf knotted at the throat, the crest on the breast",
                               (-36, -152, 72, 76), top_front),
        "hero_school_top_side": svg("A student's blazer from the side, the end of the scarf", (-26, -152, 56, 76), top_side),
        "hero_school_top_back": svg("A student's blazer from behind, the scarf round the collar", (-36, -152, 72, 76), top_back),
        "hero_school_skirt": svg("A student's pleated skirt with a stripe above the hem", (-60, -106, 120, 78), skirt_front),
        "hero_school_skirt_side": svg("A student's pleated skirt from the side", (-48, -106, 100, 78), skirt_side),
        "hero_school_skirt_back": svg("A student's pleated skirt from behind", (-60, -110, 120, 82), skirt_back),
    }


def glass(d, tint, outline):
    """An empty glass vessel: its outline stroked behind, then the pale glass, faintly shaded."""
    return (f'  <path d="{d}" fill="{outline}" stroke="{outline}" stroke-width="4"/>\n'
            f'  <path d="{d}" fill="{tint}" filter="url(#figureForm)"/>\n')


def gloss(d):
    """The glint down a glass's side, over whatever it holds."""
    return line(d, "#fff", 2.4, 0.8)


# What the cast carry now and then, each drawn about the hand that holds it (the drawing's middle), along the arm, so that
# an arm raised to use it raises it too: the hero's crystal, Bertram's spoon and his bottle of cordial, Orrin's flask and
# vial of potion, Tilly's wand with its stone and its light. A bottle's liquid is a drawing of its own, which the figure
# draws up to how full the bottle is.
def props():
    crystal_d = "M0 6L9 16L9 30L0 40L-9 30L-9 16Z"
    crystal = ('  <path d="M-20 24a20 22 0 1 0 40 0a20 22 0 1 0 -40 0Z" fill="#c8f4ff" opacity="0.55" filter="url(#figureSoft)"/>\n'
               + shape(crystal_d, "url(#crystalGlass)", "#1c2c6c", 3.5)
               + '  <path d="M0 6L0 40L-9 30L-9 16Z" fill="#fff" opacity="0.35"/>\n'
               + line("M-9 16L0 22L9 16M0 22L0 40", "#1c2c6c", 1.4, 0.5)
               + line("M-5 18L-5 28", "#fff", 2, 0.9) + star(6, 10, 4.5) + star(-11, 34, 3))
    crystal_defs = ('  <defs><linearGradient id="crystalGlass" x2=".4" y2="1"><stop offset="0" stop-color="#f4fdff"/>'
                    '<stop offset=".5" stop-color="#8ce8ff"/><stop offset="1" stop-color="#5a6cf0"/></linearGradient></defs>\n')
    silver, silver_line = "url(#stewardLight)", "#4c3c4c"
    spoon = (shape("M-2 -6L2 -6L2.5 30L-2.5 30Z", silver, silver_line, 3.5, False)
             + shape("M-7 36Q-7 29 0 29Q7 29 7 36Q7 46 0 47Q-7 46 -7 36Z", silver, silver_line, 3.5)
             + line("M-3 34Q-3 31 0 31", "#fff", 1.6, 0.9) + line("M-0.6 -4L-0.6 26", "#fff", 1.2, 0.7))
    # Bertram's cordial: a stout bottle of rosehip, the cork in, a label with the manor's crest.
    bottle_d = "M-4 -26L4 -26L4 -14Q12 -10 12 -2L12 22Q12 26 8 26L-8 26Q-12 26 -12 22L-12 -2Q-12 -10 -4 -14Z"
    cordial_d = "M-2.5 -18L2.5 -18L2.5 -12Q9.5 -8 9.5 -1L9.5 21Q9.5 23.5 7 23.5L-7 23.5Q-9.5 23.5 -9.5 21L-9.5 -1Q-9.5 -8 -2.5 -12Z"
    bottle = glass(bottle_d, "url(#bottleGlass)", "#1c3c2c")
    cordial = ('  <path d="' + cordial_d + '" fill="url(#cordial)"/>\n'
               + '  <path d="M-9.5 8Q0 11 9.5 8L9.5 21Q9.5 23.5 7 23.5L-7 23.5Q-9.5 23.5 -9.5 21Z" fill="#7c0c24" opacity="0.35"/>\n')
    bottle_top = (shape("M-4.5 -33L4.5 -33L4 -25L-4 -25Z", "url(#potionCork)", "#5c2c0c", 2.5, False)
                  + shape("M-8 2L8 2L8 14L-8 14Z", "url(#pictureBrass)", GOLD_LINE, 2, False)
                  + dot(0, 8, 2.4, "#c02c44") + gloss("M-8 -4L-8 20"))
    bottle_defs = ('  <defs><linearGradient id="bottleGlass" x2=".4" y2="1"><stop offset="0" stop-color="#f4fff8"/>'
                   '<stop offset=".5" stop-color="#c4e8d4"/><stop offset="1" stop-color="#88bca4"/></linearGradient>'
                   '<linearGradient id="cordial" x2=".4" y2="1"><stop offset="0" stop-color="#ff8c9c"/>'
                   '<stop offset=".5" stop-color="#e03c5c"/><stop offset="1" stop-color="#a01c3c"/></linearGradient></defs>\n')
    # Orrin's round flask, which his pouring fills, and his tall vial, which it empties: a starlit potion of the lessons.
    flask_d = "M-4.5 -18L4.5 -18L4.5 -2A14 14 0 1 1 -4.5 -2Z"
    flask_potion_d = "M-2.5 -8L2.5 -8L2.5 0.5A11.5 11.5 0 1 1 -2.5 0.5Z"
    vial_d = "M-7 -30L7 -30L7 24Q7 31 0 31Q-7 31 -7 24Z"
    vial_potion_d = "M-4.5 -22L4.5 -22L4.5 23Q4.5 28.5 0 28.5Q-4.5 28.5 -4.5 23Z"
    potion_glow = '  <path d="{d}" fill="#c8fff0" opacity="0.5" filter="url(#figureSoft)"/>\n'
    flask = glass(flask_d, "url(#potionGlass)", "#1c1c4c")
    flask_potion = (potion_glow.format(d=flask_potion_d) + f'  <path d="{flask_potion_d}" fill="url(#potion)"/>\n'
                    + star(-4, 16, 3) + star(4, 8, 2.2))
    flask_top = shape("M-5.5 -24L5.5 -24L5 -17L-5 -17Z", "url(#potionCork)", "#5c2c0c", 2.5, False) + gloss("M-8 4Q-11 12 -7 20")
    vial = glass(vial_d, "url(#potionGlass)", "#1c1c4c")
    vial_potion = (potion_glow.format(d=vial_potion_d) + f'  <path d="{vial_potion_d}" fill="url(#potion)"/>\n'
                   + star(0, 18, 2.6) + star(-1, 2, 2) + star(1, -12, 1.8))
    vial_top = (shape("M-8 -36L8 -36L7.5 -29L-7.5 -29Z", "url(#potionCork)", "#5c2c0c", 2.5, False)
                + shape("M-9.5 -30L9.5 -30L9.5 -26L-9.5 -26Z", "url(#pictureBrass)", GOLD_LINE, 2, False) + gloss("M-4 -22L-4 24"))
    potion_defs = ('  <defs><linearGradient id="potionGlass" x2=".4" y2="1"><stop offset="0" stop-color="#fafaff"/>'
                   '<stop offset=".5" stop-color="#d4d4f4"/><stop offset="1" stop-color="#9c9cd0"/></linearGradient>'
                   '<linearGradient id="potion" x2=".4" y2="1"><stop offset="0" stop-color="#d8fff0"/>'
                   '<stop offset=".5" stop-color="#4cf0b8"/><stop offset="1" stop-color="#0c9c88"/></linearGradient></defs>\n')
    # Tilly's wand: a twig of the garden's hazel with a blue ribbon round its grip; lit, a glass stone at its tip and a cone
    # of light beyond.
    wand = (shape("M-2.6 -6Q0 -8 2.6 -6L1.8 38Q0 40 -1.8 38Z", "url(#heroWood)", "#3c1c0c", 3.5, False)
            + shape("M-3.4 -2L3.4 -2L3.2 7L-3.2 7Z", "url(#pupilAccent)", "#0c1c5c", 2.2, False)
            + line("M-0.6 9L-0.4 34", "#fff", 1.2, 0.5))
    wand_stone = ('  <path d="M-10 42a10 10 0 1 0 20 0a10 10 0 1 0 -20 0Z" fill="#a8e0ff" opacity="0.6" filter="url(#figureSoft)"/>\n'
                  + shape("M-6 42a6 6.5 0 1 0 12 0a6 6.5 0 1 0 -12 0Z", "url(#pupilAccent)", "#0c1c5c", 2.4)
                  + '  <path d="M-3 39.5a1.9 1.9 0 1 0 3.8 0a1.9 1.9 0 1 0 -3.8 0Z" fill="#fff"/>\n')
    cone = ('  <path d="M-3 46L-24 80Q0 92 24 80L3 46Z" fill="#fff0a0" opacity="0.75" filter="url(#figureSoft)"/>\n'
            '  <path d="M-2 47L-14 78Q0 85 14 78L2 47Z" fill="#fffce0" opacity="0.9"/>\n'
            + star(-10, 66, 3.5) + star(9, 72, 3) + star(1, 58, 2.5))
    vessel = (-18, -40, 36, 80)
    return {
        "hero_crystal": svg("The hero's crystal, held up in her hand, glowing", (-24, -48, 48, 96), crystal_defs + crystal),
        "bertram_spoon": svg("Bertram's long silver spoon, for the tea on his tray", (-12, -50, 24, 100), spoon),
        "bertram_bottle": svg("Bertram's bottle of cordial, its glass", vessel, bottle_defs + bottle),
        "bertram_cordial": svg("The rosehip cordial in Bertram's bottle", vessel, bottle_defs + cordial),
        "bertram_bottle_top": svg("The cork and label of Bertram's bottle, and the glint on its glass", vessel, bottle_top),
        "orrin_flask": svg("Orrin's round flask, its glass", vessel, potion_defs + flask),
        "orrin_flask_potion": svg("The starlit potion in Orrin's round flask", vessel, potion_defs + flask_potion),
        "orrin_flask_top": svg("The cork of Orrin's round flask, and the glint on its glass", vessel, flask_top),
        "orrin_vial": svg("Orrin's tall vial, its glass", vessel, potion_defs + vial),
        "orrin_vial_potion": svg("The starlit potion in Orrin's tall vial", vessel, potion_defs + vial_potion),
        "orrin_vial_top": svg("The cork and brass collar of Orrin's vial, and the glint on its glass", vessel, vial_top),
        "tilly_wand": svg("Tilly's hazel wand, a blue ribbon round its grip", (-26, -86, 52, 172), wand),
        "tilly_wand_stone": svg("The glass stone at the tip of Tilly's wand", (-26, -86, 52, 172), wand_stone),
        "tilly_wand_light": svg("The cone of light from the tip of Tilly's wand", (-26, -86, 52, 172), cone),
    }


def main():
    for name, text in school().items():
        (CONTENT / "hero" / f"{name}.svg").write_text(text)
    for name, text in crop().items():
        (CONTENT / "hero" / f"{name}.svg").write_text(text)
    # Beside the hero's parts, so that each wearer's own drawings share a page with the rest of its look.
    for drawings in (orrin(), bertram(), wren(), tilly(), props()):
        for name, text in drawings.items():
            (CONTENT / "hero" / f"{name}.svg").write_text(text)


if __name__ == "__main__":
    main()
