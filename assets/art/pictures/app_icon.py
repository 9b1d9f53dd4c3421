"""The icon of the window and of the desktop entry."""

from kit import *
from kit.emblems import gem
from kit.runner import runner

SIDE = 256


def pictures():
    tile = box(SIDE - 24, SIDE - 24, 52)
    sky = clipped(tile, fill(tile, linear(SPACE_LIGHT, SPACE)), haze(150, VIOLET.base, 0.9))
    prize = place(gem(), 0, -82, 0.7)
    yield "app_icon", document(SIDE, SIDE, sky, stroke(tile, CYAN.base, 7), prize, place(runner(), 0, 17, 1.8))
