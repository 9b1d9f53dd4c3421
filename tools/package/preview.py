"""Contact sheets: pictures side by side on the colour of space, each with its name and size."""

from fnmatch import fnmatchcase
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from .errors import SourceError
from .pictures import decode_image, find_pictures
from .sheets import sheets_folder

_WIDTH = 1600
_GAP = 14
_LABEL_HEIGHT = 34
_SPACE = "#17124d"
_CANVAS_EDGE = "#353080"
_LABEL = "#b9c8ff"


def select_pictures(workshop, assets, sources, patterns):
    """A source is a sheet's name, a folder, a family script or an SVG file."""
    pictures = []
    for source in sources:
        candidates = (Path(source).absolute(), sheets_folder(assets) / source)
        path = next((path for path in candidates if path.exists()), None)
        if path is None:
            raise SourceError(f"{source}: no such file, folder or sheet")
        pictures += find_pictures(workshop, assets, path)
    selected = [picture for picture in pictures if any(fnmatchcase(picture.name, one) for one in patterns)]
    if not selected:
        raise SourceError("no picture matches")
    return selected


def draw_contact_sheet(workshop, pictures, zoom):
    font = ImageFont.truetype("LiberationSans-Regular.ttf", 13)
    images = workshop.map(lambda picture: decode_image(picture.render(workshop, zoom)), pictures)
    cells = [_draw_cell(picture.name, image, zoom, font) for picture, image in zip(pictures, images)]

    positions = _flow(cells)
    width = max(x + cell.width for cell, (x, _) in zip(cells, positions)) + _GAP
    height = max(y + cell.height for cell, (_, y) in zip(cells, positions)) + _GAP
    sheet = Image.new("RGB", (width, height), _SPACE)
    for cell, position in zip(cells, positions):
        sheet.paste(cell, position)
    return sheet


def _draw_cell(name, image, zoom, font):
    label = f"{name}\n{round(image.width / zoom)} x {round(image.height / zoom)}"
    label_width = round(max(map(font.getlength, label.splitlines())))
    cell = Image.new("RGBA", (max(image.width + 2, label_width), image.height + 2 + _LABEL_HEIGHT), _SPACE)
    cell.alpha_composite(image, (1, 1))
    draw = ImageDraw.Draw(cell)
    draw.rectangle((0, 0, image.width + 1, image.height + 1), outline=_CANVAS_EDGE)
    draw.multiline_text((0, image.height + 4), label, _LABEL, font, spacing=2)
    return cell


def _flow(cells):
    """Positions in rows, like the words of a paragraph."""
    positions = []
    x = y = next_row = _GAP
    for cell in cells:
        if x > _GAP and x + cell.width + _GAP > _WIDTH:
            x, y = _GAP, next_row
        positions.append((x, y))
        x += cell.width + _GAP
        next_row = max(next_row, y + cell.height + _GAP)
    return positions
