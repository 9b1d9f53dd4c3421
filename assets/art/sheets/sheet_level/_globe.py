"""What all planets are made of. Each planet's script draws its face, its glow and the frames of its idle loop.

Everything is drawn at the size of the face, and named by the picture number (`AppConst::PlanetImage`).
"""

import math

from kit import *

RADIUS = 150
GLOBE = circle(RADIUS)
EDGE = 4.5


def globe(material, *markings):
    """The ball, with its `markings` under one light."""
    night = radial((0.5, INK, 0), (0.78, INK, 0.26), (1, INK, 0.62), centre=(0.36, 0.3), reach=0.78)
    day = radial((0, WHITE, 0.3), (1, WHITE, 0), centre=(0.3, 0.22), reach=0.45)
    rim = stroke(arc(RADIUS - 3, 175, 285), WHITE, 5, 0.45) + stroke(
        arc(RADIUS - 2, 0, 80), material.base, 5, 0.6
    )
    under_name = linear((0.68, INK, 0), (1, INK, 0.6))
    light = fill(GLOBE, night) + fill(GLOBE, under_name) + fill(GLOBE, day) + blurred(rim, 1.5)
    return outlined(GLOBE, lit(material), EDGE) + clipped(GLOBE, *markings, light)


def atmosphere(colour):
    return orb(RADIUS + 28, (0.8, colour, 0.5), (0.9, colour, 0.16), (1, colour, 0))


def pulse(colour, drop=0):
    """The glow behind the face, which the game shows at twice the face's scale. It spares the name below."""
    stops = ((0.55, colour, 0.95), (0.68, colour, 0.55), (0.84, colour, 0.16), (1, colour, 0))
    fading = fill(box(260, 260), linear((0.55, WHITE, 1), (0.8, WHITE, 0.2)))
    return document(260, 260, masked(fading, place(orb(122, *stops), y=drop)))


def on_rim(drawing, angle, scale=1, sunk=6):
    """Stands a drawing, whose foot is its origin, on the edge of the globe."""
    return place(drawing, *polar(RADIUS - sunk, angle), scale, angle + 90)


def on_globe(latitude, longitude, tilt=16):
    """Where a point of the surface is seen, with the north pole leaning `tilt` towards the viewer."""
    ring, height = polar(RADIUS, latitude)
    depth, x = polar(ring, longitude)
    lean = math.radians(tilt)
    return x, depth * math.sin(lean) - height * math.cos(lean)


def parallel(latitude):
    """The near half of a line of latitude."""
    return smooth([on_globe(latitude, longitude) for longitude in range(-100, 101, 20)])


def blob(chance, x, y, across, down, corners=11):
    """An irregular patch."""
    reaches = (polar(chance.uniform(0.68, 1.12), 360 * i / corners) for i in range(corners))
    return smooth([(x + u * across, y + v * down) for u, v in reaches], closed=True)


def near_half(drawing, turn):
    """The part of a ring about the origin that passes in front of the globe, turned as the whole ring is."""
    return place(clipped(box(900, 450, 0, 0, 225), drawing), turn=turn)


def reduced(width, height, drawing, factor):
    """A picture that the game enlarges by `factor` to fit the face."""
    return document(round(width / factor), round(height / factor), place(drawing, scale=1 / factor))
