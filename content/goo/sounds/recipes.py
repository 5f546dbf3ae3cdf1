from studio import *


@clip(SOFT)
def click_goo():
    return glide(0.18, 260, 170, wobble=22, overtones=(1, 0.4, 0.2)) + hiss(0.1, 900, 400, width=0.25) * 0.4


@clip(SOFT)
def click_bottle():
    return strike(GLASS, "G5", 0.14) + bubbles(3, 0.14, 220, 380).at(0.04) * 0.6


@clip(NORMAL)
def crack_goo():
    return (hiss(0.22, 2000, 350, width=0.25) + glide(0.16, 380, 110, overtones=(1, 0.4)) * 0.7
            + bubbles(6, 0.25, 260, 700).at(0.05) * 0.55)


@clip(NORMAL)
def crack_bottle():
    return (debris(GLASS, 12, 0.25, 1300, 3600, 0.14) + hiss(0.06, 3200) * 0.6
            + bubbles(6, 0.35, 180, 420).at(0.08) * 0.7).room(0.15)


@clip(SOFT)
def other_goo_flow():
    return bubbles(9, 0.55, 130, 330) + hiss(0.6, 250, 600, peak=0.4, width=0.2).flutter(9, 0.7) * 0.5
