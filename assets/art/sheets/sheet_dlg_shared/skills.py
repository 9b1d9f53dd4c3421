"""The icons of an outfit's attributes and of the mine's upgrades."""

from kit import *
from kit.effects import flare
from kit.gear import shield
from kit.monsters import MONSTERS

SIZE = 110


def badge(material, emblem):
    field = linear(mix(material.dark, INK, 0.55), material.dark)
    return (
        solid(box(102, 102, 26), material)
        + outlined(box(86, 86, 19), field, 1.5)
        + haze(46, material.base, 0.7)
        + emblem
    )


def revival():
    wing = "M14 0C24 -4 32 -12 37 -26C44 -14 40 -7 36 -3L42 -3C39 6 34 9 29 10L33 14C26 20 18 18 12 14Z"
    return (
        solid_pair(wing, SNOW, outline=2.5, depth=2)
        + tube(ellipse(15, 5, 0, -27), AMBER.light, 3.5, 2)
        + place(heart(), y=8, scale=0.85)
    )


def laurels():
    """Prestige, which protects from nothing."""
    leaf = solid(symmetric("M0 -17C6 -12 6 -4 0 0"), AMBER, outline=1.8, depth=1.5)
    branch = tube(arc(29, 84, 215), AMBER.dark, 2.5, 1.8) + place(leaf, *polar(29, 213), turn=36)
    for angle in range(198, 100, -27):
        branch += "".join(place(leaf, *polar(29, angle), 0.9, angle + 180 + lean) for lean in (-36, 42))
    return place(mirrored(branch), y=3) + place(prize_star(), y=-2, scale=0.56)


def coins(*positions):
    return "".join(place(gold(), x, y, 0.62, turn=x) for x, y in positions)


def skills():
    yield "life", badge(PINK, place(heart(), scale=1.2))
    yield "gem", badge(GREEN, coins((0, -14), (-17, 13), (17, 13)))
    yield "revive", badge(ORANGE, revival())
    yield "resist_all", badge(VIOLET, laurels())
    for kind, (draw, material) in MONSTERS.items():
        yield f"resist{kind}", badge(
            tinted(BLUE, material.base, 0.2), place(draw(0), -2, -3, 0.78) + place(shield(), 31, 30, 0.66)
        )


def capacity():
    vat = solid(
        rounded_polygon([(-38, -4), (38, -4), (30, 32), (-30, 32)], 6),
        BLUE,
        stroke("M-14 0V34M14 0V34", BLUE.dark, 2.5),
    )
    wheels = mirrored(solid(circle(9, 19, 34), IRON, depth=2) + fill(circle(3, 19, 34), STEEL.light))
    return (
        coins((0, -25), (-18, -12), (18, -12)) + vat + solid(box(84, 10, 5, 0, -3), STEEL, depth=2) + wheels
    )


def speed():
    bolt = rounded_polygon([(10, -32), (-18, 5), (-2, 5), (-9, 32), (19, -7), (3, -7)], 1.5)
    trails = tube("M-42 -16H-28M-44 0H-32M-40 16H-28", CYAN.light, 4, 2)
    return trails + place(gold(), 6, -3, 1.15) + place(solid(bolt, CYAN, depth=2), 22, 12)


def dead_stock():
    return place(skull(), -6, -4) + coins((24, 23))


def pictures():
    for name, drawing in skills():
        yield f"icon_skill_{name}", document(SIZE, SIZE, drawing)
    for name, draw in (("capacity", capacity), ("speed", speed), ("dead", dead_stock)):
        yield f"dlg_mine_icon_{name}", document(100, 100, draw())
    yield "dlg_mine_icon_frame_ptc", document(44, 44, flare(22, AMBER))
