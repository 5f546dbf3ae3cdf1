from studio import *


@clip(SOFT)
def click_ice():
    return strike(GLASS, "D7", 0.1) + strike(STONE, 1250, 0.05) * 0.7


@clip(NORMAL)
def crack_ice():
    return (crunch(8, 0.07, 2000, 5500) + glide(0.07, 2600, 700) * 0.35 + thump(210, 0.07) * 0.4
            + debris(GLASS, 15, 0.38, 2200, 5000, 0.11).at(0.04) * 0.55).room(0.2)
