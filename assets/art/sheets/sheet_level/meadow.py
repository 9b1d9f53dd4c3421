"""Meadow: green islands, woods and a cottage, under drifting clouds and butterflies."""

import random

from _globe import *
from kit.effects import puffs

GRASS = Material("#d8ff9c", "#62d65a", "#1c9460")
LEAVES = Material("#b8ff9c", "#2fbf6a", "#0d7556")
SEA = Material("#a8f0ff", "#2fa8f0", "#1c50c4")


def tree():
    crown = circle(17, 0, -38) + circle(13, -14, -27) + circle(13, 14, -27)
    return tube("M0 4V-20", BRONZE.dark, 7) + solid(crown, LEAVES) + shine(-7, -44, 5)


def fir():
    tiers = rounded_polygon([(0, -56), (14, -33), (8, -33), (20, -10), (-20, -10), (-8, -33), (-14, -33)], 3)
    return tube("M0 4V-12", BRONZE.dark, 6) + solid(tiers, LEAVES)


def cottage():
    door = fill(box(11, 22, 5, -7, -4), BRONZE.dark) + outlined(circle(4.5, 10, -13), AMBER.base, 2)
    roof = rounded_polygon([(0, -52), (31, -22), (-31, -22)], 5)
    return solid(box(8, 18, 2, 15, -42), SAND) + solid(box(44, 34, 3, 0, -10), IVORY, door) + solid(roof, RED)


def islands():
    chance = random.Random(5)
    places = (
        (-88, -92, 92, 62),
        (108, -62, 66, 84),
        (-22, 42, 84, 54),
        (-150, 30, 34, 48),
        (78, 128, 66, 36),
    )
    land = "".join(blob(chance, *where) for where in places)
    return (
        stroke(land, SEA.light, 24, 0.35)
        + place(stroke(land, BRONZE.base, 9), y=4)
        + stroke(land, IVORY.base, 9)
        + fill(land, linear(GRASS.light, GRASS.base, GRASS.base, GRASS.dark))
    )


def flower(colour):
    return around(fill(circle(3.6, 0, -4.6), colour), 5) + fill(circle(2.8), AMBER.base)


def landscape():
    waves = ((18, -42), (66, 58), (-92, 100), (-104, -6), (8, -112))
    flowers = (
        (-58, 44, WHITE),
        (22, 52, PINK.light),
        (-20, 68, WHITE),
        (-104, -66, PINK.light),
        (112, -22, WHITE),
    )
    trees = ((-62, -62, 0.72), (-8, 40, 0.85), (-38, 30, 0.62), (92, -44, 0.66))
    return (
        islands()
        + "".join(place(stroke("M-12 0Q-6 -6 0 0Q6 6 12 0", WHITE, 3, 0.6), *wave) for wave in waves)
        + "".join(place(flower(colour), x, y) for x, y, colour in flowers)
        + "".join(place(tree(), *where) for where in trees)
    )


def butterfly():
    wing = outlined("M1 0C4 -15 19 -14 16 -3C15 1 11 1 9 2C16 8 7 16 1 3Z", AMBER.base, 1.6)
    return place(mirrored(wing + fill(circle(2.4, 10, -5), WHITE)) + stroke("M0 -5V7", INK, 3.5), turn=15)


def pictures():
    skyline = (
        on_rim(fir(), -158, 0.8)
        + on_rim(tree(), -140)
        + on_rim(fir(), -123, 0.85)
        + on_rim(cottage(), -46, 1.05)
        + on_rim(tree(), -24, 0.75)
    )
    yield "level_planet_f7", document(360, 360, atmosphere(MINT.base), skyline, globe(SEA, landscape()))
    yield "level_planet_b7", pulse(MINT.base)
    # Soft-edged and a little thin, so that squashed and turned it reads as a wisp of mist, not a stroke.
    cloud = puffs(((22, -6, -8), (16, -32, 4), (18, 22, 0), (13, 42, 8), (16, -4, 8)), SNOW)
    yield "level_ani_f7_p0", document(130, 80, place(glowing(cloud, SNOW.light, 3.5), opacity=0.88))
    yield "level_ani_f7_p1", document(44, 40, butterfly())
