"""Far stars that flare up behind the carousel."""

from kit import *


def pictures():
    glint = place(fill(twinkle(16, 0.1), WHITE, 0.7), turn=45) + fill(twinkle(40, 0.04), WHITE, 0.9)
    yield "level_bg_ani0", document(220, 220, haze(108, BLUE.base, 0.4), haze(26, WHITE, 0.7), glint)
    streak = place(haze(100, PINK.light, 0.7), scale=(1.5, 0.06))
    yield "level_bg_ani1", document(300, 260, haze(128, VIOLET.base, 0.45), streak, sparkle(24, PINK.light))
