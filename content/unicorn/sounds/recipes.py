from studio import *


@clip(NORMAL)
def unicorn_escape():
    return (sum(strike(WOOD, pitch, 0.06).at(moment)
            for moment, pitch in ((0, 620), (0.07, 520), (0.14, 700), (0.3, 640), (0.37, 540), (0.44, 740))) * 0.7
            + run(CELESTA, "E6 G6 A6 C7", 0.1, 0.15) * 0.45 + hiss(0.5, 900, 2800, peak=0.5) * 0.2).room()


@clip(BIG)
def unicorn_caught():
    return (run(HARP, "C5 E5 G5 C6 E6 G6", 0.05) * 0.8 + chord(CHOIR, "G4 C5 E5", 0.5).at(0.1) * 0.45
            + sparkle(12, 0.6).at(0.25) * 0.3).room(0.35, 1.3)
