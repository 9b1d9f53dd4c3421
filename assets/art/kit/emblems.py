"""The currencies and prizes. Each fits a picture of 64 x 64."""

from .lighting import outlined, shine, solid, sparkle, tube
from .palette import AMBER, BRONZE, INK, IVORY, MINT, RED, WHITE, mix
from .shapes import box, ellipse, moved, polar, polygon, regular, rounded_polygon, star, symmetric
from .svg import clipped, fill, linear, mirrored, place, stroke

HEART = symmetric("M0 -13C6 -29 28 -26 28 -7C28 7 13 18 0 26")
SHIELD = symmetric("M0 -28C8 -23 16 -21 24 -21C26 3 18 20 0 29")
DROP = symmetric("M0 -28C6 -16 20 -4 20 9C20 21 11 28 0 28")


def facets(corners, material, centre=(0, 0)):
    """Flat faces from `centre` to each side of a polygon, shaded by the way they face."""
    faces = ""
    for first, second in zip(corners, [*corners[1:], corners[0]]):
        out_x, out_y = second[1] - first[1], first[0] - second[0]
        light = -(0.6 * out_x + 0.8 * out_y) / (out_x**2 + out_y**2) ** 0.5
        tone = mix(material.base, material.light if light > 0 else material.dark, abs(light) * 0.9)
        faces += fill(polygon(centre, first, second), tone, stroke=tone, stroke_width=0.3)
    return faces


def crystal(corners, material, outline=3, rounding=2, centre=(0, 0)):
    """An outlined, faceted polygon; `corners` run clockwise."""
    shape = rounded_polygon(corners, rounding)
    return outlined(shape, material.base, outline) + clipped(shape, facets(corners, material, centre))


def gold():
    """The six-sided coin."""
    corners = [polar(28, 60 * i - 90) for i in range(6)]
    face = regular(6, 18, 2)
    return (
        crystal(corners, AMBER, rounding=4)
        + fill(face, linear("#ffe98a", "#ffb62e"))
        + stroke(face, AMBER.dark, 1.5, 0.7)
        + clipped(face, stroke("M-18 8L8 -18", WHITE, 7, 0.5), stroke("M-12 14L16 -14", WHITE, 2.5, 0.45))
    )


def ruby(material=RED):
    shape = rounded_polygon([(-16, -21), (16, -21), (29, -5), (0, 26), (-29, -5)], 2.5)
    return outlined(shape, material.base) + clipped(
        shape,
        fill("M-16 -21L-30 -5L-12 -5Z M0 -21L-12 -5L12 -5Z", material.light),
        fill("M-16 -21L0 -21L-12 -5Z", mix(material.light, WHITE, 0.6)),
        fill("M16 -21L30 -5L12 -5Z M-30 -5L-12 -5L0 27Z", mix(material.base, material.dark, 0.3)),
        fill("M30 -5L12 -5L0 27Z", material.dark),
        fill("M-12 -5L12 -5L0 27Z", linear(mix(material.base, material.light, 0.3), material.base)),
        sparkle(7, WHITE, -12, -7),
    )


def fuel():
    return solid(DROP, MINT, stroke("M-3 21Q10 21 13 10", MINT.light, 2.5, 0.7)) + shine(-9, 2, 7, -62, 0.9)


def gem(material=AMBER):
    """What the runner eats."""
    corners = [(0, -28), (21, 0), (0, 28), (-21, 0)]
    table = polygon(*((x * 0.42, y * 0.42) for x, y in corners))
    return crystal(corners, material) + fill(table, linear(WHITE, material.light), 0.9)


def prize_star(material=AMBER):
    """The star that scores a level; one of `NAVY` stands for a star not won."""
    corners = [(x, y + 2) for x, y in (polar(15.5 if i % 2 else 31, 36 * i - 90) for i in range(10))]
    return crystal(corners, material, rounding=4, centre=(0, 2))


def trophy(material=AMBER):
    """Its handles keep 6 points clear of the picture's sides, where a figure may end."""
    cup = symmetric("M0 -26L18 -26C19 -6 13 4 4 7L4 14L10 19L0 19")
    return (
        mirrored(tube("M16 -19C26 -21 25 -3 12 -1", material.dark, 3.5, 2.5))
        + solid(cup, material)
        + solid(box(30, 9, 3, 0, 23), BRONZE if material is AMBER else material, depth=2)
        + fill(moved(star(5, 8.5, 4, 1), 0, -11), material.dark, 0.85)
        + stroke("M-12 -21Q-12 -11 -9 -6", WHITE, 2.5, 0.8)
    )


def heart(material=RED):
    return solid(HEART, material) + shine(-16, -13, 6.5)


def skull():
    """What a fallen invader leaves behind. It is a little larger than the others: 68 across."""
    bone = symmetric("M0 -34C20 -34 31 -21 31 -5C31 6 26 12 18 15L17 28L0 28")
    holes = mirrored(fill(ellipse(8.5, 9.5, 13, -3), INK)) + place(fill(regular(3, 5, 1), INK), y=11)
    return solid(bone, IVORY, depth=4) + holes + stroke("M-6 20V28M6 20V28", INK, 2.5)
