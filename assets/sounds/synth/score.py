"""A notation for music in four-four time, and the loop that it is played into.

Melodies and chord charts are bars separated by "|". A melody's bar holds notes such as "F#5" or "F#5:3", the
number being the length in eighths, and rests "r". A chart's bar holds chords, which share it equally.
A rhythm has one character for each sixteenth, "X" loud, "x" medium, "o" soft, and repeats.
"""

import functools
import itertools
from typing import NamedTuple

import numpy as np

from .mixing import add_at, echoes, gain, loudness, pan, reverberation
from .waves import pitch, samples

BAR = 8  # Eighths, the unit of all positions and lengths here.

_ACCENTS = {"X": 1, "x": 0.65, "o": 0.35}

# The bass note, then a close voicing chosen so that neighbouring chords move by small steps.
_CHORDS = {
    "D": "D2 A3 D4 F#4 A4",
    "Dmaj7": "D2 A3 C#4 F#4 A4",
    "Em": "E2 B3 E4 G4 B4",
    "Em7": "E2 B3 D4 G4 B4",
    "F#": "F#2 A#3 C#4 F#4 A#4",
    "F#sus": "F#2 B3 C#4 F#4 B4",
    "F#m7": "F#2 A3 C#4 E4 A4",
    "G": "G2 B3 D4 G4 B4",
    "Gmaj7": "G2 B3 D4 F#4 B4",
    "Gm6": "G2 Bb3 D4 E4 G4",
    "A": "A1 A3 C#4 E4 A4",
    "Asus": "A1 A3 D4 E4 A4",
    "Bm": "B1 B3 D4 F#4 B4",
    "Bm7": "B1 A3 D4 F#4 B4",
}


class Note(NamedTuple):
    start: float
    length: float
    frequency: float
    accent: float = 1


class Chord(NamedTuple):
    start: float
    length: float
    bass: float
    tones: tuple


def melody(text, octave=0):
    notes = []
    for index, bar in enumerate(text.split("|")):
        position = 0
        for name, _, written_length in (word.partition(":") for word in bar.split()):
            length = float(written_length or 1)
            if name != "r":
                accent = 1 if position % 2 == 0 or length > 1 else 0.8
                notes.append(Note(index * BAR + position, length, pitch(name) * 2**octave, accent))
            position += length
        if position != BAR:
            raise ValueError(f'the bar "{bar.strip()}" lasts {position} eighths')
    return notes


def chart(text):
    chords = []
    for index, names in enumerate(bar.split() for bar in text.split("|")):
        length = BAR / len(names)
        for place, name in enumerate(names):
            bass, *tones = map(pitch, _CHORDS[name].split())
            chords.append(Chord(index * BAR + place * length, length, bass, tuple(tones)))
    return chords


def sustained(chords):
    return [Note(chord.start, chord.length, tone) for chord in chords for tone in chord.tones]


def comping(chords, rhythm):
    """The chords, slightly rolled, in a rhythm where "-" holds a stroke on."""
    return [
        Note(start + 0.04 * index, length, tone, _ACCENTS[mark])
        for start, length, mark, chord in _under_chords(chords, rhythm)
        for index, tone in enumerate(chord.tones)
    ]


def arpeggio(chords, rhythm, octave=0):
    """In `rhythm`, the digits 0 to 3 pick a chord's tone, counted from the lowest."""
    return [
        Note(start, length, chord.tones[int(mark)] * 2**octave, 1 if start % 2 == 0 else 0.7)
        for start, length, mark, chord in _under_chords(chords, rhythm)
    ]


def bass_line(chords, rhythm):
    """In `rhythm`, 1 is a chord's root, 5 its fifth and 8 its octave."""
    ratios = {"1": 1, "5": 1.5, "8": 2}
    return [
        Note(start, length, chord.bass * ratios[mark], 1 if mark == "1" else 0.75)
        for start, length, mark, chord in _under_chords(chords, rhythm)
    ]


def _strokes(rhythm, bars):
    """The (start, length, mark) of each stroke while `rhythm` repeats for `bars`. Spaces mean nothing."""
    marks = "".join(itertools.islice(itertools.cycle(rhythm.replace(" ", "")), 2 * BAR * bars))
    for step, mark in enumerate(marks):
        if mark not in ".-":
            following = marks[step + 1 :]
            yield step / 2, (1 + len(following) - len(following.lstrip("-"))) / 2, mark


def _under_chords(chords, rhythm):
    for start, length, mark in _strokes(rhythm, bars=int(chords[-1].start // BAR) + 1):
        yield start, length, mark, next(chord for chord in reversed(chords) if chord.start <= start)


class Track:
    """One player's part. Whatever rings past the end of the loop is heard at its start."""

    def __init__(self, song, level, position, echo, reverb):
        self.signal = np.zeros((2, song.length), np.float32)
        self.level, self.echo, self.reverb = level, echo, reverb
        self._song = song
        self._position = position

    def play(self, bar, instrument, notes, strength=1):
        for note in notes:
            sound = _sound_of(instrument, note.frequency, note.length * self._song.eighth)
            self.add(bar, sound * (strength * note.accent), note.start)

    def beat(self, bar, bars, drum, rhythm, strength=1):
        for start, _, mark in _strokes(rhythm, bars):
            self.add(bar, _sound_of(drum) * (strength * _ACCENTS[mark]), start)

    def add(self, bar, signal, eighths=0):
        add_at(self.signal, samples((bar * BAR + eighths) * self._song.eighth), pan(signal, self._position))

    def duck(self, depth):
        """Dips on every beat, which makes room for the kick drum and makes the part pulse."""
        beat = np.linspace(0, 1, samples(2 * self._song.eighth), endpoint=False)
        dip = np.interp(beat, (0, 0.08, 0.55, 0.96, 1), (1, 1, 0, 0, 1))
        self.signal *= np.resize(1 - depth * dip, self._song.length)


@functools.cache
def _sound_of(voice, *arguments):
    return voice(*arguments)


class Song:
    def __init__(self, tempo, bars, room_seconds):
        self.eighth = 30 / tempo
        self.length = samples(bars * BAR * self.eighth)
        self._room_seconds = room_seconds
        self._tracks = []

    def track(self, level, position=0, echo=0, reverb=0):
        """A new track. In the mix, its loudest bar is at `level` relative to the other tracks."""
        self._tracks.append(Track(self, level, position, echo, reverb))
        return self._tracks[-1]

    def mix(self):
        dry, to_echo, to_room = np.zeros((3, 2, self.length), np.float32)
        for track in self._tracks:
            signal = track.signal * (gain(track.level) / loudness(track.signal, BAR * self.eighth))
            dry += signal
            to_echo += track.echo * signal
            to_room += track.reverb * signal
        repeats = echoes(to_echo, 1.5 * self.eighth)
        return dry + repeats + reverberation(to_room + 0.4 * repeats, self._room_seconds)
