"""Glacia: a cut ball of ice, bristling with crystals, over which a sheen passes."""

import random

from _globe import *

FROST = Material("#ffffff", "#8fdcff", "#3868dc")
AMETHYST = Material("#ffffff", "#c8b8ff", "#7060e0")
SHEEN_FRAMES = 10


def spike(material):
    corners = [(0, -70), (16, -48), (12, 10), (-12, 10), (-16, -48)]
    shaded = fill(polygon((0, -70), (16, -48), (12, 10), (2, 10), (3, -44)), material.dark, 0.6)
    edge = stroke("M-9 -46L-6 -14", WHITE, 3, 0.8)
    return outlined(polygon(*corners), linear(material.light, material.base), 3.5) + shaded + edge


def cluster(material):
    return place(spike(FROST), -15, 6, 0.62, -24) + place(spike(FROST), 15, 6, 0.72, 22) + spike(material)


def cut():
    chance = random.Random(4)
    rows = [
        [
            on_globe(latitude + chance.uniform(-5, 5), longitude + 15 * (row % 2) + chance.uniform(-6, 6), 0)
            for longitude in range(-105, 106, 30)
        ]
        for row, latitude in enumerate(range(-84, 85, 24))
    ]

    def facet(*corners):
        shape = polygon(*corners)
        colour = chance.choice((WHITE, WHITE, FROST.dark, FROST.dark, AMETHYST.dark))
        return fill(shape, colour, chance.uniform(0.05, 0.5)) + stroke(shape, WHITE, 1.6, 0.45)

    return "".join(
        facet(low[i], low[i + 1], high[i + row % 2]) + facet(high[i], high[i + 1], low[i + 1 - row % 2])
        for row, (low, high) in enumerate(zip(rows, rows[1:]))
        for i in range(len(low) - 1)
    )


def ice_cap():
    fringe = [(x, -88 - x * x / 900 + (24 if step % 2 else 0)) for step, x in enumerate(range(-136, 137, 17))]
    cap = rounded_polygon([(-150, -170), *fringe, (150, -170)], 5)
    return place(fill(cap, FROST.dark, 0.5), y=6) + fill(cap, SNOW.base)


def sheen(frame):
    beam = fill(box(44, 400), WHITE, 0.5) + fill(box(12, 400, 0, 44), WHITE, 0.4)
    offset = 320 * frame / (SHEEN_FRAMES - 1) - 170
    return clipped(circle(RADIUS - 4), blurred(place(place(beam, offset), turn=32), 7))


def pictures():
    spikes = (
        (-136, 0.95, AMETHYST),
        (-44, 1.05, FROST),
        (-4, 0.62, AMETHYST),
        (36, 0.7, FROST),
        (-178, 0.66, FROST),
        (144, 0.62, AMETHYST),
    )
    skyline = (on_rim(cluster(material), angle, scale) for angle, scale, material in spikes)
    outcrop = place(cluster(AMETHYST), 44, 62, 0.8, 12) + place(cluster(FROST), -62, 30, 0.55, -14)
    yield "level_planet_f6", document(
        440, 440, atmosphere(CYAN.base), *skyline, globe(FROST, cut(), ice_cap(), outcrop)
    )
    yield "level_planet_b6", pulse(CYAN.base)
    for frame in range(SHEEN_FRAMES):
        yield f"level_ani_f6_a{frame}", reduced(308, 308, sheen(frame), 2.8)
