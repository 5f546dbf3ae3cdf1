from studio import *


@clip(SOFT)
def click_owl_cage():
    return (debris(METAL, 3, 0.08, 1100, 1700) * 0.4 + glide(0.13, 430, 400, peak=0.35).at(0.06)
            + glide(0.26, 420, 360, peak=0.25).at(0.22))
