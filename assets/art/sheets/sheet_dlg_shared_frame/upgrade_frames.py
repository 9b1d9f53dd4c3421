"""The frame of the mine's dialog, and the well that holds a monster's damage."""

from kit import *

MINE_LINES = (-100, 40, 180)


def pictures():
    lines = (place(well(794, 134, 30, 0.42), y=y) for y in MINE_LINES)
    yield "dlg_frame_mine", dialog_frame(900, 604, *lines, canvas=(980, 680))
    yield "dlg_upgm_frame0", document(452, 132, well(448, 128, 26))
