"""The icons and cards of the editor's tray. The code writes the cards' numbers and puts a monster in the middle."""

from kit import *
from kit.monsters import walker

CARD = box(150, 142, 18, 0, -2)
# From the card's middle: the line of the level and the supply, and that of the price.
HEAD_Y = -55
PRICE_Y = 40
SELL_Y = 51


def stall():
    """A market stall with a coin on its counter."""
    awning = "M-27 -34H27L36 -14Q36 -5 27 -5Q18 -5 18 -13Q18 -5 9 -5Q0 -5 0 -13"
    awning += "Q0 -5 -9 -5Q-18 -5 -18 -13Q-18 -5 -27 -5Q-36 -5 -36 -14Z"
    stripes = fill("M-14 -36H0V0H-19V-13ZM14 -36H40V0H18V-13Z", WHITE, 0.92)
    window = fill(box(46, 26, 4, 0, 3), INK, 0.75)
    booth = solid(box(58, 48, 5, 0, 8), BLUE, window) + place(gold(), y=7, scale=0.46)
    return booth + solid(box(68, 13, 5, 0, 28), AMBER) + solid(awning, RED, stripes)


def crate():
    """A crate with a monster peeping out."""
    planks = stroke("M-32 12H32M-32 23H32", BRONZE.dark, 2, 0.7)
    posts = mirrored(fill(box(9, 40, 0, 27, 17), BRONZE.light, 0.45))
    body = solid(box(62, 32, 5, 0, 18), BRONZE, planks, posts)
    return place(walker(0), y=-13, scale=0.68) + body + solid(box(70, 11, 4, 0, 3), SAND)


def card(material, light, foot):
    head = fill(box(160, 36, 0, 0, HEAD_Y - 2), INK, 0.55)
    supply = place(walker(0), 34, HEAD_Y, scale=0.3)
    level = place(lettering("Lv", 19, PANEL_RIM), -28, HEAD_Y + 1)
    paint = linear(material.base, material.dark)
    plate = outlined(CARD, paint, 3) + clipped(CARD, haze(66, light, 0.55, y=2), head)
    rim = stroke(box(147, 139, 16.5, 0, -2), linear(material.light, material.base), 2.5)
    return document(160, 160, plate, rim, level, supply, foot)


def price_plate():
    return place(pill(134, 33, AMBER.dark) + place(gold(), -46, scale=0.4), y=PRICE_Y)


def lock_plate():
    """Pale, because the planet's name on it is red."""
    shackle = tube("M-5 -2V-6A5 5 0 0 1 5 -6V-2", STEEL.base, 3, 2)
    padlock = shackle + solid(box(17, 13, 3, 0, 4), AMBER, fill(circle(2, 0, 4), INK), outline=2, depth=1.5)
    plate = outlined(box(130, 26, 13), linear(SNOW.light, "#d5ddf7"), 2.5)
    return place(plate + place(padlock, -49, scale=0.9), y=PRICE_Y)


def sell_strip():
    """Words would not fit every language: the monster goes the way of the arrow, and comes back as gold."""
    arrow = outlined("M-21 -4H-6V-10L5 0L-6 10V4H-21Z", WHITE, 2)
    sign = place(arrow, -13) + place(gold(), 17, scale=0.42)
    return place(button(108, 38, tinted(RED, INK, 0.25), radius=13, face=sign), 2, SELL_Y + 4)


def pictures():
    for name, icon in (("shop", stall()), ("inventory", crate())):
        yield f"edit_icon_{name}", document(92, 92, haze(46, PANEL_RIM, 0.55), icon)
        yield f"edit_icon_{name}_gray", document(92, 92, place(greyed(icon), opacity=0.7))
    # The code stretches it by 1.5 and 1.3.
    pointer = outlined(rounded_polygon([(-3, -9), (6, 0), (-3, 9)], 2), AMBER.base, 1.5)
    yield "edit_tab_cursor", document(24, 28, pointer)

    blue = Material(PANEL_RIM, PANEL_TOP, PANEL_BOTTOM)
    yield "edit_item_buy", card(blue, CYAN.base, price_plate())
    yield "edit_item_buy_disabled", card(IRON, STEEL.dark, lock_plate())
    yield "edit_item_sell", card(DUSK, VIOLET.light, sell_strip())
    yield "edit_item_focus", document(172, 172, neon(box(150, 142, 18, 0, -2), AMBER.base, 4, 3))
