from studio import *


@clip(SOFT)
def click_box():
    return strike(WOOD, 280, 0.11) + strike(WOOD, 250, 0.09).at(0.085) * 0.55


@clip(NORMAL)
def crack_box():
    return (strike(WOOD, 210, 0.16) + crunch(9, 0.09, 900, 3200) * 0.9
            + debris(WOOD, 7, 0.3, 330, 850).at(0.07) * 0.6).room(0.12, 0.5)
