from studio import *


@clip(SOFT)
def collect_target():
    return (note(KALIMBA, "G5", 0.1) + strike(GLASS, "G6", 0.2) * 0.4).damped(0.35)


@clip(SOFT)
def collect_coin():
    return coin("C7")


@clip(SOFT)
def collect_coin_appear():
    return bubble(620, 0.06) + strike(METAL, "G6", 0.2).at(0.03) * 0.5


@clip(NORMAL)
def collect_done():
    return (run(CELESTA, "G5 C6 E6", 0.08) + chord(HARP, "C4 G4 E5").at(0.16) * 0.6).room()


@clip(BIG)
def finish_level_crystal_appear():
    return (hiss(0.4, 800, 4500, peak=0.8) * 0.25 + run(CELESTA, "C6 D6 E6 G6", 0.07, 0.2) * 0.6
            + (chord(VIBRAPHONE, "C5 G5 E6", 0.9) + strike(GLASS, "C7", 1.2) * 0.4
            + sparkle(10, 0.7) * 0.2).at(0.3)).room(0.35, 1.5)


@clip(SOFT)
def finish_level_tap():
    return (bubble(440, 0.05) * 0.6 + run(MARIMBA, "G5 C6", 0.06, 0.1)).room(0.15)


@clip(NORMAL)
def level_start():
    return (run(HARP, "C4 E4 G4 C5 E5 G5", 0.06, 0.6) + run(FLUTE, "G5 C6", 0.16, 0.2).at(0.3) * 0.45
            + note(CELESTA, "C6").at(0.46) * 0.5).room(0.3, 1.3)


@clip(BIG)
def level_success():
    return (run(HORN, "G3 C4 E4 G4 - E4", 0.14, 0.12) * 0.6 + run(GLOCKENSPIEL, "G5 C6 E6 G6 - E6", 0.14, 0.2) * 0.35
            + run(HARP, "C4 E4 G4 C5 E5 G5 C6 E6", 0.04, 0.8).at(0.56) * 0.5
            + (chord(HORN, "E4 G4 C5", 1.0) * 0.8 + chord(STRINGS, "C3 G3 E4 C5 G5", 1.1) * 0.6 + note(TIMPANI, "C3") * 0.6
            + note(GLOCKENSPIEL, "C7", 1.0) * 0.3 + sparkle(14, 1.0) * 0.15).at(0.84)).room(0.35, 1.7)


@clip(NORMAL)
def level_failed():
    return (run(CLARINET, "E5 D5 C5", 0.27, 0.25) * 0.7 + run(HARP, "D3 A3 D4", 0.27) * 0.6
            + (note(CLARINET, "A4", 0.8) * 0.7 + chord(STRINGS, "A2 E3 C4", 0.9) * 0.45
            + note(HARP, "A2", 1.0) * 0.5).at(0.81)).room(0.35, 1.6)


@clip(SOFT)
def board_fadein():
    return (hiss(0.8, 400, 2600, peak=0.6) * 0.4 + run(CELESTA, "C5 D5 E5 G5 A5 C6 D6 E6", 0.07, 0.15)).room(0.35)


@clip(SOFT)
def board_fadeout():
    return (hiss(0.8, 2600, 400, peak=0.3) * 0.4 + run(CELESTA, "E6 D6 C6 A5 G5 E5 D5 C5", 0.07, 0.15)).room(0.35)


@clip(NORMAL)
def board_shuffle():
    return (hiss(1.0, 500, 2000, peak=0.5).flutter(6, 0.6) * 0.5 + debris(GLASS, 22, 0.9, 900, 2200) * 0.5
            + run(HARP, "C5 G5 D5 A5 E5 C6 G5 D6 A5 E6", 0.075, 0.2) * 0.8).room()


@clip(NORMAL)
def hero_cast():
    return (hiss(0.35, 700, 4000, peak=0.45) * 0.6 + run(CELESTA, "A5 D6 E6 A6", 0.045, 0.2).at(0.08)
            + sparkle(8, 0.4).at(0.2) * 0.3).room(0.3)
