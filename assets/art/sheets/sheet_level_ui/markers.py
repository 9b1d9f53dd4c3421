"""The small signs on the carousel's pages."""

from kit import *


def padlock():
    keyhole = fill(circle(3.6, 0, 4) + box(3.6, 10, 1.5, 0, 9), INK)
    return tube("M-9 -4V-10C-9 -22 9 -22 9 -10V-4", STEEL.base, 5, 2.5) + solid(
        box(32, 26, 7, 0, 7), STEEL, keyhole, outline=2.5, depth=2
    )


def bubble():
    shape = symmetric("M0 -33C19 -33 33 -19 33 0C33 15 23 27 10 31L0 45")
    return place(outlined(shape, INK), y=3, opacity=0.4) + outlined(
        shape, linear(WHITE, SNOW.base, SNOW.dark), 3.5
    )


def house():
    walls = solid(box(30, 24, 3, 0, 7), AMBER, fill(box(10, 22, 5, 0, 14), INK), outline=2.5, depth=2)
    return walls + solid(rounded_polygon([(0, -24), (24, -1), (-24, -1)], 4), RED, outline=2.5, depth=2)


def open_eye():
    lids = "M-24 0C-12 -20 12 -20 24 0C12 20 -12 20 -24 0Z"
    iris = (
        solid(circle(11), BLUE, outline=2, depth=1.5)
        + fill(circle(5.5), INK)
        + fill(circle(2.6, -3.5, -4), WHITE)
    )
    return outlined(lids, WHITE, 3) + iris


def pictures():
    yield "level_lock", document(48, 52, padlock())
    yield "level_star", document(44, 44, solid(star(5, 18.5, 10, 2.5), AMBER, outline=2.8, depth=1.5))
    yield "level_bubble", document(80, 108, bubble())
    yield "level_bubble_home", document(56, 56, house())
    yield "level_bubble_view", document(60, 44, open_eye())
    yield "level_indicator_cursor", document(48, 48, haze(24, WHITE, 0.9), fill(circle(16), WHITE))
