#!/usr/bin/env python3
"""Draws the meadows and their unicorn: python3 content/unicorn/_draw.py

A meadow shows its lives by how lush it is: flowers at three, tufts at two, trodden earth at one. The unicorn is two
sprites, so that its head can toss; the editor's tiles are whole pictures."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))

DEFS = '''
  <defs>
    <linearGradient id="grass" x1="0.2" y1="0" x2="0.6" y2="1">
      <stop offset="0" stop-color="#b4f558"/><stop offset=".45" stop-color="#5ad03c"/><stop offset=".8" stop-color="#36c332"/><stop offset="1" stop-color="#168a28"/>
    </linearGradient>
    <linearGradient id="coat" x1="0.1" y1="0" x2="0.7" y2="1">
      <stop offset="0" stop-color="#ffffff"/><stop offset=".55" stop-color="#f6f2ff"/><stop offset="1" stop-color="#d8ccf4"/>
    </linearGradient>
    <linearGradient id="mane" x1="0" y1="0" x2="1" y2="1">
      <stop offset="0" stop-color="#8fe4ff"/><stop offset=".4" stop-color="#ff5cbc"/><stop offset="1" stop-color="#8c44a8"/>
    </linearGradient>
    <linearGradient id="gold" x1="0" y1="0" x2="0.4" y2="1">
      <stop offset="0" stop-color="#fff6b8"/><stop offset=".4" stop-color="#ffd24a"/><stop offset="1" stop-color="#c2650e"/>
    </linearGradient>
    <filter id="soft" filterUnits="userSpaceOnUse" x="-152" y="-138" width="456" height="414"><feGaussianBlur stdDeviation="3"/></filter>
    <filter id="form" x="-25%" y="-25%" width="150%" height="150%" color-interpolation-filters="sRGB">
      <feGaussianBlur in="SourceAlpha" stdDeviation="2.6"/><feOffset dx="-2.6" dy="-5" result="a"/>
      <feFlood flood-color="#5a3c9c" flood-opacity="0.35"/><feComposite operator="out" in2="a"/><feComposite operator="atop" in2="SourceGraphic" result="shaded"/>
      <feGaussianBlur in="SourceAlpha" stdDeviation="0.9"/><feOffset dx="1.3" dy="2.2" result="c"/>
      <feFlood flood-color="#fff" flood-opacity="0.7"/><feComposite operator="out" in2="c"/><feComposite operator="atop" in2="shaded"/>
    </filter>
  </defs>'''

PATCH = "M20 40C26 24 52 22 76 26C100 22 128 24 134 42C144 60 142 96 132 114C120 128 96 126 76 124C54 128 30 128 20 112C10 94 12 58 20 40Z"


def svg(title, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="152" height="138" viewBox="0 0 152 138" '
            f'stroke-linejoin="round" stroke-linecap="round">\n  <title>{title}</title>{DEFS}{body}\n</svg>\n')


def tuft(x, y, s=1.0):
    return (f'<path transform="translate({x} {y}) scale({s})" d="M-8 0C-8-6-6-10-4-12M0 0C0-8 1-13 3-16M7 0C7-5 6-9 9-11" '
            'fill="none" stroke="#168a28" stroke-width="3"/>'
            f'<path transform="translate({x} {y}) scale({s})" d="M-1 -2C-1-8 0-11 2-13" fill="none" stroke="#e6ffb8" stroke-width="1.8"/>')


def bloom(x, y, colour):
    petals = "".join(f'<circle cx="{x + dx}" cy="{y + dy}" r="4.2"/>' for dx, dy in ((0, -5), (5, -1), (3, 5), (-3, 5), (-5, -1)))
    return (f'<g fill="{colour}" stroke="#690a4c" stroke-width="1.5">{petals}</g>'
            f'<circle cx="{x}" cy="{y}" r="2.8" fill="#ffd24a" stroke="#6b3405" stroke-width="1"/>')


def meadow(lives):
    parts = ['<ellipse cx="76" cy="126" rx="58" ry="6" fill="#140a30" opacity=".45" filter="url(#soft)"/>',
             f'<path d="{PATCH}" fill="#08451f" stroke="#08451f" stroke-width="7"/>',
             f'<path d="{PATCH}" fill="url(#grass)" filter="url(#form)"/>']
    if lives == 1:
        parts.append('<path d="M40 60C52 52 70 58 66 70C62 82 42 80 38 72C36 66 36 63 40 60Z" fill="#b0703c" stroke="#5c2c0c" stroke-width="2.5"/>')
        parts.append('<path d="M90 92C100 86 116 90 114 100C112 108 96 110 90 104C87 100 87 95 90 92Z" fill="#b0703c" stroke="#5c2c0c" stroke-width="2.5"/>')
        parts.append('<g fill="#7a4420">' + "".join(f'<circle cx="{x}" cy="{y}" r="2"/>' for x, y in ((48, 66), (56, 72), (100, 96), (106, 100))) + '</g>')
        parts += [tuft(110, 50, 0.8), tuft(34, 104, 0.8)]
    else:
        spots = ((40, 50), (76, 42), (112, 50), (30, 84), (60, 74), (96, 72), (124, 86), (48, 112), (86, 108), (116, 112))
        parts += [tuft(x, y, 1.0 if lives == 3 else 0.85) for x, y in spots]
    if lives == 3:
        for (x, y), colour in zip(((52, 58), (100, 56), (36, 98), (80, 88), (118, 100), (64, 116)),
                                  ("#ffb0e0", "#fff6b8", "#8fe4ff", "#ffb0e0", "#fff6b8", "#ff5cbc")):
            parts.append(bloom(x, y, colour))
    parts.append(f'<path d="M26 44C36 30 60 28 76 32" fill="none" stroke="#e6ffb8" stroke-width="4" opacity=".6"/>')
    return "\n  " + "\n  ".join(parts)


BODY = "M44 74C46 62 62 58 78 60C94 60 104 66 104 80C104 94 92 100 74 100C56 100 42 92 44 74Z"
LEGS = [("M50 92 48 114", 0), ("M62 96 62 116", 0), ("M86 96 88 116", 0), ("M98 90 100 112", 0)]
TAIL = "M46 72C34 66 24 74 26 88C28 98 22 104 16 106C28 110 40 102 40 90C40 84 44 80 48 80Z"


def body():
    legs_out = "".join(f'<path d="{d}" stroke="#2c1c5c" stroke-width="15" fill="none"/>' for d, _ in LEGS)
    legs_in = "".join(f'<path d="{d}" stroke="url(#coat)" stroke-width="8" fill="none"/>' for d, _ in LEGS)
    hooves = "".join(f'<ellipse cx="{d.split()[-2]}" cy="{int(d.split()[-1]) + 1}" rx="5" ry="3.5" fill="#8c44a8" stroke="#2c1c5c" stroke-width="2"/>'
                     for d, _ in LEGS)
    return f'''
  <g>
    <path d="{TAIL}" fill="#2c1c5c" stroke="#2c1c5c" stroke-width="7"/>
    {legs_out}
    <path d="{BODY}" fill="#2c1c5c" stroke="#2c1c5c" stroke-width="7"/>
    <path d="{TAIL}" fill="url(#mane)" filter="url(#form)"/>
    {legs_in}{hooves}
    <path d="{BODY}" fill="url(#coat)" filter="url(#form)"/>
    <path d="M54 68C62 62 76 62 86 64" fill="none" stroke="#fff" stroke-width="4" opacity=".9"/>
    <path d="M34 78C30 86 32 94 24 102" fill="none" stroke="#ffd6f0" stroke-width="2.5" opacity=".8"/>
  </g>'''


NECK = "M86 70C88 58 92 46 100 38L116 44C110 54 104 66 102 78Z"
HEAD = "M98 40C100 30 112 26 122 32C130 37 136 46 134 54C132 60 124 60 118 56C112 54 104 52 100 48Z"
MANE = "M98 36C90 40 84 52 84 64C82 72 86 80 90 76C90 68 94 60 96 56C96 64 100 68 102 62C102 54 106 46 110 40Z"
HORN = "M112 30 124 6 120 32Z"


def head():
    return f'''
  <g>
    <path d="{NECK}" fill="#2c1c5c" stroke="#2c1c5c" stroke-width="7"/>
    <path d="{HEAD}" fill="#2c1c5c" stroke="#2c1c5c" stroke-width="7"/>
    <path d="{HORN}" fill="#5c2c0c" stroke="#5c2c0c" stroke-width="6"/>
    <path d="M106 32 108 20 114 30Z" fill="#2c1c5c" stroke="#2c1c5c" stroke-width="6"/>
    <path d="{NECK}" fill="url(#coat)" filter="url(#form)"/>
    <path d="{HEAD}" fill="url(#coat)" filter="url(#form)"/>
    <path d="{HORN}" fill="url(#gold)"/>
    <path d="M114 26 121 24M116 20 122 17M118 14 123 12" fill="none" stroke="#c2650e" stroke-width="1.6"/>
    <path d="M106 32 108 20 114 30Z" fill="#ffb0e0"/>
    <path d="{MANE}" fill="#2c1c5c" stroke="#2c1c5c" stroke-width="6"/>
    <path d="{MANE}" fill="url(#mane)" filter="url(#form)"/>
    <ellipse cx="118" cy="42" rx="3.6" ry="4.4" fill="#2c1c5c"/>
    <circle cx="119.2" cy="40.6" r="1.3" fill="#fff"/>
    <path d="M126 52C128 53 130 53 131 51" fill="none" stroke="#8c44a8" stroke-width="1.6"/>
    <ellipse cx="124" cy="48" rx="3" ry="2" fill="#ffb0e0" opacity=".8"/>
  </g>'''


def write(name, text):
    with open(os.path.join(HERE, name), "w") as out:
        out.write(text)


def main():
    for lives in (1, 2, 3):
        write(f"meadow_{lives}.svg", svg(f"Meadow with {lives} {'life' if lives == 1 else 'lives'}", meadow(lives)))
    write("unicorn_body.svg", svg("Unicorn: body, legs and tail", body()))
    write("unicorn_head.svg", svg("Unicorn: head, horn and mane", head()))
    write("unicorn_icon.svg", svg("Goal: unicorns", body() + head()))
    for lives in (1, 2, 3):
        occupied = "unicorn" if lives == 1 else f"Unicorn_{lives}"
        empty = "unicornEmpty" if lives == 1 else f"unicornEmpty_{lives}"
        write(f"_tiles/{occupied}.svg", svg(f"{occupied}: a unicorn on a meadow of {lives}", meadow(lives) + body() + head()))
        write(f"_tiles/{empty}.svg", svg(f"{empty}: an empty meadow of {lives}", meadow(lives)))


if __name__ == "__main__":
    main()
