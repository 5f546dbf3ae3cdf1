from studio import *


@clip(SOFT)
def click_fog_bottle():
    return strike(GLASS, "D5", 0.25) + hiss(0.3, 590, peak=0.3, width=0.08) * 0.4


@clip(NORMAL)
def crack_fog_bottle():
    return (bubble(300, 0.05) * 0.8 + debris(GLASS, 5, 0.1, 1100, 2400, 0.18) * 0.7
            + hiss(0.6, 2800, 900, peak=0.15) * 0.55).room()


@clip(SOFT)
def appear_fog():
    return (hiss(0.9, 350, 900, peak=0.45, width=0.3) + chord(CHOIR, "A3 E4", 0.4) * 0.3).room(0.4)
