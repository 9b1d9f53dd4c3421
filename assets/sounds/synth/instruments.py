"""Pitched voices. Each takes a frequency and how long the note is held, and may ring on beyond that."""

import numpy as np

from .waves import decay, fade, noise, saw, sine, square, timeline, vibrato

_HIGHEST_PARTIAL_HZ = 12000


def _struck(frequency, seconds, partials):
    """A struck body: partials of (frequency ratio, amplitude, time constant)."""
    t = timeline(seconds)
    tone = sum(
        amplitude * sine(t, ratio * frequency) * decay(t, time_constant)
        for ratio, amplitude, time_constant in partials
        if ratio * frequency < _HIGHEST_PARTIAL_HZ
    )
    return tone * fade(t, 0.003, seconds / 3)


def bell(frequency, held):
    ring = 0.12 + 0.55 * held
    harmonics = ((1, 1, ring), (2, 0.3, ring / 2), (3, 0.1, ring / 3), (4.01, 0.12, ring / 5))
    return _struck(frequency, 4 * ring, (*harmonics, (6.8, 0.04, 0.03)))


def marimba(frequency, held):
    ring = min(0.03 + 0.5 * held, 0.3)
    partials = ((1, 1, ring), (2, 0.08, ring / 2), (4, 0.25, ring / 5), (9.2, 0.04, 0.01))
    return _struck(frequency, 5 * ring, partials)


def coin(frequency, held):
    ring = 0.03 + 0.4 * held
    return _struck(frequency, 5 * ring, ((1, 1, ring), (2.76, 0.35, ring / 2), (5.4, 0.12, ring / 4)))


def electric_piano(frequency, held):
    t = timeline(held + 0.25)
    body = sine(t, frequency, (0.35 + 1.2 * decay(t, 0.35)) * sine(t, frequency))
    tine = 0.06 * sine(t, 7 * frequency) * decay(t, 0.05)
    return (body + tine) * decay(t, 1.1) * fade(t, 0.004, 0.25)


def flute(frequency, held):
    t = timeline(held + 0.12)
    wavering = frequency * vibrato(t, 0.005, rate=5, onset=0.6)
    tone = sine(t, wavering) + 0.28 * sine(t, 2 * wavering) + 0.1 * sine(t, 3 * wavering)
    breath = noise(t, 1.5 * frequency, 3 * frequency) * (0.012 + 0.05 * decay(t, 0.06))
    return (tone + breath) * (0.75 + 0.25 * decay(t, 0.4)) * fade(t, 0.05, 0.18)


def pad(frequency, held):
    """Stereo: each side has its own slightly detuned saws."""
    t = timeline(held + 0.6)

    def side(detunings):
        return sum(saw(t, frequency * 2 ** (cents / 1200), 1100, phase=cents * 0.37) for cents in detunings)

    return np.stack([side((-9, 0, 6)), side((-5, 1, 10))]) * fade(t, 0.4, 0.8)


def _closing_filter(t, oscillator, frequency, cutoffs, time_constant):
    """Starts bright and turns dull, like a low-pass filter with an envelope."""
    bright, dull = (oscillator(t, frequency, cutoff) for cutoff in cutoffs)
    return dull + (bright - dull) * decay(t, time_constant)


def pluck(frequency, held):
    t = timeline(held + 0.12)
    return _closing_filter(t, saw, frequency, (4500, 700), 0.045) * decay(t, 0.12) * fade(t, 0.002, 0.1)


def lead(frequency, held):
    t = timeline(held + 0.03)
    wavering = frequency * vibrato(t, 0.007, onset=0.45)
    hollow = _closing_filter(t, square, wavering, (4200, 1900), 0.12)
    tone = hollow + 0.4 * saw(t, 1.004 * wavering, 2600)
    return tone * (0.65 + 0.35 * decay(t, 0.12)) * fade(t, 0.006, 0.07)


def brass(frequency, held):
    t = timeline(held + 0.1)
    wavering = frequency * vibrato(t, 0.005)
    tone = sum(_closing_filter(t, saw, detune * wavering, (3600, 1500), 0.25) for detune in (0.998, 1.003))
    return 0.5 * tone * (0.5 + 0.5 * decay(t, 0.3)) * fade(t, 0.018, 0.1 + held / 3)


def round_bass(frequency, held):
    """With enough overtones to be heard on small speakers."""
    t = timeline(held + 0.04)
    tone = _closing_filter(t, saw, frequency, (600, 260), 0.2) + 0.5 * sine(t, frequency)
    return tone * decay(t, 1.4) * fade(t, 0.008, 0.09)


def punchy_bass(frequency, held):
    t = timeline(0.9 * held)
    tone = _closing_filter(t, saw, frequency, (1900, 380), 0.06) + 0.4 * sine(t, frequency)
    return tone * fade(t, 0.003, 0.025)
