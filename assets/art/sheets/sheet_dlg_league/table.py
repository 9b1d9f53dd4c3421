"""The league dialog. Its layout lets the pictures overlap, so most are drawn smaller than their canvases."""

from kit import *

PAGE = Material("#2b3da6", "#17206b", "#10164f")


def page():
    shape = box(880, 504, 24, 0, -4)
    return outlined(shape, linear(PAGE.base, PAGE.dark)) + stroke(
        box(877, 501, 23, 0, -4), linear((0, PANEL_RIM, 0.9), (1, PANEL_RIM, 0.25)), 2
    )


def header():
    shape = box(846, 128, 18, 0, -5)
    glow = haze(110, PANEL_RIM, 0.5, -320, -4)
    return outlined(shape, linear("#4461dc", "#2a3aa0"), 2) + clipped(shape, glow, fill(box(270, 140, 0, 330, -5), INK, 0.25))


def tab(material, half_width, top, foot, *markings):
    shape = rounded_polygon([(-half_width - 3, 120), (2 - half_width, top), (half_width - 2, top), (half_width + 3, 120)], 20)
    return clipped(box(240, 240, 0, 0, foot - 120), solid(shape, material, *markings))


def row(top, bottom, rim):
    shape = box(842, 56, 14)
    return outlined(shape, linear(top, bottom), 2) + stroke(box(840, 54, 13), rim, 2)


def medallion(radius):
    return fill(circle(radius), INK, 0.55) + stroke(circle(radius), PANEL_RIM, 1.5, 0.5)


def pictures():
    own_tab = tab(Material(BLUE.base, "#3f8cf0", BLUE.dark), 76, -60, 30, haze(80, WHITE, 0.6, y=-20))
    expander = rounded_polygon([(0, -12), (16, 10), (0, 3), (-16, 10)], 3)
    yield "dlg_league", dialog_frame(1020, 720, crest=False, canvas=(1080, 780))
    yield "dlg_league_frame", document(900, 560, page())
    yield "dlg_league_header", document(850, 170, place(header(), 1))
    yield "dlg_league_tab_focused", document(196, 128, own_tab)
    yield "dlg_league_tab_other", document(196, 172, tab(tinted(NAVY, INK, 0.3), 76, -24, 60))
    yield "dlg_league_row_other", document(850, 65, row("#2e3fa4", "#253390", "#3a4fc0"))
    yield "dlg_league_row_focused", document(850, 65, row("#1a9fa8", "#10688c", MINT.base))
    yield "dlg_league_border1", document(50, 50, medallion(21))
    yield "dlg_league_border3", document(84, 84, medallion(36))
    yield "edit_expander", document(40, 32, solid(expander, GREEN, depth=2))
