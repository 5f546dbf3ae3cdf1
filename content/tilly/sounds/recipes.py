from studio import *

# Tilly's voice in talk: short syllables that play as the words of a bubble appear, one picked at a time.

@clip(SOFT)
def voice_tilly_1():
    return glide(0.09, 880, 1040, peak=0.25, overtones=(1, 0.3, 0.1)).room(0.1)


@clip(SOFT)
def voice_tilly_2():
    return glide(0.12, 980, 1180, peak=0.5, wobble=6, overtones=(1, 0.3, 0.1)).room(0.1)


@clip(SOFT)
def voice_tilly_3():
    return glide(0.08, 1040, 880, peak=0.2, overtones=(1, 0.3, 0.1)).room(0.1)
