"""The life bar and the fuel bottle."""

from kit import *

FLASK_RADIUS = 45
# Dark enough for the small white number that stands on the heart.
DEEP_RED = Material(RED.base, mix(RED.base, RED.dark, 0.75), mix(RED.dark, INK, 0.3))


def flask():
    return symmetric("M0 -66L14 -66L14 -48C36 -42 50 -23 50 0C50 28 28 50 0 50")


def pictures():
    yield "play_lifebar_back", document(228, 84, place(pill(176, 34), -3.5))
    yield "play_lifebar_front", document(151, 20, bar(151, 20, RED))
    yield "play_lifebar_star", document(30, 30, place(prize_star(), scale=0.44))
    yield "icon_heart_ex", document(92, 92, place(heart(DEEP_RED), scale=1.34))

    cork = solid(box(26, 18, 5, 0, -74), BRONZE) + solid(box(40, 10, 5, 0, -63), STEEL, depth=2)
    glass = stroke(flask(), ICE.base, 2.5) + stroke(arc(39, 195, 240), WHITE, 5, 0.7)
    bubbles = fill(circle(4, 14, 14) + circle(2.5, 22, -2) + circle(3, -10, 26), MINT.light, 0.7)
    yield "play_fuel_bottle_back", document(112, 176, outlined(flask(), linear(NAVY.base, INK), 4))
    yield "play_fuel_bottle_front", document(112, 176, glass, cork)
    yield "play_fuel_liquid", document(
        2 * FLASK_RADIUS, 2 * FLASK_RADIUS, fill(circle(FLASK_RADIUS), lit(MINT)), bubbles
    )
    yield "play_fuel_surface", document(2 * FLASK_RADIUS, 16, fill(ellipse(FLASK_RADIUS - 1, 7), MINT.light))
