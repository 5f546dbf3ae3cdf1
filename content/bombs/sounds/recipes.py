from studio import *


@clip(SOFT)
def bomb_spend():
    return (hiss(0.2, 1200, 4000, peak=0.3) * 0.4 + run(CELESTA, "G5 D6", 0.05, 0.15)).room()


@clip(NORMAL)
def match_bomb():
    return (hiss(0.25, 500, 3500, peak=0.7) * 0.35 + run(HARP, "G4 C5 E5 G5", 0.04) * 0.7
            + chord(CELESTA, "C6 G6", 0.3).at(0.17) + sparkle(6, 0.3).at(0.2) * 0.2).room()


@clip(BIG)
def bomb_stripped_explode():
    return (hiss(0.55, 4500, 600, peak=0.06, width=0.4) + glide(0.35, 1760, 330, overtones=(1, 0.25)) * 0.45
            + thump(130, 0.16) * 0.6 + sparkle(7, 0.35).at(0.05) * 0.25).room(0.2)


@clip(BIG)
def bomb_wrapped_explode():
    return (blast(0.75) + note(TIMPANI, "C3", 0.2) * 0.4 + debris(GLASS, 12, 0.45, 1500, 3800, 0.15).at(0.05) * 0.2).room(0.2)


@clip(BIG)
def bomb_colour_explode():
    return (blast(0.9) * 0.7 + chord(CELESTA, "C5 G5 E6") * 0.6 + run(HARP, "C7 A6 G6 E6 D6 C6 A5 G5 E5 C5", 0.045) * 0.5
            + sparkle(20, 0.9) * 0.3).room(0.35, 1.4)


@clip(SOFT, loop=0.8)
def bomb_colour_charge():
    return (sum(glide(0.8, hertz_of(name), hertz_of(name) * 1.01, peak=0.3, overtones=(1, 0.3)).at(i * 0.2)
            for i, name in enumerate(("C4", "G4", "E4", "G4"))).flutter(15, 0.5) * 0.4
            + run(CELESTA, "C6 E6 G6 A6 C7 A6 G6 E6", 0.1, 0.1) * 0.7)


@clip(NORMAL)
def bomb_dragonfly_explode():
    return (bubble(380) * 0.6 + glide(0.6, 190, 330, peak=0.2, overtones=(1, 0.7, 0.5, 0.3, 0.15)).flutter(34) * 0.45
            + hiss(0.6, 1400, 3200, peak=0.2).flutter(34) * 0.6 + run(CELESTA, "E6 A6", 0.07, 0.1) * 0.3).room(0.15)


@clip(NORMAL)
def bomb_dragonfly_crossed():
    return (thump(190, 0.14) + hiss(0.2, 2600, 800) * 0.6 + strike(GLASS, "D6", 0.3) * 0.5 + sparkle(4, 0.2) * 0.25).room(0.2)


@clip(BIG)
def bomb_combo():
    return (hiss(0.4, 300, 3500, peak=0.75) * 0.5 + run(HARP, "C4 G4 C5 E5 G5 C6", 0.045) * 0.6 + blast(1.0).at(0.28)
            + chord(CHOIR, "C4 G4 E5", 0.5).at(0.22) * 0.35 + chord(GLOCKENSPIEL, "G5 C6").at(0.28) * 0.35).room(0.3, 1.4)
