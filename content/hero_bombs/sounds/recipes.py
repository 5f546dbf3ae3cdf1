from studio import *


@clip(SOFT)
def hero_appear_disappear():
    return (hiss(0.5, 400, 2200, peak=0.45) * 0.7 + run(HARP, "D5 G5 A5 D6", 0.06).at(0.08)).room()


@clip(SOFT)
def hero_clap_1():
    return clap(1150).room(0.2, 0.4)


@clip(SOFT)
def hero_clap_2():
    return clap(1400).room(0.2, 0.4)


@clip(SOFT)
def hero_clap_3():
    return clap(980).room(0.2, 0.4)
