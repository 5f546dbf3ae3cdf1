from studio import *

# The owl's voice in talk: short syllables that play as the words of a bubble appear, one picked at a time.

@clip(SOFT)
def voice_owl_1():
    return glide(0.22, 440, 380, peak=0.35, wobble=3, overtones=(1, 0.15)).room(0.3)


@clip(SOFT)
def voice_owl_2():
    return (glide(0.12, 420, 400, peak=0.35, overtones=(1, 0.15))
            + glide(0.2, 440, 370, peak=0.35, wobble=3, overtones=(1, 0.15)).at(0.16)).room(0.3)
