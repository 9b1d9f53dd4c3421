"""The trail that joins the levels of each page, a track like those of the board.

The game shows it twice as large and half transparent.
"""

from kit import *
from kit.level_pages import PAGE_HEIGHT, PAGE_WIDTH, PAGES

COLOURS = (MINT, AMBER, RED, BLUE, CYAN, VIOLET, ORANGE, GREEN, PINK)


def trail(page, material):
    points = [(x - PAGE_WIDTH / 2, PAGE_HEIGHT / 2 - y) for x, y in page.levels]
    line = polyline(*points) if page.straight else smooth(points)
    return (
        blurred(stroke(line, material.base, 26), 5)
        + stroke(line, WHITE, 21)
        + stroke(line, INK, 14)
        + stroke(line, WHITE, 8, stroke_dasharray="1 17")
    )


def pictures():
    for index, (page, material) in enumerate(zip(PAGES, COLOURS)):
        drawing = place(trail(page, material), scale=0.5)
        yield f"level_path{index}", document(PAGE_WIDTH // 2, PAGE_HEIGHT // 2, drawing)
