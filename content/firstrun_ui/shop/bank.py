"""Draws bank.svg: the coin packs and the bundles of the shop, one group per picture (see bank.variants.json)."""

W, H = 320, 260

HEAD = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}" stroke-linejoin="round" stroke-linecap="round">
  <title>The shop's coin packs and bundles</title>
  <defs>
    <radialGradient id="coinTop" cx=".35" cy=".3" r=".9"><stop offset="0" stop-color="#fffbd0"/><stop offset=".45" stop-color="#ffd24a"/><stop offset="1" stop-color="#e88c14"/></radialGradient>
    <linearGradient id="coinEdge" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#c86a10"/><stop offset=".35" stop-color="#ffc434"/><stop offset=".7" stop-color="#e8961c"/><stop offset="1" stop-color="#a4500c"/></linearGradient>
    <radialGradient id="sackBody" cx=".35" cy=".3" r=".9"><stop offset="0" stop-color="#ffa8d8"/><stop offset=".5" stop-color="#c43c9c"/><stop offset="1" stop-color="#6c1464"/></radialGradient>
    <linearGradient id="chestWood" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9c5cf0"/><stop offset=".55" stop-color="#6a30c4"/><stop offset="1" stop-color="#3c1880"/></linearGradient>
    <linearGradient id="chestLid" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b888ff"/><stop offset="1" stop-color="#7038b0"/></linearGradient>
    <linearGradient id="brass" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff6b8"/><stop offset=".5" stop-color="#ffd24a"/><stop offset="1" stop-color="#c47818"/></linearGradient>
    <linearGradient id="wicker" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffcc70"/><stop offset=".5" stop-color="#d8862c"/><stop offset="1" stop-color="#9c5414"/></linearGradient>
    <radialGradient id="glowGold" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#fff2a0" stop-opacity=".9"/><stop offset="1" stop-color="#ffb040" stop-opacity="0"/></radialGradient>
    <radialGradient id="gemBlue" cx=".35" cy=".3" r=".8"><stop offset="0" stop-color="#d8f6ff"/><stop offset=".45" stop-color="#2fa2ff"/><stop offset="1" stop-color="#1a3cb0"/></radialGradient>
    <radialGradient id="gemPink" cx=".35" cy=".3" r=".8"><stop offset="0" stop-color="#ffe0f4"/><stop offset=".45" stop-color="#ff5cbc"/><stop offset="1" stop-color="#a01478"/></radialGradient>
    <radialGradient id="gemGreen" cx=".35" cy=".3" r=".8"><stop offset="0" stop-color="#eaffc8"/><stop offset=".45" stop-color="#36c332"/><stop offset="1" stop-color="#0c6a28"/></radialGradient>
    <filter id="soft" filterUnits="userSpaceOnUse" x="-40" y="-40" width="420" height="360"><feGaussianBlur stdDeviation="4"/></filter>
    <filter id="form" x="-25%" y="-25%" width="150%" height="150%" color-interpolation-filters="sRGB">
      <feGaussianBlur in="SourceAlpha" stdDeviation="4"/><feOffset dx="-4" dy="-7" result="a"/>
      <feFlood flood-color="#2c0c48" flood-opacity="0.45"/><feComposite operator="out" in2="a"/><feComposite operator="atop" in2="SourceGraphic" result="shaded"/>
      <feGaussianBlur in="SourceAlpha" stdDeviation="1.2"/><feOffset dx="2" dy="3" result="c"/>
      <feFlood flood-color="#fff" flood-opacity="0.6"/><feComposite operator="out" in2="c"/><feComposite operator="atop" in2="shaded"/>
    </filter>
    <g id="coin">
      <path d="M-22 0v7a22 9 0 0 0 44 0v-7" fill="url(#coinEdge)" stroke="#5c2c0c" stroke-width="3"/>
      <ellipse rx="22" ry="9" fill="url(#coinTop)" stroke="#5c2c0c" stroke-width="3"/>
      <ellipse rx="14" ry="5.4" fill="none" stroke="#c2700e" stroke-width="1.6"/>
      <path d="M-12-3.5a14 5.4 0 0 1 10-1.8" fill="none" stroke="#fff" stroke-width="2"/>
    </g>
    <g id="flatCoin">
      <circle r="21" fill="url(#coinTop)" stroke="#5c2c0c" stroke-width="3.4"/>
      <circle r="14" fill="none" stroke="#c2700e" stroke-width="2"/>
      <path d="M2-8a9 9 0 1 0 7 12a7 7 0 0 1-7-12z" fill="#fff2b0" stroke="#c2700e" stroke-width="1.4"/>
      <path d="M-15-6a16 16 0 0 1 8-8" fill="none" stroke="#fff" stroke-width="3"/>
    </g>
    <path id="sparkle" d="M0-10Q1.4-1.4 10 0Q1.4 1.4 0 10Q-1.4 1.4-10 0Q-1.4-1.4 0-10Z" fill="#fff"/>
    <g id="gem">
      <path d="M0-16L15-5L9 14H-9L-15-5Z" stroke="#0f1c6b" stroke-width="3.4"/>
      <path d="M-15-5H15M0-16L-6-5L0 14L6-5Z" fill="none" stroke="#fff" stroke-opacity=".55" stroke-width="1.6"/>
      <path d="M-8-9L-3-12" stroke="#fff" stroke-width="3"/>
    </g>
  </defs>
'''

def stack(x, y, n, lean=0):
    s = [f'<g transform="translate({x} {y})">']
    for i in range(n):
        dx = (i * 37 % 5) - 2 + lean * i
        s.append(f'<use href="#coin" x="{dx}" y="{-i * 10}"/>')
    s.append('</g>')
    return ''.join(s)

def shadow(cx, cy, rx, ry):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#140a30" opacity=".45" filter="url(#soft)"/>'

def sparkles(points):
    return ''.join(f'<use href="#sparkle" transform="translate({x} {y}) scale({s})"/>' for x, y, s in points)

def glow(cx, cy, r):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#glowGold)"/>'

def pile(cx, base, rows):
    """A heap of coins seen from the front: rows of flat coins, widest at the bottom."""
    out = []
    for r, count in enumerate(rows):
        y = base - r * 16
        w = count * 30
        for i in range(count):
            x = cx - w / 2 + 15 + i * 30 + (r % 2) * 6
            out.append(f'<use href="#flatCoin" transform="translate({x:.0f} {y}) scale(.8 .5)"/>')
    return ''.join(out)

def money(level):
    g = [f'<g id="money{level}" display="none">']
    if level == 1:
        g += [shadow(160, 214, 90, 16), glow(160, 140, 110), stack(130, 190, 4), stack(188, 200, 2),
              '<use href="#flatCoin" transform="translate(196 150) rotate(-18)"/>',
              sparkles([(104, 96, 1.3), (230, 120, 0.9)])]
    elif level == 2:
        g += [shadow(160, 220, 120, 18), glow(160, 130, 130), stack(100, 200, 5), stack(160, 208, 7, 0.3), stack(220, 202, 4),
              '<use href="#flatCoin" transform="translate(246 160) rotate(20)"/>',
              sparkles([(92, 84, 1.3), (210, 70, 1.0), (262, 130, 0.8)])]
    elif level == 3:
        g += [shadow(160, 222, 135, 20), glow(160, 130, 140), pile(160, 214, [7, 6, 5, 4, 3, 2]),
              stack(62, 212, 5), stack(260, 214, 6, -0.3),
              sparkles([(120, 70, 1.4), (232, 88, 1.0), (52, 120, 0.8)])]
    elif level == 4:
        # A pouch tied with a ribbon, spilling coins.
        g += [shadow(160, 224, 130, 20), '<g id="pouchShine">', glow(160, 120, 140), '</g>',
              '<path d="M108 92Q86 130 92 176Q100 222 160 224Q220 222 228 176Q234 130 212 92Z" fill="url(#sackBody)" stroke="#4a0c44" stroke-width="7" filter="url(#form)"/>',
              '<path d="M110 92Q160 70 210 92Q198 76 184 66L196 40Q160 56 124 40L136 66Q122 76 110 92Z" fill="url(#sackBody)" stroke="#4a0c44" stroke-width="7"/>',
              '<path d="M112 90Q160 106 208 90" fill="none" stroke="#5c2c0c" stroke-width="17"/><path d="M112 90Q160 106 208 90" fill="none" stroke="#ffd24a" stroke-width="11"/>',
              '<path d="M112 86Q160 100 208 86" fill="none" stroke="#fff6b8" stroke-width="3"/>',
              '<use href="#flatCoin" transform="translate(160 140) scale(1.5)"/>',
              '<g id="pouchCoins">', pile(160, 56, [4, 3]),
              stack(76, 216, 4), stack(248, 218, 3), '<use href="#flatCoin" transform="translate(270 178) rotate(24)"/>',
              sparkles([(118, 34, 1.3), (222, 50, 1.0), (60, 140, 0.9)]), '</g>']
    else:
        # A chest brimming with coins.
        g += [shadow(160, 230, 145, 20), glow(160, 110, 150), chest(160, 0, gems=False),
              sparkles([(96, 40, 1.5), (236, 36, 1.1), (40, 150, 0.9), (282, 160, 0.8)])]
    g.append('</g>')
    return ''.join(g)

def chest(cx, dy, gems):
    left, right = cx - 110, cx + 110
    s = []
    s.append(f'<path d="M{left + 6} 92L{left} 40Q{cx} 0 {right} 40L{right - 6} 92Z" fill="url(#chestLid)" stroke="#2c1064" stroke-width="7" filter="url(#form)"/>')
    s.append(f'<path d="M{left + 26} 86L{left + 22} 48Q{cx} 20 {right - 22} 48L{right - 26} 86Z" fill="#2c1064"/>')
    s.append(pile(cx, 100, [7, 6, 5, 4]))
    if gems:
        s.append('<use href="#gem" fill="url(#gemBlue)" transform="translate(120 66) rotate(-12) scale(1.3)"/>')
        s.append('<use href="#gem" fill="url(#gemPink)" transform="translate(196 62) rotate(14) scale(1.2)"/>')
        s.append('<use href="#gem" fill="url(#gemGreen)" transform="translate(160 48) scale(1.1)"/>')
    s.append(f'<path d="M{left} 100H{right}L{right - 8} 214H{left + 8}Z" fill="url(#chestWood)" stroke="#2c1064" stroke-width="7" filter="url(#form)"/>')
    s.append(f'<path d="M{left - 4} 96H{right + 4}V116H{left - 4}Z" fill="url(#brass)" stroke="#5c2c0c" stroke-width="5"/>')
    for x in (left + 36, right - 36):
        s.append(f'<path d="M{x - 12} 116H{x + 12}V212H{x - 12}Z" fill="url(#brass)" stroke="#5c2c0c" stroke-width="4"/>')
    s.append(f'<path d="M{cx - 22} 112H{cx + 22}V156Q{cx} 170 {cx - 22} 156Z" fill="url(#brass)" stroke="#5c2c0c" stroke-width="5"/>')
    s.append(f'<circle cx="{cx}" cy="132" r="7" fill="#2c1064"/><path d="M{cx - 3} 134h6l2 12h-10z" fill="#2c1064"/>')
    s.append(f'<path d="M{left + 16} 124Q{left + 20} 170 {left + 18} 200" fill="none" stroke="#c8a8ff" stroke-width="4" opacity=".7"/>')
    return ''.join(s)

def basket(cx):
    s = []
    # The handle behind the heap.
    s.append(f'<path d="M{cx - 92} 118Q{cx} -70 {cx + 92} 118" fill="none" stroke="#5c2c0c" stroke-width="20"/>')
    s.append(f'<path d="M{cx - 92} 118Q{cx} -70 {cx + 92} 118" fill="none" stroke="#e8a040" stroke-width="11"/>')
    s.append(f'<path d="M{cx - 86} 112Q{cx} -60 {cx + 86} 112" fill="none" stroke="#fff0b0" stroke-width="3" opacity=".8"/>')
    s.append(pile(cx, 112, [6, 5, 4]))
    s.append(f'<use href="#gem" fill="url(#gemBlue)" transform="translate({cx - 44} 76) rotate(-14) scale(1.25)"/>')
    s.append(f'<use href="#gem" fill="url(#gemPink)" transform="translate({cx + 46} 80) rotate(12) scale(1.2)"/>')
    s.append(f'<use href="#gem" fill="url(#gemGreen)" transform="translate({cx} 62) scale(1.15)"/>')
    # The wicker body, woven in rows.
    s.append(f'<path d="M{cx - 118} 116H{cx + 118}L{cx + 92} 214Q{cx} 228 {cx - 92} 214Z" fill="url(#wicker)" stroke="#5c2c0c" stroke-width="7" filter="url(#form)"/>')
    for i, y in enumerate((136, 160, 184)):
        inset = 8 + i * 8
        s.append(f'<path d="M{cx - 118 + inset} {y}Q{cx} {y + 8} {cx + 118 - inset} {y}" fill="none" stroke="#8c4c14" stroke-width="4" opacity=".7"/>')
    for x in range(-90, 100, 30):
        s.append(f'<path d="M{cx + x} 120L{cx + x * 0.8:.0f} 214" stroke="#8c4c14" stroke-width="3" opacity=".55"/>')
    s.append(f'<path d="M{cx - 124} 108H{cx + 124}V126Q{cx} 134 {cx - 124} 126Z" fill="url(#brass)" stroke="#5c2c0c" stroke-width="5"/>')
    s.append(f'<path d="M{cx - 40} 196Q{cx} 206 {cx + 40} 196" fill="none" stroke="#ff5cbc" stroke-width="9"/>')
    s.append(f'<circle cx="{cx}" cy="200" r="10" fill="#ff5cbc" stroke="#690a4c" stroke-width="4"/>')
    return ''.join(s)

def bundle(level):
    g = [f'<g id="bundle{level}" display="none">']
    if level == 1:
        # A satchel with a gem and a few coins: the starter.
        g += [shadow(160, 224, 120, 18), glow(160, 130, 130),
              '<path d="M92 104Q86 200 110 216H210Q234 200 228 104Z" fill="url(#chestWood)" stroke="#2c1064" stroke-width="7" filter="url(#form)"/>',
              '<path d="M104 104Q160 40 216 104" fill="none" stroke="#2c1064" stroke-width="16"/><path d="M104 104Q160 40 216 104" fill="none" stroke="#ffd24a" stroke-width="8"/>',
              '<path d="M86 96H234V128Q160 148 86 128Z" fill="url(#chestLid)" stroke="#2c1064" stroke-width="7"/>',
              '<path d="M146 118H174V150H146Z" fill="url(#brass)" stroke="#5c2c0c" stroke-width="4"/>',
              '<use href="#gem" fill="url(#gemBlue)" transform="translate(160 84) scale(1.3)"/>',
              stack(70, 214, 3), '<use href="#flatCoin" transform="translate(250 190) rotate(16)"/>',
              sparkles([(204, 60, 1.3), (80, 120, 0.9)])]
    elif level == 2:
        # A wicker basket heaped with the three boosters' gems and coins: the restorer's.
        g += [shadow(160, 226, 130, 18), glow(160, 120, 140), basket(160),
              sparkles([(90, 50, 1.3), (238, 40, 1.1), (286, 150, 0.8)])]
    else:
        # The treasury: a chest with heaps around it.
        g += [shadow(160, 234, 155, 22), glow(160, 110, 160), chest(160, 0, gems=True),
              stack(34, 224, 6), stack(288, 226, 5, -0.3), pile(70, 236, [3]), pile(252, 238, [3]),
              sparkles([(84, 30, 1.5), (244, 24, 1.2), (22, 120, 1.0), (300, 110, 0.9)])]
    g.append('</g>')
    return ''.join(g)

body = [HEAD] + [money(i) for i in range(1, 6)] + [bundle(i) for i in range(1, 4)] + ['</svg>\n']
open('bank.svg', 'w').write('\n'.join(body))
