"""The plate of the search for an opponent. Its canvas is wider, which brings it under the search button."""

from kit import *


def pictures():
    yield "level_frame_a0", dialog_frame(408, 506, canvas=(496, 520))
