"""The shop's page, tabs and cards."""

from kit import *

PAGE = Material("#2b3da6", "#17206b", "#10164f")


def page():
    shape = box(1004, 424, 26)
    return (
        stroke(shape, INK, 6)
        + fill(shape, linear((0, PAGE.light), (0.2, PAGE.base), (1, PAGE.dark)))
        + stroke(box(1000, 420, 24), linear((0, PANEL_RIM, 0.9), (1, PANEL_RIM, 0.25)), 2)
    )


def tab(material, top):
    """Its foot stands on the page's upper edge."""
    shape = rounded_polygon([(-106, 60), (-100, top), (100, top), (106, 60)], 22)
    gloss = fill(box(176, 20, 10, 0, top + 16), linear((0, WHITE, 0.3), (1, WHITE, 0)))
    return clipped(box(220, 70), solid(shape, material, gloss))


def card():
    shape = box(242, 326, 24)
    heading = fill(box(250, 62, 0, 0, -134), INK, 0.28)
    return (
        outlined(shape, linear("#4c6ae6", "#2c3da3"))
        + clipped(shape, heading, haze(130, PANEL_RIM, 0.25, y=110))
        + stroke(box(239, 323, 22.5), linear((0, PANEL_RIM, 0.9), (1, PANEL_RIM, 0.2)), 2)
    )


def showcase():
    rays = around(fill(sector(150, -7, 7), concentric(130, (0, WHITE, 0.24), (1, WHITE, 0))), 12)
    inside = place(haze(120, VIOLET.base, 0.8) + rays, y=-10)
    return well(222, 154, 18, 0.7) + clipped(box(218, 150, 16), inside)


def pictures():
    yield "dlg_shop_frame_page", document(1010, 432, page())
    yield "dlg_shop_btn_tab_on", document(220, 70, tab(Material(BLUE.base, "#3f8cf0", BLUE.dark), -30))
    yield "dlg_shop_btn_tab_off", document(220, 70, tab(tinted(NAVY, INK, 0.3), -23))
    yield "dlg_shop_frame_item", document(266, 342, card())
    yield "dlg_shop_frame_icon", document(224, 156, showcase())
