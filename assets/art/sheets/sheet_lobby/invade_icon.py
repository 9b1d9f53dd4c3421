"""Crossed swords: an invasion, and a monster's attack."""

from kit import *


def sword():
    blade = rounded_polygon([(0, -41), (7.5, -30), (6.5, 14), (-6.5, 14), (-7.5, -30)], 1.5)
    return (
        tube("M0 16V31", BRONZE.dark, 6, 2.5)
        + outlined(blade, ICE.light, 2.5)
        + clipped(blade, fill(box(10, 70, 0, 5, -10), ICE.base))
        + tube("M-12 16H12", AMBER.base, 6, 2.5)
        + outlined(circle(4.5, 0, 34), AMBER.base, 2.5)
    )


def pictures():
    yield "lobby_icon_invade", document(76, 76, place(sword(), turn=-43), place(sword(), turn=43))
