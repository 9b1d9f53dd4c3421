"""Turbo: red desert, girdled by two speedways on which lights race."""

import random

from _globe import *

DESERT = Material("#ffb48a", "#f5483e", "#8f123f")
ACROSS, DOWN = 182, 62
SPEEDWAYS = ((24, AMBER), (-26, CYAN))


def on_track(angle):
    return polar(ACROSS, angle)[0], polar(DOWN, angle)[1]


def speedway(material):
    lane = ellipse(ACROSS, DOWN)
    squares = (box(7, 7, 0, 7 * x - 62, DOWN + 7 * y - 13) for x in range(3) for y in range(4) if (x + y) % 2)
    finish = fill(box(21, 28, 0, -55, DOWN - 2.5), WHITE) + fill("".join(squares), INK)
    return (
        tube(lane, material.base, 36, 4)
        + stroke(lane, "#262a66", 27)
        + stroke(lane, WHITE, 3, 0.8, stroke_dasharray="14 18")
        + (finish if material is CYAN else "")
    )


def crater(x, y, size):
    hollow = ellipse(size, size * 0.78)
    rim = place(fill(hollow, DESERT.light, 0.7), 1.5, 3)
    return place(
        rim + fill(hollow, DESERT.dark) + clipped(hollow, place(fill(hollow, "#cc2c40"), 3, 5)), x, y
    )


def desert():
    chance = random.Random(2)
    dunes = "".join(
        blob(chance, *where) for where in ((-70, -95, 80, 36), (95, -30, 60, 44), (-30, 110, 90, 30))
    )
    craters = ((-62, -52, 24), (34, -78, 16), (6, -14, 13), (88, -40, 19), (-12, 112, 17), (-112, -58, 9))
    return fill(dunes, ORANGE.base, 0.55) + "".join(crater(*where) for where in craters)


def flag():
    cloth = "M0 -66C14 -74 26 -58 44 -66V-36C26 -28 14 -44 0 -36Z"
    squares = "".join(
        box(11, 11, 0, 5.5 + 11 * x, -68 + 11 * y) for x in range(4) for y in range(4) if (x + y) % 2
    )
    return outlined(cloth, WHITE) + clipped(cloth, fill(squares, INK)) + tube("M0 4V-70", STEEL.light, 4)


def mesa():
    rock = rounded_polygon([(-26, 8), (-16, -26), (4, -26), (8, -13), (19, -13), (28, 8)], 4)
    return solid(rock, DESERT, stroke("M-24 -14H8M-24 -4H28", DESERT.dark, 3, 0.5))


def racer(angle, material):
    tail = "".join(
        stroke(
            polyline(on_track(angle + 5 * step), on_track(angle + 5 * step + 5)),
            material.light,
            12 - 1.5 * step,
            1 - step / 8,
        )
        for step in range(7)
    )
    return (
        place(haze(34, material.base, 1), *on_track(angle)) + tail + fill(circle(8, *on_track(angle)), WHITE)
    )


def pictures():
    far = (place(speedway(material), turn=turn) for turn, material in SPEEDWAYS)
    near = (near_half(speedway(material), turn) for turn, material in SPEEDWAYS)
    skyline = on_rim(flag(), -56) + on_rim(mesa(), -128)
    yield "level_planet_f0", document(
        420, 420, atmosphere(RED.base), *far, skyline, globe(DESERT, desert()), *near
    )
    yield "level_planet_b0", pulse(RED.base)
    (amber_turn, amber), (cyan_turn, cyan) = SPEEDWAYS
    for frame in range(3):
        lights = place(racer(128 - 50 * frame, amber), turn=amber_turn)
        lights += place(racer(125 - 48 * ((frame + 1) % 3), cyan), turn=cyan_turn)
        yield f"level_ani_f0_a{frame}", document(420, 320, place(lights, y=10))
