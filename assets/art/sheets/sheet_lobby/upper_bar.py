"""The bar along the top of the screen: its counters and its buttons."""

from kit import *


def cog():
    teeth = around(fill(box(11, 14, 3, 0, -17), WHITE), 8)
    edge = around(outlined(box(11, 14, 3, 0, -17), INK), 8) + outlined(circle(17), INK)
    hub = outlined(circle(5.5), BLUE.dark, 2.5)
    return place(edge, y=2, opacity=0.55) + edge + teeth + fill(circle(17), WHITE) + hub


def infinity():
    return tube("M0 0C8 -15 25 -13 25 0C25 13 8 15 0 0C-8 -15 -25 -13 -25 0C-25 13 -8 15 0 0Z", MINT.base, 6)


def pictures():
    # The next counter's icon reaches into the right end of the picture.
    yield "lobby_frame_text", document(200, 86, place(pill(182, 54), -9))
    yield from button_faces("lobby_btn_shop", (66, 68), (60, 64), GREEN, 20, place(plus(), scale=0.8))
    yield from button_faces("lobby_btn0", (143, 143), (127, 129), BLUE, 36)
    yield from button_faces("lobby_btn1", (115, 115), (103, 105), BLUE, 30)
    yield "lobby_icon_conf", document(60, 60, place(cog(), scale=0.95))
    yield "icon_inf", document(64, 40, infinity())
