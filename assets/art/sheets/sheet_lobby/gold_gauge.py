"""The gold gauge: its bar, the coin of the player's own mine, and the chest at stake in a play."""

from kit import *

CHEST_SIZE = 104
CHEST_RIM_Y = 6

# The coins of each pile, from the back to the front.
PILES = (
    ((-10, 3), (11, 4)),
    ((0, -9), (-20, 2), (20, 2), (0, 4)),
    ((0, -26), (-13, -14), (14, -15), (-25, -1), (25, -2), (0, -8), (-10, 4), (12, 4)),
)


def chest():
    lid = solid(symmetric("M0 -37C16 -37 34 -35 36 -24L34 6L0 6"), AMBER, depth=2)
    lining = outlined(symmetric("M0 -30C14 -30 28 -29 29 -22L28 6L0 6"), linear(VIOLET.dark, INK), 1.5)
    straps = mirrored(outlined(box(8, 44, 0, 25, 24), AMBER.base, 1.5))
    body = solid(rounded_polygon([(-38, 8), (38, 8), (34, 42), (-34, 42)], 5), VIOLET, straps)
    lock = solid(moved(SHIELD, 0, 21, 0.36), AMBER, outline=2, depth=1.5) + stroke("M0 18V24", INK, 3)
    return lid + lining + body + solid(box(82, 8, 4, 0, CHEST_RIM_Y + 6), AMBER, outline=2, depth=2) + lock


def pile(coins):
    heap = (place(gold(), x, y, 0.46, turn=x * 1.7) for x, y in coins)
    return clipped(box(CHEST_SIZE, 80, 0, 0, CHEST_RIM_Y - 40), *heap)


def sweep(width):
    """The band of light that passes over the gold."""
    return place(fill(box(width, 16), WHITE, 0.75) + fill(box(width, 4, 0, 0, -15), WHITE, 0.6), turn=-20)


def pictures():
    for name, rim in (("back", AMBER.dark), ("back_alt", VIOLET.base)):
        yield f"lobby_bar_gem_{name}", document(446, 104, place(pill(400, 58, rim), 22, -1))
    # The bar's picture reaches past the plate on the right, and under the icon on the left.
    yield "lobby_bar_gem_front", document(384, 40, place(bar(366, 40, tinted(AMBER, ORANGE.dark, 0.4)), -9))
    yield "lobby_bar_gem_a0", document(
        96, 96, solid(circle(44), AMBER), outlined(circle(37), linear(INK, NAVY.base), 1.5)
    )
    yield "lobby_bar_gem_a1", document(76, 76, haze(38, AMBER.base, 1))
    yield "lobby_bar_gem_a2", document(64, 64, gold())
    glints = "".join(arc(42.5, start, start + 34) for start in (0, 120, 240))
    yield "lobby_bar_gem_ani0", document(104, 104, neon(glints, AMBER.light, 3.5))
    yield "lobby_bar_gem_p0", document(72, 64, sweep(60))
    yield "lobby_bar_gem_p1", document(28, 28, sparkle(13, AMBER.base))
    yield "lobby_bar_box", document(CHEST_SIZE, CHEST_SIZE, chest())
    for index, coins in enumerate(PILES):
        yield f"lobby_bar_gems_a{index}", document(CHEST_SIZE, CHEST_SIZE, pile(coins))
    yield "lobby_bar_gems_b0", document(120, 120, haze(60, AMBER.base, 0.9))
    yield "lobby_bar_gems_c0", document(116, 76, sweep(104))
