"""Placing signals in time and in a room, and turning them into files."""

import io
import wave

import numpy as np

from .waves import RATE, band, decay, fade, noise, samples, timeline

# The game adds its channels without a limiter, so each sound leaves room for the others.
PEAK_CEILING_DB = -6

_SILENCE_DB = -66


def gain(decibels):
    return 10 ** (decibels / 20)


def pan(signal, position):
    """Makes a mono signal stereo, from -1 (left) to 1 (right), at constant power."""
    angle = (position + 1) * np.pi / 4
    return np.sqrt(2) * np.array([[np.cos(angle)], [np.sin(angle)]]) * signal


def add_at(target, start, signal):
    """Adds `signal` at the sample `start`. What passes the end of `target` comes round to its beginning."""
    fitting = min(signal.shape[-1], target.shape[-1] - start)
    target[..., start : start + fitting] += signal[..., :fitting]
    target[..., : signal.shape[-1] - fitting] += signal[..., fitting:]


def layer(*timed_signals):
    """One stereo signal from (start time, signal) pairs."""
    mix = np.zeros((2, max(samples(start) + signal.shape[-1] for start, signal in timed_signals)))
    for start, signal in timed_signals:
        add_at(mix, samples(start), signal)
    return mix


def loudness(signal, window):
    """The RMS of the loudest stretch of `window` seconds."""
    power = np.atleast_2d(signal**2).mean(axis=0)
    energy = np.cumsum(np.pad(power, samples(window)))
    return np.sqrt(np.max(energy[samples(window) :] - energy[: -samples(window)]) / samples(window))


def echoes(signal, seconds):
    """Three ever softer repeats on alternate sides, without the signal itself. They wrap around."""
    dull = band(signal.mean(axis=0), 300, 3000)
    return sum(
        pan(np.roll(dull, repeat * samples(seconds)), 0.7 * (-1) ** repeat) * 0.45 ** (repeat - 1)
        for repeat in (1, 2, 3)
    )


def reverberation(signal, seconds):
    """The answer of a room that dies away in `seconds`, without the signal itself. It wraps around."""
    length = signal.shape[-1]
    rooms = np.stack([_room(seconds, seed) for seed in (10, 20)])
    return np.fft.irfft(np.fft.rfft(signal) * np.fft.rfft(rooms, length), length)


def _room(seconds, seed):
    t = timeline(seconds)
    body = noise(t, 250, 2200, seed) * decay(t, seconds / 7)
    air = noise(t, 2200, 7000, seed + 1) * decay(t, seconds / 16)
    response = (body + 0.6 * air) * fade(t, 0.03, seconds / 4)
    # Brings the middle of the spectrum, where most notes lie, to about unit gain.
    return 0.45 * response / np.sqrt(np.sum(response**2))


def master_effect(signal, level, reverb=0.0):
    """The WAV file of an effect whose loudest tenth of a second is at `level`, if its peak allows that."""
    room_seconds = 1.2
    # A power of two keeps the transform fast.
    mix = np.zeros((2, 2 ** (signal.shape[-1] + samples(room_seconds)).bit_length()))
    add_at(mix, 0, signal)
    mix += reverb * reverberation(mix, room_seconds)
    mix = _at_level(mix, level, window=0.1)

    end = np.flatnonzero(np.abs(mix).max(axis=0) > gain(_SILENCE_DB))[-1]
    return _wav(mix[:, :end])


def master_music(loop, level):
    """The WAV file of a loop whose loudest three seconds are at `level`, if its peak allows that."""
    return _wav(_at_level(loop, level, window=3))


def _at_level(signal, level, window):
    return signal * min(gain(level) / loudness(signal, window), gain(PEAK_CEILING_DB) / np.abs(signal).max())


def _wav(stereo):
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setnchannels(2)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(np.round(stereo.T * 32767).astype("<i2").tobytes())
    return data.getvalue()
