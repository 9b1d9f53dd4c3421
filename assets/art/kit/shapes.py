"""Shapes, as path data. Several shapes joined with `+` are one shape."""

import math
import re

from .svg import number

_ROUND = 0.5523  # How far a Bezier handle reaches to follow a quarter circle.


def _point(point):
    return f"{number(point[0])} {number(point[1])}"


def polar(radius, angle):
    return radius * math.cos(math.radians(angle)), radius * math.sin(math.radians(angle))


def polyline(*points):
    return "M" + "L".join(map(_point, points))


def polygon(*points):
    return polyline(*points) + "Z"


def rounded_polygon(points, radius):
    """A polygon whose corners are rounded off from `radius` before each one."""

    def towards(corner, neighbour):
        share = min(radius / math.dist(corner, neighbour), 0.5)
        return _point([a + (b - a) * share for a, b in zip(corner, neighbour)])

    corners = zip([points[-1], *points], points, [*points[1:], points[0]])
    return (
        "M"
        + "L".join(f"{towards(at, last)}Q{_point(at)} {towards(at, then)}" for last, at, then in corners)
        + "Z"
    )


def ellipse(across, down, x=0, y=0):
    """An ellipse with the radii `across` and `down`."""
    half = f"M0 -1C{_ROUND} -1 1 -{_ROUND} 1 0C1 {_ROUND} {_ROUND} 1 0 1"
    other = f"C-{_ROUND} 1 -1 {_ROUND} -1 0C-1 -{_ROUND} -{_ROUND} -1 0 -1Z"
    return _mapped(half + other, lambda u, v: (x + u * across, y + v * down))


def circle(radius, x=0, y=0):
    return ellipse(radius, radius, x, y)


def box(width, height, radius=0, x=0, y=0):
    """A rectangle centred on (x, y), with round corners."""
    right, low = width / 2, height / 2
    radius = min(radius, right, low)
    handle = radius * (1 - _ROUND)
    half = (
        f"M0 {-low}L{right - radius} {-low}"
        f"C{right - handle} {-low} {right} {handle - low} {right} {radius - low}L{right} {low - radius}"
        f"C{right} {low - handle} {right - handle} {low} {right - radius} {low}L0 {low}"
    )
    return moved(symmetric(half), x, y)


def regular(sides, radius, rounding=0, start=-90):
    """A regular polygon with a corner at the angle `start`."""
    return rounded_polygon([polar(radius, start + 360 * i / sides) for i in range(sides)], rounding)


def star(tips, outer, inner, rounding=0, start=-90):
    corners = [polar(inner if i % 2 else outer, start + 180 * i / tips) for i in range(2 * tips)]
    return rounded_polygon(corners, rounding)


def twinkle(radius, waist=0.12):
    """A four-pointed glint with hollow sides."""
    pinch = radius * waist
    return symmetric(f"M0 {-radius}Q{pinch} {-pinch} {radius} 0Q{pinch} {pinch} 0 {radius}")


def arc(radius, start, end):
    """An open arc about the origin. Being an SVG arc, it cannot be `moved`, `flipped` or made `symmetric`."""
    flags = f"{int(abs(end - start) > 180)} {int(end > start)}"
    first, last = _point(polar(radius, start)), _point(polar(radius, end))
    return f"M{first}A{number(radius)} {number(radius)} 0 {flags} {last}"


def sector(radius, start, end):
    return arc(radius, start, end) + "L0 0Z"


def _commands(shape):
    for letter, text in re.findall(r"([A-Za-z])([^A-Za-z]*)", shape):
        if letter not in "MLCQZ":
            raise ValueError(f"only the absolute commands M, L, C, Q and Z can be transformed: {shape}")
        values = [float(value) for value in re.findall(r"-?\d*\.?\d+", text)]
        yield letter, list(zip(values[::2], values[1::2]))


def _written(commands):
    return "".join(letter + " ".join(map(_point, points)) for letter, points in commands)


def _mapped(shape, change):
    return _written((letter, [change(*point) for point in points]) for letter, points in _commands(shape))


def moved(shape, x, y, scale=1):
    """`shape` scaled and then moved; unlike `place`, this leaves the width of its outline alone."""
    return _mapped(shape, lambda u, v: (x + u * scale, y + v * scale))


def flipped(shape):
    return _mapped(shape, lambda u, v: (-u, v))


def symmetric(half):
    """The closed shape whose right half is `half`: which runs from the vertical axis back to it."""
    commands = list(_commands(half))
    back = [
        (letter, [(-x, y) for x, y in [*reversed(points[:-1]), before[-1]]])
        for (_, before), (letter, points) in zip(commands, commands[1:])
    ]
    return _written(commands + back[::-1]) + "Z"


def smooth(points, closed=False):
    """A curve through `points` without corners."""
    ends = (points[-1], points[0], points[1]) if closed else (points[0], points[-1])
    padded = [ends[0], *points, *ends[1:]]

    def handle(at, behind, ahead):
        return _point([value + (to - start) / 6 for value, start, to in zip(at, behind, ahead)])

    legs = zip(padded, padded[1:], padded[2:], padded[3:])
    curves = (f"C{handle(b, a, c)} {handle(c, d, b)} {_point(c)}" for a, b, c, d in legs)
    return f"M{_point(points[0])}" + "".join(curves) + ("Z" if closed else "")
