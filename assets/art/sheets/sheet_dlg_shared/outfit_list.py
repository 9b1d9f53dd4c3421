"""The small parts of the list of outfits."""

from kit import *


def padlock():
    keyhole = fill(circle(3.6, 0, 5) + box(3.4, 9, 1.5, 0, 10), INK)
    return tube("M-9 -2V-9C-9 -22 9 -22 9 -9V-2", STEEL.base, 5, 2.5) + solid(
        box(32, 25, 6, 0, 8), AMBER, keyhole, outline=2.5, depth=2
    )


def pictures():
    rim = stroke(box(60, 60, 17), PANEL_RIM, 2, 0.45)
    yield "dlg_outfit_checkbox", document(68, 68, well(60, 60, 17, 0.65), rim)
    yield "dlg_icon_check", document(68, 68, solid(box(56, 56, 15), GREEN), place(tick(), scale=0.8))
    yield "dlg_icon_lock", document(48, 52, padlock())
    yield "dlg_icon_question", document(56, 56, solid(circle(19), BLUE), place(question_mark(), scale=0.5))
    yield "dlg_outfit_portrait", document(146, 120, showcase(box(116, 96, 20), 58))
