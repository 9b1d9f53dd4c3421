"""The league badges. Each tier has its own shape and metal; each division adds a star and feathers."""

from kit import *

SIZE = 200
CREST = symmetric("M0 -62L22 -50L52 -54C58 4 38 40 0 66")
CROWN = symmetric("M0 -94L13 -73L32 -86L27 -56L0 -56")

# Each tier's shape, metal, enamel and jewel.
TIERS = {
    "bronze": (circle(56), BRONZE, tinted(BRONZE, INK, 0.45), gem(ORANGE)),
    "silver": (regular(6, 64, 8), STEEL, NAVY, gem(ICE)),
    "gold": (moved(SHIELD, 0, 0, 2.25), AMBER, tinted(RED, INK, 0.25), gold()),
    "diamond": (star(8, 68, 52, 3), ICE, tinted(BLUE, INK, 0.35), ruby(CYAN)),
    "master": (CREST, AMBER, tinted(VIOLET, INK, 0.2), ruby(PINK)),
}

# From the lowest up.
FEATHERS = (
    "M36 10C54 16 68 14 82 4C80 28 60 42 32 38Z",
    "M40 -10C60 -8 78 -16 92 -32C94 -2 70 20 38 20Z",
    "M40 -28C60 -34 74 -48 82 -70C94 -38 72 -6 40 -2Z",
)


def badge(tier, division):
    shape, metal, enamel, jewel = TIERS[tier]
    feathers = PINK if tier == "master" else metal
    drawing = "".join(
        solid_pair(feather, feathers, outline=4, depth=4) for feather in reversed(FEATHERS[:division])
    )
    if tier == "master":
        drawing += solid(CROWN, AMBER, outline=4)
    drawing += solid(shape, metal, outline=4.5, depth=5)
    drawing += solid(moved(shape, 0, 0, 0.76), enamel, haze(44, metal.light, 0.6), outline=2.5, depth=0)
    drawing += place(jewel, y=-3, scale=1.05)
    for index in range(division):
        offset = index - (division - 1) / 2
        drawing += place(
            prize_star(SNOW if metal is not AMBER else AMBER),
            42 * offset,
            66 - 9 * abs(offset),
            0.78,
            -12 * offset,
        )
    return drawing


def pictures():
    for tier in TIERS:
        for division in (1, 2, 3):
            yield f"rank_{tier}{division}", document(SIZE, SIZE, badge(tier, division))
