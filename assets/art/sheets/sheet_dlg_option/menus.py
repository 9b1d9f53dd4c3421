"""The pause menu, and the round buttons that it shares with the options and the other menus."""

from kit import *

CELL = (159, 159)


def speaker():
    cone = rounded_polygon([(-25, -9), (-14, -9), (2, -23), (2, 23), (-14, 9), (-25, 9)], 4)
    return shape_symbol(cone) + line_symbol("M12 -7Q16 0 12 7M21 -15Q30 0 21 15", 4.5)


def notes():
    heads = ellipse(9, 7.5, -16, 17) + ellipse(9, 7.5, 12, 12)
    return shape_symbol(heads + "M-13 -19L21 -25L21 12L15 12L15 -12L-7 -8L-7 17L-13 17Z")


def way_out():
    door = line_symbol("M2 -22H20V22H2", 6)
    corners = [(7, -6), (7, 6), (-9, 6), (-9, 16), (-28, 0), (-9, -16), (-9, -6)]
    return door + shape_symbol(rounded_polygon(corners, 2.5))


def sliders():
    knobs = circle(6.5, -9, -17) + circle(6.5, 10, 0) + circle(6.5, -3, 17)
    return line_symbol("M-21 -17H21M-21 0H21M-21 17H21", 4.5) + shape_symbol(knobs)


def globe():
    lines = ellipse(10.5, 24) + "M-22 -8H22M-22 8H22"
    return shape_symbol(circle(24)) + stroke(lines, BLUE.dark, 3) + stroke(circle(25.5), INK, 3)


def face(sign, material, pressed):
    return place(button(96, 100, material, pressed, 48, sign), y=1)


def menu_frame():
    """Runs off the left edge of its picture, of which 56 stay beyond the edge of the screen."""
    sockets = "".join(place(socket(60), y=149 * (row - 1.5)) for row in range(4))
    return document(159 + 2 * 56, 636, place(panel(240, 636, 46), -40.5), sockets)


def pictures():
    yield "menu_frame", menu_frame()
    for state, pressed in BUTTON_STATES:
        for name, sign in (
            ("back", way_out()),
            ("help", question_mark()),
            ("option", sliders()),
            ("locale", globe()),
        ):
            yield f"menu_{name}_{state}", document(*CELL, face(sign, BLUE, pressed))
        # In the options, "on" is not a held button but a switch that is on, so it lights up.
        for name, sign in (("sound", speaker()), ("music", notes())):
            yield f"menu_{name}_{state}", document(*CELL, face(sign, GREEN if pressed else BLUE, pressed))
        # The pause menu turns this one back by a quarter.
        yield f"menu_expand_{state}", document(*CELL, place(face(play_sign(), GREEN, pressed), turn=90))
    yield "menu_unchecked", document(96, 96, tube("M-28 -31L28 25", RED.base, 9))
