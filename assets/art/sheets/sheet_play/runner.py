"""The runner, its blinks and chomp, and the three shapes that power-ups give it."""

from kit import *
from kit.effects import puffs
from kit.gear import cutlass
from kit.runner import (
    EYE_RADIUS,
    EYES_APART,
    EYES_Y,
    RUNNER_SIZE,
    runner,
    runner_body,
    runner_eyes,
    runner_smile,
)

CANNON_LAMPS = ((-15, 27), (0, 31), (15, 27))
BLADE_HILT = (10, 50)

# Each slash trace: where its sprite is placed, and the angles about the hilt that it covers.
SLASHES = (((36, 50), -55, 55), ((-4, 80), 35, 145), ((-44, 30), 125, 230))


def eyelids(closed):
    ball = ellipse(EYE_RADIUS + 2.4, EYE_RADIUS * 1.1 + 2.4)
    edge = ellipse(20, 20, 0, -16 if closed else -24)
    lid = clipped(ball, fill(ball if closed else edge, MINT.base), stroke(edge, INK, 3))
    return mirrored(place(lid, EYES_APART, EYES_Y))


def chomp(width, drop):
    """The mouth, open down to `drop`, with the jaw that then hangs below the body."""
    shape = symmetric(
        f"M0 15C{width / 2} 15 {width - 3} 13 {width} 12C{width + 3} {drop - 8} {width / 2} {drop} 0 {drop}"
    )
    jaw = clipped(box(80, 30, 0, 0, 48), solid(ellipse(width + 4, 18, 0, drop - 13), MINT))
    return jaw + mouth(shape, tongue(drop, width * 0.7), fill(box(10, 9, 2, 0, 15), WHITE))


def cloaked():
    hood = symmetric(
        "M0 -38Q8 -38 14 -35L38 -50Q44 -32 36 -16C42 2 42 24 48 40Q37 34 31 45Q23 37 15 47Q8 40 0 48"
    )
    stars = "".join(
        fill(moved(twinkle(size), x, y), VIOLET.light)
        for size, x, y in ((5, -28, 28), (4, 26, 30), (4, 6, -29))
    )
    opening = symmetric("M0 -22C16 -20 29 -10 29 4C29 17 14 22 0 22")
    clasp = outlined(circle(4, 0, 29), AMBER.base, 2)
    figure = solid(hood, VIOLET, stars, depth=4) + outlined(opening, SPACE_LIGHT, 2) + clasp
    return place(figure, opacity=0.65) + neon(hood, MINT.base, 2, 2) + eyes(12.5, 2, 9.5, MINT.base)


def tank():
    tread = solid(
        box(18, 66, 8, 36, 4), IRON, *(stroke(f"M26 {y}H46", INK, 2, 0.7) for y in range(-20, 34, 9))
    )
    exhaust = tube("M24 -14L40 -27", STEEL.base, 8, 2.5) + outlined(circle(5.5, 41, -28), ORANGE.base, 2.5)
    barrel = solid(box(20, 36, 3, 0, 42), STEEL) + solid(box(28, 11, 5, 0, 58), AMBER, depth=2)
    lamps = "".join(outlined(circle(3.4, *at), AMBER.dark, 1.5) for at in CANNON_LAMPS)
    hull = solid(box(66, 72, 26, 0, 3), RED, depth=4) + outlined(circle(25, 0, -5), SPACE_LIGHT, 2)
    return mirrored(tread + exhaust) + barrel + hull + lamps


def pilot():
    return place(runner(), 0, -8, 0.66)


def pirate():
    dots = "".join(
        fill(circle(2.6, x, y), WHITE) for x, y in ((-24, -21), (-12, -28), (2, -22), (14, -29), (26, -20))
    )
    knot = solid("M-34 -16L-52 -24L-48 -12L-54 0Z", RED, depth=2)
    bandana = solid(symmetric("M0 -38C20 -38 34 -28 38 -10Q20 -17 0 -17"), RED, dots)
    patch = stroke("M-4 -16L37 10", INK, 3) + solid(
        ellipse(11, 11.5, EYES_APART, 0), IRON, outline=2, depth=2
    )
    look = place(eye(EYE_RADIUS, BLUE.base, pupil=0.62), -EYES_APART, EYES_Y) + stroke(
        "M-27 -15L-4 -9", INK, 4
    )
    grin = mouth(
        "M-13 17Q2 20 16 14C15 30 -9 32 -13 17Z",
        fill(box(40, 9, 0, 0, 18), WHITE),
        fill(box(5, 9, 0, 6, 18), AMBER.base),
    )
    arm = tube("M4 30Q4 42 10 49", MINT.base, 9) + solid(circle(7.5, *BLADE_HILT), MINT, depth=2)
    return knot + arm + runner_body() + look + patch + bandana + grin


def slash(start, end):
    """A crescent about the origin that swells towards `end`."""
    steps = [(start + (end - start) * i / 24, (i / 24) ** 1.5 * (1 - (i / 24) ** 8)) for i in range(25)]

    def crescent(depth):
        return polygon(
            *(polar(86, angle) for angle, _ in steps),
            *(polar(86 - depth * swell, angle) for angle, swell in steps[::-1]),
        )

    return glowing(
        fill(crescent(52), CYAN.base, 0.4) + fill(crescent(24), CYAN.light, 0.8), CYAN.base
    ) + fill(crescent(11), WHITE)


def figure_layers():
    yield "def", glowing(runner_body(), MINT.base, 5) + runner_eyes()
    yield "def_merged", runner()
    yield "a0", eyelids(closed=False)
    yield "a1", eyelids(closed=True)
    yield "b0", runner_smile()
    for index, opening in enumerate(((14, 35), (19, 45), (15, 38)), 1):
        yield f"b{index}", chomp(*opening)
    yield "cloak", cloaked()


def power_up_layers():
    yield "pirate", pirate()
    yield "cannon", tank()
    for index, at in enumerate(CANNON_LAMPS):
        yield f"cannon_a{index}", haze(12, AMBER.base, 1, *at) + fill(circle(3.4, *at), WHITE)
    yield "cannon_b0", pilot()
    yield "cannon_b1", sparkle(15, ORANGE.base, 0, 62)


def pictures():
    for name, drawing in figure_layers():
        yield f"char_player0_{name}", document(RUNNER_SIZE, RUNNER_SIZE, drawing)
    for name, drawing in power_up_layers():
        yield f"char_player0_{name}", document(120, 160, drawing)
    yield "ani_cannon_q0", document(
        36, 36, place(puffs(((9, 0, -4), (7, -8, 4), (7, 8, 4), (6, 0, 7)), SNOW), opacity=0.7)
    )
    yield "ani_blade_r0", document(96, 44, place(cutlass(), -44))
    yield "ani_blade_q0", document(
        140,
        140,
        haze(70, ORANGE.base, 0.9),
        *(neon(f"M{x} -30L{x * 1.35} -52", AMBER.base, 3) for x in (-30, 0, 30)),
    )
    yield "ani_blade_s0", document(28, 28, sparkle(13, CYAN.base))
    for index, ((x, y), start, end) in enumerate(SLASHES):
        yield f"ani_blade_p{index}", document(
            190, 190, place(slash(start, end), BLADE_HILT[0] - x, BLADE_HILT[1] - y)
        )
