from studio import *


@clip(SOFT)
def click_jelly():
    return glide(0.28, 300, 420, wobble=15, overtones=(1, 0.25))


@clip(NORMAL)
def crack_jelly():
    return (glide(0.3, 560, 240, wobble=19, overtones=(1, 0.3)) + hiss(0.1, 1800, 700, width=0.3) * 0.5
            + bubbles(3, 0.15, 600, 950).at(0.06) * 0.45)


@clip(NORMAL)
def collect_star():
    return (run(GLOCKENSPIEL, "G5 C6 E6 G6", 0.055, 0.25) + sparkle(6, 0.35).at(0.15) * 0.25).room()
