"""The wells and plates that lie on the frames of notices, results and outfit dialogs."""

from kit import *


def rays(radius):
    light = concentric(radius, (0, PANEL_RIM, 0.4), (1, PANEL_RIM, 0))
    return around(fill(sector(radius, -8, 8), light), 12)


def spotlight(side):
    window = circle(side / 2 - 4)
    return showcase(window, side * 0.55) + clipped(window, rays(side * 0.62))


def label_plate():
    """Fades out to the left, where it runs over its icon."""
    fade = linear((0.04, WHITE, 0), (0.1, WHITE, 1), start=(0, 0), end=(1, 0))
    return masked(fill(box(440, 80), fade), place(well(480, 72, 22), -22))


def outfit_row():
    """Drawn a little low, to take in the price button."""
    return place(well(904, 115, 26, 0.42) + stroke(box(904, 115, 26), PANEL_RIM, 1.5, 0.22), y=4)


def pictures():
    yield "dlg_completed_border0", document(170, 170, spotlight(170))
    yield "dlg_completed_border1", document(560, 150, well(556, 146, 30))
    yield "dlg_border_a1", document(580, 124, well(576, 120, 30, 0.35))
    yield "dlg_border_c", document(500, 88, pill(500, 88))
    yield "dlg_attr_frame", document(440, 80, label_plate())
    yield "dlg_outfit_frame", document(920, 130, outfit_row())
    yield "dlg_upgp_frame0", document(590, 236, well(586, 232, 30))
    yield "dlg_upgp_frame1", document(176, 176, spotlight(176))
