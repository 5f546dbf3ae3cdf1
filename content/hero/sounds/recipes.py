from studio import *

# The hero's voice in talk: short syllables that play as the words of a bubble appear, one picked at a time.

@clip(SOFT)
def voice_hero_1():
    return glide(0.11, 560, 660, peak=0.2, overtones=(1, 0.45, 0.2)).room(0.12)


@clip(SOFT)
def voice_hero_2():
    return glide(0.09, 640, 540, peak=0.2, overtones=(1, 0.45, 0.2)).room(0.12)


@clip(SOFT)
def voice_hero_3():
    return glide(0.13, 520, 700, peak=0.3, overtones=(1, 0.45, 0.2)).room(0.12)
