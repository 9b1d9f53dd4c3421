"""The tiles of a board's tracks and of the glow beside them, in the colours of each set.

A tile is drawn once, lying along the x axis, and turned for its other directions; nothing on a track is lit
from one side, so that every edge meets its neighbour's.
"""

from itertools import product
from typing import NamedTuple

from .palette import WHITE, mix
from .shapes import box, circle, polygon, sector
from .svg import clipped, document, fill, linear, place, radial


class TrackSet(NamedTuple):
    neon: str
    glow: str
    floor: str


TRACK_SETS = (
    TrackSet(neon="#4fdcff", glow="#1f8cff", floor="#0e1650"),
    TrackSet(neon="#ff6fdc", glow="#d92cf0", floor="#220e4a"),
    TrackSet(neon="#b8f54a", glow="#35c96a", floor="#082434"),
)

CELL = 76
TILE = CELL // 2
HALF_WIDTH = 16.5
INNER_RADIUS = 8  # Of the inside of a bend; any more would reach out of the tiles.
_BEND = HALF_WIDTH + INNER_RADIUS
_GLOW_START = HALF_WIDTH - 1
_GLOW_REACH = TILE - _GLOW_START

# For each value of a tile's side: whether it bends at its start and at its end, going clockwise.
_SIDE_BENDS = ((False, False), (False, True), (True, True), (True, False))


def _layers(colours):
    """The (half width, colour) of the bands that make a track, from the outside in."""
    rim = [(0, colours.neon), (1, mix(colours.neon, WHITE, 0.75)), (2, colours.neon)]
    slope = [(3 + step / 2, mix(colours.floor, colours.glow, 0.62 * 0.76**step)) for step in range(14)]
    return [(HALF_WIDTH - inset, colour) for inset, colour in rim + slope]


def _upper_side(half, bends):
    """The upper half of a straight piece. It runs a little past the middle, so that the halves join."""
    radius, tangent = _BEND - half, TILE - _BEND
    turn = f"A{radius} {radius} 0 0 0"
    start = f"M{half - TILE} {-_BEND}{turn} {-tangent} {-half}" if bends[0] else f"M{-TILE} {-half}"
    end = f"L{tangent} {-half}{turn} {TILE - half} {-_BEND}" if bends[1] else f"L{TILE} {-half}"
    return f"{start}{end}L{TILE} 2L{-TILE} 2Z"


def _straight(upper, lower):
    def band(half, colour):
        sides = [fill(_upper_side(half, _SIDE_BENDS[side]), colour) for side in (upper, lower)]
        return sides[0] + place(sides[1], turn=180)

    return band


def _dead_end(half, colour):
    return fill(f"M{TILE} {-half}H0A{half} {half} 0 0 0 0 {half}H{TILE}Z", colour)


def _corner(half, colour):
    """Joins the right with the top."""
    radius = _BEND - half
    outside = f"M{-half} {-_BEND}V0A{half} {half} 0 0 0 0 {half}H{_BEND}"
    return fill(f"{outside}V{-half}A{radius} {radius} 0 0 1 {half} {-_BEND}Z", colour)


def _track_tiles(colours):
    def tile(band, direction):
        drawing = "".join(band(*layer) for layer in _layers(colours))
        return document(TILE, TILE, place(drawing, turn=-90 * direction))

    for direction, upper, lower in product(range(2), range(4), range(4)):
        yield f"path_linear{direction}{upper}{lower}", tile(_straight(upper, lower), direction)
    for direction in range(4):
        yield f"path_half{direction}", tile(_dead_end, direction)
        yield f"path_curved{direction}", tile(_corner, direction)


def _falloff(colour):
    return [(step / 8, colour, 0.6 * (1 - step / 8) ** 2.4) for step in range(9)]


def _side_glow(colours, top, bottom):
    """The glow of a track that passes half a cell to the left."""
    area = polygon((-_GLOW_REACH, top), (0, top), (0, bottom), (-_GLOW_REACH, bottom))
    return fill(area, linear(*_falloff(colours.glow), end=(1, 0)))


def _cap_glow(colours, start, end):
    """The glow around the vertex half a cell to the left, between two angles."""
    edge = _GLOW_START / TILE
    stops = [(edge + offset * (1 - edge), *paint) for offset, *paint in _falloff(colours.glow)]
    ring = fill(circle(TILE), radial((edge - 0.01, colours.glow, 0), *stops))
    return place(clipped(sector(TILE + 2, start, end), ring), -TILE)


def _inner_glow(colours, sides):
    """The glow in a cell with tracks on the given sides, counted anticlockwise from the left one."""
    left, bottom, right, top = (_GLOW_REACH if side in sides else TILE / 2 for side in range(4))
    area = polygon((-left, -top), (right, -top), (right, bottom), (-left, bottom))
    glows = (place(_side_glow(colours, -TILE, TILE), turn=-90 * side) for side in sides)
    # The cell's corners are round, but only where two tracks meet.
    spare_x, spare_y = (0 if side in sides else TILE for side in (2, 3))
    size = 2 * _GLOW_REACH
    cell = box(size + spare_x, size + spare_y, INNER_RADIUS + 1, spare_x / 2, -spare_y / 2)
    return clipped(area, clipped(cell, *glows))


def _halo_tiles(colours):
    drawings = {
        "linear": _side_glow(colours, -TILE / 2, TILE / 2),
        "round": _side_glow(colours, 0, TILE / 2) + _cap_glow(colours, -45, 0),
        "frontier": _cap_glow(colours, -45, 45),
        "curved2": _inner_glow(colours, (0, 1)),
        "curved3": _inner_glow(colours, (0, 1, 3)),
        "curved4": _inner_glow(colours, (0, 1, 2, 3)),
    }
    for name, drawing in drawings.items():
        yield f"brel_{name}", document(CELL, CELL, drawing)


def track_pictures(number):
    """All frames of one set's sheet."""
    yield from _track_tiles(TRACK_SETS[number])
    yield from _halo_tiles(TRACK_SETS[number])
