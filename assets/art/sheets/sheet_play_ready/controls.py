"""The buttons of the screens before a play, and the controls of the play itself."""

from kit import *
from kit.runner import runner

PAD = 212
PRICE_BUTTON = (224, 115)
# Dark enough, even under its gloss, for a small white label.
DEEP_GREEN = Material("#25b57c", "#0f9462", "#0a6a48")


def about_turn():
    """Two arrows that pass each other."""
    arrow = rounded_polygon([(-34, -7), (10, -7), (10, -20), (40, 0), (10, 20), (10, 7), (-34, 7)], 4)
    return place(shape_symbol(arrow), 2, -21) + place(shape_symbol(flipped(arrow)), -2, 21)


def turning_bridge():
    """A bridge between two arrows that chase each other."""
    arms = mirrored(solid(box(13, 38, 5, 16, 0), AMBER, outline=2.5, depth=2))
    bridge = tube("M-14 0H14", AMBER.light, 4, 2.5) + arms + outlined(circle(5), AMBER.light, 2.5)
    head = place(outlined(rounded_polygon([(-12, 0), (12, 0), (0, 16)], 2), WHITE, 2.5), *polar(45, -42), turn=-42)
    bow = arc(45, -165, -40)
    return place(bridge, turn=20) + around(stroke(bow, INK, 12) + head + stroke(bow, WHITE, 7), 2)


def pad(material, sign, pressed):
    """Lies over a corner of the board, so the tracks must show through."""
    rim = circle(80 if pressed else 84)
    glass = radial((0, material.dark, 0.75 if pressed else 0.2), (1, material.base, 0.8 if pressed else 0.35))
    ring = glowing(stroke(rim, material.light if pressed else material.base, 4), material.base, 4)
    drawing = fill(rim, glass) + ring + place(sign, scale=1 if pressed else 1.08)
    return document(PAD, PAD, place(drawing, opacity=1 if pressed else 0.8))


def outfit_icon():
    """The runner under a top hat."""
    crown = solid(box(50, 44, 8, 0, -22), VIOLET, fill(box(50, 11, 0, 0, -9), AMBER.base))
    hat = crown + solid(box(82, 14, 7), VIOLET)
    return place(runner(), y=14, scale=0.9) + place(hat, 7, -15, 0.85, 12)


def pictures():
    for state, pressed in BUTTON_STATES:
        yield f"btn_reverse_{state}", pad(CYAN, about_turn(), pressed)
        yield f"btn_rotate_{state}", pad(AMBER, turning_bridge(), pressed)
    pause_sign = mirrored(shape_symbol(box(10, 30, 3, 10, 0)))
    yield from button_faces("btn_pause", (87, 87), (66, 68), BLUE, 20, pause_sign)

    # Two of these stand side by side and overlap by 22.
    yield from button_faces("lobby_btn3", PRICE_BUTTON, (196, 105), DEEP_GREEN, 30)
    yield "btn_invade_front", document(*PRICE_BUTTON, place(fuel(), -56, 0))
    yield "btn_skip_front", document(*PRICE_BUTTON, place(gold(), -59, 0, 0.9))
    yield "lobby_icon_outfit", document(124, 124, outfit_icon())
