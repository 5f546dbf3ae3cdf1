from studio import *


@clip(NORMAL)
def crack_pot():
    return (strike(CLAY, 430, 0.16) + hiss(0.05, 2200) * 0.6 + debris(CLAY, 11, 0.35, 800, 2200).at(0.04) * 0.7).room(0.15)


@clip(SOFT)
def click_gem():
    return strike(CLAY, 430, 0.14)
