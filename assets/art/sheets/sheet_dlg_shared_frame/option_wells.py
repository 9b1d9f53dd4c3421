"""The large, soft parts of the options and language dialogs."""

from kit import *


def settings_well():
    return place(well(624, 452), -6, -3) + stroke("M-290 -78H284", PANEL_RIM, 1.5, 0.22)


def splitter():
    """Drawn to the right of the picture's middle, in the gap between the two columns."""
    line = fill(box(3, 540, 1.5), linear((0, PANEL_RIM, 0), (0.5, PANEL_RIM, 0.8), (1, PANEL_RIM, 0)))
    return place(line + sparkle(11, PANEL_RIM), 34)


def pictures():
    yield "dlg_option_border", document(640, 464, settings_well())
    yield "dlg_option_splitter", document(96, 560, splitter())
