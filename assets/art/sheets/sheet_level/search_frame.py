"""The plate of the search for an opponent. Its canvas is wider, which brings it under the search button."""

from kit import *


def pictures():
    yield "level_frame_a0", document(496, 520, frame_plate(408, 506, corners=False))
