"""Totem: the head of a horned beast, carved in stone, with fire inside, which throws off embers."""

import random

from _globe import *

BASALT = Material("#a4b8c8", "#566888", "#262850")
JADE = Material("#b0ffe0", "#20c0a0", "#0a6a70")
EYE = "M22 -14C28 -44 70 -54 98 -42C96 -8 54 4 22 -14Z"
EYES = EYE + flipped(EYE)
MOUTH = symmetric("M0 58C30 58 52 44 72 46C90 52 84 100 56 104C36 106 20 102 0 102")
CRACKS = "M-146 30L-120 40L-112 66L-96 84M146 24L124 42L118 70M-52 140L-34 122L-10 130L14 120L40 138"


def flame():
    tongue = "M-22 12C-30 -12 -20 -22 -17 -38L-8 -28C-10 -46 -2 -62 9 -72C8 -48 32 -32 22 12Z"
    return outlined(tongue, linear(RED.base, ORANGE.base), 3.5) + fill(moved(tongue, 0, 4, 0.58), AMBER.light)


def horn():
    shape = "M128 -52C160 -52 176 -72 178 -104C208 -62 196 -2 136 4Z"
    return solid(shape, IVORY, stroke("M152 -60L160 4M170 -70L188 -24", IVORY.dark, 3.5), outline=4)


def carving():
    moss = blob(random.Random(6), -84, -104, 58, 34) + blob(random.Random(9), 134, 62, 30, 50)
    curl = "M34 -80V-116H72V-92H52V-102"
    runes = mirrored(tube(curl, ORANGE.base, 4, 2.5)) + place(gem(RED), y=-86, scale=0.8)
    return fill(moss, JADE.base, 0.55) + runes + tube(CRACKS, ORANGE.dark, 3, 2)


def teeth():
    upper = "".join(outlined(box(19, 34, 5, x, 56 - abs(x) / 7), IVORY.base, 2.5) for x in range(-55, 56, 22))
    tusks = mirrored(outlined(rounded_polygon([(34, 110), (46, 76), (58, 110)], 3), IVORY.base, 2.5))
    return clipped(MOUTH, upper, tusks)


def mask():
    fire = linear("#5c1020", "#e0500e")
    snout = rounded_polygon(
        [(-12, -36), (12, -36), (22, 0), (46, 14), (38, 42), (-38, 42), (-46, 14), (-22, 0)], 9
    )
    nostrils = mirrored(fill(ellipse(9, 7, 20, 24), INK))
    brow = rounded_polygon([(8, -44), (100, -74), (112, -52), (12, -22)], 6)
    return (
        tube(EYES, BASALT.light, 11)
        + outlined(EYES, fire)
        + mirrored(fill(circle(9, 58, -24), AMBER.base))
        + solid_pair(brow, tinted(BASALT, INK, 0.45))
        + solid(snout, BASALT, nostrils)
        + tube(MOUTH, BASALT.base, 14)
        + outlined(MOUTH, fire)
        + teeth()
    )


def ember_trail(slope):
    """Starts near its upper left corner, where the game hangs it on its spark."""
    flame = f"M0 -7Q45 {slope * 0.2 - 6} 100 {slope}Q45 {slope * 0.2 + 8} 0 7Z"
    return glowing(
        fill(flame, linear((0, WHITE), (0.25, AMBER.base), (1, RED.base, 0), end=(1, 0))), ORANGE.base, 2
    )


def pictures():
    flames = ((-136, 0.62), (-44, 0.62), (-116, 0.85), (-64, 0.85), (-90, 0.95))
    crown = (on_rim(flame(), angle, scale) for angle, scale in flames)
    yield "level_planet_f4", document(
        420, 440, atmosphere(ORANGE.base), *crown, mirrored(horn()), globe(BASALT, carving(), mask())
    )
    yield "level_planet_b4", pulse("#ff6a2e")
    stare = mirrored(haze(56, AMBER.base, 0.9, 58, -22) + fill(circle(11, 58, -24), WHITE))
    yield "level_ani_f4_a0", document(260, 180, stare)
    breath = place(haze(60, AMBER.base, 0.9), y=88, scale=(1.5, 0.55)) + clipped(
        GLOBE, neon(CRACKS, AMBER.base, 5)
    )
    yield "level_ani_f4_a1", document(340, 260, place(breath, 10, -140))
    yield "level_ani_f4_p0", document(48, 48, haze(24, ORANGE.base, 1), fill(circle(7), AMBER.light))
    yield "level_ani_f4_p1", document(120, 60, place(ember_trail(10), -48, -18))
    yield "level_ani_f4_p2", document(120, 80, place(ember_trail(44), -48, -16))
