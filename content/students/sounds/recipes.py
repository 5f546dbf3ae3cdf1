from studio import *

# The students's voice in talk: short syllables that play as the words of a bubble appear, one picked at a time.

@clip(SOFT)
def voice_boy_1():
    return glide(0.09, 380, 440, peak=0.2, overtones=(1, 0.5, 0.25)).room(0.1)


@clip(SOFT)
def voice_boy_2():
    return glide(0.1, 450, 360, peak=0.2, overtones=(1, 0.5, 0.25)).room(0.1)


@clip(SOFT)
def voice_girl_1():
    return glide(0.09, 720, 840, peak=0.2, overtones=(1, 0.4, 0.15)).room(0.1)


@clip(SOFT)
def voice_girl_2():
    return glide(0.1, 860, 700, peak=0.2, overtones=(1, 0.4, 0.15)).room(0.1)
