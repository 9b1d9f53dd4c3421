"""The badges at the sides of the home screen, and the gift that floats across it."""

from kit import *
from kit.effects import rays

SIZE = 116


def medallion(material, *contents):
    window = circle(35)
    return solid(circle(42), material) + outlined(window, radial(material.dark, SPACE_LIGHT), 2) + "".join(contents)


def present(material, ribbon):
    band = fill(box(12, 80), ribbon.base)
    bow = solid_pair("M1 -19C4 -36 24 -39 23 -27C22 -19 9 -18 1 -19Z", ribbon, outline=2.5, depth=1.5)
    return bow + solid(box(48, 38, 6, 0, 11), material, band) + solid(box(58, 15, 5, 0, -12), material, band)


def bubble():
    glass = radial((0, CYAN.base, 0.05), (0.75, CYAN.base, 0.2), (1, CYAN.light, 0.7))
    return fill(circle(48), glass) + stroke(circle(48), CYAN.light, 2.5) + shine(-25, -31, 11)


def ruby_video():
    play = solid(circle(15), GREEN, outline=2.5, depth=2) + place(play_sign(), 0.5, 0, 0.38)
    return medallion(VIOLET, place(ruby(), 0, 2, 0.88)) + place(play, 29, 29)


def treasure():
    """The time left is written in black on its label."""
    heap = place(gold(), -15, 4, 0.58) + place(ruby(), 12, 3, 0.7)
    return medallion(AMBER, heap) + solid(box(62, 19, 8, 0, 32), IVORY, outline=2.5, depth=1)


def crown():
    shape = rounded_polygon([(-17, 10), (-21, -10), (-9, -2), (0, -15), (9, -2), (21, -10), (17, 10)], 2)
    return solid(shape, AMBER, fill(circle(3.5, 0, 3), RED.base), outline=2.5, depth=2)


def checklist():
    ticks = "".join(
        stroke(f"M-14 {y}l4 4l6 -8", GREEN.dark, 3.5) + stroke(f"M2 {y}H14", SAND.dark, 3.5) for y in (-9, 3, 15)
    )
    sheet = solid(box(42, 52, 7), IVORY, ticks, depth=2) + solid(box(20, 10, 4, 0, -25), STEEL, outline=2.5, depth=1)
    return medallion(MINT, place(sheet, 0, 1, turn=-8)) + place(prize_star(), 29, 28, 0.55, 12)


def pictures():
    yield "lobby_event0_ani0", document(160, 160, haze(78, CYAN.base, 0.8))
    yield "lobby_event0_frame", document(SIZE, SIZE, bubble())
    yield "lobby_event0_ani1", document(80, 80, place(present(RED, AMBER), y=3, turn=-8))

    yield "lobby_event1_ani0", document(150, 150, haze(74, PINK.base, 0.9))
    yield "lobby_event1_frame", document(SIZE, SIZE, ruby_video())

    yield "lobby_event2_ani0", document(150, 150, haze(66, AMBER.base, 0.5), rays(12, 74, AMBER.light))
    yield "lobby_event2_frame", document(SIZE, SIZE, treasure())
    yield "lobby_event2_ani1", document(56, 44, crown())

    yield "quest0_btn", document(SIZE, SIZE, checklist())
