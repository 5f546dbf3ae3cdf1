from studio import *


@clip(SOFT)
def click_clock():
    return strike(WOOD, 1400, 0.04) + strike(WOOD, 1050, 0.04).at(0.12) + strike(METAL, "A6", 0.25) * 0.25


@clip(NORMAL)
def clock_freeze():
    return (sum(strike(METAL, ("A6", "G6")[i % 2], 0.15).at(i * 0.045) for i in range(8)).full() * 0.6
            + hiss(0.9, 5000, 1600, peak=0.35, width=0.3).at(0.15) * 0.45 + run(CELESTA, "A6 E6 D6 A5", 0.09).at(0.35) * 0.7
            + crunch(18, 0.5, 2500, 5500).at(0.5) * 0.35).room(0.3)
