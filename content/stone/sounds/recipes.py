from studio import *


@clip(SOFT)
def click_stone():
    return strike(STONE, 640, 0.06) + thump(170, 0.06) * 0.5


@clip(NORMAL)
def crack_stone():
    return (thump(90, 0.25) * 0.8 + hiss(0.07, 1900) * 0.8 + strike(STONE, 390, 0.1)
            + debris(STONE, 14, 0.45, 450, 1700, 0.05).at(0.05) * 0.55
            + hiss(0.45, 700, 250) * 0.3).room(0.15)
