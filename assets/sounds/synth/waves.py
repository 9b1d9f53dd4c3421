"""Oscillators, noise, envelopes and filters."""

import functools
import re

import numpy as np

RATE = 44100

_TABLE_SIZE = 16384
_HIGHEST_HARMONIC_HZ = 15000
_SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
_ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def pitch(note):
    """The frequency of a note such as "F#5" or "Bb4"."""
    letter, accidental, octave = re.fullmatch(r"([A-G])([#b]?)(\d)", note).groups()
    return 440 * 2 ** (int(octave) - 4 + (_SEMITONES_FROM_A[letter] + _ACCIDENTALS[accidental]) / 12)


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def glide(t, start, end, seconds):
    """A frequency that moves evenly in pitch from `start` to `end`, and stays there."""
    return start * (end / start) ** np.minimum(t / seconds, 1)


def vibrato(t, depth, rate=5.5, onset=0.3):
    """A factor for a frequency. It sets in gradually, as a player's would."""
    return 1 + depth * np.minimum(t / onset, 1) ** 2 * np.sin(2 * np.pi * rate * t)


def _cycles(t, frequency):
    return frequency * t if np.isscalar(frequency) else np.cumsum(frequency) / RATE


def sine(t, frequency, modulation=0):
    """`frequency` is a number or one value for each sample; `modulation` is added to the phase."""
    return np.sin(2 * np.pi * _cycles(t, frequency) + modulation)


def saw(t, frequency, cutoff, phase=0):
    return _read_table(t, frequency, cutoff, phase, harmonic_step=1)


def square(t, frequency, cutoff, phase=0):
    return _read_table(t, frequency, cutoff, phase, harmonic_step=2)


def _read_table(t, frequency, cutoff, phase, harmonic_step):
    table = _wavetable(round(np.max(frequency)), cutoff, harmonic_step)
    return table[((_cycles(t, frequency) + phase) * _TABLE_SIZE).astype(np.int64) % _TABLE_SIZE]


@functools.cache
def _wavetable(frequency, cutoff, harmonic_step):
    """One cycle with only audible harmonics, so that it cannot alias, and already low-pass filtered."""
    harmonics = np.arange(1, _HIGHEST_HARMONIC_HZ // frequency + 1, harmonic_step)
    spectrum = np.zeros(_TABLE_SIZE // 2 + 1, complex)
    spectrum[harmonics] = -0.5j * _TABLE_SIZE * _low_pass(harmonics * frequency, cutoff) / harmonics
    return np.fft.irfft(spectrum)


def _low_pass(frequencies, cutoff):
    return 1 / np.sqrt(1 + (frequencies / cutoff) ** 4)


def band(signal, low, high):
    """Keeps what lies between two frequencies, with slopes of 12 dB an octave. It wraps around."""
    frequencies = np.fft.rfftfreq(signal.shape[-1], 1 / RATE)
    response = _low_pass(frequencies, high) * _low_pass(frequencies, low) * (frequencies / low) ** 2
    return np.fft.irfft(np.fft.rfft(signal) * response, signal.shape[-1])


def noise(t, low, high, seed=0):
    """A band of noise about as loud as a sine, and the same on every run."""
    signal = band(np.random.RandomState(seed).standard_normal(len(t)), low, high)
    return 0.5 * signal / signal.std()


def swept_noise(t, centre):
    """A narrow band of noise that follows the frequency `centre`."""
    return noise(t, 20, 0.2 * np.mean(centre)) * sine(t, centre)


def decay(t, time_constant):
    return np.exp(-t / time_constant)


def fade(t, attack, release):
    """Rises from silence at the start of `t` and returns to it at the end, so that nothing clicks."""
    ramp = np.minimum(t / attack, 1) * np.minimum((t[-1] - t) / release, 1)
    return np.sin(ramp * np.pi / 2) ** 2
