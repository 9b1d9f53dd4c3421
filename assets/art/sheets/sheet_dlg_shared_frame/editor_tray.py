"""The tray of the editor's shop and storage, which stands on the lower edge of the screen."""

from kit import *

WIDTH, HEIGHT = 1034, 190


def pictures():
    # The tabs stand 125 from the left, and the row of cards runs from 170 to 974.
    plate = place(panel(950, HEIGHT + 60), 18, 30)
    row = place(well(812, HEIGHT + 20, 18, 0.6), 55, 32)
    yield "edit_tab_frame", document(WIDTH, HEIGHT, plate, row)
