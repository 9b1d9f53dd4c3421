"""The icon of the window and of the desktop entry."""

from kit import *
from kit.emblems import gem
from kit.runner import runner

SIDE = 256


def pictures():
    tile = box(SIDE - 24, SIDE - 24, 52)
    sky = clipped(tile, fill(tile, linear(SPACE_LIGHT, SPACE)), haze(150, VIOLET.base, 0.9))
    gems = place(gem(), 78, -74, 0.9, 15) + sparkle(13, CYAN.base, -82, -76)
    yield "app_icon", document(SIDE, SIDE, sky, stroke(tile, CYAN.base, 7), gems, place(runner(), 0, 12, 1.9))
