from studio import *

# Glimmer's voice in talk: short syllables that play as the words of a bubble appear, one picked at a time.

@clip(SOFT)
def voice_glimmer_1():
    return (glide(0.1, 1320, 1560, peak=0.1, overtones=(1, 0.5, 0, 0.2)) + sparkle(3, 0.15) * 0.3).room(0.3)


@clip(SOFT)
def voice_glimmer_2():
    return (glide(0.12, 1560, 1180, peak=0.1, overtones=(1, 0.5, 0, 0.2)) + sparkle(3, 0.15) * 0.3).room(0.3)
