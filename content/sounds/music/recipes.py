from studio import *
from studio import _filtered, _times, _white

import numpy as np

AMBIENCE_SECONDS = 48


def breeze(seconds, overlap=1.0):
    """Wind in the trees: low noise that swells and settles in slow waves which fit the loop exactly. The noise runs on
    for `overlap` past the loop's end and fades out there as its beginning fades in, so that once the loop lays that
    over its start, the wind goes on across the seam without a step."""
    t = _times(seconds + overlap)
    gusts = sum(depth * (0.5 + 0.5 * np.sin(2 * np.pi * waves * t / seconds + phase))
                for waves, depth, phase in ((3, 0.5, 0.3), (7, 0.3, 1.9), (13, 0.2, 4.1)))
    low = _filtered(_white(len(t)), 420, "low", 2)
    rustle = _filtered(_white(len(t)), (1800, 5200), "band", 2) * 0.18
    wind = (low + rustle * gusts) * (0.25 + gusts)
    # Two stretches of unrelated noise keep their power through the crossing when their gains go as sine and cosine.
    crossing = np.sin(np.linspace(0, np.pi / 2, int(overlap * RATE)))
    wind[:len(crossing)] *= crossing
    wind[-len(crossing):] *= crossing[::-1]
    return Sound(wind)


def cricket(pitch, pulses, every, seconds, start=0.0):
    """One cricket: chirps of a few quick pulses on one high tone, again and again with a little looseness."""
    out = np.zeros(int(seconds * RATE))
    pulse = int(0.014 * RATE)
    tone = np.sin(2 * np.pi * pitch * np.arange(pulse) / RATE) * np.sin(np.pi * np.arange(pulse) / pulse) ** 2
    moment = start
    while moment < seconds - 0.3:
        for k in range(pulses):
            at = int((moment + k * 0.032) * RATE)
            out[at:at + pulse] += tone * (0.8 + 0.2 * random.random())
        moment += every * uniform(0.85, 1.15)
    return Sound(out)


def song(kind):
    """A phrase of an evening bird: a blackbird's fluting, a robin's thin trill, or a thrush's repeated call."""
    if kind == "blackbird":
        notes = [(0.14, 1500, 2100), (0.1, 2300, 1900), (0.18, 1700, 2500), (0.09, 2800, 2200)]
    elif kind == "robin":
        notes = [(0.06, 4200, 5200), (0.05, 5000, 3900)] * 3 + [(0.2, 3600, 4400)]
    else:
        notes = [(0.08, 2600, 3100), (0.08, 2600, 3100), (0.12, 2200, 2900), (0.12, 2200, 2900)]
    phrase, start = 0, 0.0
    for length, low, high in notes:
        phrase = phrase + glide(length, low, high, peak=0.3, wobble=uniform(8, 22), overtones=(1, 0.12)).at(start)
        start += length + uniform(0.02, 0.07)
    return phrase


def owl():
    """The owl of the manor, far off: two soft hoots, the second long."""
    hoot = lambda seconds: glide(seconds, 420, 380, peak=0.25, overtones=(1, 0.25, 0.08)).muffled(1200)
    return hoot(0.35) + hoot(0.8).at(0.55)


# As loud while it plays as the music it stands in for, a little under it.
@clip(-17, loop=AMBIENCE_SECONDS)
def background_Location_ambient():
    """The garden at dusk: a breeze, crickets near and far, the last birds singing and, once, the owl."""
    seconds = AMBIENCE_SECONDS
    bed = breeze(seconds) * 0.35
    crickets = (cricket(4400, 3, 0.62, seconds) * 0.09 + cricket(4750, 4, 0.9, seconds, 0.3) * 0.06
                + cricket(5100, 2, 0.47, seconds, 0.11).muffled(3500) * 0.05)
    birds = 0
    moment = 1.5
    while moment < seconds - 2:
        kind = random.choice(["blackbird", "blackbird", "robin", "thrush"])
        birds = birds + song(kind).room(0.35, 1.4).at(moment) * uniform(0.18, 0.32)
        moment += uniform(3.5, 7.5)
    return bed + crickets + birds + owl().room(0.5, 1.8).at(seconds * 0.62) * 0.28
