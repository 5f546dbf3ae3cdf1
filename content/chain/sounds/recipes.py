from studio import *


@clip(SOFT)
def click_chain():
    return debris(METAL, 5, 0.16, 1500, 2600, 0.09)


@clip(NORMAL)
def crack_chain():
    return (strike(METAL, 880, 0.35) + hiss(0.03, 3000) * 0.6
            + debris(METAL, 12, 0.4, 1300, 3000, 0.1).at(0.06) * 0.6).room(0.15)
