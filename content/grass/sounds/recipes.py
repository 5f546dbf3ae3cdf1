from studio import *


@clip(NORMAL)
def crack_grass():
    return hiss(0.26, 3800, 1800, peak=0.15) * 0.6 + crunch(24, 0.26, 1800, 5000) + bubble(340, 0.05) * 0.35
