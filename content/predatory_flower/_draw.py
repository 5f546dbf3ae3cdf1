#!/usr/bin/env python3
"""Draws the predatory flowers: python3 content/predatory_flower/_draw.py

The flower of each colour wears the petals of the gem it eats, so that it looks like its prey. The parts are separate
sprites (stem, petals by colour and phase, the mouth open and shut), which the animator moves; the editor's tiles are the
whole flower."""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

# The gem each flower eats: light, body, dark, outline, and the petal's shape after that gem.
LOOKS = {
    "Red": ("#ffa878", "#fa242c", "#c00a2a", "#5a0618", "quill"),
    "Blue": ("#8fe4ff", "#2fa2ff", "#1460d0", "#0f1c6b", "berry"),
    "Pink": ("#ffb0e0", "#ff5cbc", "#d01890", "#690a4c", "heart"),
    "Green": ("#b4f558", "#36c332", "#168a28", "#08451f", "clover"),
    "Yellow": ("#fffbb0", "#ffe02e", "#e0a010", "#6b3405", "ray"),
    "White": ("#ffffff", "#f6f2ff", "#c8bce8", "#2c1c5c", "spotted"),
}
# The colour word of a template names another gem for three colours.
TEMPLATE_OF = {"Red": "Yellow", "Yellow": "White", "White": "Red", "Blue": "Blue", "Pink": "Pink", "Green": "Green"}
HEAD = (76, 56)

PETAL_PATHS = {
    "quill": "M0 0C-9-10-13-24-6-44C-3-38 0-42 0-52C3-40 8-34 9-24C10-14 6-6 0 0Z",
    "berry": "M0 0C-16-6-20-26-12-38C-6-46 6-46 12-38C20-26 16-6 0 0Z",
    "heart": "M0 0C-14-8-22-22-18-34C-14-44-4-44 0-36C4-44 14-44 18-34C22-22 14-8 0 0Z",
    "clover": "M0 0C-10-6-20-14-18-26C-24-32-16-46-6-40C-4-48 4-48 6-40C16-46 24-32 18-26C20-14 10-6 0 0Z",
    "ray": "M0 0C-7-10-9-30-4-46C-2-50 2-50 4-46C9-30 7-10 0 0Z",
    "spotted": "M0 0C-15-7-19-26-11-38C-5-45 5-45 11-38C19-26 15-7 0 0Z",
}


def defs(light, body, dark, outline):
    return f'''
  <defs>
    <linearGradient id="petal" x1="0" y1="1" x2="0" y2="0">
      <stop offset="0" stop-color="{dark}"/><stop offset=".45" stop-color="{body}"/><stop offset="1" stop-color="{light}"/>
    </linearGradient>
    <linearGradient id="leaf" x1="0.2" y1="0" x2="0.8" y2="1">
      <stop offset="0" stop-color="#b4f558"/><stop offset=".5" stop-color="#36c332"/><stop offset="1" stop-color="#168a28"/>
    </linearGradient>
    <linearGradient id="lips" x1="0" y1="0" x2="0.3" y2="1">
      <stop offset="0" stop-color="#b4f558"/><stop offset=".4" stop-color="#5ad03c"/><stop offset="1" stop-color="#1c7a2c"/>
    </linearGradient>
    <radialGradient id="throat" cx="0.5" cy="0.5" r="0.6">
      <stop offset="0" stop-color="#8a0a48"/><stop offset="1" stop-color="#400830"/>
    </radialGradient>
    <filter id="soft" filterUnits="userSpaceOnUse" x="-152" y="-138" width="456" height="414"><feGaussianBlur stdDeviation="3"/></filter>
    <filter id="form" x="-25%" y="-25%" width="150%" height="150%" color-interpolation-filters="sRGB">
      <feGaussianBlur in="SourceAlpha" stdDeviation="2.6"/><feOffset dx="-2.6" dy="-5" result="a"/>
      <feFlood flood-color="{outline}" flood-opacity="0.45"/><feComposite operator="out" in2="a"/><feComposite operator="atop" in2="SourceGraphic" result="shaded"/>
      <feGaussianBlur in="SourceAlpha" stdDeviation="0.9"/><feOffset dx="1.3" dy="2.2" result="c"/>
      <feFlood flood-color="#fff" flood-opacity="0.7"/><feComposite operator="out" in2="c"/><feComposite operator="atop" in2="shaded"/>
    </filter>
  </defs>'''


def svg(title, body, extra=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="152" height="138" viewBox="0 0 152 138" '
            f'stroke-linejoin="round" stroke-linecap="round"{extra}>\n  <title>{title}</title>{body}\n</svg>\n')


def stem():
    return '''
  <ellipse cx="76" cy="126" rx="40" ry="6" fill="#140a30" opacity=".5" filter="url(#soft)"/>
  <g stroke="#08451f" stroke-width="7">
    <path d="M76 124C70 104 84 90 76 70" fill="none"/>
    <path d="M74 114C58 116 38 108 28 92C48 88 66 96 74 114Z" fill="url(#leaf)"/>
    <path d="M78 104C94 108 114 100 124 84C104 80 86 88 78 104Z" fill="url(#leaf)"/>
  </g>
  <g filter="url(#form)">
    <path d="M76 124C70 104 84 90 76 70" fill="none" stroke="#36c332" stroke-width="6"/>
    <path d="M74 114C58 116 38 108 28 92C48 88 66 96 74 114Z" fill="url(#leaf)"/>
    <path d="M78 104C94 108 114 100 124 84C104 80 86 88 78 104Z" fill="url(#leaf)"/>
  </g>
  <path d="M70 110C58 108 44 102 36 95M82 100C94 100 106 94 114 88" fill="none" stroke="#168a28" stroke-width="2"/>
  <path d="M40 92C48 91 56 94 62 98" fill="none" stroke="#e6ffb8" stroke-width="2.5" opacity=".7"/>'''


def petals(colour, phase):
    light, body, dark, outline, shape = LOOKS[colour]
    path = PETAL_PATHS[shape]
    rings = [(5 + phase, 0.62 + 0.16 * phase, 0)]
    if phase == 3:
        rings.insert(0, (8, 1.12, 22.5))
    out = []
    for count, scale, turn in rings:
        group = []
        for i in range(count):
            angle = turn + i * 360 / count
            group.append(f'<path transform="rotate({angle:.1f}) scale({scale:.2f}) translate(0 -14)" d="{path}"/>')
        joined = "".join(group)
        out.append(f'<g stroke="{outline}" stroke-width="{7 / scale:.1f}" fill="{outline}">{joined}</g>')
        out.append(f'<g fill="url(#petal)" filter="url(#form)">{joined}</g>')
        if shape == "spotted":
            out.append('<g fill="#c8bce8">' + "".join(
                f'<circle cx="{math.sin(math.radians(turn + i * 360 / count)) * 36 * scale:.1f}" '
                f'cy="{-math.cos(math.radians(turn + i * 360 / count)) * 36 * scale:.1f}" r="{4 * scale:.1f}"/>'
                for i in range(count)) + '</g>')
        else:
            out.append(f'<g fill="none" stroke="{light}" stroke-width="2.5" opacity=".8">' + "".join(
                f'<path transform="rotate({turn + i * 360 / count:.1f}) scale({scale:.2f})" d="M0-22 0-46"/>'
                for i in range(count)) + '</g>')
    return f'\n  <g transform="translate({HEAD[0]} {HEAD[1]})">' + "".join(out) + '</g>'


TEETH_UP = "".join(f'<path d="M{x - 4} 0 {x} 8 {x + 4} 0Z"/>' for x in range(-20, 24, 8))
TEETH_DOWN = "".join(f'<path d="M{x - 4} 0 {x} -8 {x + 4} 0Z"/>' for x in range(-16, 20, 8))


def mouth(open_):
    gap = 11 if open_ else 0
    throat = f'<ellipse cx="0" cy="0" rx="22" ry="{gap}" fill="url(#throat)"/>' if open_ else ""
    upper = "M-28 0C-26-20 26-20 28 0C14-3-14-3-28 0Z"
    lower = "M-26 0C-22 18 22 18 26 0C12 3-12 3-26 0Z"
    return f'''
  <g transform="translate({HEAD[0]} {HEAD[1]})">
    {throat}
    <g transform="translate(0 {-gap})">
      <path d="{upper}" fill="#08451f" stroke="#08451f" stroke-width="7"/>
      <path d="{upper}" fill="url(#lips)" filter="url(#form)"/>
      <g fill="#fff8e4" stroke="#6b3405" stroke-width="1.2">{TEETH_UP}</g>
      <ellipse cx="-8" cy="-10" rx="8" ry="3" fill="#fff" opacity=".75" transform="rotate(-12 -8 -10)"/>
    </g>
    <g transform="translate(0 {gap})">
      <path d="{lower}" fill="#08451f" stroke="#08451f" stroke-width="7"/>
      <path d="{lower}" fill="url(#lips)" filter="url(#form)"/>
      <g fill="#fff8e4" stroke="#6b3405" stroke-width="1.2">{TEETH_DOWN}</g>
    </g>
  </g>'''


def write(path, text):
    with open(path, "w") as out:
        out.write(text)


def main():
    pink = LOOKS["Pink"][:4]
    write(os.path.join(HERE, "flower_stem.svg"), svg("Predatory flower: the stem and its leaves", defs(*pink) + stem()))
    write(os.path.join(HERE, "flower_mouth_open.svg"), svg("Predatory flower: the open mouth", defs(*pink) + mouth(True)))
    write(os.path.join(HERE, "flower_mouth_shut.svg"), svg("Predatory flower: the shut mouth", defs(*pink) + mouth(False)))
    for colour, look in LOOKS.items():
        for phase in (1, 2, 3):
            name = f"flower_petals_{colour}_{phase}"
            write(os.path.join(HERE, name + ".svg"),
                  svg(f"Predatory flower: petals of one that eats {colour.lower()} gems, phase {phase}",
                      defs(*look[:4]) + petals(colour, phase)))
            tile = f"PredatoryFlower_{TEMPLATE_OF[colour]}_{phase}"
            write(os.path.join(HERE, "_tiles", tile + ".svg"),
                  svg(f"{tile}: eats {colour.lower()} gems", defs(*look[:4]) + stem() + petals(colour, phase) + mouth(False)))
    write(os.path.join(HERE, "predatoryFlower_icon.svg"),
          svg("Goal: predatory flowers", defs(*pink) + stem() + petals("Pink", 2) + mouth(True)))
    # The random ones take a colour of the level when it loads; the editor shows them in rainbow petals.
    for phase in (1, 2, 3):
        body = defs(*pink).replace('<stop offset="0" stop-color="#d01890"/><stop offset=".45" stop-color="#ff5cbc"/>'
                                   '<stop offset="1" stop-color="#ffb0e0"/>',
                                   '<stop offset="0" stop-color="#2fa2ff"/><stop offset=".35" stop-color="#36c332"/>'
                                   '<stop offset=".7" stop-color="#ffe02e"/><stop offset="1" stop-color="#fa242c"/>')
        write(os.path.join(HERE, "_tiles", f"PredatoryFlower_Random_{phase}.svg"),
              svg(f"PredatoryFlower_Random_{phase}: a colour of the level", body + stem() + petals("Pink", phase) + mouth(False)))


if __name__ == "__main__":
    main()
