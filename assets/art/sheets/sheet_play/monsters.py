"""The monsters in their three stages, and the overlays that animate them."""

from kit import *
from kit.effects import shockwave
from kit.monsters import MONSTER_SIZE, MONSTERS, STAGES, walker_eyes


def overlays():
    yield "0_a0", walker_eyes(closed=0.8)
    yield "0_a1", walker_eyes(closed=1.25)
    yield "2_a0", haze(30, RED.base, 0.95)
    yield "2_a1", sparkle(17, RED.light)
    yield "2_b0", mirrored(neon("M42 -11L42 11", RED.base, 4)) + haze(12, RED.light, 1, 0, 47)
    yield "2_b1", sparkle(13, RED.base, 0, -19)
    yield "6_a0", haze(50, AMBER.base, 1)
    yield "6_a1", sparkle(28, AMBER.light)
    # The charger's flashes are white, as they are also shown tinted red.
    yield "13_a0", mirrored(haze(24, WHITE, 0.9, 13, 0) + sparkle(15, WHITE, 12, 1))
    steam = circle(4, 12, 5) + circle(6.5, 18, 13) + circle(9, 26, 23) + circle(6, 16, 25)
    yield "13_a1", glowing(mirrored(fill(steam, WHITE, 0.9)), WHITE, 3)


def frost_halo():
    flakes = around(place(fill(star(8, 14, 4), WHITE, 0.9), 120), 6) + around(
        fill(circle(4, 100, 0), WHITE, 0.8), 6, 30
    )
    return shockwave(140, ICE) + flakes


def pictures():
    for kind, (draw, _) in MONSTERS.items():
        for stage in STAGES:
            yield f"char_enemy{kind}_{stage}", document(MONSTER_SIZE, MONSTER_SIZE, draw(stage))
    for name, drawing in overlays():
        yield f"char_enemy{name}", document(MONSTER_SIZE, MONSTER_SIZE, drawing)
    yield "char_enemy10_a1", document(280, 280, frost_halo())
