from studio import *
from studio import _times, _white

import numpy as np


@clip(NORMAL)
def music_launch_app():
    return (run(HARP, "F3 C4 F4 A4 C5 F5 G5 A5", 0.08, 1.0) * 0.7 + run(CELESTA, "A5 C6 F6 G6 - F6", 0.2, 0.7).at(0.6) * 0.8
            + chord(STRINGS, "F3 C4 A4", 1.7).at(0.25) * 0.35 + sparkle(8, 0.7).at(1.6) * 0.08).room(0.4, 1.8)


@clip(TICK)
def character_step_1():
    return strike(WOOD, 170, 0.06) + crunch(4, 0.05, 700, 1800) * 0.5


@clip(TICK)
def character_step_2():
    return strike(WOOD, 195, 0.06) + crunch(5, 0.06, 700, 1800) * 0.5


@clip(TICK)
def character_step_3():
    return strike(WOOD, 155, 0.07) + crunch(4, 0.06, 600, 1600) * 0.5


@clip(TICK)
def character_step_4():
    return strike(WOOD, 182, 0.05) + crunch(5, 0.05, 800, 2000) * 0.5


@clip(SOFT)
def character_clap():
    return (clap(1200) + clap(1100).at(0.18) + clap(1300).at(0.36)).room(0.2, 0.5)


@clip(NORMAL)
def hero_cast_long():
    return (hiss(1.3, 400, 4000, peak=0.7) * 0.4 + run(HARP, "A3 D4 E4 A4 D5 E5 A5 D6 E6", 0.1) * 0.8
            + (chord(CELESTA, "D6 A6") + sparkle(12, 0.6) * 0.3).at(0.9)).room(0.35, 1.4)


@clip(SOFT)
def hero_get_object():
    return (hiss(0.15, 900, 2000, peak=0.4) * 0.5 + run(PIZZICATO, "G4 D5", 0.09, 0.1).at(0.06)).room()


@clip(SOFT)
def hero_talk_joke():
    return run(OCARINA, "G5 E5 A5 G5 C6", 0.085, 0.05).room(0.15)


@clip(SOFT)
def hero_talk_sad():
    return run(OCARINA, "E5 D5 A4", 0.22, 0.2).room(0.2)


@clip(TICK)
def dialog_letter_type():
    return strike(WOOD, 1150, 0.035)


@clip(TICK)
def dialog_character_change():
    return hiss(0.2, 1600, 700, peak=0.35) + note(PIZZICATO, "D4", 0.08) * 0.6


@clip(SOFT)
def dialog_popup():
    return bubble(420, 0.09) + bubble(630, 0.06).at(0.06) * 0.5


@clip(SOFT)
def object_broom_sweep():
    return hiss(0.3, 1800, 3600, peak=0.4) + hiss(0.3, 3200, 1600, peak=0.4).at(0.32) * 0.8


@clip(SOFT)
def object_carpet_lay():
    return hiss(0.5, 900, 350, peak=0.4).flutter(13, 0.6) + thump(110, 0.15).at(0.42) * 0.8


@clip(NORMAL)
def object_firework():
    return (blast(0.5) + blast(0.4).at(0.28) * 0.6 + crunch(30, 0.9, 2000, 5500).at(0.2) * 0.4).room(0.35, 1.4)


@clip(SOFT)
def object_grass_cut():
    return sum((hiss(0.09, 2500, 5000, peak=0.7) + strike(METAL, 2300, 0.05).at(0.07) * 0.6).at(i * 0.2) for i in range(3))


@clip(NORMAL)
def object_hammer_knock():
    return (strike(WOOD, 330, 0.12) + strike(METAL, 1700, 0.07) * 0.5).room(0.15, 0.5)


@clip(SOFT)
def object_metal_scratch():
    return hiss(0.45, 1700, 2300, peak=0.3, width=0.06).flutter(47, 0.6) + strike(METAL, 830, 0.4) * 0.3


@clip(BIG)
def object_statue_break():
    return (blast(0.6) * 0.7 + debris(STONE, 26, 0.9, 250, 1300, 0.09)).room(0.25)


@clip(NORMAL)
def object_tree_grow():
    return (hiss(1.0, 1500, 3500, peak=0.6).flutter(17, 0.4) * 0.35 + run(MARIMBA, "C4 D4 E4 G4 A4 C5 E5", 0.11, 0.15)).room()


@clip(NORMAL)
def object_wooden_crack():
    return (crunch(14, 0.25, 600, 2400).backwards() * 0.6 + (strike(WOOD, 160, 0.2)
            + crunch(6, 0.08, 1000, 3000)).at(0.25)).room(0.15)


@clip(SOFT)
def assistant_fly():
    return wings(6, 0.11, 1100) + sparkle(4, 0.5) * 0.15


@clip(BIG)
def ui_day_finish():
    return (run(BELLS, "G4 E4 C5", 0.35, 0.9) * 0.7 + chord(STRINGS, "C3 G3 E4", 1.4) * 0.5
            + run(HARP, "C4 G4 C5 E5 G5 C6", 0.07).at(0.7) * 0.6).room(0.35, 1.7)


@clip(SOFT)
def ui_progressbar_grow():
    return run(MARIMBA, "C5 D5 E5 G5 A5 C6", 0.08, 0.06).room(0.15)


@clip(NORMAL)
def ui_progressbar_complete():
    return (chord(GLOCKENSPIEL, "C6 E6 G6") + note(MARIMBA, "C5") * 0.6 + sparkle(6, 0.4) * 0.2).room()


@clip(SOFT)
def ui_task_appear():
    return (hiss(0.2, 900, 2400, peak=0.5) * 0.5 + run(PIZZICATO, "C4 G4", 0.08, 0.1).at(0.08)).room(0.15)


@clip(SOFT)
def ui_task_disappear():
    return (hiss(0.25, 2400, 700, peak=0.3) * 0.6 + run(PIZZICATO, "G4 C4", 0.08, 0.1)).room(0.15)


@clip(NORMAL)
def ui_task_complete():
    return (hiss(0.1, 2200, 3800, peak=0.5) * 0.3 + run(VIBRAPHONE, "C5 G5 C6", 0.09).at(0.05)).room()


@clip(SOFT)
def house_windows_light():
    """A whole part of the manor lights up at once, window after window: warm bells climb through C major over a breath
    of air, the strings hold the chord, and a shimmer settles over it all."""
    return (run(CELESTA, "C5 E5 G5 C6 E6 G6", 0.2, 0.9) * 0.6 + hiss(1.6, 300, 1400, peak=0.5, width=0.5) * 0.25
            + chord(STRINGS, "C4 G4 E5", 2.0).at(0.1) * 0.3 + sparkle(10, 1.2).at(0.9) * 0.12).room(0.4, 1.6)


# The figures' own loops last as long as these, and what rings on past the end is laid over the beginning.
BOILER_SECONDS = 4.0
BREEZE_SECONDS = 4.8


def _endless_noise(seconds, shape):
    """Noise whose end runs on into its beginning: white noise of that length, coloured by `shape(hertz)` in one piece."""
    count = int(round(seconds * RATE))
    spectrum = np.fft.rfft(_white(count)) * shape(np.fft.rfftfreq(count, 1 / RATE))
    spectrum[0] = 0
    samples = np.fft.irfft(spectrum, count)
    return samples / np.abs(samples).max()


def _waves(seconds, *waves):
    """A slow rise and fall that fits the loop: each (times, depth, phase) comes round a whole number of times."""
    t = _times(seconds)
    return sum(depth * (0.5 + 0.5 * np.sin(2 * np.pi * times * t / seconds + phase)) for times, depth, phase in waves)


@clip(SOFT, loop=BOILER_SECONDS)
def object_boiler_simmer():
    """Orrin's greenhouse boiler as he stirs it: a low simmer under bubbles that rise and pop, now few, now many,
    and a thin breath of steam."""
    seconds = BOILER_SECONDS
    simmer = _endless_noise(seconds, lambda f: 1 / (1 + (f / 260) ** 2) * (f > 70)) * (0.6 + _waves(seconds, (4, 0.4, 0.7)))
    steam = _endless_noise(seconds, lambda f: np.exp(-((f - 3800) / 1400) ** 2)) * _waves(seconds, (2, 0.8, 2.2))
    pops = 0
    moment = uniform(0, 0.08)
    while moment < seconds:
        pops = pops + bubble(uniform(260, 720), uniform(0.04, 0.1)).muffled(2400).at(moment) * uniform(0.35, 1)
        moment += uniform(0.05, 0.22)
    return (Sound(simmer) * 0.22 + Sound(steam) * 0.04 + pops * 0.55).room(0.2, 0.6)


@clip(SOFT, loop=BREEZE_SECONDS)
def assistant_breeze():
    """The breeze that Wren calls up with her broom: soft air that swells in three whooshes, each rising a little as it
    comes, over a faint rustle of leaves."""
    seconds = BREEZE_SECONDS
    air = _endless_noise(seconds, lambda f: np.exp(-((np.log(f + 1) - np.log(700)) / 0.7) ** 2))
    bed = Sound(air * (0.35 + _waves(seconds, (3, 0.5, 4.4), (5, 0.15, 1.0))))
    gusts = 0
    for i, (low, high) in enumerate(((420, 1100), (520, 1400), (380, 950))):
        gusts = gusts + hiss(2.1, low, high, peak=0.55, width=1.1).at(i * seconds / 3 + uniform(0, 0.15)) * uniform(0.75, 1)
    leaves = crunch(10, seconds * 0.9, 2500, 6000).at(0.2) * 0.05
    return (bed * 0.35 + gusts * 0.6 + leaves).room(0.3, 1.2)
