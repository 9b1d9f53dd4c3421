"""The two splashes and the title picture behind the loading screen."""

import math
import random

from _logo import logo
from kit import *
from kit.monsters import fast, laser, lurker, walker
from kit.runner import runner
from kit.tracks import TRACK_SETS

WIDTH, HEIGHT = 1334, 1002
SKY = box(WIDTH, HEIGHT)

# The first splash shows its logo stretched by this much.
SPLASH_STRETCH = (1.3, 1.5)
SPLASH_SHADE = "#0a6fb5"

# The centre lines of capitals that are 44 wide and 60 high.
STUDIO_NAME = (
    "M0 0H44M22 0V60",
    "M2 60V0H22A17 17 0 0 1 22 34H2M22 34L42 60",
    "M40 0H4V60H40M4 30H34",
    "M-2 0L22 60L46 0",
    "M-8 60L16 0L40 60M0 43H32",
    "M36 6C22 -6 1 0 1 15C1 34 39 25 39 45C39 62 12 65 -1 52",
    "M3 0V60M40 0L5 36M19 24L42 60",
)


def studio_name():
    def letters(colour):
        return "".join(
            place(stroke(line, colour, 14), 66 * (index - 3) - 22) for index, line in enumerate(STUDIO_NAME)
        )

    return place(letters(SPLASH_SHADE), 0, 5) + letters(WHITE)


def studio_mark():
    """A rocket that has rounded a planet, over the studio's name."""
    orbit = "M-84 8C-170 70 -50 100 74 -12"
    hull = symmetric("M0 -40C16 -26 17 0 11 20L0 20")
    fins = mirrored(fill("M10 -2L24 16L23 29L9 19Z", WHITE))
    flame = fill("M-6 25L0 44L6 25Z", AMBER.base)
    rocket = fins + fill(hull, WHITE) + fill(circle(6, 0, -10), SPLASH_SHADE) + flame
    planet = fill(circle(84), WHITE) + clipped(
        circle(84),
        fill(box(300, 300) + circle(88, -20, -18), "#bfeaff", fill_rule="evenodd"),
        *(fill(circle(*crater), "#bfeaff") for crater in ((15, -34, -32), (9, 6, -52), (7, -52, 4))),
    )
    trail = stroke(orbit, SPLASH_SHADE, 22) + stroke(orbit, AMBER.base, 9)
    near_side = polygon((-140, 40), (0, 20), (140, -80), (140, 100), (-140, 100))
    emblem = trail + planet + clipped(near_side, trail) + place(rocket, 118, -60, 1.25, 42)
    return place(emblem, 0, -70) + place(studio_name(), 0, 84)


def stars(chance):
    def spot():
        return chance.uniform(-0.5, 0.5) * WIDTH, chance.uniform(-0.5, 0.5) * HEIGHT

    specks = (
        fill(circle(chance.uniform(0.6, 1.8), *spot()), "#dfe9ff", chance.uniform(0.2, 0.9))
        for _ in range(420)
    )
    glints = (sparkle(chance.uniform(5, 11), CYAN.base, *spot()) for _ in range(22))
    return "".join(specks) + "".join(glints)


def space():
    lights = (
        (760, VIOLET.base, 0.6, -480, -250),
        (700, CYAN.dark, 0.6, 540, 60),
        (460, PINK.dark, 0.5, -520, 200),
    )
    return (
        fill(SKY, linear(SPACE, SPACE_LIGHT, SPACE))
        + "".join(haze(*light) for light in lights)
        + stars(random.Random(11))
    )


def planet(radius, material, ringed=False):
    globe = circle(radius)
    bands = (
        place(stroke(f"M-1 {y}Q0 {y + 0.3} 1 {y}", material.dark, width, 0.35), scale=radius)
        for y, width in ((-0.55, 0.1), (-0.2, 0.18), (0.25, 0.12))
    )
    drawing = solid(globe, material, *bands, depth=radius * 0.2)
    if ringed:
        ring = tube(ellipse(radius * 1.7, radius * 0.42), IVORY.base, radius * 0.11)
        drawing = ring + drawing + clipped(box(radius * 4, radius, 0, 0, radius / 2), ring)
    return haze(radius * 2, material.base, 0.6) + place(drawing, turn=-20)


def horizon():
    """A dark world below, which keeps the loading line readable."""
    world = circle(4000, 0, 4248)
    return (
        blurred(stroke(world, CYAN.dark, 46, 0.8), 22)
        + fill(world, linear((0, "#1c2c86"), (0.01, "#111650"), (0.03, SPACE)))
        + stroke(world, PANEL_RIM, 2.5, 0.8)
    )


def along_track(share):
    """The x, y and scale of a place on the track, which comes nearer as it swings from left to right."""
    x = -760 + 1520 * share
    return x, 92 + 72 * share + 46 * math.sin(7.4 * share - 0.6), 0.55 + 0.85 * share


def track():
    colours = TRACK_SETS[0]
    places = [along_track(step / 120) for step in range(121)]

    def ribbon(half, paint):
        upper = [(x, y - half * scale) for x, y, scale in places]
        lower = [(x, y + half * scale) for x, y, scale in reversed(places)]
        return fill(polygon(*upper, *lower), paint)

    edges = ribbon(38, colours.neon) + ribbon(36, WHITE) + ribbon(34.5, colours.neon)
    glow = blurred(ribbon(48, colours.glow), 16)
    return glow + edges + ribbon(32, colours.glow) + ribbon(28, colours.floor)


def standing(drawing, share, size, lift, turn, light):
    """A figure `lift` above the track, with its light around it."""
    x, y, scale = along_track(share)
    shadow = place(fill(ellipse(30, 7), SPACE, 0.8), x, y + 6, size * scale)
    return shadow + place(haze(84, light.base, 0.6) + drawing, x, y - lift, size * scale, turn)


def chase():
    x, y, _ = along_track(0.6)
    fading = linear((0, MINT.base, 0), (1, MINT.light, 0.9), end=(1, 0))
    streaks = "".join(
        fill(box(length, 7, 3.5, x - 74 - length / 2, y + rise), fading)
        for length, rise in ((110, -118), (150, -84), (96, -50))
    )
    gems = (standing(gem(), 0.715 + 0.062 * index, 0.8, 22, 8, AMBER) for index in range(4))
    return (
        standing(lurker(1), 0.115, 1.6, 112, -10, VIOLET)
        + standing(laser(1), 0.205, 1.5, 58, 10, RED)
        + standing(fast(1), 0.305, 1.45, 84, -16, PINK)
        + standing(walker(2), 0.415, 1.6, 62, 9, RED)
        + streaks
        + standing(runner(), 0.6, 1.95, 88, 12, MINT)
        + "".join(gems)
    )


def pictures():
    across, down = SPLASH_STRETCH
    yield "logo0", document(400, 300, place(studio_mark(), scale=(1 / across, 1 / down)))
    yield "logo1", document(1060, 340, glowing(logo(), WHITE, 14))
    yield "bg_load", document(
        WIDTH,
        HEIGHT,
        space(),
        place(planet(62, ORANGE, ringed=True), 505, -36),
        place(planet(30, LIME), -590, -300),
        horizon(),
        track(),
        chase(),
        place(glowing(logo(), CYAN.dark, 20), 0, -212),
    )
