"""The controls of the options dialog."""

from kit import *

DEEP_BLUE = Material(BLUE.light, "#479cf5", BLUE.dark)


def switch_mark():
    """Lies under the word of the side that is chosen."""
    return place(solid(box(100, 38, 15), tinted(GREEN, GREEN.dark, 0.6), outline=2.5, depth=2), y=-1)


def pictures():
    yield "dlg_option_btn_check", document(108, 48, switch_mark())
    yield from button_faces("dlg_option_btn", (232, 62), (232, 60), DEEP_BLUE, 22)
    yield from button_faces("dlg_btn_play", (290, 120), (280, 86), DEEP_BLUE)
