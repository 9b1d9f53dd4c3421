"""The music of a run: a chase in B minor. Groove, two verses, chorus, a breather, and the chorus again."""

from synth import drums, instruments
from synth.mixing import master_music
from synth.score import BAR, Song, arpeggio, bass_line, chart, comping, melody, sustained

GROOVE, VERSE, SECOND_VERSE, CHORUS, BREATHER, LAST_CHORUS, END = 0, 4, 12, 20, 28, 36, 44

GROOVE_CHORDS = chart("Bm | Bm | G | A")

OPENING_CHORDS = "Bm | Bm | G | A | Bm | D |"
OPENING_TUNE = """
    B4:1.5 D5:1.5 F#5 r E5 D5 E5 | F#5:1.5 A5:1.5 F#5 E5 D5 B4:2 | G4:1.5 B4:1.5 D5 r E5 D5 B4 |
    C#5:1.5 E5:1.5 A5 E5:3 r | B4:1.5 D5:1.5 F#5 r E5 D5 E5 | F#5:1.5 A5:1.5 B5 A5 F#5 D5:2 |
"""
VERSE_CHORDS = chart(OPENING_CHORDS + "Em | F#sus F#")
VERSE_TUNE = OPENING_TUNE + "G5:1.5 F#5:1.5 E5 B4 D5 E5 G5 | F#5:4 C#5:2 A#4:2"
SECOND_VERSE_CHORDS = chart(OPENING_CHORDS + "Em | A")
SECOND_VERSE_TUNE = OPENING_TUNE + "G5:1.5 F#5:1.5 E5 B5:2 G5:2 | A5:3 r C#5 E5 G5 A5"

CHORUS_CHORDS = chart("G | A | D | Bm | Em | A | G | F#sus F#")
CHORUS_TUNE = """
    B5:3 A5 B5:2 D6:2 | C#6:3 B5 A5:2 E5:2 | F#5 A5:2 D6:2 C#6 A5:2 | B5:3 A5 F#5:3 r |
    G5:3 F#5 G5:2 B5:2 | A5:3 G5 E5:2 C#5:2 | D5 E5:2 G5:2 F#5 E5 D5 | F#5:6 r:2
"""
CHORUS_HARMONY = """
    G5:3 F#5 G5:2 B5:2 | A5:3 G5 E5:2 C#5:2 | D5 F#5:2 F#5:2 E5 F#5:2 | F#5:3 E5 D5:3 r |
    E5:3 D5 E5:2 G5:2 | E5:3 E5 C#5:2 A4:2 | B4 B4:2 D5:2 D5 B4 B4 | B4:4 A#4:2 r:2
"""

BREATHER_CHORDS = chart("Gmaj7 | F#m7 | Em7 | Bm7 | Gmaj7 | F#m7 | Em7 | Asus A")
BREATHER_TUNE = """
    B4:3 D5:3 F#5:2 | E5:3 C#5:3 A4:2 | G4:3 B4:3 E5:2 | D5:6 r:2 |
    B4:3 D5:3 F#5:2 | A5:3 E5:3 C#5:2 | D5:3 E5:3 G5:2 | A5:8
"""

DRIVING_SECTIONS = {
    GROOVE: GROOVE_CHORDS,
    VERSE: VERSE_CHORDS,
    SECOND_VERSE: SECOND_VERSE_CHORDS,
    CHORUS: CHORUS_CHORDS,
    LAST_CHORUS: CHORUS_CHORDS,
}
CHORUSES = (CHORUS, LAST_CHORUS)
BUILD_UP = BREATHER + 4


def _play_tunes(song):
    lead = song.track(-1, echo=0.25, reverb=0.25)
    lead.play(VERSE, instruments.lead, melody(VERSE_TUNE), 0.9)
    lead.play(SECOND_VERSE, instruments.lead, melody(SECOND_VERSE_TUNE), 0.9)
    for bar in CHORUSES:
        lead.play(bar, instruments.lead, melody(CHORUS_TUNE))

    horns = song.track(-7, position=-0.35, reverb=0.35)
    horns.play(SECOND_VERSE, instruments.brass, comping(SECOND_VERSE_CHORDS, "..X. ...x ..X. ...."), 0.6)
    horns.play(CHORUS, instruments.brass, melody(CHORUS_TUNE, octave=-1), 0.85)
    horns.play(LAST_CHORUS, instruments.brass, melody(CHORUS_HARMONY))

    bells = song.track(-2, position=0.15, echo=0.4, reverb=0.5)
    bells.play(BREATHER, instruments.bell, melody(BREATHER_TUNE))
    bells.play(LAST_CHORUS, instruments.bell, melody(CHORUS_TUNE), 0.35)


def _play_harmony(song):
    pad = song.track(-7, reverb=0.45)
    plucks = song.track(-9, position=0.35, echo=0.4, reverb=0.2)
    bass = song.track(-0.5)
    for bar, chords in DRIVING_SECTIONS.items():
        in_chorus = bar in CHORUSES
        pad.play(bar, instruments.pad, sustained(chords), 1 if in_chorus else 0.55)
        figure = "0123 1232 0123 2321" if in_chorus else "0.20 .21. 0.20 .321"
        plucks.play(bar, instruments.pluck, arpeggio(chords, figure), 1.3 if bar == GROOVE else 1)
        line = "1-8- 1-88 1-8- 1-85" if in_chorus else "1-1- 8-11 -.1- 8-5-"
        bass.play(bar, instruments.punchy_bass, bass_line(chords, line))

    pad.play(BREATHER, instruments.pad, sustained(BREATHER_CHORDS))
    plucks.play(BREATHER, instruments.pluck, arpeggio(BREATHER_CHORDS, "0.1. 2.3.", octave=1), 0.8)
    bass.play(BREATHER, instruments.round_bass, bass_line(BREATHER_CHORDS, "1--- --1- ---- 5--."), 0.7)
    pad.duck(0.55)
    bass.duck(0.4)


def _play_drums(song):
    kick = song.track(-1.5)
    snare = song.track(-9, reverb=0.3)
    hats = song.track(-17, position=-0.25, reverb=0.1)
    for first, end in ((GROOVE, BREATHER), (LAST_CHORUS, END)):
        kick.beat(first, end - first, drums.kick, "X...")
        snare.beat(first, end - first, drums.snare, ".... X... .... X... " * 3 + ".... X..o .o.. X.xx")
        hats.beat(first, end - first, drums.closed_hat, "xoXo")
    for bar in CHORUSES:
        hats.beat(bar, 8, drums.open_hat, "..x.")

    hats.beat(BREATHER, 8, drums.shaker, "o.X.")
    kick.beat(BREATHER, 4, drums.kick, "X... .... ..x. ....")
    kick.beat(BUILD_UP, 4, drums.kick, "X...", 0.85)
    snare.beat(BUILD_UP + 2, 2, drums.snare, "o... o... o.o. o.o. o.o. x.x. oxox xxXX", 0.85)


def _play_transitions(song):
    cymbals = song.track(-18, position=0.2, reverb=0.4)
    for bar in (VERSE, SECOND_VERSE, BREATHER, *CHORUSES):
        cymbals.add(bar, drums.cymbal())
    for bar in CHORUSES:
        cymbals.add(bar - 2, 0.5 * drums.whoosh(700, 6000, 2 * BAR * song.eighth, peak=0.97))


def sounds():
    song = Song(tempo=135, bars=END, room_seconds=1.7)
    _play_tunes(song)
    _play_harmony(song)
    _play_drums(song)
    _play_transitions(song)
    yield "bgm_play", master_music(song.mix(), level=-26.5)
