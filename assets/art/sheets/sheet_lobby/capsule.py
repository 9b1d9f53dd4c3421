"""The capsule in which a monster is upgraded: two halves that breathe apart over a core of light."""

from kit import *
from kit.effects import puffs

SIZE = 100
UP_ARROW = rounded_polygon([(0, -11), (10, 0), (4, 0), (4, 9), (-4, 9), (-4, 0), (-10, 0)], 1.5)
ARROW_Y = -15


def shell(material, side):
    """The upper half for a `side` of -1, the lower for 1. The halves touch when their sprites are closest."""
    dome = symmetric(f"M0 {31 * side}C20 {31 * side} 31 {16 * side} 31 {-3 * side}L0 {-3 * side}")
    studs = (fill(circle(1.8, x, -4 * side), CYAN.dark) for x in (-24, -12, 0, 12, 24))
    return solid(dome, material) + solid(box(68, 9, 4, 0, -4 * side), STEEL, *studs, outline=2.5, depth=2)


def pictures():
    arrow = moved(UP_ARROW, 0, ARROW_Y)
    steam = puffs(((10, 0, -4), (8, -10, 4), (8, 10, 4), (7, 0, 7)), SNOW)
    core = fill(box(56, 34, 6), linear(CYAN.base, WHITE, CYAN.base, end=(1, 0)))
    yield "lobby_capsule_a0", document(
        SIZE, SIZE, shell(BLUE, -1), outlined(arrow, GREEN.base, 1.8), shine(-18, -17, 5, -50)
    )
    yield "lobby_capsule_a1", document(SIZE, SIZE, shell(VIOLET, 1))
    yield "lobby_capsule_a2", document(SIZE, SIZE, glowing(core, CYAN.base, 7))
    yield "lobby_capsule_a3", document(SIZE, SIZE, glowing(fill(arrow, WHITE), GREEN.base))
    yield "lobby_capsule_b0", document(40, 32, steam)
    yield "lobby_capsule_b1", document(40, 32, place(steam, scale=(-1, 1)))
    yield "lobby_capsule_c0", document(92, 24, pill(92, 24))
    yield "lobby_capsule_c1", document(78, 10, bar(78, 10, GREEN))
