from studio import *

# Wren's voice in talk: short syllables that play as the words of a bubble appear, one picked at a time.

@clip(SOFT)
def voice_wren_1():
    return glide(0.08, 640, 800, peak=0.2, wobble=9, overtones=(1, 0.35, 0.15)).room(0.1)


@clip(SOFT)
def voice_wren_2():
    return (glide(0.06, 700, 760, peak=0.2, overtones=(1, 0.35, 0.15))
            + glide(0.06, 760, 660, peak=0.2, overtones=(1, 0.35, 0.15)).at(0.07)).room(0.1)


@clip(SOFT)
def voice_wren_3():
    return glide(0.1, 820, 620, peak=0.2, wobble=9, overtones=(1, 0.35, 0.15)).room(0.1)
