from studio import *


@clip(SOFT)
def button_click():
    return bubble(400, 0.05) + note(MARIMBA, "C5", 0.05).damped(0.16) * 0.8


@clip(TICK)
def ui_click():
    return strike(WOOD, "A5", 0.06) + bubble(640, 0.03) * 0.4


@clip(SOFT)
def window_open_close():
    return (hiss(0.26, 450, 1700, peak=0.45) + run(HARP, "G4 D5", 0.06, 0.1).damped(0.4).at(0.05) * 0.55).room(0.15)


@clip(SOFT)
def training_info_show():
    return (bubble(360, 0.08) * 0.5 + run(VIBRAPHONE, "E5 A5", 0.11, 0.2)).room()


@clip(SOFT)
def bar_open_close():
    return hiss(0.28, 500, 1200, peak=0.6).flutter(38, 0.4) * 0.7 + strike(WOOD, 420, 0.07).at(0.24)


@clip(SOFT)
def coin_refill():
    return coin("E7") + coin("G7").at(0.06) * 0.5


@clip(NORMAL)
def coin_withdraw():
    return (coin("G7") + coin("E7").at(0.07) + coin("C7").at(0.15) + debris(METAL, 6, 0.25, 1800, 3000) * 0.4).room(0.12)


@clip(NORMAL)
def coin_finish():
    return (debris(METAL, 7, 0.15, 2000, 3400) * 0.6 + chord(GLOCKENSPIEL, "C6 G6").at(0.12)).room()


@clip(SOFT)
def crystal_launch():
    return (hiss(0.45, 900, 4200, peak=0.5, width=0.3) * 0.6 + run(CELESTA, "G5 A5 C6 D6", 0.05, 0.1)).room()


@clip(NORMAL)
def crystal_collect():
    return (strike(GLASS, "E6", 0.8) + strike(GLASS, "A6", 0.8).at(0.06) * 0.7 + note(VIBRAPHONE, "A4", 0.3) * 0.5).room(0.3)


@clip(NORMAL)
def life_get():
    return (thump(120, 0.12) * 0.6 + thump(140, 0.12).at(0.15) * 0.5 + run(MUSIC_BOX, "C5 E5 G5 C6", 0.075)).room()


@clip(NORMAL)
def firework():
    return (glide(0.4, 900, 2100, peak=0.6) * 0.12 + hiss(0.4, 1200, 3500, peak=0.6) * 0.2 + blast(0.6).at(0.4)
            + crunch(26, 0.7, 2000, 5500).at(0.55) * 0.4).room(0.3, 1.4)
