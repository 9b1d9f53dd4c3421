"""The carousel's tables: for each page the position of the planet, then those of its levels.

The game reads a number only if it has a decimal point.
"""

from kit.level_pages import PAGES


def files():
    for index, page in enumerate(PAGES):
        yield f"level_offset_{index}.ns", [f"{x:.1f},{y:.1f}" for x, y in (page.planet, *page.levels)]
