from studio import *


@clip(BIG)
def mortar_hit():
    return (thump(100, 0.3) + strike(STONE, 340, 0.25) + strike(METAL, "G4", 0.7) * 0.35
            + crunch(14, 0.25, 900, 3500) * 0.5).room(0.2)


@clip(TICK, loop=0.9)
def mortar_shake():
    return (sum((hiss(0.3, 600, 1100, peak=0.45).flutter(42, 0.5) + strike(STONE, pitch, 0.07).at(0.18) * 0.5).at(i * 0.225)
            for i, pitch in enumerate((720, 840, 690, 810))))
