"""The blinking call to start a play. Japanese and Korean players see the English one. Each text
keeps to about the width of the French, so that it leaves the tutorial's tips beside the board readable."""

from kit import *

HINTS = {
    "": "Tap to start",
    "_fr": "Touche pour jouer",
    "_de": "Tippe zum Starten",
    "_it": "Tocca per iniziare",
    "_es": "Toca para empezar",
    "_ru": "Нажми для старта",
    "_cn": "点击开始",
}


def pictures():
    for suffix, text in HINTS.items():
        yield f"ani_start_wait{suffix}", document(
            720, 110, glowing(lettering(text, 56, outline=6), CYAN.base, 5)
        )
