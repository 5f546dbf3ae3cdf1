from studio import *

# Bertram's voice in talk: short syllables that play as the words of a bubble appear, one picked at a time.

@clip(SOFT)
def voice_bertram_1():
    return glide(0.08, 270, 250, peak=0.15, overtones=(1, 0.9, 0.7, 0.5, 0.3)).room(0.08)


@clip(SOFT)
def voice_bertram_2():
    return glide(0.1, 240, 280, peak=0.15, overtones=(1, 0.9, 0.7, 0.5, 0.3)).room(0.08)


@clip(SOFT)
def voice_bertram_3():
    return (glide(0.06, 290, 260, peak=0.15, overtones=(1, 0.9, 0.7, 0.5, 0.3))
            + glide(0.07, 260, 240, peak=0.15, overtones=(1, 0.9, 0.7, 0.5, 0.3)).at(0.08)).room(0.08)
