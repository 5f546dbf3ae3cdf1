from studio import *


def match(low, high, step):
    """Gems burst with a chime that climbs, and glitters more, with each wave of a cascade."""
    chime = note(CELESTA, low, 0.15) * 0.6 + (note(CELESTA, high, 0.25) + strike(GLASS, high, 0.5) * 0.5).at(0.05)
    burst = bubble(330 + 40 * step, 0.05) * 0.6 + debris(GLASS, 5, 0.12, 2400, 4200, 0.06) * 0.2
    return (chime + burst + sparkle(2 + step, 0.25).at(0.08) * (0.04 * step)).room(0.22)


LADDER = "G4 A4 C5 D5 E5 G5 A5 C6 D6 E6".split()
for step in range(7):
    clip(NORMAL - 1 + step / 3, f"match_combo_{step}")(lambda step=step: match(LADDER[step], LADDER[step + 3], step))


@clip(SOFT)
def click_gem():
    return strike(GLASS, "A5", 0.16) + bubble(520, 0.04) * 0.4


@clip(TICK)
def other_gem_drop():
    return strike(GLASS, "E5", 0.07) * 0.5 + strike(WOOD, 310, 0.07) + strike(GLASS, "A5", 0.04).at(0.045) * 0.15


@clip(SOFT)
def other_gem_change():
    return hiss(0.17, 700, 2200, peak=0.4) + glide(0.14, 440, 660, peak=0.3) * 0.3
