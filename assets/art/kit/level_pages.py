"""Where the planet and its ten levels lie on each page of the carousel: for the game's tables and the trails.

Positions count from the lower left corner of the page. The buttons (140 square; the planet's is 240 by 280)
must not overlap, and must keep clear of the next-page arrow near (816, 329) and of the buttons in the
screen's lower right corner. The tutorial's pointers are fixed on the first two planets, and need room below
the first two levels and above the third.
"""

from typing import NamedTuple

PAGE_WIDTH, PAGE_HEIGHT = 840, 638


class Page(NamedTuple):
    planet: tuple
    levels: tuple
    straight: bool = False  # Whether the trail runs in straight lines rather than curves.


def _page(planet, levels, **options):
    return Page(planet, tuple(tuple(map(int, level.split(","))) for level in levels.split()), **options)


PAGES = (
    _page((290, 350), "496,334 526,524 694,466 704,315 665,165 510,150 365,88 215,105 98,245 98,440"),
    _page((330, 250), "100,400 150,550 300,540 450,562 600,545 742,480 565,400 708,310 690,160 545,92"),
    _page((415, 295), "335,76 190,110 100,255 110,410 235,550 400,568 565,555 706,470 710,315 660,160"),
    _page(
        (600, 370),
        "110,550 260,562 386,420 243,400 100,340 105,190 255,238 275,88 420,135 568,88",
        straight=True,
    ),
    _page(
        (220, 385),
        "110,115 260,85 405,140 555,90 700,175 555,260 450,402 455,555 602,475 744,560",
        straight=True,
    ),
    _page((410, 305), "712,390 690,540 540,566 385,562 230,530 112,388 104,240 215,100 440,76 640,180"),
    _page(
        (420, 345),
        "200,562 100,420 185,275 130,125 290,85 450,80 610,140 706,282 650,422 738,564",
        straight=True,
    ),
    _page(
        (590, 295),
        "330,90 110,90 110,245 330,245 330,400 110,400 110,560 310,560 490,560 710,560",
        straight=True,
    ),
    _page((420, 325), "345,76 195,138 126,284 140,426 270,566 570,566 700,426 714,284 645,140 495,76"),
)
