"""Hoards of rubies."""

from .emblems import ruby
from .lighting import haze, outlined, solid
from .palette import AMBER, BRONZE, INK, RED
from .shapes import box, circle, symmetric
from .svg import fill, linear, mirrored, place, stroke


def rubies(*stones):
    """Each stone is (x, y, scale, turn), from the back to the front."""
    return "".join(place(ruby(), *stone) for stone in stones)


def heap(rows, scale, y):
    """A pyramid whose bottom row, of `rows` stones, lies at `y`."""
    stones = []
    for count in range(1, rows + 1):
        for i in range(count):
            turn = (i * 53 + count * 31) % 60 - 30
            stones.append(((i - (count - 1) / 2) * 44 * scale, y - (rows - count) * 27 * scale, scale, turn))
    return rubies(*stones)


def chest():
    lid = symmetric("M0 -58L40 -58Q56 -58 56 -40L52 -6L0 -6")
    bands = mirrored(outlined(box(13, 60, 0, 42, 20), linear(*AMBER), 2))
    return (
        solid(lid, BRONZE, fill(box(92, 50, 10, 0, -24), INK, 0.55), haze(60, RED.base, 0.9, y=-14))
        + heap(4, 0.56, -8)
        + solid(box(116, 48, 7, 0, 22), BRONZE, stroke("M-58 16H58M-58 31H58", BRONZE.dark, 2), bands)
        + solid(box(124, 11, 5, 0, 1), AMBER, depth=2)
        + solid(box(22, 24, 6, 0, 12), AMBER, fill(circle(3.5, 0, 10) + box(3, 9, 1, 0, 15), INK), depth=2)
        + rubies((-66, 24, 0.5, -20), (66, 24, 0.5, 25))
    )
