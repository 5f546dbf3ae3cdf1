from studio import *


@clip(SOFT)
def click_book():
    return strike(WOOD, 190, 0.08) * 0.7 + hiss(0.14, 1800, 3200, peak=0.3).flutter(28, 0.6) * 0.5


@clip(NORMAL)
def collect_book():
    return (wings(5, 0.055, 2300) * 0.6 + strike(WOOD, 170, 0.12).at(0.28) + run(HARP, "A4 E5 A5", 0.06).at(0.28) * 0.7).room()
