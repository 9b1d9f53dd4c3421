"""The lobby's music: an unhurried tune in D major. Theme, answer, middle section, the answer again."""

from synth import drums, instruments
from synth.mixing import master_music
from synth.score import Song, arpeggio, bass_line, chart, comping, melody, sustained

SECTION_BARS = 8
THEME, ANSWER, MIDDLE, REPRISE, END = range(0, 5 * SECTION_BARS, SECTION_BARS)

OPENING_CHORDS = "Dmaj7 | F#m7 | Gmaj7 | Asus | Bm7 |"
OPENING_TUNE = """
    F#5:3 A5 E5:2 D5:2 | C#5:3 E5 A4:4 | B4 D5 F#5:2 F#5 G5 F#5 D5 | E5:6 r:2 | F#5:3 A5 B5:2 A5:2 |
"""

THEME_CHORDS = chart(OPENING_CHORDS + "F#m7 | Em7 | Asus A")
THEME_TUNE = OPENING_TUNE + "A5:3 E5 C#5:4 | B4 D5 G5:2 F#5:2 D5:2 | E5:4 r:2 C#5 E5"

ANSWER_CHORDS = chart(OPENING_CHORDS + "Gmaj7 | Em7 A | D")
ANSWER_TUNE = OPENING_TUNE + "D6:3 B5 F#5:4 | G5 F#5 E5 B4 C#5:2 E5:2 | D5:6 r:2"
COUNTER_TUNE = """
    A4:6 F#4:2 | E4:4 F#4:2 A4:2 | B4:8 | A4:4 r A4 B4 C#5 | D5:8 | B4:4 D5:4 | B4:4 A4:2 G4:2 | F#4:6 r:2
"""

MIDDLE_CHORDS = chart("Gmaj7 | A | F#m7 | Bm7 | Em7 | F#m7 | Gmaj7 | Gm6")
MIDDLE_TUNE = """
    r B4 D5 G5 B5:4 | A5:3 G5 E5:4 | r A4 C#5 E5 A5:3 E5 | F#5:6 r:2 |
    r G5 F#5 E5 B5:4 | C#6:3 B5 A5:4 | B5:3 A5 F#5:2 D5:2 | E5:3 D5 Bb4:2 D5 E5
"""

SECTIONS = {THEME: THEME_CHORDS, ANSWER: ANSWER_CHORDS, MIDDLE: MIDDLE_CHORDS, REPRISE: ANSWER_CHORDS}


def _play_tunes(song):
    bells = song.track(0, position=0.1, echo=0.25, reverb=0.45)
    bells.play(THEME, instruments.bell, melody(THEME_TUNE), 0.9)
    bells.play(ANSWER, instruments.bell, melody(ANSWER_TUNE))
    bells.play(REPRISE, instruments.bell, melody(ANSWER_TUNE))

    flute = song.track(-0.5, position=-0.15, echo=0.15, reverb=0.5)
    flute.play(MIDDLE, instruments.flute, melody(MIDDLE_TUNE))
    flute.play(REPRISE, instruments.flute, melody(COUNTER_TUNE), 0.5)


def _play_harmony(song):
    pad = song.track(-9, reverb=0.6)
    piano = song.track(-5, position=-0.3, reverb=0.35)
    bass = song.track(-2)
    for bar, chords in SECTIONS.items():
        pad.play(bar, instruments.pad, sustained(chords), 1 if bar == MIDDLE else 0.7)
        if bar == THEME:
            piano.play(bar, instruments.electric_piano, comping(chords, "X--- ---. o--- ---."))
            bass.play(bar, instruments.round_bass, bass_line(chords, "1--- ---- ---- 5--."), 0.85)
        else:
            piano.play(bar, instruments.electric_piano, comping(chords, "X--- -.x- ..x- ---."))
            bass.play(bar, instruments.round_bass, bass_line(chords, "1--- -.1- 5--- -.8."))

    ripples = song.track(-11, position=0.45, echo=0.45, reverb=0.4)
    ripples.play(MIDDLE, instruments.marimba, arpeggio(MIDDLE_CHORDS, "0-1- 2-3- 1-2- 3-21", octave=1))
    ripples.play(REPRISE, instruments.marimba, arpeggio(ANSWER_CHORDS, "..2- ..3- ..2- .31-", octave=1), 0.7)


def _play_drums(song):
    bars = END - ANSWER - 1  # The last bar is left to ring.
    song.track(-8).beat(ANSWER, bars, drums.kick, "X... ..o. x... .... X... ..o. x... ..o.")
    backbeat = ".... X... .... X... " * 3 + ".... X... ...o X.o."
    song.track(-19, position=-0.2, reverb=0.5).beat(ANSWER, bars, drums.woodblock, backbeat)

    shaker = song.track(-22, position=0.35, reverb=0.2)
    shaker.beat(THEME, END, drums.shaker, "o.x.")
    shaker.beat(MIDDLE, SECTION_BARS, drums.shaker, ".o.o")

    swell = song.track(-24, reverb=0.8)
    for bar in (MIDDLE, REPRISE):
        swell.add(bar - 1, drums.whoosh(2500, 7000, 10 * song.eighth, peak=0.8))


def sounds():
    song = Song(tempo=84, bars=END, room_seconds=2.8)
    _play_tunes(song)
    _play_harmony(song)
    _play_drums(song)
    yield "bgm_lobby", master_music(song.mix(), level=-27)
