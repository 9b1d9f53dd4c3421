"""Shots, warnings, ice and the shield. Whatever flies points right."""

from kit import *
from kit.effects import afterimage, flare, glimmer, mote
from kit.monsters import hopper, rocket


def flame(length, width, material):
    """Burns upwards from the origin."""
    shape = symmetric(f"M0 {-length}C{width * 0.3} {-length * 0.6} {width * 1.5} 0 0 {width * 0.3}")
    outer = fill(shape, linear((0, material.dark, 0.2), (0.5, material.base, 1), (1, material.light, 1)))
    return glowing(outer, material.base, 3) + fill(moved(shape, 0, 0, 0.58), WHITE, 0.9)


def warning_band():
    wash = linear(
        (0, RED.base, 0),
        (0.12, RED.base, 0.36),
        (0.5, RED.base, 0.12),
        (0.88, RED.base, 0.36),
        (1, RED.base, 0),
    )
    return (
        fill(box(12, 100), wash)
        + stroke("M-6 -39H6M-6 39H6", RED.base, 2)
        + stroke("M-6 0H6", RED.light, 2, 0.9)
    )


def laser_band():
    half = [
        (0, RED.base, 0),
        (0.16, RED.base, 0.6),
        (0.27, PINK.base, 0.95),
        (0.34, PINK.light, 1),
        (0.4, WHITE, 1),
    ]
    return fill(box(12, 88), linear(*half, *((1 - offset, *paint) for offset, *paint in reversed(half))))


def ice():
    """Encases a bridge."""
    corners = [(-50, -62), (-20, -52), (6, -66), (28, -54), (56, -58), (62, -20), (68, 8), (58, 26), (58, 58)]
    corners += [(22, 54), (-4, 66), (-28, 54), (-58, 58), (-60, 22), (-68, -6), (-58, -26)]
    shape = polygon(*corners)
    face = polygon(*((x * 0.72, y * 0.72) for x, y in corners))
    block = clipped(shape, facets(corners, ICE), fill(face, linear(ICE.light, ICE.base, end=(1, 1))))
    twig = stroke("M0 0V-26M-7 -21L0 -14L7 -21", ICE.dark, 3.5)
    gleam = clipped(face, stroke("M-50 10L10 -50", WHITE, 12, 0.6), stroke("M-44 26L26 -44", WHITE, 4, 0.6))
    return place(block + gleam, opacity=0.78) + neon(shape, CYAN.base, 3) + around(twig, 6)


def shield_bubble():
    cells = (stroke(moved(regular(6, 14), *polar(50, 30 * i)), CYAN.light, 1.2, 0.35) for i in range(12))
    film = orb(66, (0.45, CYAN.base, 0.04), (0.85, CYAN.base, 0.3), (1, CYAN.light, 0.75))
    return (
        film
        + clipped(circle(66), *cells)
        + neon(circle(66), CYAN.base, 3.5)
        + stroke(arc(56, 200, 250), WHITE, 5, 0.8)
    )


def alarm():
    """Must warn by itself, as its mark only fades in later."""
    return glowing(solid(star(10, 35, 25, 1.5), RED), AMBER.base, 3) + haze(24, AMBER.base, 0.7)


def alert_mark():
    stem = rounded_polygon([(-6, -17), (6, -17), (3.5, 5), (-3.5, 5)], 3)
    return solid(stem, SNOW, outline=2, depth=1) + solid(circle(4, 0, 13), SNOW, outline=2, depth=1)


def pictures():
    yield "ani_accel_a1", document(64, 150, place(flame(62, 17, ORANGE), 2, -6))
    yield "ani_accel_p0", document(20, 20, mote(10, RED, twinkle(6, 0.2)), haze(4, AMBER.light, 1))
    for name, material in (("out", LIME), ("in", CYAN)):
        yield f"ani_crossy_fade_{name}", document(120, 120, afterimage(hopper(0), material))
    yield "ani_cannon_p0", document(
        64, 64, haze(32, ORANGE.base, 1), solid(circle(12), AMBER, outline=2.5), shine(-4, -5, 4)
    )
    # The shot's tail is turned a quarter clockwise, so it is drawn trailing downwards.
    yield "ani_cannon_p1", document(56, 104, place(flame(68, 17, ORANGE), 0, -32, turn=180))
    yield "ani_wizard_missile", document(
        220, 80, place(flame(58, 22, PINK), -44, turn=-90), place(rocket(54, 17), scale=1.9, turn=-90)
    )
    yield "ani_wizard_ptc", document(32, 32, mote(16, SNOW))
    yield "ani_laser_a0", document(72, 72, flare(36, RED))
    yield "ani_laser_p0", document(
        132, 8, *(fill(moved("M-3 -4L7 -4L3 4L-7 4Z", x, 0), AMBER.base) for x in range(-54, 55, 18))
    )
    yield "ani_laser_p1", document(10, 100, warning_band())
    yield "ani_laser_p2", document(10, 88, laser_band())
    yield "ani_freeze_a0", document(156, 156, ice())
    yield "ani_freeze_p0", document(48, 48, sparkle(23))
    yield "ani_alert_p0", document(24, 44, alert_mark())
    yield "ani_alert_p1", document(92, 92, alarm())
    yield "ani_shield_a0", document(152, 152, shield_bubble())
    yield "ani_shield_p0", document(40, 40, glimmer(20, CYAN, regular(6, 7, 1)))
    yield "ani_shield_p1", document(40, 40, glimmer(20, CYAN, polygon((0, -13), (8, 5), (-7, 10))))
