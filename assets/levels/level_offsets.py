"""The carousel's tables: for each page the position of the planet, then those of its levels."""

from kit.level_pages import PAGES


def files():
    for index, page in enumerate(PAGES):
        yield f"level_offset_{index}.ns", [f"{x},{y}" for x, y in (page.planet, *page.levels)]
