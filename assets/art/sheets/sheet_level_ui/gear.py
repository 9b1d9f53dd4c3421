"""The gear behind the planet Circuit. It is here for the density: the game shows it 1.6 times as large."""

from kit import *


def pictures():
    teeth = ((87, -8), (99, -4.5), (99, 4.5), (87, 8))
    outline = [polar(radius, step + offset) for step in range(0, 360, 24) for radius, offset in teeth]
    rivets = around(fill(circle(2.2, 0, -92), LIME.light), 15, 90)
    wheel = outlined(rounded_polygon(outline, 2), concentric(99, (0.75, IRON.dark), (1, STEEL.base)), 2.2)
    yield "level_ani_f2_a0", document(210, 210, wheel, rivets)
