"""The search for an opponent, the ways to the game services, and the button that buys a planet."""

from kit import *
from kit.monsters import walker
from kit.runner import runner

# Deep enough for the thin white type on the buttons.
DEEP_GREEN = Material("#5ae0a0", "#12a868", "#066a48")
DEEP_AMBER = Material("#ffc040", "#e87c08", "#a84404")


def radar():
    """The runner, and a rival's monster found with its gold."""
    screen = box(322, 156, 24)
    grid = stroke(
        "".join(circle(radius) for radius in (36, 76, 116, 156)) + "M-170 0H170M0 -90V90", MINT.base, 1.5, 0.3
    )
    sweep = "".join(fill(sector(180, -24 - 5 * step, -20), MINT.base, 0.04) for step in range(10))
    hoard = "".join(place(gold(), x, y, 0.5) for x, y in ((128, 48), (44, 52), (108, 56)))
    bolt = outlined(
        rounded_polygon([(8, -34), (-17, 6), (-3, 6), (-8, 34), (17, -8), (3, -8)], 2), AMBER.base
    )
    cast = (
        haze(80, MINT.base, 0.5, -88)
        + haze(80, RED.base, 0.6, 88)
        + place(runner(), -88, 4, 1, -8)
        + place(walker(1), 88, 0, 1.02, 8)
        + hoard
        + glowing(bolt, AMBER.base, 5)
    )
    return showcase(screen, 150) + clipped(box(318, 152, 22), grid, sweep, cast)


def podium():
    steps = ((-19, 22, STEEL), (19, 15, BRONZE), (0, 32, AMBER))
    blocks = "".join(
        solid(box(19, height, 3, x, 28 - height / 2), material, outline=2.5, depth=2)
        for x, height, material in steps
    )
    return blocks + place(solid(star(5, 14, 7, 1.5), IVORY, outline=2.5, depth=1), y=-19)


def medal():
    ribbon = rounded_polygon([(-22, -30), (-7, -30), (8, -2), (-7, -2)], 2)
    disc = solid(
        circle(19, 0, 11), AMBER, place(fill(star(5, 13, 6, 1), AMBER.dark), y=12), outline=2.5, depth=2
    )
    return solid_pair(ribbon, RED, outline=2.5, depth=1.5) + disc


def pictures():
    yield "level_search", document(340, 176, radar())
    yield from button_faces("level_btn_search", (334, 104), (328, 92), DEEP_GREEN, 30)
    loot = place(gold(), -136, 0, 0.72) + place(trophy(), 136, 0, 0.72)
    yield "level_frame_a1", document(340, 108, well(328, 100), loot)
    yield "lobby_icon_leaderboard", document(72, 72, podium())
    yield "lobby_icon_achievement", document(72, 72, medal())
    yield "btn_unlock", document(
        270, 140, place(button(230, 100, DEEP_AMBER, face=place(gold(), -78, 0, 0.8)), y=2)
    )
