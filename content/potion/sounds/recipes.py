from studio import *


@clip(SOFT)
def click_potion():
    return strike(GLASS, "C5", 0.3) * 0.8 + bubbles(4, 0.2, 420, 750).at(0.03) * 0.6


@clip(SOFT)
def other_potion_plop():
    return bubble(330, 0.11) + bubble(720, 0.05).at(0.09) * 0.35 + hiss(0.07, 1800) * 0.15


@clip(NORMAL)
def other_potion_target_done():
    return (run(CELESTA, "D6 A6", 0.09, 0.25) + bubbles(4, 0.2, 600, 1100) * 0.4).room()


@clip(BIG)
def collect_potion():
    return (bubbles(14, 0.6, 350, 1200) * 0.6 + run(HARP, "G4 A4 D5 G5 A5 D6", 0.06) * 0.7
            + chord(CELESTA, "D6 G6").at(0.38)).room(0.3)


@clip(SOFT)
def other_luke_open_close():
    return (glide(0.28, 95, 150, peak=0.6, overtones=(0.2, 0.3, 0.6, 1, 0.8, 0.5, 0.5, 0.3)).flutter(31, 0.7) * 0.4
            + strike(WOOD, 180, 0.14).at(0.27) + strike(METAL, 950, 0.08).at(0.28) * 0.25).room(0.12, 0.5)


@clip(NORMAL)
def crack_luke():
    return (thump(110, 0.2) * 0.7 + crunch(8, 0.1, 700, 2500) * 0.7 + strike(METAL, 470, 0.45) * 0.6
            + debris(WOOD, 6, 0.3, 240, 600).at(0.08) * 0.6).room(0.15)
