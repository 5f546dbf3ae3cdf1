"""What the sound recipes are made of: sampled instruments, struck materials, noise, and a room to play them in.

Every ingredient peaks at 1. `a + b` mixes, `a * 0.5` sets a level and `a.at(0.1)` starts later. Times are in seconds.
Tuned sounds keep to C, D, E, G and A, which suit the key of every piece of music.
"""
import ctypes
import functools
import random

import numpy as np
from scipy import signal

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

# How loud a clip is at its loudest, in LUFS. The more often a sound comes, the softer it is.
TICK, SOFT, NORMAL, BIG = -27, -23, -19, -16

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE, BELLS = 8, 9, 10, 11, 12, 13, 14
PIZZICATO, HARP, TIMPANI, STRINGS, CHOIR, HORN, CLARINET, FLUTE, OCARINA, KALIMBA = 45, 46, 47, 48, 52, 60, 71, 73, 79, 108

# The overtones of struck things, as multiples of their lowest tone.
GLASS = (1, 2.32, 4.25, 6.63)
WOOD = (1, 1.58, 2.57, 3.9)
METAL = (1, 1.41, 2.09, 2.76, 3.43, 5.4)
STONE = (1, 1.33, 1.87, 2.41, 3.2)
CLAY = (1, 1.72, 2.83, 4.1)

uniform = random.uniform
recipes = []


def clip(loudness=NORMAL, name=None, loop=None):
    """Marks a function as the recipe of the clip of its name. A loop is given its length."""
    def register(make):
        recipes.append((name or make.__name__, make, loudness, loop))
        return make
    return register


def _times(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def _white(count):
    return np.random.default_rng(random.getrandbits(32)).standard_normal(count)


def _filtered(samples, hertz, kind, order=2):
    return signal.sosfilt(signal.butter(order, hertz, kind, fs=RATE, output="sos"), samples)


def _swell(count, peak):
    """Rises until the fraction `peak` of its length, then dies away."""
    x = np.linspace(0, 1, count)
    return np.where(x < peak, np.sin(x / peak * np.pi / 2) ** 2, ((1 - x) / (1 - peak)) ** 2.5)


def reverberation(samples, seconds):
    """The echo of a warm hall, as strong as the sound itself; its highs die first."""
    t = _times(seconds)
    response = sum(_filtered(_white(len(t)), band, "band") * np.exp(-6.9 * t / (seconds * life))
                   for band, life in (((150, 1200), 1), ((1200, 4000), 0.7), ((4000, 8000), 0.35)))
    response *= np.clip((t - 0.012) / 0.02, 0, 1)
    echo = signal.fftconvolve(samples, response)
    return echo * np.sqrt(np.sum(samples ** 2) / np.sum(echo ** 2))


class Sound:
    def __init__(self, samples):
        self.samples = samples

    def __add__(self, other):
        if other == 0:
            return self
        mixed = np.zeros(max(len(self.samples), len(other.samples)))
        for part in (self.samples, other.samples):
            mixed[:len(part)] += part
        return Sound(mixed)

    __radd__ = __add__

    def __mul__(self, gain):
        return Sound(self.samples * gain)

    def full(self):
        return self * (1 / np.abs(self.samples).max())

    def at(self, seconds):
        return Sound(np.concatenate([np.zeros(int(seconds * RATE)), self.samples]))

    def muffled(self, hertz):
        return Sound(_filtered(self.samples, hertz, "low"))

    def backwards(self):
        return Sound(self.samples[::-1])

    def damped(self, seconds):
        """Dies away by that time."""
        kept = self.samples[:int(seconds * RATE)]
        return Sound(kept * np.cos(np.linspace(0, np.pi / 2, len(kept))) ** 2)

    def flutter(self, hertz, depth=0.9):
        t = np.arange(len(self.samples)) / RATE
        return Sound(self.samples * (1 - depth * np.cos(np.pi * hertz * t) ** 2))

    def room(self, wet=0.25, seconds=0.9):
        return self + Sound(reverberation(self.samples, seconds)) * wet


def _key(name):
    return 12 * (int(name[-1]) + 1) + "C D EF G A B".index(name[0]) + name.count("#")


def hertz_of(name):
    return 440 * 2 ** ((_key(name) - 69) / 12)


@functools.cache
def _sampler():
    library = ctypes.CDLL("libfluidsynth.so.3")
    library.new_fluid_settings.restype = library.new_fluid_synth.restype = ctypes.c_void_p
    settings = ctypes.c_void_p(library.new_fluid_settings())
    for effect in (b"synth.reverb.active", b"synth.chorus.active"):
        library.fluid_settings_setint(settings, effect, 0)
    synth = ctypes.c_void_p(library.new_fluid_synth(settings))
    if library.fluid_synth_sfload(synth, SOUND_FONT.encode(), 1) < 0:
        raise SystemExit(f"cannot read {SOUND_FONT}")
    return library, synth


def note(instrument, name, seconds=0.6):
    """One note, "C5" or "F#4", held that long and then left to ring a little."""
    library, synth = _sampler()

    def listen(length):
        sides = np.zeros((2, int(length * RATE)), np.float32)
        left, right = (side.ctypes.data_as(ctypes.c_void_p) for side in sides)
        library.fluid_synth_write_float(synth, sides.shape[1], left, 0, 1, right, 0, 1)
        return Sound(sides.sum(axis=0, dtype=float))

    library.fluid_synth_program_change(synth, 0, instrument)
    library.fluid_synth_noteon(synth, 0, _key(name), 92)
    held = listen(seconds)
    library.fluid_synth_noteoff(synth, 0, _key(name))
    released = listen(0.5).damped(0.5)
    library.fluid_synth_all_sounds_off(synth, 0)
    listen(0.02)
    return Sound(np.concatenate([held.samples, released.samples])).full()


def run(instrument, names, step, seconds=0.4):
    """Notes one after another; "-" is a rest."""
    return sum(note(instrument, name, seconds).at(i * step) for i, name in enumerate(names.split()) if name != "-").full()


def chord(instrument, names, seconds=0.8):
    return run(instrument, names, 0.004, seconds)


def strike(material, pitch, seconds):
    """A knock on something that rings that long. The pitch is in hertz, or a note."""
    lowest = hertz_of(pitch) if isinstance(pitch, str) else pitch
    t = _times(seconds)
    modes = sum(np.sin(2 * np.pi * lowest * ratio * t) * np.exp(-6.9 * t * (1 + 0.6 * i) / seconds) * 0.6 ** i
                for i, ratio in enumerate(material) if lowest * ratio < 12000)
    contact = hiss(0.008, min(lowest * 3, 6000), width=1.2)
    return (Sound(modes * np.minimum(t / 0.0008, 1)).full() + contact * 0.25).full()


def hiss(seconds, start, end=None, peak=0.03, width=0.7):
    """A band of noise that moves between two pitches: a snap when it peaks at once, a whoosh when it peaks late."""
    count = int(seconds * RATE)
    steps = 2 * np.sin(np.pi * np.geomspace(start, end or start, count) / RATE)
    low = band = 0.0
    samples = []
    for noise, step in zip(_white(count).tolist(), steps.tolist()):
        low += step * band
        band += step * (noise - low - width * band)
        samples.append(band)
    return Sound(_filtered(samples, min(3 * max(start, end or 0), 10000), "low") * _swell(count, peak)).full()


def glide(seconds, start, end, peak=0.04, wobble=0, overtones=(1,)):
    """A tone that slides between two pitches, shaking `wobble` times a second."""
    t = _times(seconds)
    pitch = np.geomspace(start, end, len(t)) * (1 + 0.09 * np.sin(2 * np.pi * wobble * t))
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    return Sound(sum(level * np.sin((i + 1) * phase) for i, level in enumerate(overtones)) * _swell(len(t), peak)).full()


def thump(pitch, seconds):
    """With overtones, so that small speakers still carry it."""
    return glide(seconds, pitch * 1.6, pitch * 0.55, peak=0.015, overtones=(1, 0.4, 0.2, 0.08))


def bubble(pitch, seconds=0.07):
    return glide(seconds, pitch, pitch * 2.3, peak=0.08)


def scatter(count, seconds, make, fade=0.85):
    """Many small sounds, thick at first and thinning out."""
    moments = ((i + uniform(0, 0.9)) / count if i else 0 for i in range(count))
    return sum(make().at(seconds * x ** 1.5) * (uniform(0.5, 1) * (1 - fade * x)) for x in moments).full()


def debris(material, count, seconds, lowest, highest, ring=0.08):
    return scatter(count, seconds, lambda: strike(material, uniform(lowest, highest), ring * uniform(0.6, 1.4)))


def crunch(count, seconds, lowest, highest):
    return scatter(count, seconds, lambda: hiss(uniform(0.008, 0.03), uniform(lowest, highest)))


def bubbles(count, seconds, lowest, highest):
    return scatter(count, seconds, lambda: bubble(uniform(lowest, highest), uniform(0.04, 0.09)), fade=0.6)


def sparkle(count, seconds):
    return scatter(count, seconds, lambda: strike(GLASS, random.choice("G6 A6 C7 D7 E7 G7 A7".split()), 0.35))


def coin(pitch="E7"):
    return (strike(METAL, pitch, 0.1) * 0.6 + strike(GLASS, pitch, 0.35).at(0.035)).full()


def blast(seconds):
    return (thump(85, seconds * 0.6) + hiss(seconds, 1500, 130, peak=0.012, width=1.1) + hiss(0.05, 2500) * 0.5).full()


def wings(beats, step, pitch=700):
    return sum(hiss(step * 1.1, pitch * 1.6, pitch * 0.6, peak=0.3).at(i * step) * 0.86 ** i for i in range(beats))


def clap(pitch):
    return sum(hiss(0.012, pitch).at(early) * 0.5 for early in (0, 0.007)) + hiss(0.09, pitch, pitch * 0.8, width=0.5).at(0.014)


def voice(name, overtones, syllables, wobble=0, room=0.1, loudness=SOFT):
    """Registers a voice for talk: the clips name_1, name_2 ..., one a word. A word is a list of syllables, each
    (seconds, start pitch, end pitch), sung one after the other with a short breath between."""
    for index, word in enumerate(syllables, 1):
        def make(word=word):
            sung, start = 0, 0
            for seconds, low, high in word:
                sung = sung + glide(seconds, low, high, peak=0.2, wobble=wobble, overtones=overtones).at(start)
                start += seconds + 0.01
            return sung.room(room)
        recipes.append((f"{name}_{index}", make, loudness, None))
