"""The stars that drift across the sky: bright glints, steady dots and faint twinklers."""

from kit import *


def pictures():
    yield "bg_star0", document(24, 24, place(sparkle(11, BLUE.base), opacity=0.85))
    yield "bg_star1", document(12, 12, haze(6, BLUE.light, 0.6), fill(circle(1.7), WHITE))
    yield "bg_star3", document(10, 10, haze(5, VIOLET.light, 0.6), fill(twinkle(4, 0.2), WHITE, 0.85))
