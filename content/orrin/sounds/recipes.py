from studio import *

# Orrin's voice in talk: short syllables that play as the words of a bubble appear, one picked at a time.

@clip(SOFT)
def voice_orrin_1():
    return glide(0.18, 200, 170, peak=0.25, wobble=5, overtones=(1, 0.6, 0.35, 0.15)).room(0.2)


@clip(SOFT)
def voice_orrin_2():
    return glide(0.16, 170, 210, peak=0.3, wobble=5, overtones=(1, 0.6, 0.35, 0.15)).room(0.2)


@clip(SOFT)
def voice_orrin_3():
    return glide(0.22, 220, 160, peak=0.2, wobble=4, overtones=(1, 0.6, 0.35, 0.15)).room(0.2)
