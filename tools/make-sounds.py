#!/usr/bin/python3
"""Remakes the Ogg files under content/ from the recipes beside them: effects from recipes.py, music from NAME.abc.

    tools/make-sounds.py [NAME...]      all clips, or those whose name contains one of the words

The build does not run this; commit what it makes. It needs these Debian packages:
    abcmidi fluidsynth fluid-soundfont-gm vorbis-tools python3-numpy python3-scipy
"""
import random
import re
import runpy
import subprocess
import sys
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent / "sound"))
import studio
from studio import RATE

CONTENT = Path(__file__).resolve().parent.parent / "content"
MUSIC_LOUDNESS = -20
# Leaves room for the overshoot of the encoder and for sounds that play together.
CEILING = 10 ** (-3 / 20)


def heard_power(samples, seconds):
    """The power of each stretch of that length, weighted as the ear weighs it (the K curve)."""
    weighted = signal.lfilter([1.53084, -2.65098, 1.16908], [1, -1.66366, 0.71260], samples, axis=0)
    weighted = signal.lfilter([1, -2, 1], [1, -1.98917, 0.98920], weighted, axis=0)
    power = (weighted ** 2).reshape(len(samples), -1).sum(axis=1)
    width = int(seconds * RATE)
    return signal.fftconvolve(power, np.ones(width) / width)[::441].clip(1e-12)


def lufs(power):
    return 10 * np.log10(power) - 0.691


def loudest(samples):
    return lufs(heard_power(samples, 0.2).max())


def while_playing(samples):
    power = heard_power(samples, 0.4)
    return lufs(power[power > power.max() / 30].mean())


def levelled(samples, measure, loudness):
    return samples * 10 ** ((loudness - measure(samples)) / 20)


def without_rumble(samples):
    return signal.sosfilt(signal.butter(2, 45, "high", fs=RATE, output="sos"), samples)


def looped(samples, seconds):
    """What rings on past the end is laid over the beginning, so the loop has no seam."""
    length = round(seconds * RATE)
    loop = np.zeros((length, *samples.shape[1:]))
    for start in range(0, len(samples), length):
        rest = samples[start:start + length]
        loop[:len(rest)] += rest
    return loop


def ended(samples, seconds):
    """A piece played once: it lasts as long as its bars, and what still rings fades out with the last of them."""
    length = round(seconds * RATE)
    kept = np.zeros((length, *samples.shape[1:]))
    kept[:min(length, len(samples))] = samples[:length]
    fade = min(length, 3 * RATE // 2)
    kept[-fade:] *= np.linspace(1, 0, fade).reshape(-1, *[1] * (kept.ndim - 1))
    return kept


def trimmed(samples):
    audible = np.flatnonzero(np.abs(samples) > np.abs(samples).max() / 300)
    kept = samples[audible[0]:audible[-1]].copy()
    fade = min(len(kept) // 4, RATE // 20)
    kept[-fade:] *= np.linspace(1, 0, fade)
    return kept


def write(file, samples, measure, loudness, quality):
    samples = levelled(samples, measure, loudness)
    samples *= min(1, CEILING / np.abs(samples).max())
    channels = samples.size // len(samples)
    subprocess.run(["oggenc", "-Q", "-r", "-C", str(channels), "-R", str(RATE), "-q", str(quality), "-s", "1", "-o", file, "-"],
                   input=(samples * 32767).round().astype("<i2").tobytes(), check=True)
    print(f"{str(file.relative_to(CONTENT)):58} {len(samples) / RATE:6.2f} s {measure(samples):6.1f} LUFS"
          f"  peak {20 * np.log10(np.abs(samples).max()):5.1f} dB {file.stat().st_size / 1024:6.0f} KB")


def make_effect(file, make, loudness, loop):
    samples = without_rumble(make().samples)
    write(file, looped(samples, loop) if loop else trimmed(samples), loudest, loudness, quality=3)


def perform(score):
    """One voice of a score, dry and in mono."""
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, wav = (Path(folder, name) for name in ("voice.abc", "voice.mid", "voice.wav"))
        abc.write_text(score)
        report = subprocess.run(["abc2midi", abc, "-o", midi], capture_output=True, text=True, check=True).stdout
        if re.search("Error|Warning", report):
            raise SystemExit(report + score)
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-O", "s32", "-F", wav, studio.SOUND_FONT, midi],
                       check=True)
        return without_rumble(wavfile.read(wav)[1].mean(axis=1) / 2 ** 31)


def make_music(score):
    """Each voice is written in one piece, and its "%mix LEVEL PAN" gives its decibels and its place from -1 to 1.
    A piece loops unless its header says "%once"."""
    header, *voices = re.split(r"^V:.*\n", score.read_text(), flags=re.M)
    laid = ended if re.search(r"^%once$", header, re.M) else looped
    bars = {voice.count("|") for voice in voices}
    if len(bars) != 1:
        raise SystemExit(f"{score}: the voices differ in length: {bars} bars")
    metre = Fraction(re.search(r"^M:(\S+)", header, re.M)[1])
    beat, tempo = re.search(r"^Q:(\S+)=(\d+)", header, re.M).groups()
    seconds = float(bars.pop() * metre / Fraction(beat) * 60 / int(tempo))

    dry = 0
    for voice in voices:
        level, pan = map(float, re.search(r"^%mix (\S+) (\S+)", voice, re.M).groups())
        angle = (pan + 1) * np.pi / 4
        played = levelled(perform(header + voice), while_playing, MUSIC_LOUDNESS + level)
        dry = dry + np.outer(laid(played, seconds), (np.cos(angle), np.sin(angle)))
    hall = np.column_stack([laid(studio.reverberation(side, 2.4), seconds) for side in dry.T])
    write(score.with_suffix(".ogg"), dry + 0.45 * hall, while_playing, MUSIC_LOUDNESS, quality=1)


def is_wanted(name):
    return len(sys.argv) == 1 or any(word in name for word in sys.argv[1:])


def main():
    for book in sorted(CONTENT.rglob("recipes.py")):
        studio.recipes.clear()
        runpy.run_path(book)
        for name, *recipe in studio.recipes:
            if is_wanted(name):
                random.seed(name)
                make_effect(book.with_name(name + ".ogg"), *recipe)
    for score in sorted(CONTENT.rglob("*.abc")):
        if is_wanted(score.stem):
            random.seed(score.stem)
            make_music(score)


if __name__ == "__main__":
    main()
