"""The three who speak in the tutorial. Each rides a hover disc in the lower left corner of the screen."""

from kit import *
from kit.monsters import walker
from kit.runner import runner

HEIGHT = 640
ZOOM = 3.8
LINE = 2  # Thinner than on the board, as these are drawn so large.


def hover_disc(material):
    """The origin is where the rider stands."""
    hull = symmetric("M0 -4C30 -4 52 0 52 6C52 15 26 22 0 22")
    lamps = "".join(
        haze(7, material.base, 1, x, y) + outlined(circle(2.4, x, y), material.light, 1)
        for x, y in ((-36, 12), (-18, 15.5), (0, 16.5), (18, 15.5), (36, 12))
    )
    thrust = place(haze(30, material.base, 1), y=24, scale=(1.3, 0.5))
    deck = outlined(ellipse(46, 8, 0, 2), linear(NAVY.dark, NAVY.light), 1.2)
    return thrust + solid(hull, STEEL, outline=LINE, depth=2) + deck + lamps


def limb(line, material, width=9):
    return tube(line, material.base, width, LINE + 0.5) + stroke(line, material.light, width * 0.3, 0.5)


def pip():
    """The runner, waving."""
    wave = limb("M30 12Q46 8 50 -10", MINT) + solid(circle(7.5, 50, -13), MINT, outline=2.5, depth=2)
    rest = limb("M-32 12Q-44 16 -43 25", MINT)
    return place(wave + rest + runner(), y=-36, turn=-4) + sparkle(7, AMBER.base, 54, -70)


def nova():
    """The guide: a round owl of an astronomer, with spectacles and a star on her pointer."""
    body = symmetric("M0 -38C24 -38 36 -22 37 2C38 28 24 42 0 42")
    tufts = solid_pair("M12 -34C20 -44 30 -46 38 -52C41 -40 38 -28 30 -20Z", VIOLET, outline=LINE, depth=2)
    feathers = "".join(
        stroke(f"M{x - 3.5} {y}Q{x} {y + 4.5} {x + 3.5} {y}", VIOLET.base, 1.3, 0.7)
        for x, y in ((-10, 26), (0, 27), (10, 26), (-5, 33), (5, 33))
    )
    mask = fill(circle(19, -14, -9) + circle(19, 14, -9), VIOLET.light, 0.75)
    markings = mask + fill(ellipse(24, 22, 0, 33), IVORY.base) + feathers
    spectacles = mirrored(tube(circle(13.5, 15, -9), AMBER.base, 1.8, 1)) + tube("M-2 -11H2", AMBER.base, 1.8, 1)
    brows = mirrored(tube("M8 -28Q16 -33 25 -28", SNOW.base, 2.6, 1.1))
    beak = solid(symmetric("M0 -1C4 -1 6 1 6 3L0 11"), ORANGE, outline=1.4, depth=1.2)
    bow_tie = solid_pair("M2 17L13 12Q15 18 13 23Z", PINK, outline=1.3, depth=1.2)
    bow_tie += outlined(circle(2.8, 0, 17.5), PINK.light, 1.3)
    pointer = tube("M44 4L54 -36", BRONZE.base, 2.6, 1.4) + haze(20, AMBER.base, 0.9, 55, -42)
    pointer += place(prize_star(), 55, -42, 0.36, 14)
    wings = solid("M30 4C38 6 44 0 49 -8C55 8 46 24 31 26Z", DUSK, outline=LINE, depth=2)
    wings += solid("M-32 0C-44 6 -48 20 -44 32C-36 30 -30 24 -28 18Z", DUSK, outline=LINE, depth=2)
    feet = mirrored("".join(outlined(ellipse(3, 4.2, x, 42), ORANGE.base, 1.3) for x in (9, 19, 14)))
    drawing = tufts + pointer + wings + solid(body, VIOLET, markings, outline=LINE, depth=3) + feet
    return place(drawing + eyes(15, -9, 9, CYAN.base) + spectacles + brows + beak + bow_tie, y=-42)


def grix():
    """The chief of the imps."""
    return place(walker(2), y=-42, scale=0.98, turn=3)


# Each with the colour of its lamps, and how far the popup moves its picture beyond the edge of the screen.
SPEAKERS = ((pip, MINT, 10), (nova, PINK, 100), (grix, RED, 0))


def pictures():
    for speaker, (draw, material, hidden) in enumerate(SPEAKERS):
        margin = round(hidden / 0.7)
        figure = place(hover_disc(material) + draw(), margin / 2 - 30, 180, ZOOM)
        yield f"tut_char{speaker}", document(530 + margin, HEIGHT, figure)
