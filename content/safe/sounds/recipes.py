from studio import *


@clip(NORMAL)
def safe_checkpoint():
    return (strike(METAL, 520, 0.12) * 0.6 + run(GLOCKENSPIEL, "E6 A6", 0.1).at(0.06)).room()


@clip(NORMAL)
def safe_collect_coins():
    return (debris(METAL, 24, 0.8, 2000, 3600, 0.16) + strike(WOOD, 200, 0.12) * 0.5).room(0.15)
