"""The shop's page, tabs and cards."""

from kit import *


def card():
    shape = box(242, 326, 24)
    heading = fill(box(250, 62, 0, 0, -134), INK, 0.28)
    return (
        outlined(shape, linear("#4c6ae6", "#2c3da3"))
        + clipped(shape, heading, haze(130, PANEL_RIM, 0.25, y=110))
        + stroke(box(239, 323, 22.5), linear((0, PANEL_RIM, 0.9), (1, PANEL_RIM, 0.2)), 2)
    )


def spotlight():
    beams = around(fill(sector(150, -7, 7), concentric(130, (0, WHITE, 0.24), (1, WHITE, 0))), 12)
    inside = place(haze(120, VIOLET.base, 0.8) + beams, y=-10)
    return well(222, 154, 18, 0.7) + clipped(box(218, 150, 16), inside)


def pictures():
    yield "dlg_shop_frame_page", document(1010, 432, tabbed_page(1004, 426))
    yield "dlg_shop_btn_tab_on", document(220, 70, page_tab(104, -30, 35, True))
    yield "dlg_shop_btn_tab_off", document(220, 70, page_tab(104, -24, 35, False))
    yield "dlg_shop_frame_item", document(266, 342, card())
    yield "dlg_shop_frame_icon", document(224, 156, spotlight())
