"""Far stars that flare up behind the carousel."""

from kit import *


def pictures():
    glint = around(place(haze(56, WHITE, 0.9), scale=(1, 0.05)), 4) + haze(7, WHITE, 1)
    yield "level_bg_ani0", document(220, 220, haze(108, BLUE.base, 0.4), haze(26, BLUE.light, 0.6), glint)
    streak = place(haze(100, PINK.light, 0.7), scale=(1.5, 0.06))
    yield "level_bg_ani1", document(300, 260, haze(128, VIOLET.base, 0.45), streak, sparkle(14, PINK.light))
