"""Small figures that effects are made of. Effects keep to D major, which suits both pieces of music."""

import random

from synth import instruments
from synth.mixing import layer, pan
from synth.waves import decay, fade, glide, pitch, sine, square, timeline, vibrato


def run(instrument, notes, step, last=None):
    """The notes one after the other, `step` apart; the last is held for `last`."""
    names = notes.split()
    lengths = [step] * (len(names) - 1) + [last or step]
    return layer(*((i * step, instrument(pitch(name), lengths[i])) for i, name in enumerate(names)))


def chord(instrument, notes, held):
    names = notes.split()
    return layer(*((0, instrument(pitch(name), held)) for name in names)) / len(names) ** 0.5


def blip(start, end, seconds):
    """A bubble that slides from one note to another."""
    t = timeline(seconds)
    frequency = glide(t, pitch(start), pitch(end), seconds / 3)
    tone = sine(t, frequency) + 0.15 * sine(t, 2 * frequency)
    return tone * decay(t, seconds / 3) * fade(t, 0.003, seconds / 3)


def warble(start, end, seconds, rate):
    """The wavering hum of a flying saucer."""
    t = timeline(seconds)
    frequency = glide(t, pitch(start), pitch(end), 0.8 * seconds) * vibrato(t, 0.05, rate, onset=0.01)
    return square(t, frequency, 1500) * fade(t, seconds / 4, seconds / 3)


def sparkle(count, seconds):
    """High bells that thin out."""
    return _scatter(instruments.bell, "D6 F#6 A6 B6 D7 E7", count, seconds)


def coins(count, seconds):
    return _scatter(instruments.coin, "A6 B6 D7 E7 F#7", count, seconds)


def _scatter(instrument, notes, count, seconds):
    chance = random.Random(count)
    strikes = []
    for index in range(count):
        start = seconds * (index + 0.6 * chance.random()) / count if index else 0
        strike = instrument(pitch(chance.choice(notes.split())), 0.03) * (1 - 0.7 * index / count)
        strikes.append((start, pan(strike, chance.uniform(-0.6, 0.6))))
    return layer(*strikes)
