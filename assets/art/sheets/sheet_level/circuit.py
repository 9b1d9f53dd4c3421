"""Circuit: a machine the size of a world. The gear that turns behind it is in the sheet of the buttons."""

from _globe import *

BOARD = Material("#4fe0a8", "#0f8a6a", "#073848")
TRACES = (
    ((-27, -50), (-27, -72), (-56, -101), (-56, -114)),
    ((-9, -50), (-9, -84), (-24, -99), (-24, -128)),
    ((9, -50), (9, -108)),
    ((27, -50), (27, -72), (40, -85), (40, -122)),
    ((44, -44), (84, -84)),
)


def trace(points):
    pad = outlined(circle(6.5), AMBER.base, 2) + fill(circle(2.5), INK)
    return stroke(polyline(*points), LIME.base, 4.5) + place(pad, *points[-1])


def plating():
    seams = "".join(map(parallel, (-50, -20, 15, 48))) + ellipse(60, RADIUS) + ellipse(115, RADIUS)
    return stroke(seams, BOARD.dark, 3, 0.5)


def chip():
    pins = around("".join(outlined(box(9, 16, 2, x, -50), STEEL.light, 2) for x in (-27, -9, 9, 27)), 4)
    core = (
        outlined(circle(27), SPACE)
        + neon(circle(21), LIME.base, 5)
        + haze(26, LIME.base, 1)
        + fill(circle(9), WHITE)
    )
    screws = around(fill(circle(3.5, 33, 33), STEEL.base), 4)
    return pins + solid(box(94, 94, 14), IRON, screws, outline=4) + core


def bit():
    return haze(22, LIME.base, 0.9) + fill(box(15, 15, 3), LIME.light) + fill(box(7, 7, 1), WHITE)


def pictures():
    lamps = around(
        place(solid(box(30, 24, 6), IRON) + fill(box(16, 6, 3, 0, -4), LIME.base), y=-RADIUS - 2), 8, 22.5
    )
    yield "level_planet_f2", document(
        360, 360, lamps, globe(BOARD, plating(), around("".join(map(trace, TRACES)), 4), chip())
    )
    yield "level_planet_b2", pulse(GREEN.base)
    yield "level_ani_f2_p0", document(44, 44, bit())
