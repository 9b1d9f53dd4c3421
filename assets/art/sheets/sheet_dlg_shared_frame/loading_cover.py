"""The picture and caption of the plain loading cover, which is black."""

from kit import *
from kit.runner import runner

TRACK_Y = -25


def chase():
    ends = linear((0, WHITE, 0), (0.25, WHITE, 1), (0.75, WHITE, 1), (1, WHITE, 0), end=(1, 0))
    track = box(640, 44, 0, 0, TRACK_Y)
    gems = "".join(place(gem(), x, TRACK_Y, 0.5) for x in (60, 125, 190))
    return (
        haze(200, VIOLET.dark, 0.9)
        + masked(fill(box(560, 400), ends), fill(track, NAVY.dark), neon(track, CYAN.base, 4), gems)
        + place(runner(), -60, TRACK_Y, 1.4)
    )


def pictures():
    yield "bg_loading", document(560, 400, chase())
    yield "text_loading", document(240, 60, lettering("Loading...", 40, outline=3))
