"""Unpitched voices."""

import numpy as np

from .waves import decay, fade, glide, noise, sine, swept_noise, timeline


def kick():
    t = timeline(0.3)
    body = sine(t, 50 + 110 * decay(t, 0.022)) * decay(t, 0.085)
    beater = 0.12 * noise(t, 1200, 4000) * decay(t, 0.004)
    return (np.tanh(1.6 * body) + beater) * fade(t, 0.001, 0.08)


def snare():
    t = timeline(0.28)
    shell = sine(t, 185 + 70 * decay(t, 0.012)) * decay(t, 0.04)
    wires = noise(t, 1300, 6500, seed=1) * decay(t, 0.055)
    return (0.8 * shell + wires) * fade(t, 0.001, 0.08)


def woodblock(frequency=880):
    t = timeline(0.09)
    wood = sine(t, frequency) * decay(t, 0.013) + 0.4 * sine(t, 2.3 * frequency) * decay(t, 0.006)
    return (wood + 0.3 * noise(t, 1500, 4500, seed=2) * decay(t, 0.003)) * fade(t, 0.0007, 0.03)


def closed_hat():
    return _metal(0.018, 6500, attack=0.001)


def open_hat():
    return _metal(0.07, 6000, attack=0.002)


def shaker():
    return _metal(0.025, 4500, attack=0.012)


def cymbal():
    return _metal(0.45, 3800, attack=0.003)


def _metal(time_constant, lowest, attack):
    t = timeline(5 * time_constant)
    return noise(t, lowest, 10000, seed=3) * decay(t, time_constant) * fade(t, attack, time_constant)


def thud(frequency, seconds):
    """Something heavy that lands."""
    t = timeline(seconds)
    body = sine(t, frequency * (1 + 1.6 * decay(t, 0.025))) * decay(t, seconds / 4)
    dust = 0.5 * noise(t, 200, 1500, seed=4) * decay(t, seconds / 9)
    return np.tanh(1.5 * (body + dust)) * fade(t, 0.001, seconds / 3)


def whoosh(start, end, seconds, peak=0.5):
    """Air that rushes from one frequency to another and is loudest after the fraction `peak` of its time."""
    t = timeline(seconds)
    return swept_noise(t, glide(t, start, end, seconds)) * fade(t, peak * seconds, (1 - peak) * seconds)
