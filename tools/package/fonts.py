"""Bitmap fonts: a glyph table and its pages, cut from an outline font as assets/fonts/*.toml describe."""

import itertools
import math
import tomllib
from dataclasses import dataclass
from xml.etree import ElementTree

from PIL import Image, ImageDraw, ImageFont, ImageOps

from . import layout
from .errors import SourceError
from .output import PackageFile
from .packing import pack
from .pictures import decode_image, encode_png
from .workshop import digest

_OVERSAMPLING = 4
_CLEAR_MARGIN = 2  # Pixels between a glyph's ink and the edge of its rectangle.


@dataclass(frozen=True)
class FontStyle:
    """The keys of a font's description. Lengths are in points."""

    face: str  # The file name of an installed font.
    characters: str
    size: float
    line_height: int
    top_colour: str
    bottom_colour: str
    outline_colour: str
    outline: float
    drop: float = 0  # How far the outline reaches further down, as a lip.
    weight: float = 0  # Thickens the strokes of the face.
    tracking: float = 0
    digit_width: int = 0  # One advance for all digits, so that counters don't jitter.
    outline_page: bool = True  # False puts the outline into the front page.


@dataclass(frozen=True)
class FontPage:
    """A frame of the font sheet. It is never trimmed, because glyphs are found from its corner."""

    name: str
    png: bytes
    origin: str
    trimmed = False

    @property
    def key(self):
        return digest(self.png)

    def render(self, _workshop, density):
        page = decode_image(self.png)
        return encode_png(page.resize((round(page.width * density), round(page.height * density))))


@dataclass(frozen=True)
class _Glyph:
    character: str
    advance: int
    front: Image.Image
    outline: Image.Image  # As large as `front`.


def build_fonts(workshop, assets):
    """The glyph tables as package files, and the pages as pictures."""

    def build(path):
        table, pages = workshop.cached(("font", path.read_bytes()), lambda: _cut_font(path))
        return (
            PackageFile(f"{layout.FONTS}/{path.stem}.xml", table, str(path)),
            [FontPage(f"{path.stem}_{suffix}", png, str(path)) for suffix, png in pages.items()],
        )

    fonts = workshop.map(build, sorted((assets / "fonts").glob("*.toml")))
    return [table for table, _ in fonts], [page for _, pages in fonts for page in pages]


def _cut_font(path):
    style, face = _load(path)
    glyphs = [_draw_glyph(style, face, character) for character in sorted(set(style.characters))]
    packing = pack([glyph.front.size for glyph in glyphs], layout.MAX_TEXTURE_SIDE)

    front, outline = (Image.new("RGBA", (packing.width, packing.height)) for _ in range(2))
    for glyph, position in zip(glyphs, packing.positions):
        front.paste(glyph.front, position)
        outline.paste(glyph.outline, position)
    if style.outline_page:
        pages = {"front": front, "brel": outline}
    else:
        pages = {"front": Image.alpha_composite(outline, front)}
    return _glyph_table(style, glyphs, packing), {suffix: encode_png(page) for suffix, page in pages.items()}


def _load(path):
    try:
        style = FontStyle(**tomllib.loads(path.read_text("utf-8")))
        size = round(style.size * _OVERSAMPLING)
        return style, ImageFont.truetype(style.face, size, layout_engine=ImageFont.Layout.BASIC)
    except (tomllib.TOMLDecodeError, TypeError) as error:
        raise SourceError(f"{path}: {error}") from None
    except OSError:
        raise SourceError(f"{path}: its face is not installed; run scripts/setup") from None


def _draw_glyph(style, face, character):
    """The game centres a glyph's rectangle on its advance box, so it grows equally on both sides."""
    advance = round(face.getlength(character) / _OVERSAMPLING + style.tracking)
    if character.isdigit() and style.digit_width:
        advance = style.digit_width

    # From here on in oversampled pixels, measured from the centre of the advance box.
    cap_height = -face.getbbox("H", anchor="ms")[1]
    baseline = cap_height // 2
    weight = round(style.weight * _OVERSAMPLING)
    outline = weight + round(style.outline * _OVERSAMPLING)
    drop = round(style.drop * _OVERSAMPLING)
    left, top, right, bottom = face.getbbox(character, anchor="ms", stroke_width=outline)
    width = _side_around(max(-left, right), advance)
    height = _side_around(max(-top - baseline, bottom + baseline + drop), style.line_height)

    def coverage(strokes, drops):
        mask = Image.new("L", (width * _OVERSAMPLING, height * _OVERSAMPLING))
        for stroke, down in itertools.product(strokes, drops):
            origin = (mask.width // 2, mask.height // 2 + baseline + down)
            ImageDraw.Draw(mask).text(origin, character, 255, face, anchor="ms", stroke_width=stroke)
        return mask.reduce(_OVERSAMPLING)

    front = _gradient(style, (width, height), round(cap_height / _OVERSAMPLING))
    front.putalpha(coverage([weight], [0]))
    back = Image.new("RGB", (width, height), style.outline_colour)
    # A wide stroke alone leaves pinholes where it folds over in a small counter.
    back.putalpha(coverage([outline // 2, outline], [0, drop]))
    return _Glyph(character, advance, front, back)


def _side_around(reach, box_side):
    """Odd if the box's side is odd, so that the centred glyph lies on whole pixels."""
    return 2 * (math.ceil(reach / _OVERSAMPLING) + _CLEAR_MARGIN) + box_side % 2


def _gradient(style, size, cap_height):
    """Runs from the top of the capitals to the baseline, whatever the glyph's own height."""
    width, height = size
    cap_top = (height - cap_height) / 2
    ramp = bytes(round(255 * min(max((y - cap_top) / cap_height, 0), 1)) for y in range(height))
    column = Image.frombytes("L", (1, height), ramp)
    return ImageOps.colorize(column.resize((width, height)), style.top_colour, style.bottom_colour)


def _glyph_table(style, glyphs, packing):
    table = ElementTree.Element("FontTable")
    for glyph, (x, y) in zip(glyphs, packing.positions):
        values = {
            "code": ord(glyph.character),
            "texture_x": x,
            "texture_y": y,
            "texture_width": glyph.front.width,
            "texture_height": glyph.front.height,
            "node_width": glyph.advance,
            "node_height": style.line_height,
        }
        ElementTree.SubElement(table, "Character", {name: str(value) for name, value in values.items()})
    ElementTree.indent(table)
    return ElementTree.tostring(table) + b"\n"
