"""Packing rectangles into one small rectangle."""

import math
from typing import NamedTuple

_WIDTH_FACTORS = (0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.35, 1.5)


class Packing(NamedTuple):
    width: int
    height: int
    positions: list  # The top left corner of each rectangle, in the order given.


class _Box(NamedTuple):
    # In this order, the smallest box is the highest and then the leftmost.
    top: int
    left: int
    bottom: int
    right: int

    def overlaps(self, other):
        return (
            self.left < other.right
            and other.left < self.right
            and self.top < other.bottom
            and other.top < self.bottom
        )

    def contains(self, other):
        return (
            self.left <= other.left
            and self.top <= other.top
            and other.right <= self.right
            and other.bottom <= self.bottom
        )

    def around(self, hole):
        """The largest boxes that are left of this one beside, above and below `hole`."""
        sides = (
            self._replace(right=hole.left),
            self._replace(left=hole.right),
            self._replace(bottom=hole.top),
            self._replace(top=hole.bottom),
        )
        return [box for box in sides if box.left < box.right and box.top < box.bottom]


def pack(sizes, max_side):
    """The tightest packing found for the (width, height) pairs, or None if they don't fit."""
    if not sizes:
        return Packing(1, 1, [])
    square_side = math.sqrt(sum(width * height for width, height in sizes))
    widest = max(width for width, _ in sizes)
    widths = {min(max(round(square_side * factor), widest), max_side) for factor in _WIDTH_FACTORS}
    packings = filter(None, (_pack_into(sizes, width, max_side) for width in sorted(widths)))
    return min(packings, key=lambda packing: packing.width * packing.height, default=None)


def _pack_into(sizes, bin_width, bin_height):
    """Puts each rectangle, tallest first, into the highest of the maximal free boxes that holds it."""
    free = [_Box(0, 0, bin_height, bin_width)]
    placed = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: sizes[i][::-1], reverse=True):
        width, height = sizes[index]
        roomy = [box for box in free if box.right - box.left >= width and box.bottom - box.top >= height]
        if not roomy:
            return None
        top, left, _, _ = min(roomy)
        placed[index] = _Box(top, left, top + height, left + width)
        free = _without(free, placed[index])
    return Packing(
        max(box.right for box in placed),
        max(box.bottom for box in placed),
        [(box.left, box.top) for box in placed],
    )


def _without(free, taken):
    kept = [box for box in free if not box.overlaps(taken)]
    pieces = {piece for box in free if box.overlaps(taken) for piece in box.around(taken)}
    rivals = [*kept, *pieces]
    return kept + [box for box in pieces if not any(box != rival and rival.contains(box) for rival in rivals)]
