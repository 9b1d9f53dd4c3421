"""What is put on the ruby wheel, and the stamp of a perfect invasion."""

from kit import *
from kit.effects import mote

PRIZES = (1, 5, 10)


def perfect_stamp():
    """Stands above the small wheel, which is drawn to the right."""
    plate = solid(box(138, 40, 12), RED) + stroke(box(128, 30, 8), RED.light, 1.5, 0.8)
    return place(plate + lettering("PERFECT", 25, outline=2), 12, 4, turn=8)


def pictures():
    yield "play_clear_ruby", document(84, 84, place(ruby(), y=14, scale=1.1))
    for prize in PRIZES:
        yield f"play_clear_d{prize}", document(72, 52, lettering(str(prize), 42, outline=3.5))
    # The sector of the second spin: a sign on a burst of light, above the rubies that it may bring.
    yield "play_clear_multiply_bg", document(120, 120, haze(56, CYAN.base, 0.6) + place(again_sign(), scale=1.15))
    rubies = mirrored(place(ruby(), 40, 12, 0.6, 14)) + place(ruby(), y=26, scale=0.75)
    yield "play_clear_multiply", document(140, 112, rubies)
    yield "play_clear_c0", document(44, 44, mote(22, AMBER) + fill(circle(5.5), WHITE))
    yield "play_clear_perfect", document(180, 76, perfect_stamp())
