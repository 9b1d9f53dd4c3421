"""The home screen's own buttons, and the marks on the player's planet."""

from kit import *
from kit.effects import rays


def pencil():
    barrel = box(20, 46, 0, 0, -2)
    tip = polygon((-10, 21), (10, 21), (0, 41))
    return (
        solid(box(20, 20, 6, 0, -30), PINK, depth=2)
        + solid(tip, SAND, fill(circle(8, 0, 42), INK), depth=0)
        + solid(barrel, AMBER, fill(box(6, 46, 0, 0, -2), AMBER.light, 0.7), fill(box(20, 7, 0, 0, -22), STEEL.light))
    )


def blueprint():
    """A pencil over the plan of a maze."""
    track = stroke("M-19 16V-12Q-19 -16 -15 -16H2Q6 -16 6 -12V-2H-6V16H18", CYAN.base, 5)
    plan = solid(box(62, 56, 10), NAVY, track, depth=2)
    return place(plan, -6, 2, turn=-7) + place(pencil(), 19, -4, 0.78, 35)


def pickaxe():
    head = symmetric("M0 -33C14 -33 28 -25 36 -10C24 -17 12 -20 0 -20")
    return tube("M0 -30V34", BRONZE.base, 8) + solid(head, STEEL, depth=2) + solid(box(14, 18, 4, 0, -27), AMBER)


def watchful_shield():
    """The defence log: a shield that bears a clock."""
    hands = stroke("M0 -9V0L7 4", INK, 3.5)
    return solid(moved(SHIELD, 0, 0, 1.08), MINT) + place(outlined(circle(14), WHITE, 2.5) + hands, y=-1)


def level_plate():
    """Hangs under a monster. The level is written right of the middle."""
    arrow = rounded_polygon([(0, -8), (8, 1), (3.5, 1), (3.5, 7), (-3.5, 7), (-3.5, 1), (-8, 1)], 1)
    plate = outlined(box(60, 25, 12.5), PANEL_RIM, 2) + fill(box(56, 21, 10.5), linear(PANEL_TOP, PANEL_BOTTOM))
    return plate + place(outlined(arrow, GREEN.base, 1.5), -16)


def pictures():
    # The mine's gauge is laid over the inner edges of the two buttons beside it, so their caps are narrower
    # than their pictures, and the pickaxe keeps to the side away from the gauge's coin.
    yield from button_faces("lobby_btn2", (100, 104), (78, 88), BLUE, 26)
    yield "lobby_icon_edit", document(96, 84, blueprint())
    yield "lobby_icon_tool", document(
        80, 80, place(place(gold(), -14, 11, 0.48) + place(pickaxe(), 1, -2, 0.76, 38), -6, 0, 0.84)
    )
    yield "lobby_icon_time", document(72, 76, place(watchful_shield(), y=-3, scale=0.9))
    yield "lobby_btn_char_ex", document(70, 50, level_plate())
    yield "lobby_top_gem_a0", document(140, 140, haze(66, AMBER.base, 0.9), rays(10, 68, AMBER.light))
    yield "icon_skull", document(104, 104, haze(50, AMBER.base, 0.8), skull())
