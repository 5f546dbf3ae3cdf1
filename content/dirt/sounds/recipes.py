from studio import *


@clip(SOFT)
def click_dirt():
    return thump(150, 0.08) * 0.8 + crunch(6, 0.09, 500, 1400) * 0.6


@clip(NORMAL)
def crack_dirt():
    return thump(115, 0.16) * 0.7 + crunch(34, 0.35, 350, 2000) + hiss(0.35, 900, 350) * 0.4


@clip(NORMAL)
def collect_emerland():
    return (run(VIBRAPHONE, "A4 E5 A5", 0.07, 0.3) + strike(GLASS, "E6", 0.6).at(0.14) * 0.5
            + sparkle(5, 0.3).at(0.2) * 0.2).room()
