"""A row of the defence log."""

from kit import *

BUTTONS = {"revenge": RED, "replay": tinted(BLUE, BLUE.dark, 0.35)}


def row():
    """Rows lie 120 apart, so the canvases overlap and the plates do not."""
    shape = box(1030, 110, 20)
    outcome = place(well(420, 98, 14, 0.3), 57)
    return outlined(shape, linear("#27379a", "#18216c"), 2.5) + stroke(box(1028, 108, 19), PANEL_RIM, 1.5, 0.35) + outcome


def portrait():
    shape = box(92, 92, 18, 6)
    return outlined(shape, radial("#8f3a8f", "#2a1a66", reach=0.7), 2.5) + stroke(box(90, 90, 17, 6), RED.light, 2, 0.7)


def row_button(material):
    return solid(box(194, 35, 13), material, fill(box(180, 12, 6, 0, -9), WHITE, 0.2), outline=2.5)


def pictures():
    yield "dlg_def_frame", document(1050, 148, row())
    yield "dlg_def_portrait", document(110, 110, portrait())
    yield "dlg_def_icon_dead", document(58, 58, place(skull(), y=2, scale=0.78))
    yield "dlg_def_icon_star_on", document(58, 58, place(prize_star(), scale=0.88))
    yield "dlg_def_icon_star_off", document(58, 58, place(prize_star(NAVY), scale=0.88))
    for name, material in BUTTONS.items():
        yield f"dlg_def_btn_{name}", document(200, 40, row_button(material))
