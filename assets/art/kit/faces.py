"""Eyes and mouths."""

from .lighting import outlined
from .palette import INK, RED, WHITE
from .shapes import circle, ellipse, polygon, polyline
from .svg import clipped, fill, linear, mirrored, place, stroke

THROAT = "#5c0f3d"


def eye(radius, iris=INK, gaze=(0, 0.15), pupil=0.58):
    """An open eye. `gaze` moves the pupil and `pupil` sizes it, both in radii."""
    x, y, size = gaze[0] * radius, gaze[1] * radius, pupil * radius
    return (
        outlined(ellipse(radius, radius * 1.1), linear((0, "#c9d6ff"), (0.4, WHITE)), 2)
        + fill(circle(size, x, y), INK)
        + fill(circle(size * 0.84, x, y), linear((0.15, INK), (1, iris)))
        + fill(circle(size * 0.48, x, y), INK)
        + fill(circle(size * 0.36, x - size * 0.36, y - size * 0.36), WHITE)
        + fill(circle(size * 0.16, x + size * 0.42, y + size * 0.4), WHITE, 0.85)
    )


def eyes(apart, y, radius, iris=INK):
    """Two friendly eyes, each `apart` from the middle."""
    return "".join(place(eye(radius, iris, (-side * 0.1, 0.15), 0.66), side * apart, y) for side in (-1, 1))


def glare(apart, y, radius, anger=0.5, iris=INK, lid=None, closed=0):
    """Two eyes under brows that slant with `anger` (0 to 1), with `lid`-coloured lids lowered by `closed`."""
    inner = (-radius * 1.2, radius * (0.45 * anger - 0.35))
    outer = (radius * 1.2, radius * (-0.6 * anger - 0.65))
    below_brow = polygon(inner, outer, (outer[0] * 2, radius * 2), (inner[0] * 2, radius * 2))
    ball = eye(radius, iris, (-0.15, 0.25), 0.54)
    if closed:
        edge = ellipse(radius * 1.8, radius * 1.5, 0, radius * (1.3 * closed - 1.95))
        ball += clipped(ellipse(radius, radius * 1.1), fill(edge, lid), stroke(edge, INK, 2))
    return mirrored(
        place(clipped(below_brow, ball) + stroke(polyline(inner, outer), INK, radius * 0.4), apart, y)
    )


def mouth(shape, *inside):
    """An open mouth; `inside` are its tongue and teeth."""
    return outlined(shape, THROAT, 2) + clipped(shape, *inside)


def tongue(y, size):
    return fill(ellipse(size, size * 0.7, 0, y), RED.base) + fill(
        ellipse(size * 0.5, size * 0.3, 0, y - 1), RED.light, 0.6
    )


def fang(x, y, length, width=3):
    """A tooth rooted at (x, y), pointing down, or up if `length` is negative."""
    return outlined(polygon((x - width, y), (x + width, y), (x, y + length)), WHITE, 1.1)
