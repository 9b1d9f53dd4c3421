"""Vortex: one dark whirlpool, with eyes lurking in it and two moons that spin as they circle."""

from _globe import *

DEEP = Material("#9a6cf5", "#4e28b4", "#1c1160")
MIDDLE = (8, -2)


def arm(reach, width, sweep=250):
    """A spiral that is pointed at both ends."""
    shares = [step / 30 for step in range(31)]

    def edge(side):
        return [
            polar(reach * share**1.3 + side * width * share * (1 - share**3), sweep * share)
            for share in shares
        ]

    return polygon(*edge(1), *reversed(edge(-1)))


def whirlpool():
    arms = (
        around(fill(arm(200, 34), INK, 0.5), 4, 45)
        + around(fill(arm(190, 20), concentric(170, PINK.light, PINK.base, VIOLET.base, VIOLET.base)), 4)
        + around(fill(arm(170, 5), CYAN.light, 0.75), 4, 24)
    )
    pit = (
        haze(70, PINK.light, 0.9)
        + glowing(stroke(circle(21), WHITE, 5), PINK.light, 4)
        + fill(circle(20), SPACE)
    )
    return place(arms + pit, *MIDDLE, (1, 0.9))


def lurking_eyes():
    return glowing(mirrored(fill("M4 2L21 -8C22 5 12 9 4 2Z", AMBER.base)), AMBER.base, 3)


def streamer():
    return solid(
        "M-40 16C-22 -22 18 -40 62 -26C36 -22 22 -8 24 16Z",
        DEEP,
        stroke("M-16 -2C-4 -18 12 -25 30 -27", PINK.base, 4, 0.8),
        outline=4,
    )


def pinwheel():
    blades = around(outlined("M-12 -22C-8 -46 12 -56 32 -50C18 -44 16 -32 20 -16Z", PINK.base, 5), 5)
    return (
        haze(68, PINK.base, 0.8)
        + blades
        + solid(circle(27), PINK, outline=5)
        + fill(twinkle(17, 0.25), WHITE)
    )


def moon():
    craters = fill(
        circle(11, -14, -10) + circle(7, 17, 8) + circle(5, -6, 22) + circle(4, 14, -20), CYAN.dark, 0.6
    )
    return haze(68, CYAN.base, 0.8) + solid(circle(38), CYAN, craters, outline=5)


def pictures():
    streamers = (on_rim(streamer(), angle, 0.95) for angle in range(-165, 195, 45))
    eyes = place(lurking_eyes(), -84, -52, 0.95, -14) + place(lurking_eyes(), 88, 48, 0.75, 12)
    yield "level_planet_f9", document(
        400, 400, atmosphere(VIOLET.base), *streamers, globe(DEEP, whirlpool()), eyes
    )
    yield "level_planet_b9", pulse(VIOLET.base)
    yield "level_ani_f9_a0", document(140, 140, pinwheel())
    yield "level_ani_f9_a1", document(140, 140, moon())
