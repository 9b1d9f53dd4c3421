"""The parts of the options dialog."""

from kit import *

DEEP_BLUE = Material(BLUE.light, "#479cf5", BLUE.dark)


def settings_well():
    return place(well(624, 452), -6, -3) + stroke("M-290 -78H284", PANEL_RIM, 1.5, 0.22)


def splitter():
    """Drawn to the right of the picture's middle, in the gap between the two columns."""
    line = fill(box(3, 540, 1.5), linear((0, PANEL_RIM, 0), (0.5, PANEL_RIM, 0.8), (1, PANEL_RIM, 0)))
    return place(line + sparkle(11, PANEL_RIM), 34)


def switch_mark():
    """Lies under the word of the side that is chosen."""
    return place(solid(box(100, 38, 15), tinted(GREEN, GREEN.dark, 0.6), outline=2.5, depth=2), y=-1)


def pictures():
    yield "dlg_option_border", document(640, 464, settings_well())
    yield "dlg_option_splitter", document(96, 560, splitter())
    yield "dlg_option_list", document(510, 410, well(506, 404, opacity=0.92))
    yield "dlg_option_btn_check", document(108, 48, switch_mark())
    yield from button_faces("dlg_option_btn", (232, 62), (232, 60), DEEP_BLUE, 22)
    yield from button_faces("dlg_btn_play", (290, 120), (280, 86), DEEP_BLUE)
