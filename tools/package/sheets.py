"""Sprite sheets: a texture and its table of frames."""

import plistlib
from dataclasses import dataclass

import numpy as np
from PIL import Image

from . import layout
from .errors import SourceError, require_unique
from .output import PackageFile
from .packing import pack
from .pictures import decode_image, encode_png, find_pictures

# Pixels around each frame that repeat its edge, so that filtering never reaches a neighbour and tiles join.
PADDING = 2


@dataclass(frozen=True)
class _Frame:
    name: str
    padded: Image.Image
    entry: dict  # The frame's table entry, apart from its place in the texture.


def sheets_folder(assets):
    return assets / "art" / "sheets"


def find_sheet_pictures(workshop, assets):
    """The pictures of every sheet of the layout, by sheet name."""
    names = [sheet.name for sheet in layout.SHEETS]
    for folder in sheets_folder(assets).glob("[!.]*"):
        if folder.name not in names and (folder.is_file() or any(folder.glob("[!_.]*"))):
            raise SourceError(f"{folder}: the game loads no such sheet; it has {', '.join(names)}")
    found = workshop.map(lambda name: find_pictures(workshop, assets, sheets_folder(assets) / name), names)
    return dict(zip(names, found))


def check_frame_names(pictures_by_sheet, loose_pictures):
    """Sprites are made by name alone, so a name must be unique among all that is loaded together."""
    always_loaded = list(loose_pictures)
    for sheet in layout.SHEETS:
        if not sheet.is_track_set:
            always_loaded += pictures_by_sheet[sheet.name]
    for sheet in layout.SHEETS:
        if sheet.is_track_set:
            together = always_loaded + pictures_by_sheet[sheet.name]
            require_unique("the picture", ((picture.name, picture.origin) for picture in together))


def build_sheet(workshop, sheet, pictures):
    def make():
        renders = workshop.map(lambda picture: picture.render(workshop, sheet.density), pictures)
        with workshop.job_slot:
            return _assemble(sheet, list(map(_cut_frame, pictures, renders)))

    # A picture kept whole is cut differently from the same drawing trimmed.
    cuts = [(picture.name, picture.key, "trimmed" if picture.trimmed else "whole") for picture in pictures]
    key = ("sheet", sheet.name, cuts)
    table, texture = workshop.cached(key, make)
    stem = f"{sheet.folder}/{sheet.name}"
    return [PackageFile(f"{stem}.plist", table, sheet.name), PackageFile(f"{stem}.png", texture, sheet.name)]


def _cut_frame(picture, png):
    image = decode_image(png)
    clear_border = 0 if picture.name.startswith(layout.HALO_PREFIX) else 1
    left, top, right, bottom = _visible_box(image, clear_border) if picture.trimmed else (0, 0, *image.size)
    pixels = np.asarray(image)[top:bottom, left:right]
    padded = np.pad(pixels, ((PADDING, PADDING), (PADDING, PADDING), (0, 0)), mode="edge")
    entry = {
        "left": left,
        "top": top,
        "width": right - left,
        "height": bottom - top,
        "sourceWidth": image.width,
        "sourceHeight": image.height,
    }
    return _Frame(f"{picture.name}.png", Image.fromarray(padded), entry)


def _visible_box(image, clear_border):
    """A clear pixel around the drawing keeps its edge smooth when it is turned or scaled. The halo goes
    without: where one of its translucent tiles ends on the next, a clear pixel would fade both, and the join
    would show as a darker line."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 0, 0)
    return (
        max(left - clear_border, 0),
        max(top - clear_border, 0),
        min(right + clear_border, image.width),
        min(bottom + clear_border, image.height),
    )


def _assemble(sheet, frames):
    side = layout.MAX_TEXTURE_SIDE
    packing = pack([frame.padded.size for frame in frames], side)
    if packing is None:
        raise SourceError(f"{sheet.name}: the frames don't fit {side} x {side}; move some to another sheet")

    texture = Image.new("RGBA", (packing.width, packing.height))
    entries = {}
    for frame, (x, y) in zip(frames, packing.positions):
        texture.paste(frame.padded, (x, y))
        entries[frame.name] = frame.entry | {"x": x + PADDING, "y": y + PADDING}
    table = {"frames": entries, "metadata": {"texture": f"{sheet.name}.png", "density": sheet.density}}
    return plistlib.dumps(table), encode_png(texture)
