"""What the shop sells: ever larger hoards of rubies, the ribbons with their bonus, and fuel."""

from kit import *
from kit.treasure import chest, heap, rubies

SIZE = (170, 150)
BONUS_PERCENT = {1: 20, 2: 40, 3: 50, 4: 60, 5: 70}


def few():
    return rubies((-34, 12, 0.85, -20), (34, 12, 0.85, 20), (0, -2, 1.3, 0))


def pile():
    return heap(3, 0.85, 16)


def pouch():
    bag = symmetric("M0 -22L24 -22C52 -4 60 44 22 46L0 46")
    collar = rounded_polygon([(-40, -36), (40, -36), (26, -15), (-26, -15)], 8)
    return (
        heap(2, 0.62, -39)
        + solid(bag, VIOLET, shine(-28, 2, 10, -55, 0.5))
        + solid(collar, VIOLET, depth=2)
        + tube("M-26 -15Q0 -8 26 -15", AMBER.base, 5)
        + rubies((0, 14, 0.55, 0), (-54, 22, 0.55, -25), (54, 22, 0.55, 20))
    )


def bowl():
    cup = symmetric("M0 -4L56 -4C56 28 32 44 0 44")
    return (
        heap(4, 0.62, -10)
        + solid(cup, AMBER, stroke("M-52 14Q0 26 52 14", AMBER.dark, 3, 0.6))
        + solid(box(124, 13, 6.5, 0, -1), AMBER, depth=2)
        + place(gem(CYAN), y=22, scale=0.42)
    )


def saucer():
    hull = symmetric("M0 -2L58 -2C72 2 80 8 80 14C72 34 36 44 0 44")
    lights = "".join(sparkle(8, CYAN.base, x, 23 - (x / 26) ** 2 * 1.6) for x in (-52, -26, 0, 26, 52))
    return (
        heap(5, 0.56, -6)
        + rubies((0, -42, 0.98, 0))
        + solid(hull, STEEL, stroke("M-80 10Q0 36 80 10", NAVY.dark, 14), lights)
        + solid(box(128, 11, 5.5, 0, 2), AMBER, depth=2)
    )


def ribbon(text):
    tail = solid(rounded_polygon([(40, -9), (82, -9), (73, 4), (82, 17), (40, 17)], 2), tinted(GREEN, INK, 0.4), depth=2)
    return mirrored(tail) + solid(box(116, 30, 6), GREEN, depth=2) + lettering(text, 23, outline=2.5)


def fuel_for_video():
    screen = solid(box(44, 34, 9), BLUE, fill(rounded_polygon([(-7, -10), (11, 0), (-7, 10)], 3), WHITE), depth=2)
    return place(fuel(), 22, -14, 1.35) + place(fuel(), -20, 2, 1.65) + place(screen, 42, 32)


def tank():
    glass = box(66, 88, 16)
    liquid = fill("M-40 -28Q-20 -36 0 -29T40 -30V50H-40Z", linear(MINT.light, MINT.base, MINT.dark))
    bubbles = fill(circle(3.5, 22, 22) + circle(2.5, -18, 28) + circle(2.5, 20, -14), WHITE, 0.6)
    return (
        solid(box(26, 14, 4, 0, -55), AMBER, depth=2)
        + outlined(glass, NAVY.dark)
        + clipped(glass, liquid, bubbles, stroke("M-24 -26V18", WHITE, 5, 0.55))
        + place(fuel(), scale=0.62)
        + "".join(solid(box(76, 15, 7, 0, y), STEEL, depth=2) for y in (-43, 43))
    )


def larger_tank():
    arrow = rounded_polygon([(0, -30), (24, -2), (11, -2), (11, 26), (-11, 26), (-11, -2), (-24, -2)], 4)
    return place(tank(), -18) + place(solid(arrow, AMBER), 38, 14, 1.1)


def pictures():
    for index, hoard in enumerate((few, pile, pouch, bowl, chest, saucer)):
        glints = [sparkle(10, RED.light, *at) for at in ((52, -42), (-60, -24), (-38, -54))[: index // 2 + 1]]
        yield f"dlg_shop_ruby{index}", document(*SIZE, haze(74, RED.base, 0.6), place(hoard(), y=2, scale=0.92), *glints)
    for index, percent in BONUS_PERCENT.items():
        yield f"dlg_shop_ruby{index}_ex", document(176, 48, ribbon(f"+{percent}%"))
    for index, offer in enumerate((fuel_for_video, tank, larger_tank)):
        yield f"dlg_shop_fuel{index}", document(*SIZE, haze(74, MINT.base, 0.5), place(offer(), y=3))
