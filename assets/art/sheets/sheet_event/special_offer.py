"""The special offer: its poster, the seal with the starting items, and its button."""

from kit import *
from kit.effects import rays
from kit.gear import GEAR
from kit.runner import runner
from kit.treasure import chest, heap

ITEMS_OF_EACH_KIND = 10


def coin_heap(rows):
    coins = ""
    for count in range(1, rows + 1):
        for i in range(count):
            coins += place(gold(), (i - (count - 1) / 2) * 34, (count - rows) * 22, 0.74, i * 37 + count * 11)
    return coins


def poster():
    window = box(580, 238, 30, 0, -36)
    sky = linear("#3a1590", "#a5289e", "#ff7a59")
    ground = fill(ellipse(380, 56, 0, 102), linear("#47188a", INK))
    glints = ((-110, -112, 15), (118, -100, 12), (-250, -120, 9), (252, -118, 13), (176, -62, 8))
    scene = (
        place(rays(16, 380, AMBER.light, 5), y=-10, opacity=0.42)
        + haze(190, AMBER.light, 0.9, y=-30)
        + ground
        + place(coin_heap(4), 180, 50)
        + place(heap(2, 0.7, 0), 112, 58)
        + place(runner(), -194, 2, 1.55, -10)
        + place(chest(), 0, -22, 1.85)
        + place(coin_heap(2), -104, 60, 0.8)
        + "".join(sparkle(size, AMBER.light, x, y) for x, y, size in glints)
    )
    return outlined(window, sky) + clipped(window, scene) + stroke(window, linear(*AMBER), 4)


def amounts():
    """The code writes the figures to the right of the icons."""
    rubies = place(pill(176, 54), -112) + place(ruby(), -182, 0, 0.95)
    coins = place(pill(186, 54), 92) + place(gold(), 20, 0, 0.95)
    return rubies + coins


def seal():
    corners = ((-20, -26), (20, -26), (-20, 6), (20, 6))
    items = "".join(place(draw(), x, y, 0.56) for (draw, _), (x, y) in zip(GEAR.values(), corners))
    count = place(lettering(f"×{ITEMS_OF_EACH_KIND}", 28, AMBER.light, 3), y=36)
    return showcase(circle(56), 64, AMBER.light) + items + count


def cart():
    basket = rounded_polygon([(-20, -14), (27, -14), (20, 9), (-14, 9)], 4)
    wheels = shape_symbol(circle(4.5, -10, 20) + circle(4.5, 16, 20))
    return line_symbol("M-32 -21H-23L-14 7", 5) + shape_symbol(basket) + wheels


def pictures():
    yield "event2_frame", document(600, 330, poster(), place(amounts(), y=126))
    yield "event2_icon0_back", document(176, 176, solid(star(14, 84, 68, 4), RED))
    yield "event2_icon0", document(124, 124, seal())
    yield from button_faces("event2_btn_buy", (256, 126), (228, 74), BUY)
    yield "event2_btn_buy_text", document(80, 64, place(cart(), 2, 0, 0.95))
