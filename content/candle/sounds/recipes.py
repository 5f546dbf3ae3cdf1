from studio import *


@clip(SOFT)
def click_candle():
    return strike(WOOD, 480, 0.05) * 0.6 + hiss(0.3, 350, 800, peak=0.25).flutter(16, 0.6)
