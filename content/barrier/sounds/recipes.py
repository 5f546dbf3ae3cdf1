from studio import *


@clip(NORMAL)
def crack_barrier():
    return (thump(120, 0.2) * 0.8 + strike(STONE, 520, 0.12) + debris(CLAY, 10, 0.35, 500, 1500).at(0.04) * 0.55).room(0.15)
