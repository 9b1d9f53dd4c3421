"""The windows and the clock of the dialogs that upgrade the mine and the monsters."""

from kit import *

ICON_CANVAS = (150, 125)
# The code sends a spark round this outline.
ICON_WINDOW = box(110, 110, 21, 0, 2)
# A stage's window hangs low, to take in the level under the monster.
STAGE_WINDOW = box(128, 148, 24, 0, 8)


def clock():
    dial = outlined(circle(10), linear(WHITE, ICE.base), 2.5)
    return dial + stroke("M0 -6V0L4 3", INK, 2.4)


def stage(current):
    band = clipped(STAGE_WINDOW, fill(box(124, 31, 0, 0, 65), INK, 0.55))
    if not current:
        return showcase(STAGE_WINDOW, 60, NAVY.light) + band
    return showcase(STAGE_WINDOW, 84, AMBER.base) + band + glowing(stroke(STAGE_WINDOW, AMBER.base, 4), AMBER.base, 2.5)


def pictures():
    yield "dlg_icon_time", document(52, 52, clock())
    yield "dlg_mine_icon_frame", document(*ICON_CANVAS, showcase(ICON_WINDOW, 64))
    yield "dlg_mine_icon_frame_ex", document(*ICON_CANVAS, neon(ICON_WINDOW, AMBER.base, 4, 1.5))
    yield "dlg_mine_icon_frame_brel", document(170, 170, blurred(stroke(ICON_WINDOW, AMBER.base, 18), 7))
    for state, current in BUTTON_STATES:
        yield f"dlg_upgm_frame1_{state}", document(152, 180, stage(current))
