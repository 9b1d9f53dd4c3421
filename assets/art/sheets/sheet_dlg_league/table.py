"""The league dialog. Its layout lets the pictures overlap, so most are drawn smaller than their canvases."""

from kit import *

# The list's position bar runs behind the page, 399 right of the list's middle: the page leaves it a slot, and the
# rows end short of it.
BAR_SLOT = box(12, 332, 6, 399, 63)


def header():
    shape = box(846, 128, 18, 0, -5)
    glow = haze(110, PANEL_RIM, 0.5, -320, -4)
    shade = fill(shape, linear((0.55, INK, 0), (1, INK, 0.4), end=(1, 0)))
    return outlined(shape, linear("#4461dc", "#2a3aa0"), 2) + clipped(shape, glow, shade)


def page():
    sheet = place(tabbed_page(880, 504), y=-4)
    cut = fill(box(900, 560), WHITE) + fill(BAR_SLOT, "#000")
    return masked(cut, sheet) + stroke(BAR_SLOT, INK, 3) + stroke(BAR_SLOT, PANEL_RIM, 1, 0.45)


def row(top, bottom, rim):
    shape = box(806, 56, 14, -18)
    return outlined(shape, linear(top, bottom), 2) + stroke(box(804, 54, 13, -18), rim, 2)


def medallion(radius):
    return fill(circle(radius), INK, 0.55) + stroke(circle(radius), PANEL_RIM, 1.5, 0.5)


def pictures():
    own_tab = page_tab(79, -60, 30, True, haze(80, WHITE, 0.6, y=-20))
    expander = rounded_polygon([(0, -12), (16, 10), (0, 3), (-16, 10)], 3)
    yield "dlg_league", dialog_frame(1020, 720, crest=False, canvas=(1080, 780))
    yield "dlg_league_frame", document(900, 560, page())
    yield "dlg_league_header", document(850, 170, place(header(), 1))
    yield "dlg_league_tab_focused", document(199, 128, own_tab)
    yield "dlg_league_tab_other", document(199, 172, page_tab(79, -24, 60, False))
    yield "dlg_league_row_other", document(850, 65, row("#2e3fa4", "#253390", "#3a4fc0"))
    yield "dlg_league_row_focused", document(850, 65, row("#1a9fa8", "#10688c", MINT.base))
    yield "dlg_league_border1", document(50, 50, medallion(21))
    yield "dlg_league_border3", document(84, 84, medallion(36))
    yield "edit_expander", document(40, 32, solid(expander, GREEN, depth=2))
