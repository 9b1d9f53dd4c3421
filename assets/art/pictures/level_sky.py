"""The sky of the level scene, which repeats sideways, and the light that falls into it from the lower left."""

from kit import *

WIDTH, HEIGHT = 2048, 1002


def pictures():
    yield "bg_level", document(WIDTH, HEIGHT, fill(box(WIDTH, HEIGHT), linear(SPACE, SPACE_LIGHT, SPACE)))
    yield "bg_level_brel", document(1000, 1000, haze(500, VIOLET.base, 0.5))
