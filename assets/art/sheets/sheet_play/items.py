"""What lies on the tracks."""

from kit import *
from kit.gear import GEAR, ITEM_GEAR


def bubble(draw, material):
    glass = orb(
        25, (0, SPACE_LIGHT, 0.95), (0.65, mix(SPACE_LIGHT, material.dark, 0.6), 0.95), (1, material.base, 1)
    )
    rim = stroke(circle(25), INK, 6) + stroke(circle(24.5), material.light, 2.2)
    return (
        haze(44, material.base, 1)
        + glass
        + rim
        + place(draw(), scale=0.66)
        + stroke(arc(20, 200, 245), WHITE, 2, 0.7)
    )


def pictures():
    yield "obj_gem", document(48, 48, haze(23, AMBER.base, 0.85), place(gem(), scale=0.44))
    yield "obj_star", document(
        80, 80, haze(40, AMBER.base, 1), place(prize_star(), scale=0.82), sparkle(7, WHITE, -9, -9)
    )
    for item, name in ITEM_GEAR.items():
        yield f"obj_{item}", document(88, 88, bubble(*GEAR[name]))
    yield "eff_star", document(84, 84, neon(circle(32), AMBER.base, 4, 2.5))
