"""The runner's four power-ups. Each emblem fits a picture of 64 x 64."""

from .lighting import haze, outlined, shine, solid, sparkle, tube
from .palette import AMBER, BLUE, BRONZE, CYAN, INK, ORANGE, RED, STEEL, VIOLET, WHITE
from .shapes import box, circle, ellipse, moved, star, symmetric
from .svg import around, fill, mirrored, place, stroke


def cutlass():
    """Points right from the origin, and is 88 long."""
    edge = "M22 -5C44 -4 64 -7 86 -17C82 2 64 13 22 6Z"
    return (
        tube("M3 0L20 0", BRONZE.dark, 6, 2.5)
        + solid(edge, STEEL, stroke("M24 4C58 8 75 2 84 -13", WHITE, 4.5), outline=2.5, depth=1)
        + solid(box(7, 26, 3.5, 21, 0), AMBER, outline=2.5, depth=1.5)
        + solid(circle(4.5, 3, 0), AMBER, outline=2, depth=1.5)
    )


def blade():
    return place(cutlass(), -21, 24, 0.78, -38) + sparkle(8, CYAN.base, 7, -15)


def cannon():
    barrel = "M-14 -14L24 -10L24 10L-14 14C-31 14 -31 -14 -14 -14Z"
    gun = solid(barrel, RED, stroke("M0 -16V16", AMBER.base, 4), outline=2.5) + shine(-13, -7, 6, -5)
    gun += solid(box(8, 27, 4, 23, 0), AMBER, outline=2.5, depth=2)
    spokes = around(stroke("M0 0H10", BRONZE.dark, 2), 6) + outlined(circle(3), AMBER.base, 1.5)
    return place(gun, 0, -5, turn=-25) + place(
        solid(circle(12), BRONZE, spokes, outline=2.5, depth=2), -5, 16
    )


def cloak():
    shape = symmetric("M0 -29C14 -24 20 -13 18 1C22 8 26 16 28 24Q21 20 15 27Q8 22 0 28")
    folds = mirrored(stroke("M7 10L12 24", VIOLET.dark, 2, 0.7))
    face = fill(symmetric("M0 -19C9 -15 13 -8 12 -2Q7 6 0 6"), INK)
    look = mirrored(haze(7, CYAN.base, 0.9, 5, -4) + fill(ellipse(2.4, 3.4, 5, -4), CYAN.light))
    return (
        solid(shape, VIOLET, folds, outline=2.5) + face + look + outlined(circle(3, 0, 11), AMBER.base, 1.5)
    )


# Slimmer than the emblem's shield, so that it stands as tall as the other power-ups without being the widest.
SLIM_SHIELD = symmetric("M0 -28C7 -23 13 -21 20 -21C22 3 15 20 0 29")


def shield():
    field = solid(
        moved(SLIM_SHIELD, 0, 0, 0.72), BLUE, fill(box(30, 60, 0, 15, 0), BLUE.dark, 0.35), outline=1.5, depth=2
    )
    return solid(SLIM_SHIELD, STEEL, outline=2.5, depth=2) + field + fill(moved(star(5, 11, 5, 1), 0, -1), WHITE)


# How each is drawn, and the colour of its light.
GEAR = {"blade": (blade, ORANGE), "cannon": (cannon, RED), "cloak": (cloak, VIOLET), "shield": (shield, CYAN)}

# The power-up that each item of a board gives.
ITEM_GEAR = {"invisible": "cloak", "invincible": "blade", "shield": "shield", "cannon": "cannon"}
