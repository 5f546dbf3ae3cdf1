from studio import *


@clip(SOFT)
def click_flower():
    return (hiss(0.12, 2400, 3400, peak=0.5) * 0.3 + (strike(WOOD, 560, 0.05)
            + glide(0.12, 330, 190, overtones=(1, 0.5)) * 0.7).at(0.09))
