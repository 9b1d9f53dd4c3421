"""Halo: a stormy gas giant inside wide rings."""

import random

from _globe import *

GAS = Material("#ffe9b0", "#ff9a5c", "#b8386e")
TILT = -8
BANDS = (
    (62, "#d9566a", 22),
    (42, "#fff0c8", 13),
    (27, "#e2603f", 20),
    (8, "#ffe0a8", 9),
    (-8, "#d24f5e", 24),
    (-32, "#ffd9a0", 15),
    (-50, "#a8306e", 22),
)


def bands():
    chance = random.Random(3)

    def wavy(latitude):
        return smooth([on_globe(latitude + chance.uniform(-2, 2), step) for step in range(-105, 106, 15)])

    return place("".join(stroke(wavy(at), colour, width, 0.7) for at, colour, width in BANDS), turn=TILT)


def storm():
    eye = fill(ellipse(36, 21), IVORY.base, 0.85) + fill(ellipse(29, 15), "#d63e52")
    return place(eye + stroke("M-17 2C-14 -10 16 -10 16 0C14 8 -6 7 -4 0", GAS.light, 3.5), 52, -22, turn=-14)


def rings():
    def band(outer, inner):
        return ellipse(outer, outer * 0.27) + ellipse(inner, inner * 0.25)

    def ring(outer, inner, *paint):
        shape = band(outer, inner)
        return stroke(shape, INK, 7) + fill(shape, linear(*paint, end=(1, 0)), fill_rule="evenodd")

    groove = stroke(ellipse(212, 55), BRONZE.base, 2, 0.6)
    return (
        ring(272, 250, CYAN.light, BLUE.base, VIOLET.base)
        + ring(236, 188, WHITE, AMBER.light, AMBER.dark)
        + groove
    )


def lightning(seed):
    chance = random.Random(seed)

    def bolt(x, y):
        line = polyline(
            *((x + 15 * step, y + (9 if step % 2 else -9) * chance.uniform(0.3, 1.3)) for step in range(6))
        )
        return haze(70, VIOLET.dark, 0.8, x + 38, y) + neon(line, CYAN.base, 9)

    return clipped(GLOBE, *(bolt(chance.uniform(-125, 45), y + chance.uniform(-14, 14)) for y in (-78, -6)))


def aurora():
    """Shown above the pole, 50 right of and 180 above the face's middle."""

    def ray(angle, length, colour):
        curtain = linear((0, colour, 0), (0.75, colour, 0.75), (1, WHITE, 0.6))
        return on_rim(fill(box(17, length, 8, 0, -length / 2), curtain), angle, sunk=0)

    chance = random.Random(8)
    rays = (
        ray(angle, chance.uniform(45, 95), MINT.base if angle < -70 else CYAN.base)
        for angle in range(-122, -35, 5)
    )
    return blurred(place("".join(rays), -50, 180), 3)


def pictures():
    shadow = place(stroke(ellipse(215, 57, 0, 22), INK, 22, 0.25), turn=TILT)
    body = globe(GAS, bands(), storm(), clipped(box(400, 200, 0, 0, 120), shadow))
    yield "level_planet_f3", document(
        570, 360, atmosphere(ORANGE.base), place(rings(), turn=TILT), body, near_half(rings(), TILT)
    )
    yield "level_planet_b3", pulse(ORANGE.base)
    yield "level_ani_f3_a0", document(360, 220, aurora())
    for frame in (1, 2, 3):
        yield f"level_ani_f3_a{frame}", reduced(320, 320, lightning(frame), 2)
    for frame, radius in ((4, 36), (5, 52), (6, 42)):
        yield f"level_ani_f3_a{frame}", document(110, 110, sparkle(radius, CYAN.light))
