"""Building the whole package."""

import io

from PIL import Image

from . import layout
from .data import build_level_tables, build_maps
from .fonts import build_fonts
from .pictures import build_loose_pictures, find_pictures
from .sheets import build_sheet, check_frame_names, find_sheet_pictures
from .sounds import build_sounds
from .texts import build_texts


def build_package(workshop, assets):
    """Every file of the package."""
    parts = (
        lambda: build_texts(workshop, assets),
        lambda: build_maps(assets),
        lambda: build_level_tables(workshop, assets),
        lambda: build_sounds(workshop, assets),
        lambda: _build_art(workshop, assets),
    )
    return [file for files in workshop.map(lambda build: build(), parts) for file in files]


def texture_megabytes(files):
    """What the images take as RGBA in a running game, which holds one of the track sets at a time."""
    track_sets = sum(sheet.is_track_set for sheet in layout.SHEETS)
    pixels = 0
    for file in files:
        if file.path.endswith((".png", ".jpg")):
            width, height = Image.open(io.BytesIO(file.data)).size
            pixels += width * height / (track_sets if file.path.startswith(layout.SETS_FOLDER) else 1)
    return 4 * pixels / 2**20


def _build_art(workshop, assets):
    glyph_tables, font_pages = build_fonts(workshop, assets)
    loose_pictures = find_pictures(workshop, assets, assets / "art" / "pictures")
    pictures = find_sheet_pictures(workshop, assets)
    pictures[layout.FONT_SHEET] += font_pages
    check_frame_names(pictures, loose_pictures)

    sheets = workshop.map(lambda sheet: build_sheet(workshop, sheet, pictures[sheet.name]), layout.SHEETS)
    sheet_files = [file for files in sheets for file in files]
    return glyph_tables + sheet_files + build_loose_pictures(workshop, loose_pictures)
