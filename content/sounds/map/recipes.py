from studio import *

# The manor's own sounds: the taps and presses of the map, the fog leaving an area, the variant menu, and the glow of a
# renovation. They share the map's dusk: harp, celesta and glass over soft air, in C major.


@clip(SOFT)
def map_click_object():
    """A tapped thing bounces: a small wooden knock and a springy pluck that rises with the bounce."""
    return (strike(WOOD, 520, 0.07) * 0.7 + glide(0.13, 523, 784, peak=0.25, overtones=(1, 0.3)).at(0.015) * 0.3
            + note(KALIMBA, "E5", 0.16).at(0.03) * 0.6).room(0.12, 0.5)


@clip(SOFT)
def map_click_closed_part():
    """A padlock that will not give: two rattles of its shackle over a low, muffled no."""
    rattle = lambda: strike(METAL, 1850, 0.05) + strike(METAL, 2450, 0.04).at(0.018) * 0.6
    return (rattle() * 0.5 + rattle().at(0.09) * 0.4 + run(MARIMBA, "E4 C4", 0.1, 0.08).muffled(1500)).room(0.15)


@clip(SOFT)
def map_long_tap_loaded():
    """The pointer has filled: a shimmer climbs through its ring and a bell says the look can be chosen now."""
    return (glide(0.2, 392, 784, peak=0.85, overtones=(1, 0.25)) * 0.28 + hiss(0.2, 1500, 4200, peak=0.9) * 0.12
            + run(CELESTA, "G5 C6 E6", 0.045, 0.3).at(0.13) * 0.9 + sparkle(5, 0.3).at(0.2) * 0.12).room(0.25, 0.8)


@clip(NORMAL)
def fog_dispel():
    """An area's fog parts: a long breath of air opens upward under a choir, and the starlight it hid rings out."""
    return (hiss(1.8, 280, 3600, peak=0.45, width=0.45) * 0.8 + chord(CHOIR, "C4 G4 E5", 1.4).at(0.15) * 0.35
            + run(HARP, "C5 E5 G5 A5 C6 E6 G6", 0.07, 0.6).at(0.55) * 0.55
            + sparkle(14, 1.1).at(0.7) * 0.22).room(0.45, 2.0)


@clip(SOFT)
def window_select_open():
    """The looks come up from the bottom of the screen: a puff of air and a harp's quick climb, caught by one bell."""
    return (hiss(0.22, 700, 2400, peak=0.55) * 0.35 + run(HARP, "C4 E4 G4 C5 E5 G5", 0.032, 0.3) * 0.75
            + note(CELESTA, "C6", 0.3).at(0.2) * 0.5).room(0.2, 0.7)


@clip(TICK)
def window_select_select():
    """One look chosen among the others, often and quickly: a glass bead and a soft bubble."""
    return (note(CELESTA, "E6", 0.16) * 0.8 + bubble(660, 0.05) * 0.3 + strike(GLASS, "G6", 0.12).at(0.01) * 0.2).room(0.15, 0.5)


@clip(NORMAL)
def object_magic():
    """The renovated thing takes its new look: bells fall about it in a shower of glass and strings hold it up."""
    return (run(CELESTA, "G6 E6 C6 G5 C6 E6 G6 C7", 0.055, 0.25) * 0.8 + sparkle(16, 1.0) * 0.3
            + chord(STRINGS, "C4 G4 E5", 1.2).at(0.05) * 0.28 + glide(0.5, 523, 1046, peak=0.7) * 0.12).room(0.4, 1.6)


@clip(SOFT)
def door_open():
    """The oak door between the hall and the library: its latch lifts, and it swings wide on an old, creaking hinge."""
    creak = glide(0.55, 210, 330, peak=0.5, wobble=23, overtones=(1, 0.5, 0.3, 0.2)).muffled(2400).flutter(31, 0.5)
    return (strike(METAL, 1320, 0.05) * 0.5 + creak.at(0.06) * 0.7 + strike(WOOD, 140, 0.12).at(0.62) * 0.3).room(0.25, 0.8)


@clip(SOFT)
def door_close():
    """It swings back with a shorter creak and shuts on its frame with a soft wooden thud and the latch's click."""
    creak = glide(0.3, 300, 220, peak=0.4, wobble=27, overtones=(1, 0.5, 0.3)).muffled(2200).flutter(29, 0.5)
    return (creak * 0.5 + thump(95, 0.2).at(0.3) * 0.8 + strike(WOOD, 180, 0.1).at(0.3) * 0.6
            + strike(METAL, 1480, 0.04).at(0.36) * 0.45).room(0.25, 0.8)
