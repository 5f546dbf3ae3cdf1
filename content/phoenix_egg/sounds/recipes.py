from studio import *


@clip(SOFT)
def click_phoenix():
    return strike(CLAY, 760, 0.06) + glide(0.08, 1900, 2600, peak=0.3).at(0.09) * 0.25


@clip(NORMAL)
def crack_phoenix():
    return (crunch(7, 0.1, 1500, 3800) + strike(CLAY, 690, 0.18) * 0.8
            + hiss(0.35, 450, 1100, peak=0.3).at(0.04) * 0.7).room(0.15)


@clip(NORMAL)
def other_phoenix_birth():
    return (hiss(0.55, 250, 1300, peak=0.4) * 0.7 + crunch(8, 0.5, 1500, 3500) * 0.25
            + run(FLUTE, "E5 A5", 0.13, 0.14).at(0.15) * 0.6).room()


@clip(BIG)
def collect_phoenix():
    return (wings(6, 0.19, 520) + hiss(1.2, 250, 1500, peak=0.3) * 0.5 + run(FLUTE, "A5 C6 E6", 0.1, 0.12).at(0.15) * 0.5
            + note(FLUTE, "A6", 0.4).at(0.45) * 0.3 + chord(STRINGS, "A3 E4 A4", 0.8) * 0.35).room(0.3, 1.3)


@clip(SOFT)
def other_feather_fly():
    return hiss(0.5, 1300, 3000, peak=0.45, width=0.4).flutter(12, 0.6)


@clip(SOFT)
def other_feather_landing():
    return (hiss(0.25, 1800, 500, peak=0.15) * 0.6 + run(HARP, "E6 A5", 0.06, 0.2)).room()
